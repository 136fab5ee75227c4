#pragma once

#include <ZUP/Unknown.h>

#include <cstdint>

namespace Kilnhouse {

/// Four bytes to a pixel, named in the order in which they lie in memory.
inline constexpr std::uint32_t kPixelFormatBGRA = 0x61726762;
inline constexpr std::uint32_t kPixelFormatARGB = 0x62677261;

/// One picture. Its pixels stay valid and unchanged while it is referenced. It also answers IFrameRowStep and
/// IFramePixelFormat.
class IVideoFrame : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"8C5F7A20-E361-4D9B-A248-7B0D94C1F5E3"};

    /// The start of the first row.
    virtual const std::uint8_t* GetData() const = 0;

    /// The bytes of all rows together: the number of rows times the absolute row step.
    virtual std::int32_t GetByteCount() const = 0;
};

class IFrameRowStep : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"282D21CF-D8DA-4E4F-82BE-6E9C176CA796"};

    /// Bytes from one row to the next. With a positive step the first row is the bottom of the picture, with a
    /// negative one the top; either way the bottom row has the lowest address.
    virtual std::int32_t GetRowStep() const = 0;
};

class IFramePixelFormat : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"5A2A4FE9-EE01-4438-8F14-AA8946104D5F"};

    virtual std::uint32_t GetPixelFormat() const = 0;
};

using FrameRef = ZUP::InterfaceRef<IVideoFrame>;

} // namespace Kilnhouse
