#pragma once

#include <Kilnhouse/ExportSettings.h>

namespace Kilnhouse {

using zkocore::UTF16String;
using zkocore::UTF16View;

/// An unsigned number too large for its parameter type becomes the largest that fits.
Value FromParamValue(const STQ::ParamValueBase& inValue);

/// False, and nothing is stored, when the types do not match. An integer goes into either 32-bit type.
bool ToParamValue(const Value& inValue, STQ::ParamValueBase& outValue);

/// A bool is 0 or 1 and a frame rate its frames per second; what is no number is 0.
double ToNumber(const Value& inValue);

/// For people to read, with at most that many decimals.
UTF16String FormatNumber(double inNumber, int inMaxDecimals);
UTF16String ToDisplayText(const Value& inValue);

} // namespace Kilnhouse
