#pragma once

#include <cstdint>

namespace VNT {

/// Which elements the window has; see IVNTSettingsDlg::SetDialogElementsVisible. All exist by default.
/// A word of 0 drops the summary as well.
using DialogElementsFlags = std::uint32_t;

inline constexpr DialogElementsFlags kElementFormatRow = 0x00000001;
inline constexpr DialogElementsFlags kElementPresetRow = 0x00000002;
inline constexpr DialogElementsFlags kElementImportPreset = 0x00000010; ///< Only with the preset row.
inline constexpr DialogElementsFlags kElementSavePreset = 0x00000020;   ///< Only with the preset row.
inline constexpr DialogElementsFlags kElementDeletePreset = 0x00000040; ///< Only with the preset row.
inline constexpr DialogElementsFlags kElementExportAudio = 0x00000800;
inline constexpr DialogElementsFlags kElementExportVideo = 0x00001000;
inline constexpr DialogElementsFlags kElementWorkArea = 0x00010000;
inline constexpr DialogElementsFlags kElementSourcePopup = 0x00040000;
inline constexpr DialogElementsFlags kElementComments = 0x00080000;
inline constexpr DialogElementsFlags kElementMetadataItem = 0x00200000; ///< In the panel menu.
inline constexpr DialogElementsFlags kElementPanelMenu = 0x01000000;
inline constexpr DialogElementsFlags kElementAudiencesItem = 0x02000000; ///< In the panel menu.
inline constexpr DialogElementsFlags kElementOpenInHandsetry = 0x04000000;
inline constexpr DialogElementsFlags kElementImportMarker = 0x08000000; ///< Only with the preset row.
inline constexpr DialogElementsFlags kElementSaveMarker = 0x10000000;   ///< Only with the preset row.
inline constexpr DialogElementsFlags kElementModeButton = 0x20000000;
inline constexpr DialogElementsFlags kElementCuePoints = 0x40000000;
inline constexpr DialogElementsFlags kElementOutputName = 0x80000000;
inline constexpr DialogElementsFlags kAllElements = 0xFFFFFFFF;

/// See IVNTSettingsDlg::SetDialogOption. All are on by default.
using DialogOptionFlags = std::uint32_t;

/// Off: the format pop-up shows, but is disabled.
inline constexpr DialogOptionFlags kOptionFormatEnabled = 0x1;
inline constexpr DialogOptionFlags kAllOptions = 0xFFFFFFFF;

/// The mode of one run; see IVNTSettingsDlg::ShowDialog.
using DialogMode = std::uint32_t;

inline constexpr DialogMode kModeDefault = 0;
/// OK keeps settings that were changed by hand without asking for a preset name.
inline constexpr DialogMode kModeNoSavePrompt = 0x1;
/// The window has no preview side.
inline constexpr DialogMode kModeSettingsOnly = 0x10;

/// The kinds of preset that IVNTSettingsDlg::SelectPreset takes and GetCurrentPreset reports.
enum PresetType : std::int32_t {
    kPresetSystem = 0, ///< Ships with the host.
    kPresetUser = 1,   ///< Saved by the user.
    kPresetCustom = 2, ///< Settings changed by hand.
    kPresetNone = 3,   ///< In no list.
};

enum MediaType : std::int32_t { kMediaAudio = 0, kMediaVideo = 1, kMediaOther = 2 };

/// The parameter tabs that the host lets the user see; see AbstractOptiboardCallbacks::GetActiveCategories.
inline constexpr std::uint32_t kCategoryAudio = 0x4;
inline constexpr std::uint32_t kCategoryVideo = 0x8;
inline constexpr std::uint32_t kCategoryAudience = 0x20;
inline constexpr std::uint32_t kCategoryFilters = 0x100;
inline constexpr std::uint32_t kCategoryPostEncode = 0x200;
inline constexpr std::uint32_t kAllCategories = 0xFFFFFFFF;

} // namespace VNT
