#include "VNTDialog.h"

#include "AdvancedSettingsPaneView.h"
#include "Messages.h"
#include "SplitLimits.h"
#include "StaticTextFont.h"
#include "SuperSettingsView.h"
#include "Transcoder.h"
#include "VNTSplitterView.h"
#include "WindowPlacement.h"

#include <VNT/VNTMessageBox.h>

namespace VNT {
namespace {

using namespace zkoui;
using zkocore::utility::MakeCounted;

constexpr PointF kSizeBeforeLayout{1200, 800};
constexpr float kDefaultWidth = 892;
constexpr float kMinimumHeight = 622;

} // namespace

VNTDialog::VNTDialog(const drawing::SupplierInterface* inSupplier, ui::UI_Node* inParent,
                     boost::shared_ptr<Transcoder> inTranscoder)
    : UI_Dialog(inSupplier, inTranscoder->GetDialogTitle(), kSizeBeforeLayout, inParent),
      mTranscoder(std::move(inTranscoder)), mCurrentTranscoder(mTranscoder)
{
    SetStaticTextFont(ui::MakeUIFont(OS_Window::UI_GetDrawSupplier()));
}

VNTDialog::~VNTDialog()
{
    EndRun();
}

int VNTDialog::RunModal()
{
    // What an earlier run left on the stack was confirmed, and is not this run's to cancel.
    mTranscoder->GetUndoer()->Clear();

    try {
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
    mSubscription.Stop();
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
    SetMinimumSize({minimumWidth, kMinimumHeight});

    PlaceWindow();
    GetContentView()->ChildPushBack(mContent);
    UI_SizeChanged(UI_GetBoundsF());
}

ui::UI_NodePtr VNTDialog::BuildPreviewSide()
{
    const auto side = MakeCounted<ui::UI_LayoutView>();
    mPreviewPane = side->AddChild<VNTUI::AdvancedSettingsPaneView>(mTranscoder);
    mPreviewPane->CreateChildren();
    mPreviewPane->UI_SetLayoutBinding(ui::kBind_Fill);
    return side;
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
}

void VNTDialog::OnNewEventGenerated()
{
    const KXR::SDKErrors::Event event = mTranscoder->GetLatestEvent();
    if (event.title.empty() || event.message.empty())
        return;

    if (std::this_thread::get_id() == mUIThread && IsOnScreen())
        ShowEvent(event);
    else
        PostCallToUIThread([this, event] { ShowEvent(event); }); // dropped when the run ends first
}

void VNTDialog::ShowEvent(const KXR::SDKErrors::Event& inEvent)
{
    const bool informs = inEvent.kind == KXR::SDKErrors::kEventInformation;
    VNTUI::VNTMessageBox(UI_GetDrawSupplier(), UI_GetRootNode(), inEvent.title, inEvent.message,
                         VNTUI::MessageBoxType::kOK, informs ? VNTUI::Icon::kInformation : VNTUI::Icon::kError);
}

} // namespace VNT
