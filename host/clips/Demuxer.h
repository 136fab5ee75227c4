#pragma once

#include "LocalFile.h"

namespace host {

/// The streams of one local file. It reads that file alone: playlists and other containers that refer to further
/// files or to the network get nothing.
class Demuxer {
public:
    /// Throws ClipError.
    explicit Demuxer(const std::string& inPath);

    /// Null when there is none. The cover picture of a song is no video.
    AVStream* GetVideoStream() const { return mVideo; }
    AVStream* GetAudioStream() const { return mAudio; }

    double GetFramesPerSecond() const;

    /// The stream's length as the file states it; 0 when it does not.
    double GetStatedSeconds(const AVStream& inStream) const;

    /// The length of the whole file, which may be a guess; 0 when there is not even that.
    double GetEstimatedSeconds() const;

    /// The next video packet, valid until the next call. Null at the end, and where the file is too damaged to go on.
    const AVPacket* ReadVideoPacket();

    /// Goes to a key frame. Most formats choose the last one before the time stamp, but some overshoot.
    bool SeekVideo(std::int64_t inTimestamp);

private:
    AVStream* FindStream(AVMediaType inType) const;

    LocalFile mFile;
    Owned<AVFormatContext> mFormat;
    Owned<AVPacket> mPacket = Own(av_packet_alloc());
    AVStream* mVideo = nullptr;
    AVStream* mAudio = nullptr;
    bool mAwaitsKeyFrame = false;
};

} // namespace host
