#pragma once

#include "Demuxer.h"
#include "FrameGrid.h"

#include <ZUP/Time.h>

#include <deque>

namespace host {

/// Finds the exact picture for a frame number in a file's video stream. Frame 0 is the first picture, whatever its
/// time stamp. It keeps the last few pictures, so that stepping back a little decodes nothing.
class VideoDecoder {
public:
    /// The demuxer is a fresh one of the file, and has a video stream. Throws ClipError.
    VideoDecoder(SharedFile inFile, std::unique_ptr<Demuxer> inDemuxer);

    const AVStream& GetStream() const { return *mDemuxer->GetVideoStream(); }
    ZUP::FrameRate GetFrameRate() const { return mRate; }
    std::int64_t GetFrameCount() const { return mFrameCount; }

    /// Valid until the next call. Past the end, or past the point where a damaged file breaks off, it is the last
    /// picture. Null when nothing can be decoded any more.
    const AVFrame* GetPicture(std::int64_t inNumber);

    /// How many pictures have been decoded so far.
    std::int64_t GetDecodeCount() const { return mDecodeCount; }

private:
    struct Picture {
        /// The frame at which it appears. It stays until the next one does.
        std::int64_t number;
        Owned<AVFrame> frame;
    };

    void OpenCodec();
    std::int64_t CountFrames() const;

    bool IsWithinReach(std::int64_t inNumber) const;
    void SeekBefore(std::int64_t inNumber);
    void Rewind();
    void Flush();

    Owned<AVFrame> Decode();
    bool DecodeNextPicture();

    SharedFile mFile;
    std::unique_ptr<Demuxer> mDemuxer;
    Owned<AVCodecContext> mCodec;
    ZUP::FrameRate mRate;
    FrameGrid mGrid;
    bool mHasTimestamps = false;
    std::int64_t mFrameCount = 0;

    /// Consecutive pictures, ending with the one decoded last.
    std::deque<Picture> mRecent;
    std::size_t mRecentLimit = 0;
    bool mAwaitsKeyFrame = false;
    bool mIsDraining = false;
    bool mHasEnded = false;
    std::int64_t mDecodeCount = 0;
};

} // namespace host
