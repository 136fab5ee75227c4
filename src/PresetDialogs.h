#pragma once

#include <zkocore/String.h>

#include <optional>
#include <vector>

namespace zkoui::ui {
class UI_Node;
}

/// The questions of the preset commands. Both file dialogs start in the folder where the last preset file was
/// chosen, and answer the full path, or nothing when the user cancelled.
namespace VNTUI {

inline constexpr const char* kSavePresetCaption = "$$$/VNTOptiboard/PresetSaveCaption=Save Preset";
inline constexpr const char* kImportPresetCaption = "$$$/VNTOptiboard/PresetImportCaption=Import Preset";
inline constexpr const char* kDeletePresetCaption = "$$$/VNTOptiboard/PresetDeleteCaption=Delete Preset";
inline constexpr const char* kPresetWriteFailed = "$$$/VNTOptiboard/PresetWriteFailed=The preset could not be saved.";
inline constexpr const char* kPresetApplyFailed = "$$$/VNTOptiboard/PresetApplyFailed=The preset could not be applied.";

struct PresetFileType {
    zkocore::UTF16String extension;
    zkocore::UTF16String name;
};

std::optional<zkocore::UTF16String> RunPresetExportDialog(zkoui::ui::UI_Node* inParent,
                                                          const zkocore::UTF16String& inProposedName);

std::optional<zkocore::UTF16String> RunPresetImportDialog(zkoui::ui::UI_Node* inParent,
                                                          const std::vector<PresetFileType>& inTypes);

/// True when the user confirmed, and only then is the name replaced. The flags are the options' initial states.
bool RunPresetNameDialog(zkoui::ui::UI_Node& inParent, zkocore::UTF16String& ioName, bool inSaveFilters,
                         bool inSaveOthers);

} // namespace VNTUI
