/*
 * Gives FFmpeg's C objects C++ owners: Own() rejects a null result, and the unique_ptr it returns
 * frees the object with the matching FFmpeg function.
 */
#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <memory>
#include <new>

namespace host {

// Most of these functions take the address of a pointer and set it to null, which here affects
// only the parameter.
struct FFmpegDeleter {
    void operator()(AVCodecContext* ioCodec) const { avcodec_free_context(&ioCodec); }
    void operator()(AVFormatContext* ioFormat) const { avformat_close_input(&ioFormat); }
    void operator()(AVFrame* ioFrame) const { av_frame_free(&ioFrame); }
    void operator()(AVPacket* ioPacket) const { av_packet_free(&ioPacket); }
    void operator()(SwsContext* ioScaler) const { sws_freeContext(ioScaler); }
    void operator()(AVIOContext* ioInput) const
    {
        // avio_context_free leaves the buffer behind. It is freed through the context, as FFmpeg
        // may have replaced the one first supplied.
        av_freep(&ioInput->buffer);
        avio_context_free(&ioInput);
    }
};

/// Owns one of FFmpeg's objects.
template <class T>
using Owned = std::unique_ptr<T, FFmpegDeleter>;

/// Takes over what one of FFmpeg's allocating functions returned.
template <class T>
Owned<T> Own(T* inObject)
{
    if (inObject == nullptr)
        throw std::bad_alloc();
    return Owned<T>(inObject);
}

} // namespace host
