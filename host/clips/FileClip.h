#pragma once

#include "Clip.h"
#include "ClipError.h"

#include <memory>

namespace host {

class FrameConverter;
class VideoDecoder;

/// A video or audio file. Its frames are upright and opaque, and it holds only a few of them at a time.
class FileClip : public Clip {
public:
    /// The path, in the file system's own bytes, names a local file whatever it looks like. Throws ClipError.
    static ZUP::InterfaceRef<FileClip> Open(const std::string& inPath);
    ~FileClip() override;

    /// How many pictures have been decoded so far.
    std::int64_t GetDecodeCount() const;

private:
    FileClip(ClipInfo inInfo, std::unique_ptr<VideoDecoder> inDecoder, std::unique_ptr<FrameConverter> inConverter);

    Kilnhouse::FrameRef MakeFrame(std::int64_t inNumber) override;

    /// Null for a clip without video.
    std::unique_ptr<VideoDecoder> mDecoder;
    std::unique_ptr<FrameConverter> mConverter;
};

} // namespace host
