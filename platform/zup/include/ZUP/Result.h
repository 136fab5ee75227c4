#pragma once

#include <cstdint>

namespace ZUP {

/// A 32-bit status: 0 is success, a negative one a failure.
using Result = std::int32_t;

/// Failures are written as the unsigned numbers they are known by: MakeResult(0xA00A0001).
constexpr Result MakeResult(std::uint32_t inBits)
{
    return static_cast<Result>(inBits);
}

constexpr bool Failed(Result inResult)
{
    return inResult < 0;
}

inline constexpr Result kSuccess = 0;
inline constexpr Result kErrNoInterface = MakeResult(0xA00A0001);

/// A four-character code with its first character in the highest byte: FourCC("AVIV") is 0x41564956.
constexpr std::uint32_t FourCC(const char (&inText)[5])
{
    std::uint32_t code = 0;
    for (int i = 0; i < 4; ++i)
        code = code << 8 | static_cast<std::uint8_t>(inText[i]);
    return code;
}

} // namespace ZUP
