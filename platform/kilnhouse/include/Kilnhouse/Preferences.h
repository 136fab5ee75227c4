#pragma once

#include <zkocore/String.h>

#include <mutex>

namespace VNT::foundation {

/// The application's preferences, in $XDG_CONFIG_HOME/vnt/preferences.xml. Nothing is cached: every call goes to
/// the file, so programs that run side by side see each other's values. A corrupt file counts as an empty one.
///
/// Getters answer whether the key was found with that type, and otherwise leave the value untouched. Setters answer
/// false when the file could not be written.
class CPreferences {
public:
    static CPreferences& GetInstance();

    /// The keys of section "VNT".
    bool GetInt(std::string_view inKey, std::int32_t& outValue) const;
    bool GetBool(std::string_view inKey, bool& outValue) const;
    bool GetString(std::string_view inKey, zkocore::UTF16String& outValue) const;
    bool SetInt(std::string_view inKey, std::int32_t inValue);
    bool SetBool(std::string_view inKey, bool inValue);
    bool SetString(std::string_view inKey, zkocore::UTF16View inValue);

    bool GetSettingsWindowPos(std::int32_t& outLeft, std::int32_t& outTop, std::int32_t& outRight,
                              std::int32_t& outBottom) const;
    bool SetSettingsWindowPos(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight, std::int32_t inBottom);

    bool ClearPreferences();

private:
    CPreferences() = default;

    std::mutex mWriteLock;
};

} // namespace VNT::foundation
