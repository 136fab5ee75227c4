/*
 * Keeps one installed format's description beside the three parameter groups arranged from it, and
 * answers questions about the format out of that description. Other code shares it through
 * FormatRef and reads it by reference, so what the getters return lasts as long as some FormatRef
 * holds the object.
 */
#pragma once

#include <Kilnhouse/ExporterModule.h>
#include <Kilnhouse/FormatDescription.h>

namespace Kilnhouse {

/// Marks a filter or a post-encode task, whose disabled state is a setting.
inline constexpr std::uint32_t kParamSwitchedGroup = 1U << 31;

/// An installed format: its description, arranged into the three kinds of top group. It never changes.
class Format : public ZUP::Implements<KXR::IExporterModule> {
public:
    explicit Format(FormatDescription inDescription);

    std::uint32_t GetClassCode() const override { return mDescription.classCode; }
    std::uint32_t GetFileType() const override { return mDescription.fileType; }
    zkocore::UTF16String GetDisplayName() const override { return mDescription.name; }
    bool IsUnlisted() const override { return mDescription.unlisted; }
    bool ExportsVideo() const override { return mDescription.video.has_value(); }
    bool ExportsAudio() const override { return mDescription.audio.has_value(); }
    bool ExportsStill() const override { return mDescription.still; }
    std::int32_t GetMaxTargetCount() const override { return mDescription.maxTargetCount; }

    // The two codes together identify a format; sharing one of them is not enough.
    bool Is(std::uint32_t inClassCode, std::uint32_t inFileType) const
    {
        return inClassCode == GetClassCode() && inFileType == GetFileType();
    }

    const FormatDescription& GetDescription() const { return mDescription; }
    // Param tells a target from other groups by the address of this object, so it has to be the
    // member itself and not a copy.
    const ParamDescription& GetTargetGroup() const { return mTargetGroup; }
    const ParamDescription& GetFilterGroup() const { return mFilterGroup; }
    const ParamDescription& GetPostEncodeGroup() const { return mPostEncodeGroup; }

private:
    FormatDescription mDescription;
    ParamDescription mTargetGroup;
    ParamDescription mFilterGroup;
    ParamDescription mPostEncodeGroup;
};

using FormatRef = ZUP::InterfaceRef<Format>;

} // namespace Kilnhouse
