#include "LocalFile.h"

#include "ClipError.h"

#include <filesystem>

namespace host {

namespace {

constexpr int kBufferSize = 64 * 1024;

} // namespace

LocalFile::LocalFile(const std::string& inPath)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(inPath, error);
    if (error)
        throw ClipError(error.message());
    // Opening a pipe would block, and a device never ends.
    if (!std::filesystem::is_regular_file(status))
        throw ClipError("Not a regular file");

    mFile.open(inPath, std::ios::binary | std::ios::ate);
    if (!mFile)
        throw ClipError(std::generic_category().message(errno));
    mSize = mFile.tellg();
    mFile.seekg(0);

    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    mInput = Own(buffer != nullptr ? avio_alloc_context(buffer, kBufferSize, 0, this, Read, nullptr, Seek) : nullptr);
}

int LocalFile::Read(void* ioSelf, std::uint8_t* outBytes, int inCount)
{
    std::ifstream& file = static_cast<LocalFile*>(ioSelf)->mFile;
    file.clear();
    const auto count = static_cast<int>(file.read(reinterpret_cast<char*>(outBytes), inCount).gcount());
    return count > 0 ? count : AVERROR_EOF;
}

std::int64_t LocalFile::Seek(void* ioSelf, std::int64_t inOffset, int inWhence)
{
    auto& self = *static_cast<LocalFile*>(ioSelf);
    if (inWhence == AVSEEK_SIZE)
        return self.mSize;

    // FFmpeg's buffering layer turns every other request into one from the start of the file.
    self.mFile.clear();
    return inWhence == SEEK_SET && self.mFile.seekg(inOffset) ? inOffset : AVERROR(EINVAL);
}

} // namespace host
