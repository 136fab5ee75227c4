#pragma once

#include <ZUP/Result.h>

#include <string_view>

namespace VNT {

inline constexpr char16_t kLegacyPresetExtension[] = u"vpr";

/// The class code of the encoder's own formats, and the file type of the one with cue points.
inline constexpr std::uint32_t kVNTClassCode = ZUP::FourCC("VNT ");
inline constexpr std::uint32_t kGlimmerFileType = ZUP::FourCC("FLVN");

/// The format to start with when nothing else names one.
inline constexpr std::uint32_t kFallbackClassCode = ZUP::FourCC("????");
inline constexpr std::uint32_t kFallbackFileType = ZUP::FourCC("AVIV");

inline constexpr char kCustomPresetNameKey[] = "$$$/VNTOptiboard/CustomPresetName=Custom";
inline constexpr char kCopyOfKey[] = "$$$/VNTOptiboard/PresetCopyOfString=Copy of @0";
inline constexpr char kPresetFileTypeKey[] = "$$$/VNTOptiboard/PresetFilterTypeName=Video Preset File";

/// Keys of foundation::CPreferences, apart from those behind UIPreferences.
inline constexpr std::string_view kPrefEncoderFileType = "sEncoderFileType";
inline constexpr std::string_view kPrefEncoderClassID = "sEncoderClassID";
inline constexpr std::string_view kPrefLastPresetType = "sLastSelectedPresetType";
inline constexpr std::string_view kPrefLastPresetName = "sLastSelectedPresetName";
inline constexpr std::string_view kPrefAdvancedMode = "AdvancedModeButtonState";
inline constexpr std::string_view kPrefWidthHeightConstraint = "WidthHeightConstraint";
inline constexpr std::string_view kPrefSelectedTabID = "sSelectedTabID";
inline constexpr std::string_view kPrefIncludeSourceXMP = "IncludeSourceXMP";
inline constexpr std::string_view kPrefMaxRenderQuality = "MaxRenderQuality";
inline constexpr std::string_view kPrefUsePreviewFile = "UsePreviewFile";
inline constexpr std::string_view kPrefDefaultPresetFolder = "DefaultPresetFolder";

} // namespace VNT
