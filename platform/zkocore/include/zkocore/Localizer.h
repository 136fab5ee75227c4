#pragma once

#include <zkocore/String.h>

#include <initializer_list>

namespace zkocore {

/// The text of a key such as "$$$/Area/Name=Default text", with ^Q as the double quote and the placeholders
/// filled. A text that is no key passes unchanged.
UTF16String Localize(std::string_view inKey, std::initializer_list<UTF16View> inValues = {});

/// Replaces the marker followed by a digit (@0, @1, ...) with the value of that number, counted from inFirst.
/// It makes one pass, so a value that looks like a placeholder stays as it is.
UTF16String ReplacePlaceholders(UTF16View inText, std::initializer_list<UTF16View> inValues, UTF16Char inMarker = u'@',
                                int inFirst = 0);

} // namespace zkocore
