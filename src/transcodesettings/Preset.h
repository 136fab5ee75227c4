#pragma once

#include <Kilnhouse/Preset.h>
#include <VNT/DialogFlags.h>

namespace VNT {

/// Names one preset. Copies share the host preset.
class Preset {
public:
    static constexpr std::int32_t kNoIndex = -1;

    /// The two process-wide values; neither has a host preset or a name. Applying Custom() applies the model's
    /// own custom preset.
    static const Preset& None();
    static const Preset& Custom();

    /// Equal to None().
    Preset() = default;
    Preset(std::int32_t inIndex, PresetType inType, Kilnhouse::PresetRef inHostPreset, zkocore::UTF16String inName);

    /// Named after the host preset.
    Preset(std::int32_t inIndex, PresetType inType, const Kilnhouse::PresetRef& inHostPreset);

    /// The position in the preset manager's list, which counts the presets that the host's callbacks left out.
    std::int32_t GetIndex() const { return mIndex; }
    PresetType GetType() const { return mType; }
    const zkocore::UTF16String& GetName() const { return mName; }
    Kilnhouse::PresetRef GetPresetRef() const { return mHostPreset; }

    bool IsCustom() const { return mType == kPresetCustom; }
    bool IsNone() const { return *this == None(); }

    /// All custom presets are equal; others by index, type and name.
    bool operator==(const Preset& inOther) const;

private:
    Kilnhouse::PresetRef mHostPreset;
    std::int32_t mIndex = kNoIndex;
    PresetType mType = kPresetNone;
    zkocore::UTF16String mName;
};

} // namespace VNT
