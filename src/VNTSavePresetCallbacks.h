#pragma once

#include "Transcoder.h"

namespace zkoui::ui {
class UI_Node;
}

namespace VNTUI::Dialogs {

/// Puts the model's questions about a preset to the user, over a window that outlives this object.
class VNTSavePresetCallbacks : public VNT::Transcoder::SavePresetCallbacks {
public:
    explicit VNTSavePresetCallbacks(zkoui::ui::UI_Node& inRoot) : mRoot(inRoot) {}

    bool AskPresetName(zkocore::UTF16String& ioName, bool& ioSaveFilters, bool& ioSaveOthers) override;
    bool ConfirmOverwrite(const zkocore::UTF16String& inName) override;

private:
    zkoui::ui::UI_Node& mRoot;
};

} // namespace VNTUI::Dialogs
