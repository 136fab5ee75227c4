#pragma once

#include <ZUP/Guid.h>
#include <zkocore/String.h>

namespace Kilnhouse {

inline constexpr std::size_t kRandomFileNameLength = 2 * sizeof(ZUP::Guid::bytes);

/// Lower-case hexadecimal digits, which no other file of the folder has.
inline zkocore::UTF16String MakeRandomFileName()
{
    constexpr zkocore::UTF16View kDigits = u"0123456789abcdef";
    zkocore::UTF16String name;
    for (const std::uint8_t byte : ZUP::Guid::Create().bytes)
        name += {kDigits[byte >> 4], kDigits[byte & 0xF]};
    return name;
}

} // namespace Kilnhouse
