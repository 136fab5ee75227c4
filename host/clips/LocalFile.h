#pragma once

#include "FFmpeg.h"

#include <boost/noncopyable.hpp>

#include <fstream>
#include <string>

namespace host {

/// An open file, shared by its readers. It stays readable when it is moved or deleted.
using SharedFile = std::shared_ptr<std::ifstream>;

/// Opens a regular file and nothing else. Throws ClipError.
SharedFile OpenLocalFile(const std::string& inPath);

/// Reads a file for FFmpeg, from a position of its own. FFmpeg never sees the path, so it cannot take it for a URL
/// or a pattern.
class LocalFile : boost::noncopyable {
public:
    explicit LocalFile(SharedFile inFile);

    AVIOContext* GetInput() const { return mInput.get(); }

private:
    static int Read(void* ioSelf, std::uint8_t* outBytes, int inCount);
    static std::int64_t Seek(void* ioSelf, std::int64_t inOffset, int inWhence);

    SharedFile mFile;
    std::int64_t mPosition = 0;
    Owned<AVIOContext> mInput;
};

} // namespace host
