/*
 * Runs the preset commands behind the dialog's buttons and settles the session when the dialog
 * closes. A click enters OnButtonClicked, which picks a command by the button's node ID; held
 * modifier keys turn saving into exporting and deleting into a full reset. Commands report failure
 * by throwing, and the surrounding CatchAndShow takes the exception, so a command can stop at any
 * step without unwinding by hand. OK follows the same pattern through CommitSettings, while Cancel
 * plays back the undo stack.
 */
#include "SuperSettingsView.h"

#include "Constants.h"
#include "ErrorBox.h"
#include "Exceptions.h"
#include "PresetDialogs.h"
#include "Transcoder.h"
#include "VNTSavePresetCallbacks.h"

#include <Kilnhouse/FileBasedPresetHandler.h>
#include <VNT/VNTMessageBox.h>
#include <ZUP/Text.h>
#include <zkocore/Localizer.h>

namespace VNTUI {
namespace {

using namespace zkoui;
using zkocore::Localize;

constexpr std::uint32_t kExportModifiers = ui::kModifier_Alt;
constexpr std::uint32_t kResetModifiers = ui::kModifier_Alt | ui::kModifier_Control;

// Needs every bit of inModifiers and ignores extra ones. Alt+Control therefore satisfies the
// export mask as well as the reset mask, whereas Alt alone fails the reset mask because the
// Control bit is missing from the result.
bool HasModifiers(const controls::UI_ButtonChangedMessage& inMessage, std::uint32_t inModifiers)
{
    return (inMessage.GetModKeys() & inModifiers) == inModifiers;
}

Response Warn(const ui::UI_Node& inView, const char* inCaptionKey, const UTF16String& inText, MessageBoxType inType)
{
    return VNTMessageBox(inView.UI_GetDrawSupplier(), inView.UI_GetRootNode(), Localize(inCaptionKey), inText, inType,
                         Icon::kWarning);
}

std::unique_ptr<Dialogs::VNTSavePresetCallbacks> MakeSaveCallbacks(const ui::UI_Node& inView)
{
    return std::make_unique<Dialogs::VNTSavePresetCallbacks>(*inView.UI_GetRootNode());
}

// Two fixed types come first, followed by one entry for each legacy extension of the current
// exporter. Those entries share a single display name and differ only in extension.
std::vector<PresetFileType> ListImportableTypes(const VNT::Transcoder& inTranscoder)
{
    std::vector<PresetFileType> types = {
        {Kilnhouse::FileBasedPresetHandler::kPresetFileExtensionOnly, Localize(VNT::kPresetFileTypeKey)},
        {VNT::kLegacyPresetExtension,
         Localize("$$$/VNTOptiboard/VNTLegacyFilterTypeName=Corvane Vantor Tessel Preset")}};

    const UTF16String formatsOwnType =
        inTranscoder.IsFormat(VNT::kVNTClassCode, VNT::kGlimmerFileType)
            ? Localize("$$$/VNTOptiboard/GlimmerLegacyFilterTypeName=Glimmer Video Encoder Tessel Profile")
            : inTranscoder.GetExporterModule()->GetDisplayName();
    const Kilnhouse::ExporterRef exporter = inTranscoder.GetEncoder();
    for (std::int32_t i = 0; i < exporter->GetLegacyPresetTypeCount(); ++i)
        types.push_back({exporter->GetLegacyPresetExtension(i), formatsOwnType});
    return types;
}

} // namespace

void SuperSettingsView::OnButtonClicked(const controls::UI_ControlChangedMessage& inMessage)
{
    CatchAndShow(*this, kPresetCommandErrors, [&] {
        const ButtonMessage& click = *ui::CheckedCast<const ButtonMessage>(&inMessage);
        const std::string& button = ui::CheckedCast<controls::UI_PictureButton>(click.GetSource())->UI_GetNodeID();
        if (button == kSaveNodeID)
            OnSavePreset(click);
        else if (button == kImportNodeID)
            OnImportPreset();
        else if (button == kDeleteNodeID)
            OnDeletePreset(click);
    });

    // Runs after success and failure alike, since exceptions have ended inside CatchAndShow.
    // Reselecting brings the popup back in line with whichever preset the model holds now.
    mTranscoder->GetCallbacks()->AllowImportPreset(mTranscoder->GetCurrentPreset().GetPresetRef());
    SelectCurrentPreset();
}

void SuperSettingsView::OnSavePreset(const ButtonMessage& inMessage)
{
    if (HasModifiers(inMessage, kExportModifiers)) {
        ExportPreset();
        return;
    }

    // Only a preset that is neither a user nor a system preset gets as far as being saved under a
    // new name.
    const VNT::PresetType type = mTranscoder->GetCurrentPreset().GetType();
    if (type == VNT::kPresetUser)
        throw VNT::CantSaveToSelectedPreset();
    if (type == VNT::kPresetSystem)
        throw VNT::CantSaveToSystemPreset();
    SaveAsNewPreset();
}

void SuperSettingsView::SaveAsNewPreset()
{
    if (VNT::Transcoder::IsSaveFailure(mTranscoder->SaveCurrentPresetAs(MakeSaveCallbacks(*this))))
        throw VNT::VNTMsgIDException(kPresetWriteFailed);
}

void SuperSettingsView::ExportPreset()
{
    const auto path = RunPresetExportDialog(UI_GetRootNode(), mTranscoder->GetBasePresetName());
    if (!path)
        return;
    // The comments field is absent when its row was not among the dialog's elements; the file then
    // gets empty comments.
    const UTF16String comments = mCommentsEdit ? mCommentsEdit->GetText() : UTF16String();
    if (ZUP::Failed(mTranscoder->WriteCurrentPresetToFile(*path, comments)))
        throw VNT::VNTMsgIDException(kPresetWriteFailed);
}

void SuperSettingsView::OnImportPreset()
{
    const auto path = RunPresetImportDialog(UI_GetRootNode(), ListImportableTypes(*mTranscoder));
    if (!path)
        return;

    // Tells the two halves of an import apart: if it is true when the import fails, the preset was
    // stored and only applying it went wrong, so the message differs.
    bool saved = false;
    const VNT::Result result = mTranscoder->ImportPresetFile(*path, MakeSaveCallbacks(*this), &saved);
    if (result == Kilnhouse::kErrPresetImportFailed)
        throw VNT::VNTMsgIDException(
            "$$$/VNTOptiboard/PresetCouldNotBeLoaded=Selected Preset could not be imported. Please check if its a valid Preset file.");
    // A refused import ends silently, without an error box.
    if (result != VNT::kErrImportRefused && VNT::Transcoder::IsSaveFailure(result))
        throw VNT::VNTMsgIDException(saved ? kPresetApplyFailed : kPresetWriteFailed);
}

void SuperSettingsView::OnDeletePreset(const ButtonMessage& inMessage)
{
    if (HasModifiers(inMessage, kResetModifiers)) {
        ResetPresets();
        return;
    }

    // A separator or an empty selection gives null here and is rejected just like a preset that is
    // not the user's own.
    const VNT::Preset* selected = GetItemPreset(mPresetPopup->GetSelectedIndex());
    if (selected == nullptr || selected->GetType() != VNT::kPresetUser)
        throw VNT::CantDeleteSystemPreset();

    // The pointer leads into mPopupPresets, which is emptied whenever the popup is refilled. The
    // copy stays valid through the prompt and the deletion.
    const VNT::Preset preset = *selected;
    const UTF16String prompt = mTranscoder->FetchMessageText(
        "$$$/VNTOptiboard/PresetDeletePrompt=Delete the preset \"%1\"? This cannot be undone.");
    if (Warn(*this, kDeletePresetCaption, ZUP::ParseString(prompt, {preset.GetName()}), MessageBoxType::kOKCancel) ==
        Response::kOK)
        mTranscoder->DeletePreset(preset);
}

// Shares DeletePreset with the single deletion; Preset::None() in place of a real preset asks for
// the whole list to be reset.
void SuperSettingsView::ResetPresets()
{
    const UTF16String prompt = Localize(
        "$$$/VNTOptiboard/PresetResetList=Reset the preset list? This will delete all custom presets and cannot be undone.");
    if (Warn(*this, "$$$/VNTOptiboard/PresetResetListCaption=Reset Presets", prompt, MessageBoxType::kYesNo) ==
        Response::kYes)
        mTranscoder->DeletePreset(VNT::Preset::None());
}

/// True keeps the dialog open.
bool SuperSettingsView::OnDialogResponse(int inResponse)
{
    if (inResponse == ui::kResponse_Cancel) {
        const auto undoer = mTranscoder->GetUndoer();
        // The number of steps is read once, before the first Undo, so a change in the stack's size
        // during the loop cannot alter how many steps are taken.
        for (std::size_t steps = undoer->size(); steps > 0; --steps)
            undoer->Undo();
        return false;
    }

    // Stays false if CommitSettings throws, which keeps the dialog open after the error has been
    // shown.
    bool committed = false;
    CatchAndShow(*this, kOKErrors, [&] { committed = CommitSettings(); });
    return !committed;
}

bool SuperSettingsView::CommitSettings()
{
    // The host can veto closing, and is asked before anything is committed.
    if (!mTranscoder->GetCallbacks()->OnOK())
        return false;

    // An unsaved custom preset is saved as a new one here. If that throws, the return below is
    // never reached and the dialog stays open.
    const VNT::Result result = mTranscoder->CommitCustomPreset();
    if (result == VNT::kErrCustomPresetUnsaved)
        SaveAsNewPreset();
    return result != VNT::kErrPresetsNotSupported;
}

} // namespace VNTUI
