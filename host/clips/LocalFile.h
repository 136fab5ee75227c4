#pragma once

#include "FFmpeg.h"

#include <boost/noncopyable.hpp>

#include <fstream>
#include <string>

namespace host {

/// A regular file as an input for FFmpeg. FFmpeg never sees the path, so it cannot take it for a URL or a pattern.
class LocalFile : boost::noncopyable {
public:
    /// Throws ClipError.
    explicit LocalFile(const std::string& inPath);

    AVIOContext* GetInput() const { return mInput.get(); }

private:
    static int Read(void* ioSelf, std::uint8_t* outBytes, int inCount);
    static std::int64_t Seek(void* ioSelf, std::int64_t inOffset, int inWhence);

    std::ifstream mFile;
    std::int64_t mSize = 0;
    Owned<AVIOContext> mInput;
};

} // namespace host
