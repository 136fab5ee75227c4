/*
 * Makes the frame size parameters follow the crop. FollowCropWithFrameSize first works out whether
 * the crop dictates a size. If it does, Fix writes and disables the resize, width and height
 * parameters one after the other; if not, Free enables them again. The transcoder's set of
 * parameters fixed by the crop carries the knowledge of what was disabled from one call to the
 * next.
 */
#include "CropFrameSize.h"

#include "Messages.h"
#include "ParamAccess.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>

#include <cmath>
#include <optional>

namespace VNT {

using STQ::ParamRef;

namespace {

using FrameSize = zkocore::geom::PointT<std::int32_t>;

/// Nothing while the crop leaves the frame size to the user.
std::optional<FrameSize> GetSizeFixedByCrop(const Transcoder& inTranscoder)
{
    const auto crop = inTranscoder.GetEncoder()->GetStandardFilterSettings();
    if (!crop->GetCropEnabled() || crop->GetCropType() != Kilnhouse::CropType::ChangeOutputSize)
        return std::nullopt;

    const Kilnhouse::ClipRef clip = inTranscoder.GetCurrentSource().clip;
    FrameSize size = clip->GetFrameSize();
    if (size.x <= 0 || size.y <= 0)
        return std::nullopt;
    // Insets that do not fit the frame are ignored, and the whole frame counts.
    if (const Kilnhouse::CropInsets insets = crop->GetCropInsets(); insets.Fits(size.x, size.y))
        size = size - FrameSize(insets.left + insets.right, insets.top + insets.bottom);
    // Only the width is scaled to get square pixels. A frame of 1440 x 1080 with a pixel aspect
    // ratio of 4/3 and insets of 100 at the left and right gives 1240 * 4/3, rounded to 1653, by
    // 1080.
    return FrameSize(static_cast<std::int32_t>(std::lround(size.x * clip->GetPixelAspectRatio().GetValue())), size.y);
}

void Commit(Transcoder& ioTranscoder, const ParamRef& inParam)
{
    // A commit may make the preview load its crop from the preset, which must not be behind the exporter then.
    ioTranscoder.UpdateCurrentPreset();
    CommitParamValue(ioTranscoder, inParam);
    ioTranscoder.UpdateCurrentPreset();
}

/// Answers whether the value changed.
template <class T>
bool Fix(Transcoder& ioTranscoder, zkocore::UTF16View inIdentifier, const T& inValue)
{
    const ParamRef param = FindParamByID(ioTranscoder.GetCurrentParamGroup(), inIdentifier);
    if (!param)
        return false;

    const T oldValue = param->Read<T>();
    WriteParam(param, inValue);
    // The value is compared as read back, so a write that leaves the parameter as it was commits
    // nothing.
    if (param->Read<T>() != oldValue)
        Commit(ioTranscoder, param);

    const bool changed = param->Read<T>() != oldValue;
    const bool wasEnabled = !param->IsDisabled();
    // A parameter that was already disabled is not recorded, so Free will not enable what
    // something else has disabled. One recorded by an earlier call stays recorded.
    if (wasEnabled) {
        param.Query<STQ::ParamWriter>()->SetDisabled(true);
        ioTranscoder.GetParamsFixedByCrop().insert(param->GetParamID());
    }
    if (changed || wasEnabled)
        ioTranscoder.Broadcast(PropertyChanged(param->GetParamID()));
    return changed;
}

void Free(Transcoder& ioTranscoder, zkocore::UTF16View inIdentifier)
{
    const ParamRef param = FindParamByID(ioTranscoder.GetCurrentParamGroup(), inIdentifier);
    // Erasing doubles as the test: a parameter that is not in the set was not disabled here and is
    // left alone.
    if (!param || ioTranscoder.GetParamsFixedByCrop().erase(param->GetParamID()) == 0)
        return;
    param.Query<STQ::ParamWriter>()->SetDisabled(false);
    Commit(ioTranscoder, param);
    ioTranscoder.Broadcast(PropertyChanged(param->GetParamID()));
}

/// The summary and the estimated size have been made before the preview spoke.
void AnnounceNewSize(const Transcoder& inTranscoder)
{
    if (inTranscoder.GetCurrentPreset().IsCustom()) {
        inTranscoder.Broadcast(SettingsChanged());
    } else {
        inTranscoder.Broadcast(RefreshPropertyVault());
        inTranscoder.Broadcast(DiskSpaceRequirementChanged());
    }
}

} // namespace

void FollowCropWithFrameSize(Transcoder& ioTranscoder)
{
    using namespace Kilnhouse;

    const std::optional<FrameSize> size = GetSizeFixedByCrop(ioTranscoder);
    if (!size) {
        for (const char16_t* identifier : {kResizeVideoParam, kVideoWidthParam, kVideoHeightParam})
            Free(ioTranscoder, identifier);
        return;
    }

    // The cropped size need not have the proportions that the link keeps.
    if (ioTranscoder.IsWidthHeightConstrained())
        ioTranscoder.SetWidthHeightConstrained(false);
    bool changed = Fix(ioTranscoder, kResizeVideoParam, true);
    // With || in place of |= the later calls would be skipped as soon as one had reported a
    // change.
    changed |= Fix(ioTranscoder, kVideoWidthParam, size->x);
    changed |= Fix(ioTranscoder, kVideoHeightParam, size->y);
    if (changed)
        AnnounceNewSize(ioTranscoder);
}

} // namespace VNT
