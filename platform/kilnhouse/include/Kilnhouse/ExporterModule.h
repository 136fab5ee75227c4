#pragma once

#include <ZUP/Unknown.h>
#include <zkocore/String.h>

namespace KXR {

inline constexpr std::int32_t kNoTargetLimit = -1;

/// One export format. The pair of four-character codes identifies it.
class IExporterModule : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"6F21B4D8-07AE-4C93-B5D2-E98C3A174F60"};

    virtual std::uint32_t GetClassCode() const = 0;
    virtual std::uint32_t GetFileType() const = 0;
    virtual zkocore::UTF16String GetDisplayName() const = 0;
    virtual bool IsUnlisted() const = 0;
    virtual bool ExportsVideo() const = 0;
    virtual bool ExportsAudio() const = 0;
    virtual bool ExportsStill() const = 0;

    /// The most targets that one output may have, or kNoTargetLimit.
    virtual std::int32_t GetMaxTargetCount() const = 0;
};

using ModuleRef = ZUP::InterfaceRef<IExporterModule>;

} // namespace KXR
