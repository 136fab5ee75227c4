#include "VideoDecoder.h"

#include "ClipError.h"

#include <Kilnhouse/FrameBuffer.h>

#include <thread>

namespace host {

namespace {

constexpr unsigned kMaxThreads = 4;
constexpr double kMaxFramesPerSecond = 1000;

/// The recent pictures hold about eight frames of 1080p.
constexpr std::int64_t kRecentPixels = 16'600'000;
constexpr std::int64_t kMinRecent = 2;
constexpr std::int64_t kMaxRecent = 16;

/// Decoding this many frames is no slower than seeking.
constexpr std::int64_t kShortDistance = 16;

/// Some formats build their index while they are read, so it is not believed over more frames than this.
constexpr std::int64_t kLongDistance = 600;

/// The frames before the estimated end that are read, but not decoded, to find the true end.
constexpr std::int64_t kTailLength = 100;

/// A decoder that fails this often in a row after its last packet has nothing more to give.
constexpr int kMaxDrainErrors = 64;

ZUP::FrameRate PlausibleRate(double inFramesPerSecond)
{
    const ZUP::FrameRate rate(inFramesPerSecond);
    return rate.IsZero() || inFramesPerSecond > kMaxFramesPerSecond ? ZUP::kFrameRate_VideoPAL : rate;
}

} // namespace

VideoDecoder::VideoDecoder(SharedFile inFile, std::unique_ptr<Demuxer> inDemuxer)
    : mFile(std::move(inFile)), mDemuxer(std::move(inDemuxer)), mRate(PlausibleRate(mDemuxer->GetFramesPerSecond()))
{
    OpenCodec();
    Owned<AVFrame> first = Decode();
    if (!first)
        throw ClipError("Its video is damaged");

    mHasTimestamps = first->best_effort_timestamp != AV_NOPTS_VALUE;
    mGrid = {mHasTimestamps ? first->best_effort_timestamp : 0, 1 / (av_q2d(GetStream().time_base) * mRate.GetValue())};
    mRecentLimit = std::clamp(kRecentPixels / first->width / first->height, kMinRecent, kMaxRecent);
    mRecent.push_back({0, std::move(first)});
    mFrameCount = std::max<std::int64_t>(CountFrames(), 1);
}

void VideoDecoder::OpenCodec()
{
    const AVCodecParameters* parameters = GetStream().codecpar;
    const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
    if (codec == nullptr)
        throw ClipError("Its video format is not supported");

    mCodec = Own(avcodec_alloc_context3(codec));
    mCodec->pkt_timebase = GetStream().time_base;
    mCodec->max_pixels = Kilnhouse::FrameBuffer::kMaxPixels;
    mCodec->thread_count = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads));
    if (avcodec_parameters_to_context(mCodec.get(), parameters) < 0 || avcodec_open2(mCodec.get(), codec, nullptr) < 0)
        throw ClipError("Its video is damaged");
}

std::int64_t VideoDecoder::CountFrames() const
{
    if (const double seconds = mDemuxer->GetStatedSeconds(GetStream()); seconds > 0)
        return FrameGrid::Round(seconds * mRate.GetValue());

    // The file's own length may include a longer sound track or a late start, so look at the last packets.
    const std::int64_t estimate = FrameGrid::Round(mDemuxer->GetEstimatedSeconds() * mRate.GetValue());
    Demuxer tail(mFile);
    if (tail.GetVideoStream() == nullptr)
        return estimate;
    tail.InferTimestamps();
    if (mHasTimestamps && estimate > kTailLength)
        tail.SeekVideo(mGrid.ToLastTimestamp(estimate - kTailLength));

    std::int64_t count = 0;
    while (const AVPacket* packet = tail.ReadVideoPacket()) {
        const bool isStamped = mHasTimestamps && packet->pts != AV_NOPTS_VALUE;
        count = isStamped ? std::max(count, mGrid.ToFrame(packet->pts) + 1) : count + 1;
    }
    return count > 0 ? count : estimate;
}

const AVFrame* VideoDecoder::GetPicture(std::int64_t inNumber)
{
    const std::int64_t number = std::clamp<std::int64_t>(inNumber, 0, mFrameCount - 1);
    if (!IsWithinReach(number))
        SeekBefore(number);
    if (mRecent.empty())
        return nullptr;
    while (mRecent.back().number < number && DecodeNextPicture()) {
    }

    const Picture* shown = &mRecent.front();
    for (const Picture& picture : mRecent) {
        if (picture.number > shown->number && picture.number <= number)
            shown = &picture;
    }
    return shown->frame.get();
}

/// Whether the picture is a recent one, or decoding on is the quickest way to it.
bool VideoDecoder::IsWithinReach(std::int64_t inNumber) const
{
    if (mRecent.empty() || inNumber < mRecent.front().number)
        return false;
    const std::int64_t position = mRecent.back().number;
    if (mHasEnded || !mHasTimestamps || inNumber - position <= kShortDistance)
        return true;

    const AVIndexEntry* keyFrame = avformat_index_get_entry_from_timestamp(
        mDemuxer->GetVideoStream(), mGrid.ToLastTimestamp(inNumber), AVSEEK_FLAG_BACKWARD);
    return inNumber - position <= kLongDistance && keyFrame != nullptr &&
           mGrid.ToFrame(keyFrame->timestamp) <= position;
}

/// Leaves one recent picture, which is not after the given one.
void VideoDecoder::SeekBefore(std::int64_t inNumber)
{
    // A seek may land too late, or in a damaged stretch, so aim ever earlier until one works.
    for (std::int64_t margin = 0; mHasTimestamps && margin < inNumber; margin = std::max(kShortDistance, 2 * margin)) {
        Flush();
        mAwaitsKeyFrame = true;
        if (!mDemuxer->SeekVideo(mGrid.ToLastTimestamp(inNumber - margin)))
            continue;
        Owned<AVFrame> frame = Decode();
        if (!frame || frame->best_effort_timestamp == AV_NOPTS_VALUE)
            continue;
        if (const std::int64_t number = mGrid.ToFrame(frame->best_effort_timestamp); number <= inNumber) {
            mRecent.push_back({number, std::move(frame)});
            return;
        }
    }
    Rewind();
}

/// Reading the file afresh is the one way to the first picture that works for every format.
void VideoDecoder::Rewind()
{
    Flush();
    try {
        auto demuxer = std::make_unique<Demuxer>(mFile);
        if (demuxer->GetVideoStream() == nullptr)
            return;
        mDemuxer = std::move(demuxer);
    } catch (const ClipError&) {
        return; // The file was overwritten since it was opened.
    }
    if (Owned<AVFrame> first = Decode())
        mRecent.push_back({0, std::move(first)});
}

void VideoDecoder::Flush()
{
    avcodec_flush_buffers(mCodec.get());
    mRecent.clear();
    mAwaitsKeyFrame = false;
    mIsDraining = false;
    mHasEnded = false;
}

/// Null at the end. Packets that cannot be decoded are skipped.
Owned<AVFrame> VideoDecoder::Decode()
{
    Owned<AVFrame> frame = Own(av_frame_alloc());
    for (int drainErrors = 0; drainErrors < kMaxDrainErrors;) {
        const int result = avcodec_receive_frame(mCodec.get(), frame.get());
        if (result >= 0) {
            ++mDecodeCount;
            return frame;
        }
        if (result == AVERROR_EOF)
            break;
        if (mIsDraining) {
            ++drainErrors;
            continue;
        }
        const AVPacket* packet = mDemuxer->ReadVideoPacket();
        if (mAwaitsKeyFrame && packet != nullptr && (packet->flags & AV_PKT_FLAG_KEY) == 0)
            continue;
        mAwaitsKeyFrame = false;
        mIsDraining = packet == nullptr;
        avcodec_send_packet(mCodec.get(), packet);
    }
    mHasEnded = true;
    return nullptr;
}

bool VideoDecoder::DecodeNextPicture()
{
    Owned<AVFrame> frame = mHasEnded ? nullptr : Decode();
    if (!frame)
        return false;

    const bool isStamped = mHasTimestamps && frame->best_effort_timestamp != AV_NOPTS_VALUE;
    const std::int64_t number = isStamped ? mGrid.ToFrame(frame->best_effort_timestamp) : mRecent.back().number + 1;
    mRecent.push_back({number, std::move(frame)});
    if (mRecent.size() > mRecentLimit)
        mRecent.pop_front();
    return true;
}

} // namespace host
