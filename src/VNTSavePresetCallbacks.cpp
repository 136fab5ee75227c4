/*
 * Passes the model's two questions about saving a preset on to dialogs over the root window and
 * returns the user's answers.
 */
#include "VNTSavePresetCallbacks.h"

#include "PresetDialogs.h"

#include <zkocore/Localizer.h>
#include <zkoui/UI_MessageBox.h>

namespace VNTUI::Dialogs {

bool VNTSavePresetCallbacks::AskPresetName(zkocore::UTF16String& ioName, bool& ioSaveFilters, bool& ioSaveOthers)
{
    return RunPresetNameDialog(mRoot, ioName, ioSaveFilters, ioSaveOthers);
}

bool VNTSavePresetCallbacks::ConfirmOverwrite(const zkocore::UTF16String&)
{
    using namespace zkoui::dialogs::messagebox;
    using zkocore::Localize;
    // Only Yes returns true, so any other answer counts as a refusal to overwrite the existing
    // preset.
    return Messagebox(
               mRoot.UI_GetDrawSupplier(), Localize(kSavePresetCaption),
               Localize(
                   "$$$/VNTOptiboard/PresetExists=A preset with that name already exists. Do you wish to overwrite it?"),
               kButton_Yes | kButton_No, kButton_No, kIcon_Warning, &mRoot) == kButton_Yes;
}

} // namespace VNTUI::Dialogs
