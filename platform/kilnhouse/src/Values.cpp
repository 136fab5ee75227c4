/*
 * Moves values between typed host parameters and the Value variant, and turns a Value into a
 * number or display text. Reading picks the C++ type from the parameter's type tag; writing starts
 * from the alternative that the variant holds and lets a dynamic_cast decide whether the parameter
 * takes it. ToDisplayText handles texts and ratios itself and sends the rest through ToNumber and
 * FormatNumber.
 */
#include "Values.h"

#include <algorithm>
#include <limits>

namespace Kilnhouse {

namespace {

/// Enough for 23.976.
constexpr int kDisplayDecimals = 3;

// The cast is unchecked, so T must match what GetType reports for this parameter.
template <class T>
T Get(const STQ::ParamValueBase& inValue)
{
    return static_cast<const STQ::ParamValue<T>&>(inValue).GetValue();
}

// Compares in the unsigned type, where the signed limit always fits: 4294967295 becomes 2147483647
// for a 32-bit result.
template <class Signed, class Unsigned>
Signed Saturate(Unsigned inValue)
{
    return static_cast<Signed>(std::min<Unsigned>(inValue, std::numeric_limits<Signed>::max()));
}

template <class T>
bool Put(const T& inValue, STQ::ParamValueBase& outValue)
{
    auto* typed = dynamic_cast<STQ::ParamValue<T>*>(&outValue);
    if (typed != nullptr)
        typed->SetValue(&inValue);
    return typed != nullptr;
}

bool Put(std::monostate, STQ::ParamValueBase&)
{
    return false;
}

// The explicit template arguments keep this overload from calling itself. An unsigned parameter
// receives a negative number as 0, so -5 is stored as 0.
bool Put(std::int32_t inValue, STQ::ParamValueBase& outValue)
{
    return Put<std::int32_t>(inValue, outValue) || Put<std::uint32_t>(std::max(inValue, 0), outValue);
}

bool Put(const ZUP::FrameRate& inValue, STQ::ParamValueBase& outValue)
{
    return Put<std::uint64_t>(inValue.GetTicksPerFrame(), outValue);
}

} // namespace

Value FromParamValue(const STQ::ParamValueBase& inValue)
{
    switch (inValue.GetType()) {
    case STQ::kValueTypeLong:
        return Get<std::int32_t>(inValue);
    case STQ::kValueTypeUnsignedLong:
        return Saturate<std::int32_t>(Get<std::uint32_t>(inValue));
    case STQ::kValueTypeUInt64:
        return ZUP::FrameRate::Create(Saturate<std::int64_t>(Get<std::uint64_t>(inValue)));
    case STQ::kValueTypeDouble:
        return Get<double>(inValue);
    case STQ::kValueTypeString:
        return Get<UTF16String>(inValue);
    case STQ::kValueTypeBool:
        return Get<bool>(inValue);
    case STQ::kValueTypePoint:
        return Get<STQ::Ratio>(inValue);
    default:
        return {};
    }
}

bool ToParamValue(const Value& inValue, STQ::ParamValueBase& outValue)
{
    return std::visit([&](const auto& inTyped) { return Put(inTyped, outValue); }, inValue);
}

double ToNumber(const Value& inValue)
{
    if (const auto* flag = std::get_if<bool>(&inValue))
        return *flag ? 1 : 0;
    if (const auto* integer = std::get_if<std::int32_t>(&inValue))
        return *integer;
    if (const auto* rate = std::get_if<ZUP::FrameRate>(&inValue))
        return rate->GetValue();
    const auto* floating = std::get_if<double>(&inValue);
    return floating != nullptr ? *floating : 0;
}

UTF16String FormatNumber(double inNumber, int inMaxDecimals)
{
    UTF16String text = zkocore::utility::FormatFixed(inNumber, inMaxDecimals);
    // Only a text with a point loses zeros, so 100 stays 100, while 25.000 shrinks to "25." and
    // then to "25".
    if (text.find(u'.') != UTF16String::npos)
        text.erase(text.find_last_not_of(u'0') + 1);
    if (text.ends_with(u'.'))
        text.pop_back();
    return text;
}

UTF16String ToDisplayText(const Value& inValue)
{
    if (const auto* text = std::get_if<UTF16String>(&inValue))
        return *text;
    if (const auto* ratio = std::get_if<STQ::Ratio>(&inValue))
        return STQ::ParamValue<STQ::Ratio>(*ratio).ToString();
    return FormatNumber(ToNumber(inValue), kDisplayDecimals);
}

} // namespace Kilnhouse
