#include "EstimatedFileSize.h"

#include <zkocore/Localizer.h>

namespace VNTUI {
namespace {

constexpr std::uint32_t kKilobyte = 1024;
constexpr std::uint32_t kMegabyte = kKilobyte * kKilobyte;

zkocore::UTF16String FormatAmount(const char* inKey, double inAmount)
{
    const auto whole = static_cast<std::int64_t>(inAmount);
    if (whole == 0)
        return {};
    return zkocore::Localize(inKey, {zkocore::utility::NumberToString(whole)});
}

} // namespace

zkocore::UTF16String FormatEstimatedFileSize(std::uint32_t inBytesPerSecond, const ZUP::Time& inDuration)
{
    const double seconds = inDuration.GetSeconds();
    const std::uint32_t kilobytesPerSecond = inBytesPerSecond / kKilobyte;
    if (kilobytesPerSecond * seconds >= 1) {
        const double bytes = inBytesPerSecond * seconds;
        if (bytes > kMegabyte)
            return FormatAmount("$$$/VNT/libraries/optiboard/XFileSizeMB=@0 MB", bytes / kMegabyte);
        return FormatAmount("$$$/VNT/libraries/optiboard/XFileSizeKB=@0 KB", bytes / kKilobyte);
    }

    const std::uint32_t megabytesPerSecond = inBytesPerSecond / kMegabyte;
    if (megabytesPerSecond > 1)
        return FormatAmount("$$$/VNT/libraries/optiboard/XFileSizeMBps=@0 MB/Sec", megabytesPerSecond);
    return FormatAmount("$$$/VNT/libraries/optiboard/XFileSizeKBps=@0 KB/Sec", kilobytesPerSecond);
}

} // namespace VNTUI
