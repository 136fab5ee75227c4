/*
 * Reads and writes view settings through the shared preference store. The window position calls
 * turn the store's yes or no into a result code, while the three private readers supply the value
 * for a missing key.
 */
#include "UIPreferences.h"

namespace VNT {

ZUP::Result UIPreferences::GetSettingsWindowPos(std::int32_t& outLeft, std::int32_t& outTop, std::int32_t& outRight,
                                                std::int32_t& outBottom) const
{
    return mStore.GetSettingsWindowPos(outLeft, outTop, outRight, outBottom) ? ZUP::kSuccess : kNoWindowPos;
}

ZUP::Result UIPreferences::SetSettingsWindowPos(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight,
                                                std::int32_t inBottom)
{
    return mStore.SetSettingsWindowPos(inLeft, inTop, inRight, inBottom) ? ZUP::kSuccess : kNoWindowPos;
}

ZUP::Result UIPreferences::ClearPreferences()
{
    mStore.ClearPreferences();
    return ZUP::kSuccess;
}

bool UIPreferences::ReadInt(std::string_view inKey, std::int32_t& outValue) const
{
    // Set first, so that a missing key reads as 0.
    outValue = 0;
    return mStore.GetInt(inKey, outValue);
}

bool UIPreferences::ReadBool(std::string_view inKey, bool inDefault) const
{
    // The default goes in beforehand and remains when the store has no value to put there.
    bool value = inDefault;
    mStore.GetBool(inKey, value);
    return value;
}

zkocore::UTF16String UIPreferences::ReadString(std::string_view inKey) const
{
    zkocore::UTF16String value;
    mStore.GetString(inKey, value);
    return value;
}

} // namespace VNT
