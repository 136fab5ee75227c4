#pragma once

#include "LocalFile.h"

namespace host {

/// The streams of one local file. It reads that file alone: playlists and other containers that refer to further
/// files or to the network get nothing.
class Demuxer {
public:
    /// Throws ClipError.
    explicit Demuxer(SharedFile inFile);

    /// Null when there is none. The cover picture of a song is no video.
    AVStream* GetVideoStream() const { return mVideo; }
    AVStream* GetAudioStream() const { return mAudio; }

    double GetFramesPerSecond() const;

    /// The stream's length as the file states it; 0 when it does not.
    double GetStatedSeconds(const AVStream& inStream) const;

    /// The length of the whole file, which may be a guess; 0 when there is not even that.
    double GetEstimatedSeconds() const;

    /// From now on, packets that lack the time at which they show get one, worked out from those that follow.
    void InferTimestamps() { mFormat->flags |= AVFMT_FLAG_GENPTS; }

    /// The next video packet, valid until the next call. Null at the end, and where the file is too damaged to go on.
    const AVPacket* ReadVideoPacket();

    /// Most formats go to the last key frame before the time stamp, but some only to a packet near it.
    bool SeekVideo(std::int64_t inTimestamp);

private:
    AVStream* FindStream(AVMediaType inType) const;

    LocalFile mFile;
    Owned<AVFormatContext> mFormat;
    Owned<AVPacket> mPacket = Own(av_packet_alloc());
    AVStream* mVideo = nullptr;
    AVStream* mAudio = nullptr;

    /// Packets are dropped until this many have begun a chunk of the file.
    int mChunksToAwait = 0;
};

} // namespace host
