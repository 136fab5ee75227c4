#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zkocore {

/// All user-visible text, names and paths.
using UTF16Char = char16_t;
using UTF16String = std::u16string;
using UTF16View = std::u16string_view;

/// Conversions. None of them depends on the process's locale.
namespace utility {

/// Malformed input becomes U+FFFD.
UTF16String UTF8to16(std::string_view inText);
std::string UTF16to8(UTF16View inText);
UTF16String AsciiToUTF16(std::string_view inText);

UTF16String NumberToString(std::int64_t inValue);

/// With exactly that many digits after the point, however large the value is.
UTF16String FormatFixed(double inValue, int inDecimals);

/// The shortest text from which ParseDouble gives the same value back.
UTF16String FormatDouble(double inValue);

/// The whole text, apart from white space around it, must be one finite decimal number.
std::optional<std::int64_t> ParseInteger(UTF16View inText);
std::optional<double> ParseDouble(UTF16View inText);

UTF16View Trim(UTF16View inText);

/// At most that many units; one fewer where the cut would split a surrogate pair.
UTF16String Truncate(UTF16View inText, std::size_t inMaxUnits);

} // namespace utility
} // namespace zkocore
