#pragma once

#include <zkocore/String.h>

namespace VNT {

/// Decimal, without sign or separators.
inline zkocore::UTF16String FormatUnsigned(std::uint32_t inValue)
{
    return zkocore::utility::NumberToString(inValue);
}

} // namespace VNT
