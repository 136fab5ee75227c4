/*
 * Opens a media file as a clip and turns its pictures into frames on request. A file with sound
 * alone becomes a clip with a name, rate and duration but no decoder or converter. A file with
 * video gets a decoder first, then a converter built from the first picture, which settles the
 * size of the frames. From then on a frame number goes to the decoder, and the picture it finds
 * goes to the converter.
 */
#include "FileClip.h"

#include "FrameConverter.h"
#include "VideoDecoder.h"

#include <filesystem>

namespace host {

namespace {

// Needs a demuxer with an audio stream. The sample rate serves as the frame rate, so at 48000 Hz
// one second is 48000 frames.
ClipInfo DescribeSound(const zkocore::UTF16String& inName, const Demuxer& inDemuxer)
{
    const AVStream& stream = *inDemuxer.GetAudioStream();
    const double stated = inDemuxer.GetStatedSeconds(stream);
    const double seconds = stated > 0 ? stated : inDemuxer.GetEstimatedSeconds();
    const ZUP::FrameRate rate = ZUP::FrameRate::FromRatio(stream.codecpar->sample_rate, 1);
    if (rate.IsZero() || seconds <= 0)
        throw ClipError("Its sound is damaged, or of unknown length");
    return {.name = inName, .rate = rate, .duration = ZUP::Time::FromSeconds(seconds)};
}

} // namespace

ZUP::InterfaceRef<FileClip> FileClip::Open(const std::string& inPath)
{
    const zkocore::UTF16String name = zkocore::utility::UTF8to16(std::filesystem::path(inPath).filename().string());
    const SharedFile file = OpenLocalFile(inPath);
    auto demuxer = std::make_unique<Demuxer>(file);
    if (demuxer->GetVideoStream() == nullptr)
        return ZUP::InterfaceRef<FileClip>(new FileClip(DescribeSound(name, *demuxer), nullptr, nullptr));

    auto decoder = std::make_unique<VideoDecoder>(file, std::move(demuxer));
    // Picture 0 is there: the decoder's constructor throws unless it can decode a first picture,
    // which it keeps under that number.
    auto converter = std::make_unique<FrameConverter>(decoder->GetStream(), *decoder->GetPicture(0));
    ClipInfo info{name,
                  converter->GetWidth(),
                  converter->GetHeight(),
                  converter->GetPixelAspectRatio(),
                  decoder->GetFrameRate(),
                  ZUP::Time(decoder->GetFrameCount(), decoder->GetFrameRate())};
    return ZUP::InterfaceRef<FileClip>(new FileClip(std::move(info), std::move(decoder), std::move(converter)));
}

FileClip::FileClip(ClipInfo inInfo, std::unique_ptr<VideoDecoder> inDecoder,
                   std::unique_ptr<FrameConverter> inConverter)
    : Clip(std::move(inInfo)), mDecoder(std::move(inDecoder)), mConverter(std::move(inConverter))
{
}

// Defined here because the header only declares the two classes that the unique pointers must
// delete.
FileClip::~FileClip() = default;

std::int64_t FileClip::GetDecodeCount() const
{
    return mDecoder ? mDecoder->GetDecodeCount() : 0;
}

Kilnhouse::FrameRef FileClip::MakeFrame(std::int64_t inNumber)
{
    // The decoder owns the picture and may drop it on the next call, so it is converted at once.
    const AVFrame* picture = mDecoder->GetPicture(inNumber);
    return picture != nullptr ? mConverter->Convert(*picture) : nullptr;
}

} // namespace host
