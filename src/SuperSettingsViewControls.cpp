/*
 * Builds the controls above the tabs, fills them from the transcoder and writes the user's changes
 * back to it. The bits in mElements decide which controls exist, so a member may stay null and the
 * refresh methods have to allow for that. BuildTopControls comes first, RefreshPresetControls then
 * copies model state into the controls, and the click and change handlers carry edits the other
 * way. A handler whose change is refused sets its control back from the model, which remains the
 * authority on what is switched on.
 */
#include "SuperSettingsView.h"

#include "ErrorBox.h"
#include "Exceptions.h"
#include "HotTextButtonWithTruncation.h"
#include "Messages.h"
#include "PictureButtons.h"
#include "PresetDialogs.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <VNT/SaveAsDialog.h>
#include <ZUP/PathUtils.h>
#include <zkocore/Localizer.h>

#include <algorithm>

namespace VNTUI {
namespace {

using namespace zkoui;
using zkocore::Localize;

// Upper limit for a comment's length, enforced by OnCommentsChanged while the user types.
constexpr std::size_t kMaxCommentLength = 255;
constexpr float kCommentsMargin = 4;

/// The values of the multiplexer type whose files a handset plays.
constexpr std::int32_t kHandsetryMuxTypes[] = {8, 9};

// An unavailable switch is shown as off whatever the model says: with inAvailable false and inOn
// true, the box is disabled and unchecked. The stored setting is not touched, so the box can show
// it again once the switch becomes available. A null box is skipped.
void ShowSwitch(controls::UI_Checkbox* ioBox, bool inAvailable, bool inOn)
{
    if (ioBox == nullptr)
        return;
    ioBox->UI_SetDisabled(!inAvailable);
    ioBox->SetValue(inAvailable && inOn);
}

} // namespace

void SuperSettingsView::BuildTopControls()
{
    if (mElements & VNT::kElementFormatRow)
        BuildFormatRow();
    if (mElements & VNT::kElementPresetRow)
        BuildPresetRow();
    if (mElements & VNT::kElementComments)
        BuildCommentsRow();
    // The marker buttons depend on the preset row as a whole and, inside AddPresetButton, on their
    // own element bits too.
    if (mElements & VNT::kElementPresetRow)
        BuildMarkerButtons();
    if (mElements & VNT::kElementOutputName)
        BuildOutputNameRow();
    // Called without a test because each box checks its own element bit in AddCheckBox.
    BuildCheckBoxRow();
    if (mElements & VNT::kElementModeButton)
        BuildModeToggle();
}

void SuperSettingsView::BuildFormatRow()
{
    // The label has to exist before the popup, which takes its accessible name from the label's
    // text.
    mFormatLabel = AddLabel("$$$/VNTOptiboard/Format=Format:");
    mFormatPopup = CreatePopup(kFormatPopupID, *mFormatLabel, "$$$/VNTOptiboard/FormatToolTip=Encoding Format");
    // A format that may not be changed is still shown, only disabled.
    const bool enabled = (mTranscoder->GetDialogOptionFlags() & VNT::kOptionFormatEnabled) != 0;
    mFormatPopup->SetState(enabled ? VNT::kStateVisible : VNT::kStateVisible | VNT::kStateDisabled);
}

void SuperSettingsView::BuildPresetRow()
{
    mPresetLabel = AddLabel("$$$/VNTOptiboard/Preset=Preset:");
    mPresetPopup =
        CreatePopup(kPresetPopupID, *mPresetLabel, "$$$/VNTOptiboard/PresetToolTip=Choose a Preset to export with");
    mSaveButton = AddPresetButton(VNT::kElementSavePreset, kSaveNodeID, "P_Save_Sm", kSavePresetCaption);
    mImportButton =
        AddPresetButton(VNT::kElementImportPreset, kImportNodeID, "P_ImportPreset_Sm", kImportPresetCaption);
    mDeleteButton = AddPresetButton(VNT::kElementDeletePreset, kDeleteNodeID, "P_Delete_Sm", kDeletePresetCaption);
}

void SuperSettingsView::BuildMarkerButtons()
{
    mSaveMarkerButton = AddPresetButton(VNT::kElementSaveMarker, "Save Marker", "P_Save_Sm",
                                        "$$$/VNTOptiboard/MarkerSaveCaption=Save Marker");
    mImportMarkerButton = AddPresetButton(VNT::kElementImportMarker, "Open Marker", "P_ImportPreset_Sm",
                                          "$$$/VNTOptiboard/MarkerImportCaption=Import Marker");
}

void SuperSettingsView::BuildCommentsRow()
{
    mCommentsLabel = AddLabel("$$$/VNTOptiboard/Comments=Comments:");
    mCommentsEdit = AddChild<controls::UI_TextEdit>();
    mCommentsEdit->SetMargins(kCommentsMargin, 0);
    mCommentsEdit->UI_SetAccessibleName(mCommentsLabel->GetText());
    // The kind of change is passed on because OnCommentsChanged treats the start, the middle and
    // the end of an edit differently.
    mCommentsEdit->NotifyWhenChangedInteractively(
        [this](const auto& inMessage) { OnCommentsChanged(inMessage.GetChangeMessage()); });
}

void SuperSettingsView::BuildOutputNameRow()
{
    mOutputNameLabel = AddLabel("$$$/VNTOptiboard/OutputFileName=Output Name:");
    mOutputName = AddChild<VNT::HotTextButtonWithTruncation>();
    mOutputName->UI_SetLayoutBinding(ui::kBind_RightEdge);
    // Cutting in the middle keeps both the start of the path and the file name's end readable.
    mOutputName->SetTextTruncation(kTruncate_Middle);
    mOutputName->UI_SetAccessibleName(mOutputNameLabel->GetText());
    mOutputName->NotifyWhenChanged([this](const auto&) { OnOutputNameClicked(); });
}

void SuperSettingsView::BuildCheckBoxRow()
{
    // Video and audio share one handler, which tells them apart by comparing the node ID with
    // kVideoNodeID.
    mExportVideoBox = AddCheckBox(VNT::kElementExportVideo, kVideoNodeID, "$$$/VNTOptiboard/ExportVideo=Export Video",
                                  &SuperSettingsView::OnExportMediaClicked);
    mExportAudioBox = AddCheckBox(VNT::kElementExportAudio, "Audio", "$$$/VNTOptiboard/ExportAudio=Export Audio",
                                  &SuperSettingsView::OnExportMediaClicked);
    mOpenInHandsetryBox =
        AddCheckBox(VNT::kElementOpenInHandsetry, "Emulate", "$$$/VNTOptiboard/EmulateVideo=Open in Handsetry",
                    &SuperSettingsView::OnOpenInHandsetryClicked);
}

void SuperSettingsView::BuildModeToggle()
{
    mModeToggle = AddChild<controls::UI_PictureButton>();
    mModeToggle->UI_SetNodeID("Advanced Mode");
    mModeToggle->SetSpringLoaded(false);
    // The picture is chosen from the button's value each time it is requested, so no separate
    // image state has to be kept in step with the toggle.
    mModeToggle->SetPictureSupplier([this](controls::UI_PictureSupplyMessage& ioMessage) {
        ioMessage.SetImage(GetThemedImage(mModeToggle->GetValue() ? "P_Collapsed_Sm" : "P_Expanded_Sm"));
    });
    mModeToggle->NotifyWhenChanged([this](const auto&) { OnModeToggleClicked(); });
}

SuperSettingsView::StaticTextPtr SuperSettingsView::AddLabel(const char* inKey)
{
    StaticTextPtr label = AddChild<controls::UI_StaticText>(Localize(inKey));
    label->SetAlignment(kAlign_Right);
    return label;
}

// Returns null when the dialog does not include the element, and the layout skips null controls.
// Buttons made here all report to OnButtonClicked, where the node ID selects the command, so that
// ID must match the constant tested there.
SuperSettingsView::PictureButtonPtr SuperSettingsView::AddPresetButton(VNT::DialogElementsFlags inElement,
                                                                       const char* inNodeID, const char* inImageName,
                                                                       const char* inToolTipKey)
{
    if ((mElements & inElement) == 0)
        return nullptr;
    return AddPictureButton(*this, inNodeID, inImageName, Localize(inToolTipKey),
                            [this](const auto& inMessage) { OnButtonClicked(inMessage); });
}

SuperSettingsView::CheckBoxPtr
SuperSettingsView::AddCheckBox(VNT::DialogElementsFlags inElement, const char* inNodeID, const char* inKey,
                               void (SuperSettingsView::*inOnClick)(controls::UI_Checkbox&))
{
    if ((mElements & inElement) == 0)
        return nullptr;
    CheckBoxPtr box = AddChild<controls::UI_Checkbox>(Localize(inKey));
    box->UI_SetNodeID(inNodeID);
    box->UI_SetToolTip(box->GetText());
    // The handler captures a raw pointer and so does not own the box. The member function pointer
    // lets each box bring its own reaction while the construction stays shared.
    box->NotifyWhenChanged([this, inOnClick, clicked = box.get()](const auto&) { (this->*inOnClick)(*clicked); });
    return box;
}

// Brings the controls in line with the model after a change of preset or format. Unlike the other
// steps, RefreshOpenInHandsetry may also change the model.
void SuperSettingsView::RefreshPresetControls()
{
    const Kilnhouse::ExporterRef exporter = mTranscoder->GetEncoder();
    ShowSwitch(mExportVideoBox.get(), exporter->CanExportVideo(), mTranscoder->IsExportVideo());
    ShowSwitch(mExportAudioBox.get(), exporter->CanExportAudio(), mTranscoder->IsExportAudio());
    RefreshComments();
    UpdateOutputName();
    RefreshOpenInHandsetry();
}

void SuperSettingsView::RefreshComments()
{
    if (!mCommentsEdit)
        return;
    const Kilnhouse::PresetRef preset = mTranscoder->GetCurrentPreset().GetPresetRef();
    // With no preset behind the current selection, the field is emptied so that it does not keep
    // the previous preset's comments.
    const UTF16String comments = preset ? preset->GetDescription() : UTF16String();
    mCommentsEdit->SetText(comments);
    mCommentsEdit->UI_SetToolTip(comments);
    // Puts the caret at the start, so that a long comment shows its beginning.
    mCommentsEdit->SetSelection(0, 0);
}

void SuperSettingsView::RefreshOpenInHandsetry()
{
    // Needs both a suitable multiplexer and video that is really being exported; losing either one
    // switches the option off in the model, not just on screen.
    const bool available = IsHandsetryMuxSelected() && IsExporting(VNT::kMediaVideo);
    if (!available && mTranscoder->IsOpenInHandsetry()) {
        mTranscoder->SetOpenInHandsetry(false);
        // The custom preset, which the host will export with, was copied while the switch was still on.
        if (mTranscoder->GetCurrentPreset().IsCustom())
            mTranscoder->SwitchToCustomPreset();
    }
    ShowSwitch(mOpenInHandsetryBox.get(), available, mTranscoder->IsOpenInHandsetry());
}

void SuperSettingsView::UpdateOutputName()
{
    if (!mOutputName)
        return;
    mOutputName->SetText(mTranscoder->GetOutputFileName());
    mOutputName->UI_SetToolTip(mOutputName->GetText());
}

// A medium counts only if the exporter can write it and the model has it switched on. A setting
// left on under an exporter without that medium therefore gives false.
bool SuperSettingsView::IsExporting(VNT::MediaType inMedium) const
{
    const Kilnhouse::ExporterRef exporter = mTranscoder->GetEncoder();
    if (inMedium == VNT::kMediaVideo)
        return exporter->CanExportVideo() && mTranscoder->IsExportVideo();
    return exporter->CanExportAudio() && mTranscoder->IsExportAudio();
}

// A missing group, a missing parameter and an unlisted value all give false. A multiplexer value
// of 8 or 9 gives true, 7 gives false.
bool SuperSettingsView::IsHandsetryMuxSelected() const
{
    const STQ::ParamRef group = mTranscoder->FindParamGroup(Kilnhouse::kAudienceTabGroup);
    const STQ::ParamRef muxType = group ? group->GetChildren()->FindParam(Kilnhouse::kMuxTypeParam) : nullptr;
    return muxType && std::ranges::count(kHandsetryMuxTypes, muxType->Read<std::int32_t>()) > 0;
}

void SuperSettingsView::OnCommentsChanged(controls::ChangeKind inKind)
{
    // A cancelled change counts too: it puts the earlier text back, and the model has heard every keystroke.
    if (inKind == controls::kChange_Begin)
        return;

    const UTF16String typed = mCommentsEdit->GetText();
    const UTF16String comments = zkocore::utility::Truncate(typed, kMaxCommentLength);
    // Pasting 10 characters at position 100 of a 250-character comment gives 260 with the caret at
    // 110; five are cut from the end and the caret stays at 110. Typing a 256th character at the
    // end moves the caret from 256 back to 255. The caret must be read before SetText replaces the
    // text.
    if (comments.size() < typed.size()) {
        // What is cut goes from the end; the typing goes on where it was, and not after the cut.
        const int caret = std::min(mCommentsEdit->GetCaretPosition(), static_cast<int>(comments.size()));
        mCommentsEdit->SetText(comments);
        mCommentsEdit->SetSelection(caret, caret);
    }
    mTranscoder->SetCurrentPresetComments(comments);
    // The model follows every keystroke, but the tooltip waits until the edit is finished or
    // cancelled.
    if (inKind != controls::kChange_Continue)
        mCommentsEdit->UI_SetToolTip(comments);
}

void SuperSettingsView::OnOutputNameClicked()
{
    namespace paths = ZUP::PathUtils;

    const UTF16String current = mTranscoder->GetOutputFileName();
    UTF16String folder;
    UTF16String fileName;
    UTF16String extension;
    // A valid path supplies the dialog's starting folder, name and extension. Otherwise folder and
    // name stay empty and the exporter supplies the extension.
    if (paths::IsValidPath(current)) {
        folder = paths::GetDirectoryPart(current);
        fileName = paths::GetFilePart(current);
        extension = paths::GetExtensionPart(current);
    } else {
        mTranscoder->GetEncoder()->GetFileExtension(extension);
    }

    UTF16String chosen;
    Dialogs::DisplaySaveAsDialog(UI_GetRootNode(), chosen, folder, fileName, extension,
                                 mTranscoder->GetExporterModule(), nullptr);
    // An empty result means that nothing was chosen; choosing the current path again is likewise
    // no change, and the model is left alone.
    if (!chosen.empty() && chosen != current)
        mTranscoder->SetOutputFileName(chosen);
}

void SuperSettingsView::OnExportMediaClicked(controls::UI_Checkbox& ioBox)
{
    const bool isVideo = ioBox.UI_GetNodeID() == kVideoNodeID;
    const bool on = ioBox.GetValue();
    const bool succeeded = CatchAndShow(*this, kExportSwitchErrors, [&] {
        // Switching one medium off requires the other to be exported. If video is unticked while
        // audio is off, this throws before the model is changed.
        if (!on && !IsExporting(isVideo ? VNT::kMediaAudio : VNT::kMediaVideo))
            throw VNT::CantRemoveAllMedia();
        if (ZUP::Failed(isVideo ? mTranscoder->SetExportVideo(on) : mTranscoder->SetExportAudio(on)))
            throw VNT::CantRemoveAllMedia();
        AnnounceSwitchChange();
    });
    // The click has already changed the box, so after a failure it is set again from the model's
    // actual state.
    if (!succeeded)
        ioBox.SetValue(IsExporting(isVideo ? VNT::kMediaVideo : VNT::kMediaAudio));
}

void SuperSettingsView::OnOpenInHandsetryClicked(controls::UI_Checkbox& ioBox)
{
    CatchAndShow(*this, kExportSwitchErrors, [&] {
        mTranscoder->SetOpenInHandsetry(ioBox.GetValue());
        AnnounceSwitchChange();
    });
}

// Called only after the model has accepted the new value, so listeners that read it back see the
// new state.
void SuperSettingsView::AnnounceSwitchChange() const
{
    mTranscoder->Broadcast(VNT::SettingsChanged());
    mTranscoder->Broadcast(VNT::RefreshPropertyVault());
}

void SuperSettingsView::OnModeToggleClicked()
{
    mTranscoder->SetAdvancedMode(mModeToggle->GetValue());
}

} // namespace VNTUI
