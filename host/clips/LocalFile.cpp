/*
 * Opens a regular file once and lets several readers share the stream. Each reader has its own
 * position and seeks there before it reads, so reads may interleave, but nothing here locks the
 * stream against use from several threads.
 */
#include "LocalFile.h"

#include "ClipError.h"

#include <filesystem>

namespace host {

namespace {

constexpr int kBufferSize = 64 * 1024;

} // namespace

SharedFile OpenLocalFile(const std::string& inPath)
{
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(inPath, error);
    if (error)
        throw ClipError(error.message());
    // Opening a pipe would block, and a device never ends.
    if (!std::filesystem::is_regular_file(status))
        throw ClipError("Not a regular file");

    auto file = std::make_shared<std::ifstream>(inPath, std::ios::binary);
    // The stream gives no reason for a failure, so errno is read before another call can change
    // it.
    if (!*file)
        throw ClipError(std::generic_category().message(errno));
    return file;
}

LocalFile::LocalFile(SharedFile inFile) : mFile(std::move(inFile))
{
    auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferSize));
    // FFmpeg may replace the buffer, so it comes from av_malloc. The callbacks get this object's
    // address, so it must stay in place.
    mInput = Own(buffer != nullptr ? avio_alloc_context(buffer, kBufferSize, 0, this, Read, nullptr, Seek) : nullptr);
}

int LocalFile::Read(void* ioSelf, std::uint8_t* outBytes, int inCount)
{
    auto& self = *static_cast<LocalFile*>(ioSelf);
    // An earlier read, perhaps another reader's, may have hit the end and left a failure flag that
    // would block the seek.
    self.mFile->clear();
    const auto count = self.mFile->seekg(self.mPosition).read(reinterpret_cast<char*>(outBytes), inCount).gcount();
    self.mPosition += count;
    return count > 0 ? static_cast<int>(count) : AVERROR_EOF;
}

std::int64_t LocalFile::Seek(void* ioSelf, std::int64_t inOffset, int inWhence)
{
    auto& self = *static_cast<LocalFile*>(ioSelf);
    if (inWhence == AVSEEK_SIZE) {
        // Asking for the size leaves mPosition alone, and Read seeks anew anyway.
        self.mFile->clear();
        return self.mFile->seekg(0, std::ios::end).tellg();
    }

    // FFmpeg's buffering layer turns every other request into one from the start of the file.
    if (inWhence != SEEK_SET || inOffset < 0)
        return AVERROR(EINVAL);
    return self.mPosition = inOffset;
}

} // namespace host
