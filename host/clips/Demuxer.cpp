/*
 * Opens a media file through FFmpeg, picks its first video and first audio stream, and hands out
 * the video packets in file order. The constructor does all the checking, so a Demuxer that exists
 * has at least one of the two streams. The frame rate, reading and seeking use the video stream
 * and need one to be there. SeekVideo and ReadVideoPacket share mChunksToAwait: a seek sets how
 * much the following reads drop.
 */
#include "Demuxer.h"

#include "ClipError.h"

#include <span>

namespace host {

namespace {

constexpr const char* kNotAClip = "Not a video or audio file, or a damaged one";

int RefuseToOpen(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**)
{
    return AVERROR(EPERM);
}

Owned<AVFormatContext> OpenFormat(AVIOContext* ioInput)
{
    // This setting holds for the whole process, not just for this file.
    av_log_set_level(AV_LOG_QUIET);

    // Own() only checks for null here. The pointer is released at once because avformat_open_input
    // frees the context itself when it fails, and an owner would free it again.
    AVFormatContext* format = Own(avformat_alloc_context()).release();
    format->pb = ioInput;
    // Some formats open what they refer to through the callback, others through a protocol.
    format->io_open = RefuseToOpen;
    // FFmpeg frees this string along with the context, so it must come from FFmpeg's own
    // allocator.
    format->protocol_whitelist = av_strdup("none");
    if (avformat_open_input(&format, "", nullptr, nullptr) < 0)
        throw ClipError(kNotAClip);
    return Own(format);
}

} // namespace

// The format reads through the input that mFile holds, so mFile must be declared before mFormat:
// it is then made first and destroyed last.
Demuxer::Demuxer(SharedFile inFile) : mFile(std::move(inFile)), mFormat(OpenFormat(mFile.GetInput()))
{
    // Some formats have no header that describes their streams, so this reads ahead to find out.
    if (avformat_find_stream_info(mFormat.get(), nullptr) < 0)
        throw ClipError(kNotAClip);
    mVideo = FindStream(AVMEDIA_TYPE_VIDEO);
    mAudio = FindStream(AVMEDIA_TYPE_AUDIO);
    if (mVideo == nullptr && mAudio == nullptr)
        throw ClipError(kNotAClip);

    // Sound is only described here, never read, so its packets need not be delivered. Without
    // video, all streams are discarded.
    for (AVStream* stream : std::span(mFormat->streams, mFormat->nb_streams)) {
        if (stream != mVideo)
            stream->discard = AVDISCARD_ALL;
    }
}

AVStream* Demuxer::FindStream(AVMediaType inType) const
{
    for (AVStream* stream : std::span(mFormat->streams, mFormat->nb_streams)) {
        if (stream->codecpar->codec_type == inType && (stream->disposition & AV_DISPOSITION_ATTACHED_PIC) == 0)
            return stream;
    }
    return nullptr;
}

double Demuxer::GetFramesPerSecond() const
{
    const AVRational rate = av_guess_frame_rate(mFormat.get(), mVideo, nullptr);
    // An unknown rate comes out as 0, and a rate of 30000/1001 as about 29.97.
    return rate.den > 0 ? av_q2d(rate) : 0;
}

double Demuxer::GetStatedSeconds(const AVStream& inStream) const
{
    // FFmpeg marks an unknown duration with a negative number. It may also fill one in from time
    // stamps or the bit rate, which the second test rules out. A duration of 900000 in a time base
    // of 1/90000 is 10 seconds.
    if (inStream.duration <= 0 || mFormat->duration_estimation_method != AVFMT_DURATION_FROM_STREAM)
        return 0;
    return static_cast<double>(inStream.duration) * av_q2d(inStream.time_base);
}

double Demuxer::GetEstimatedSeconds() const
{
    return mFormat->duration > 0 ? static_cast<double>(mFormat->duration) / AV_TIME_BASE : 0;
}

const AVPacket* Demuxer::ReadVideoPacket()
{
    for (;;) {
        // Releases the packet handed out last, which is why it is valid only until the next call.
        av_packet_unref(mPacket.get());
        if (av_read_frame(mFormat.get(), mPacket.get()) < 0)
            return nullptr;
        // An empty packet would tell the decoder that the stream has ended.
        if (mPacket->stream_index != mVideo->index || mPacket->size == 0)
            continue;
        // Only a packet that begins a chunk has a position. With 2 to await, the first such packet
        // and those after it without a position are dropped, and the second such packet is
        // returned.
        if (mChunksToAwait > 0 && mPacket->pos >= 0)
            --mChunksToAwait;
        if (mChunksToAwait == 0)
            return mPacket.get();
    }
}

// The time stamp is in the time base of the video stream.
bool Demuxer::SeekVideo(std::int64_t inTimestamp)
{
    // A program stream's chunks start in mid-picture, which shifts the time stamps in the first one after a seek.
    mChunksToAwait = std::string_view(mFormat->iformat->name) == "mpeg" ? 2 : 0;
    return av_seek_frame(mFormat.get(), mVideo->index, inTimestamp, AVSEEK_FLAG_BACKWARD) >= 0;
}

} // namespace host
