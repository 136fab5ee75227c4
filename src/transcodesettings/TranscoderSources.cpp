/*
 * Keeps the list of sources with their work areas, the still frame, the output path and a few
 * values for the host. The first source added becomes current and sets the format, and the frame
 * rate used for stills comes from the current source. For a single still, the work area is derived
 * from one shared frame number, which SetWorkArea stores and GetWorkArea turns back into a time.
 * The output path follows the exporter's file extension, so it is checked again whenever that may
 * have changed.
 */
#include "FrameRateFromCode.h"
#include "Messages.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <ZUP/PathUtils.h>

namespace VNT {

Result Transcoder::AddSource(Kilnhouse::MediaRef inMedia, Kilnhouse::ClipRef inClip, ZUP::TimeDisplayCode inTimeDisplay)
{
    // Read before the push, which moves the clip away.
    const ZUP::Time duration = inClip->GetDuration();
    mSources.push_back({std::move(inMedia), std::move(inClip), inTimeDisplay, ZUP::kTime_Zero, duration});
    if (mCurrentSource == kNoSource) {
        mCurrentSource = 0;
        SetFormat(mModule);
    }
    return kSuccess;
}

bool Transcoder::IsSourceIndex(std::int32_t inIndex) const
{
    // The sign is tested first, since a negative index would turn into a huge one in the cast.
    return inIndex >= 0 && static_cast<std::size_t>(inIndex) < mSources.size();
}

SourceEntry Transcoder::GetCurrentSource() const
{
    // Throws when there is no current source, so callers can use the returned copy without a
    // check.
    if (!IsSourceIndex(mCurrentSource))
        throw ZUP::NullInterfaceException();
    return mSources[mCurrentSource];
}

void Transcoder::SetCurrentSource(std::int32_t inIndex)
{
    // An index out of range, or the one already current, is ignored without an error.
    if (IsSourceIndex(inIndex) && inIndex != mCurrentSource)
        ReplaceExporter(mModule, inIndex, !mCurrentPreset.IsNone());
}

Result Transcoder::SetWorkArea(std::int32_t inSourceIndex, ZUP::Time inIn, ZUP::Time inOut)
{
    if (!IsSourceIndex(inSourceIndex))
        return kErrBadIndex;
    SourceEntry& source = mSources[inSourceIndex];
    // A range that is empty, reversed or outside the clip is ignored, and the old one stays, yet
    // the call succeeds. In and out both at 4 seconds is such a case.
    if (inIn < ZUP::kTime_Zero || inIn >= inOut || inOut > source.clip->GetDuration())
        return kSuccess;

    if (ExportsSingleStill())
        SetStillSequenceStart(mCurrentSource, inIn.ToFrame64(GetCurrentSourceRate()));
    source.in = inIn;
    source.out = inOut;
    return kSuccess;
}

Result Transcoder::GetWorkArea(std::int32_t inSourceIndex, ZUP::Time& outIn, ZUP::Time& outOut)
{
    if (!IsSourceIndex(inSourceIndex))
        return kErrBadIndex;
    SourceEntry& source = mSources[inSourceIndex];
    if (ExportsSingleStill()) {
        // The frame was chosen in the current source, perhaps at its very end, and this one may be shorter.
        const ZUP::FrameRate rate = GetCurrentSourceRate();
        // This writes to the entry itself, so for a still the stored work area is replaced by the
        // one computed here.
        source.out = source.clip->GetDuration();
        const std::int64_t endFrame = source.out.ToFrame64(rate);
        // The last frame must start before the end of the clip. At 25 frames per second, 10
        // seconds end at frame 250, which starts exactly at the end, so the last is 249; a stored
        // frame 300 then gives an in point of 9.96 seconds.
        const std::int64_t lastFrame = ZUP::Time(endFrame, rate) < source.out ? endFrame : endFrame - 1;
        // For an empty clip the last frame works out as -1, and the lower bound makes it 0.
        source.in = ZUP::Time(std::max<std::int64_t>(std::min(mStillFrame, lastFrame), 0), rate);
    }
    outIn = source.in;
    outOut = source.out;
    return kSuccess;
}

ZUP::FrameRate Transcoder::GetCurrentSourceRate() const
{
    const SourceEntry source = GetCurrentSource();
    return FrameRateFromCode(source.timeDisplay, source.clip->GetEffectiveFrameRate());
}

Result Transcoder::SetStillSequenceStart(std::int32_t inSourceIndex, std::int64_t inFrame)
{
    mStillSource = inSourceIndex;
    mStillFrame = inFrame;
    return kSuccess;
}

Result Transcoder::GetStillSequenceStart(std::int32_t& outSourceIndex, std::int64_t& outFrame) const
{
    outSourceIndex = mStillSource;
    outFrame = mStillFrame;
    return kSuccess;
}

bool Transcoder::IsStillSequence() const
{
    const Kilnhouse::PresetRef preset = mCurrentPreset.GetPresetRef();
    // No preset, or a preset without this parameter, counts as not being a sequence.
    const STQ::ParamRef param = preset ? preset->GetParams()->FindParam(Kilnhouse::kStillSequenceParam) : nullptr;
    return param && param->Read<bool>();
}

bool Transcoder::ExportsSingleStill() const
{
    return mModule->ExportsStill() && !IsStillSequence();
}

void Transcoder::SetOutputFileName(zkocore::UTF16String inPath)
{
    using namespace ZUP::PathUtils;
    if (IsNormalizedPath(inPath))
        inPath = Win::StripUNC(inPath);

    zkocore::UTF16String extension;
    mEncoder->GetFileExtension(extension);
    // An extension that differs from the exporter's is replaced: with "wmv", C:\out\clip.avi
    // becomes C:\out\clip.wmv. An empty path stays empty.
    if (!inPath.empty() && GetExtensionPart(inPath) != kExtension + extension)
        inPath = MakeFullPath(GetDrivePart(inPath), GetDirectoryPart(inPath), GetFilePart(inPath), extension);

    mOutputPath = std::move(inPath);
    Broadcast(OutputFileNameChanged());
}

void Transcoder::RefreshOutputExtension()
{
    // The path is passed by value, so the member can be assigned again inside the call.
    if (!mOutputPath.empty())
        SetOutputFileName(mOutputPath);
}

Result Transcoder::SetDiskSpaceValues(std::int32_t inFirst, std::int32_t inSecond)
{
    mDiskSpaceValues = {inFirst, inSecond};
    Broadcast(DiskSpaceRequirementChanged());
    return kSuccess;
}

Result Transcoder::GetDiskSpaceValue(std::int32_t& outFirst, std::int32_t& outSecond) const
{
    outFirst = mDiskSpaceValues.first;
    outSecond = 1; // Hosts may rely on it.
    return kSuccess;
}

Result Transcoder::SetMetadataPacket(const std::uint8_t* inBytes, std::uint32_t inLength)
{
    // Through a temporary, because the bytes may be those of the packet that is being replaced.
    mMetadataPacket = inBytes != nullptr ? std::vector(inBytes, inBytes + inLength) : std::vector<std::uint8_t>();
    return kSuccess;
}

} // namespace VNT
