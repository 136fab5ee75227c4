/*
 * Runs the export settings window for one model, from the building of its views to their removal.
 * RunModal sets up posted calls and the message subscription, builds the layout, hands over to the
 * toolkit's modal loop and then stores the window's rectangle. Messages from the model's station
 * show or hide the cue-point editor, lay out the preview side again or bring up an event in a
 * message box. Events that arise off the UI thread, or while the window is not on screen, are
 * posted and shown later. EndRun undoes the setup but keeps the reference to the cue-point view.
 */
#include "VNTDialog.h"

#include "AdvancedSettingsPaneView.h"
#include "Constants.h"
#include "CuePointsView.h"
#include "Messages.h"
#include "SplitLimits.h"
#include "StaticTextFont.h"
#include "SuperSettingsView.h"
#include "Transcoder.h"
#include "VNTSplitterView.h"
#include "WindowPlacement.h"

#include <VNT/VNTMessageBox.h>
#include <zkoui/UI_ArrangementView.h>

namespace VNT {
namespace {

using namespace zkoui;
using zkocore::utility::MakeCounted;

constexpr PointF kSizeBeforeLayout{1200, 800};
constexpr float kDefaultWidth = 892;
constexpr float kMinimumHeight = 622;
constexpr float kCuePointsSideMargin = 15;
constexpr float kCuePointsBottomMargin = 5;

} // namespace

// The title is read from inTranscoder before the member takes it over, since a base class is
// initialized first. mCurrentTranscoder is made from the member, which must therefore stay
// declared above it.
VNTDialog::VNTDialog(const drawing::SupplierInterface* inSupplier, ui::UI_Node* inParent,
                     boost::shared_ptr<Transcoder> inTranscoder)
    : UI_Dialog(inSupplier, inTranscoder->GetDialogTitle(), kSizeBeforeLayout, inParent),
      mTranscoder(std::move(inTranscoder)), mCurrentTranscoder(mTranscoder)
{
    SetStaticTextFont(ui::MakeUIFont(OS_Window::UI_GetDrawSupplier()));
}

// EndRun has already run by now if RunModal was called, so its steps must bear repeating.
VNTDialog::~VNTDialog()
{
    EndRun();
}

int VNTDialog::RunModal()
{
    // What an earlier run left on the stack was confirmed, and is not this run's to cancel.
    mTranscoder->GetUndoer()->Clear();

    try {
        // The target for posted calls is in place before the subscription starts, because a
        // message may at once lead to a posted event.
        mPostedCalls = SetPostedCallTarget(*this);
        mSubscription.Start(mTranscoder->GetStationID(), *this);
        BuildLayout();
        UI_Dialog::RunModal();
    } catch (...) {
        EndRun();
        throw;
    }
    StoreWindowRect();
    EndRun();
    return GetResponse();
}

void VNTDialog::EndRun()
{
    // Listening stops first, since the message handlers use the views that are taken down below.
    mSubscription.Stop();
    // Retired but not released: GetCuePointsView still hands it out after the run.
    if (mCuePointsView)
        mCuePointsView->Retire();
    SetPostCloseCallback(nullptr);
    GetContentView()->DeleteChildren();
    mContent = nullptr;
    mPreviewPane = nullptr;
    mPostedCalls = nullptr;
    mCurrentTranscoder.reset();
}

bool VNTDialog::IsSettingsOnly() const
{
    return (mTranscoder->GetDialogMode() & kModeSettingsOnly) != 0;
}

void VNTDialog::BuildLayout()
{
    const auto settingsView = MakeCounted<VNTUI::SuperSettingsView>(this, mTranscoder);
    settingsView->InitUI();

    float minimumWidth = VNTUI::kMinimumSettingsWidth;
    if (IsSettingsOnly()) {
        mContent = settingsView;
    } else {
        const auto splitter = MakeCounted<VNTUI::VNTSplitterView>(mTranscoder->GetStationID());
        splitter->SetBottomRightView(settingsView);
        splitter->SetTopLeftView(BuildPreviewSide());
        mContent = splitter;
        minimumWidth += mPreviewPane->GetMinimumWidth() + VNTUI::kSplitterBarWidth;
    }
    // PlaceWindow passes this minimum to FitToScreens, so it has to be set first.
    SetMinimumSize({minimumWidth, kMinimumHeight});

    PlaceWindow();
    // Attached only after the window has its place. Size changes before that skip the content, and
    // the explicit call below lays it out.
    GetContentView()->ChildPushBack(mContent);
    UI_SizeChanged(UI_GetBoundsF());
}

ui::UI_NodePtr VNTDialog::BuildPreviewSide()
{
    const auto side = MakeCounted<ui::UI_LayoutView>();
    const auto pane = side->AddChild<VNTUI::AdvancedSettingsPaneView>(mTranscoder);
    pane->CreateChildren();
    pane->UI_SetLayoutBinding(ui::kBind_Fill);
    mPreviewPane = pane;
    UpdateCuePointsVisibility(mTranscoder->IsAdvancedMode());
    return side;
}

boost::intrusive_ptr<VNTUI::CuePointsView> VNTDialog::GetCuePointsView() const
{
    return mCuePointsView;
}

void VNTDialog::UpdateCuePointsVisibility(bool inAdvancedMode)
{
    if (!mPreviewPane || !mTranscoder->HasDialogElements(kElementCuePoints))
        return;

    Kilnhouse::CuePointStoreRef store;
    mTranscoder->GetEncoder()->GetCuePointStore(store);
    // The editor is created at most once; later messages only show or hide it.
    if (store && !mCuePointsView) {
        mCuePointsView = mPreviewPane->UI_GetContainer()->AddChild<VNTUI::CuePointsView>(mTranscoder, store);
        mCuePointsView->UI_SetLayoutBinding(ui::kBind_Fill | ui::kBind_TopEdge);
        mPreviewPane->AnnounceTime();
    }
    if (mCuePointsView)
        mCuePointsView->UI_Show(inAdvancedMode && store && mTranscoder->IsFormat(kVNTClassCode, kGlimmerFileType));
    OnPreviewSizeChanged(mCollapsed);
}

// Splits the side's height between the preview pane above and the cue-point editor below. With a
// side of 600 by 700 and a section height of 100, the open layout gives the editor 2 * 100 = 200:
// the pane gets 700 - 205 = 495, and the editor starts there, 570 wide, with 5 left beneath it.
// Collapsed, the editor needs only 100 and the pane gets 595. A hidden editor leaves the pane the
// full height.
void VNTDialog::OnPreviewSizeChanged(bool inCollapsed)
{
    mCollapsed = inCollapsed;
    if (!mCuePointsView)
        return;

    const RectF side = mPreviewPane->UI_GetContainer()->UI_GetBoundsF();
    float paneHeight = side.height;
    if (mCuePointsView->UI_IsShown()) {
        // With the window's whole width to themselves, the two sections stand side by side.
        const float height = mCuePointsView->GetSectionHeight() * (inCollapsed ? 1.0f : 2.0f);
        paneHeight -= height + kCuePointsBottomMargin;
        mCuePointsView->UI_SetLocalRectF(
            {kCuePointsSideMargin, paneHeight, side.width - 2 * kCuePointsSideMargin, height});

        using namespace zkocore::arrange;
        auto* sections = ui::CheckedCast<DynamicGroup>(mCuePointsView->ChildGet(0));
        sections->SetArrangementType(inCollapsed ? kArrangement_Row : kArrangement_Column);
        sections->Arrange(mCuePointsView->UI_GetBoundsF());
    }
    mPreviewPane->UI_SetLocalRectF({0, 0, side.width, paneHeight});
}

void VNTDialog::PlaceWindow()
{
    StoredWindowEdges edges;
    if (mTranscoder->GetUIPreferences().GetSettingsWindowPos(edges.left, edges.top, edges.right, edges.bottom) ==
        kSuccess) {
        UI_SetGlobalStructureRect(FitToScreens(edges, GetMinimumSize(), ui::GetScreenRects()));
    } else {
        SetContentSize({IsSettingsOnly() ? VNTUI::kMinimumSettingsWidth : kDefaultWidth, kMinimumHeight});
        Center();
    }
}

void VNTDialog::StoreWindowRect() const
{
    const ScreenRect rect = UI_GetGlobalStructureRect();
    mTranscoder->GetUIPreferences().SetSettingsWindowPos(rect.left, rect.top, rect.Right(), rect.Bottom());
}

void VNTDialog::UI_SizeChanged(const RectF& inBounds)
{
    UI_Dialog::UI_SizeChanged(inBounds);
    // Views in a content that is not in the window yet are laid out once, when it has its real size.
    if (mContent && mContent->UI_GetParentNode() != nullptr)
        mContent->UI_SetLocalRectF(inBounds);
}

// The flag is tested last in the condition, so it is used up only once there is content to take
// the focus.
void VNTDialog::UI_ActivationChanged(ui::Activation inState)
{
    // Coming back from a message box or another window, the user finds the focus where it was.
    if (inState == ui::kActivation_Activated && mContent && !std::exchange(mWasActivated, true))
        mContent->UI_SetKeyboardFocus();
}

bool VNTDialog::UI_HandleOSEvent(const ui::OSEvent& inEvent)
{
    if (inEvent.message != ui::kOSMessage_User)
        return UI_Dialog::UI_HandleOSEvent(inEvent);
    RunPostedCall(static_cast<std::uint32_t>(inEvent.wParam));
    return true;
}

void VNTDialog::OnMessage(const ZUP::Message& inMessage)
{
    if (inMessage.Is<NewEventGenerated>())
        OnNewEventGenerated();
    else if (const auto* size = inMessage.As<PreviewSizeChanged>())
        OnPreviewSizeChanged(size->collapsed);
    else if (const auto* advanced = inMessage.As<ShowAdvancedSettings>())
        UpdateCuePointsVisibility(advanced->on);
    else if (inMessage.Is<SelectedNewFormat>() || inMessage.Is<FormatChanged>() || inMessage.Is<RefreshPropertyVault>())
        UpdateCuePointsVisibility(mTranscoder->IsAdvancedMode());
}

void VNTDialog::OnNewEventGenerated()
{
    const KXR::SDKErrors::Event event = mTranscoder->GetLatestEvent();
    if (event.title.empty() || event.message.empty())
        return;

    // A posted call carries its own copy of the event, because the model's latest event may be a
    // different one by the time the call runs.
    if (std::this_thread::get_id() == mUIThread && IsOnScreen())
        ShowEvent(event);
    else
        PostCallToUIThread([this, event] { ShowEvent(event); }); // dropped when the run ends first
}

void VNTDialog::ShowEvent(const KXR::SDKErrors::Event& inEvent)
{
    // Every kind other than information gets the error icon.
    const bool informs = inEvent.kind == KXR::SDKErrors::kEventInformation;
    VNTUI::VNTMessageBox(UI_GetDrawSupplier(), UI_GetRootNode(), inEvent.title, inEvent.message,
                         VNTUI::MessageBoxType::kOK, informs ? VNTUI::Icon::kInformation : VNTUI::Icon::kError);
}

} // namespace VNT
