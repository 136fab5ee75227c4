#pragma once

#include "Format.h"

namespace Kilnhouse {

/// Throws std::invalid_argument for the first fault in the description. Without this check a misspelt identifier
/// or a value out of range would quietly turn into a default.
void CheckFormat(const FormatRef& inFormat);

[[noreturn]] void RejectFormat(const Format& inFormat, const zkocore::UTF16String& inFault);

} // namespace Kilnhouse
