#include "Preset.h"

namespace VNT {

const Preset& Preset::None()
{
    static const Preset sNone;
    return sNone;
}

const Preset& Preset::Custom()
{
    static const Preset sCustom(kNoIndex, kPresetCustom, nullptr);
    return sCustom;
}

Preset::Preset(std::int32_t inIndex, PresetType inType, Kilnhouse::PresetRef inHostPreset, zkocore::UTF16String inName)
    : mHostPreset(std::move(inHostPreset)), mIndex(inIndex), mType(inType), mName(std::move(inName))
{
}

Preset::Preset(std::int32_t inIndex, PresetType inType, const Kilnhouse::PresetRef& inHostPreset)
    : Preset(inIndex, inType, inHostPreset, inHostPreset ? inHostPreset->GetName() : zkocore::UTF16String())
{
}

bool Preset::operator==(const Preset& inOther) const
{
    return mType == inOther.mType && (IsCustom() || (mIndex == inOther.mIndex && mName == inOther.mName));
}

} // namespace VNT
