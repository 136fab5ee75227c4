/*
 * Gives the views typed access to the values they keep in the application's preferences. Each
 * getter and setter pair shares one key constant, and the getters go through private readers that
 * settle what a missing value becomes. Nothing is cached, so a value that was set goes straight to
 * the store and the next get asks the store again. Objects of the class therefore all work on the
 * same data.
 */
#pragma once

#include <Kilnhouse/Preferences.h>
#include <ZUP/Result.h>

namespace VNT {

/// What the views remember between runs.
class UIPreferences {
public:
    // The setter returns this code as well, when the store does not take the rectangle.
    static constexpr ZUP::Result kNoWindowPos = -1;
    static constexpr ZUP::Result kNoAspect = ZUP::MakeResult(0x80000000);

    virtual ~UIPreferences() = default;

    /// 0, or kNoWindowPos when the store has no rectangle or cannot be written.
    ZUP::Result GetSettingsWindowPos(std::int32_t& outLeft, std::int32_t& outTop, std::int32_t& outRight,
                                     std::int32_t& outBottom) const;
    ZUP::Result SetSettingsWindowPos(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight,
                                     std::int32_t inBottom);

    // Reports success in every case, as the store's call gives nothing to check.
    ZUP::Result ClearPreferences();

    /// True when missing.
    bool GetSummaryExpanded() const { return ReadBool(kSummaryExpanded, true); }
    void SetSummaryExpanded(bool inExpanded) { mStore.SetBool(kSummaryExpanded, inExpanded); }

    // False when missing, unlike the summary state above.
    bool GetUIMode() const { return ReadBool(kUIMode, false); }
    void SetUIMode(bool inMode) { mStore.SetBool(kUIMode, inMode); }

    /// 0, or kNoAspect with a value of 0.
    ZUP::Result GetAspect(std::int32_t& outValue) const
    {
        // ReadInt zeroes the output before it looks, which is why the value is 0 along with
        // kNoAspect.
        return ReadInt(kAspect, outValue) ? ZUP::kSuccess : kNoAspect;
    }
    void SetAspect(std::int32_t inValue) { mStore.SetInt(kAspect, inValue); }

    /// These getters answer whether the key was found; a missing one reads as 0.
    bool GetSourceViewPercent(std::int32_t& outValue) const { return ReadInt(kSourceViewPercent, outValue); }
    void SetSourceViewPercent(std::int32_t inValue) { mStore.SetInt(kSourceViewPercent, inValue); }
    bool GetOutputViewPercent(std::int32_t& outValue) const { return ReadInt(kOutputViewPercent, outValue); }
    void SetOutputViewPercent(std::int32_t inValue) { mStore.SetInt(kOutputViewPercent, inValue); }
    bool GetTab(std::int32_t& outValue) const { return ReadInt(kTab, outValue); }
    void SetTab(std::int32_t inValue) { mStore.SetInt(kTab, inValue); }
    bool GetSettingsTab(std::int32_t& outValue) const { return ReadInt(kSettingsTab, outValue); }
    void SetSettingsTab(std::int32_t inValue) { mStore.SetInt(kSettingsTab, inValue); }
    bool GetExportRange(std::int32_t& outValue) const { return ReadInt(kExportRange, outValue); }
    void SetExportRange(std::int32_t inValue) { mStore.SetInt(kExportRange, inValue); }

    /// Empty when missing.
    zkocore::UTF16String GetSource() const { return ReadString(kSource); }
    void SetSource(zkocore::UTF16View inValue) { mStore.SetString(kSource, inValue); }
    zkocore::UTF16String GetLastFolder() const { return ReadString(kLastFolder); }
    void SetLastFolder(zkocore::UTF16View inValue) { mStore.SetString(kLastFolder, inValue); }

private:
    // These strings are the keys in the stored preferences. Renaming one makes the value saved
    // under the old name read as missing.
    static constexpr std::string_view kSummaryExpanded = "SummaryExpanded";
    static constexpr std::string_view kUIMode = "UIMode";
    static constexpr std::string_view kAspect = "Aspect";
    static constexpr std::string_view kSourceViewPercent = "SourceViewPercent";
    static constexpr std::string_view kOutputViewPercent = "OutputViewPercent";
    static constexpr std::string_view kTab = "Tab";
    static constexpr std::string_view kSettingsTab = "SettingsTab";
    static constexpr std::string_view kExportRange = "ExportRange";
    static constexpr std::string_view kSource = "Source";
    static constexpr std::string_view kLastFolder = "LastFolder";

    bool ReadInt(std::string_view inKey, std::int32_t& outValue) const;
    bool ReadBool(std::string_view inKey, bool inDefault) const;
    zkocore::UTF16String ReadString(std::string_view inKey) const;

    // A reference to the process-wide instance, not owned here. It also lets the const getters
    // call the store, and it makes the class impossible to assign.
    foundation::CPreferences& mStore = foundation::CPreferences::GetInstance();
};

} // namespace VNT
