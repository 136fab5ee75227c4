/*
 * Builds the parts of the settings view below the top controls and keeps the view in step with the
 * transcoder. InitUI adds the children, fills them from the model and subscribes to the
 * transcoder's station at the end. From then on OnMessage maps each message to a refresh of the
 * part it concerns. A format change costs the most: it replaces the whole tabbed view at its old
 * place among the children and lays everything out again.
 */
#include "SuperSettingsView.h"

#include "EstimatedFileSize.h"
#include "HotTextButtonWithTruncation.h"
#include "Messages.h"
#include "OutputMetadata.h"
#include "PropertyDescriptionBar.h"
#include "SummaryView.h"
#include "TabbedSettingsView.h"
#include "Transcoder.h"

#include <zkocore/Localizer.h>

namespace VNTUI {

using namespace zkoui;
using zkocore::Localize;

// An owner that is no dialog gives null here, which InitUI reports. The flags are read through
// mTranscoder because inTranscoder has been moved from by then; this relies on the order in which
// the members are declared.
SuperSettingsView::SuperSettingsView(ui::UI_Node* inOwner, boost::shared_ptr<VNT::Transcoder> inTranscoder)
    : mOwningDialog(dynamic_cast<ui::UI_Dialog*>(inOwner)), mTranscoder(std::move(inTranscoder)),
      mElements(mTranscoder->GetDialogElementsFlags())
{
}

SuperSettingsView::~SuperSettingsView()
{
    // There is no summary if the element flags were 0 or InitUI failed early, and then the stored
    // preference stays as it is.
    if (mSummary)
        mTranscoder->GetUIPreferences().SetSummaryExpanded(mSummary->IsExpanded());
}

void SuperSettingsView::InitUI()
{
    class DialogNotFound : public ZUP::Exception {
    public:
        const char* what() const noexcept override { return "VNT root dialog was not found"; }
    };
    if (mOwningDialog == nullptr)
        throw DialogNotFound();

    // Children are added in reading order, which is the order of the Tab key.
    mCaption = Localize("$$$/VNTOptiboard/ExportSettings=Export Settings");
    BuildTopControls();
    FillFormatPopup(); // Before the views that show the format: the host may choose another here.
    mOutputMetadata = std::make_unique<VNT::OutputMetadata>(mTranscoder);
    mOutputMetadata->EnsureInitialized();
    if (mElements != 0) {
        mSummary = AddChild<SummaryView>(*this);
        mSummary->Init();
    }
    // ChildSize() is the index after the children added so far, so here the insertion is an
    // append.
    CreateTabbedSettingsView(ChildSize());
    mDescriptionBar = AddChild<PropertyDescriptionBar>();
    CreateEstimatedFileSizeLabel();
    CreateDialogButtons();

    FillPresetPopup();
    RefreshPresetControls();
    UpdateEstimatedFileSize();
    OnShowAdvancedSettings(mTranscoder->IsAdvancedMode());
    // Subscribed last, because the handlers use the tabbed view, the description bar and the size
    // texts without null checks.
    mSubscription.Start(mTranscoder->GetStationID(), *this);
}

void SuperSettingsView::CreateTabbedSettingsView(std::size_t inChildIndex)
{
    mTabbedView = zkocore::utility::MakeCounted<TabbedSettingsView>(mTranscoder, UI_GetDrawSupplier());
    // Read from the model, as this also runs for a rebuild, when no ShowAdvancedSettings message
    // need follow.
    mTabbedView->UI_Show(mTranscoder->IsAdvancedMode());
    ChildInsert(inChildIndex, mTabbedView);
    mTabbedView->BuildPanes();
    mTabbedView->SetMetafoldCallback([](void* inView) { static_cast<SuperSettingsView*>(inView)->RunMetafoldDialog(); },
                                     this);
}

int SuperSettingsView::RunMetafoldDialog()
{
    return mOutputMetadata->RunPanel(*mOwningDialog);
}

void SuperSettingsView::RebuildTabbedSettingsView()
{
    // Remembers the place of the old view so that the new one keeps its position in the Tab order.
    // The loop has no end test: mTabbedView must be a child, as it is once
    // CreateTabbedSettingsView has run.
    std::size_t childIndex = 0;
    while (ChildGet(childIndex) != mTabbedView.get())
        ++childIndex;

    ChildRemove(mTabbedView.get());
    SetDescriptionText({}); // the row that it describes is gone
    CreateTabbedSettingsView(childIndex);
    FillPresetPopup();
    RefreshPresetControls();
    LayOut();
}

void SuperSettingsView::CreateEstimatedFileSizeLabel()
{
    mEstimatedSizeLabel =
        AddChild<controls::UI_StaticText>(Localize("$$$/VNTOptiboard/EstimatedFileSizeLabel=Estimated File Size:"));
    mEstimatedSizeValue = AddChild<controls::UI_StaticText>();
}

// Derives the size from the encoder's data rate and the length of the current source's work area.
// If the encoder gives no output info, or the formatted text is empty, label and value are both
// hidden, so the label doesn't stand alone.
void SuperSettingsView::UpdateEstimatedFileSize()
{
    ZUP::Time in;
    ZUP::Time out;
    mTranscoder->GetWorkArea(mTranscoder->GetCurrentSourceIndex(), in, out);

    Kilnhouse::OutputInfo info;
    const bool known = !ZUP::Failed(mTranscoder->GetEncoder()->GetOutputInfo(mTranscoder->GetParamGroupIndex(), info));
    const UTF16String size = known ? FormatEstimatedFileSize(info.dataRate, out - in) : UTF16String();

    mEstimatedSizeValue->SetText(size);
    mEstimatedSizeValue->UI_Show(!size.empty());
    mEstimatedSizeLabel->UI_Show(!size.empty());
}

void SuperSettingsView::CreateDialogButtons()
{
    mOKButton = AddChild<controls::UI_TextButton>(Localize("$$$/VNTOptiboard/OK=OK"));
    mCancelButton = AddChild<controls::UI_TextButton>(Localize("$$$/VNTOptiboard/Cancel=Cancel"));
    mOwningDialog->SetButtons(mOKButton, mCancelButton);
    mOwningDialog->SetPostCloseCallback([this](int inResponse) { return OnDialogResponse(inResponse); });
}

void SuperSettingsView::OnMessage(const ZUP::Message& inMessage)
{
    if (const auto* description = inMessage.As<VNT::UpdateStatusBarDescription>()) {
        SetDescriptionText(description->text);
    } else if (inMessage.Is<VNT::PresetListChanged>()) {
        FillPresetPopup();
    } else if (const auto* selection = inMessage.As<VNT::SelectNewPreset>()) {
        // Any other preset ends here with nothing done, since the branches of this chain exclude
        // each other.
        if (selection->preset.IsCustom())
            EnsureCustomPresetEntry(selection->preset);
    } else if (inMessage.Is<VNT::RefreshPropertyVault>()) {
        RefreshPresetControls();
    } else if (inMessage.Is<VNT::FormatChanged>()) {
        RebuildTabbedSettingsView();
        // The rebuild refreshes presets, description and layout but not the size, hence the
        // separate call.
        UpdateEstimatedFileSize();
    } else if (inMessage.Is<VNT::OutputFileNameChanged>()) {
        UpdateOutputName();
    } else if (inMessage.Is<VNT::DiskSpaceRequirementChanged>() || inMessage.Is<VNT::SettingsChanged>() ||
               inMessage.Is<VNT::PreviewWorkAreaChanged>()) {
        // The work area sets the duration and the settings can alter the data rate, the two inputs
        // of the estimate.
        UpdateEstimatedFileSize();
    } else if (const auto* mode = inMessage.As<VNT::ShowAdvancedSettings>()) {
        OnShowAdvancedSettings(mode->on);
    }
}

void SuperSettingsView::SetDescriptionText(const UTF16String& inText)
{
    mDescriptionBar->SetText(inText);
}

void SuperSettingsView::OnSummaryDisclosureClicked(bool inExpanded)
{
    // Must precede LayOut, since the summary's height follows from this state.
    mSummary->SetExpanded(inExpanded);
    LayOut();
}

void SuperSettingsView::OnShowAdvancedSettings(bool inOn)
{
    mTabbedView->UI_Show(inOn);
    // The toggle exists only if the host's flags ask for it. Its tool tip names the mode that a
    // click would lead to, so it reads Simple Mode while advanced mode is on.
    if (mModeToggle) {
        mModeToggle->SetValue(inOn);
        mModeToggle->UI_SetToolTip(
            Localize(inOn ? "$$$/VNTOptiboard/SimpleMode=Simple Mode" : "$$$/VNTOptiboard/AdvancedMode=Advanced Mode"));
    }
}

const drawing::SupplierInterface* SuperSettingsView::UI_GetDrawSupplier() const
{
    // The fallback covers an owner that is no dialog, for which the constructor leaves
    // mOwningDialog null.
    return mOwningDialog != nullptr ? mOwningDialog->UI_GetDrawSupplier() : UI_SubView::UI_GetDrawSupplier();
}

bool SuperSettingsView::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    // A primary press on the bare background moves the keyboard focus to the view, away from the
    // control that had it. Presses aimed at a child and all other events are reported as not
    // handled.
    if (inTarget != this || !inEvent.IsPrimaryPress())
        return false;
    UI_SetKeyboardFocus();
    return true;
}

} // namespace VNTUI
