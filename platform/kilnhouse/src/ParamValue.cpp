#include <Kilnhouse/ParamValue.h>

#include <concepts>
#include <new>

namespace STQ {

namespace {

using zkocore::UTF16String;

constexpr int kDoubleDecimals = 24;

template <class T>
constexpr std::int32_t kTypeTag = 0;
template <>
constexpr std::int32_t kTypeTag<std::int32_t> = kValueTypeLong;
template <>
constexpr std::int32_t kTypeTag<std::uint32_t> = kValueTypeUnsignedLong;
template <>
constexpr std::int32_t kTypeTag<std::uint64_t> = kValueTypeUInt64;
template <>
constexpr std::int32_t kTypeTag<double> = kValueTypeDouble;
template <>
constexpr std::int32_t kTypeTag<UTF16String> = kValueTypeString;
template <>
constexpr std::int32_t kTypeTag<bool> = kValueTypeBool;
template <>
constexpr std::int32_t kTypeTag<Ratio> = kValueTypePoint;

template <std::integral T>
UTF16String ToText(T inValue)
{
    return zkocore::utility::AsciiToUTF16(std::to_string(inValue));
}

UTF16String ToText(bool inValue)
{
    return inValue ? u"true" : u"false";
}

UTF16String ToText(double inValue)
{
    return zkocore::utility::FormatFixed(inValue, kDoubleDecimals);
}

UTF16String ToText(const UTF16String& inValue)
{
    return inValue;
}

UTF16String ToText(const Ratio& inValue)
{
    return ToText(inValue.x) + u':' + ToText(inValue.y);
}

} // namespace

template <class T>
std::int32_t ParamValue<T>::GetType() const
{
    return kTypeTag<T>;
}

template <class T>
UTF16String ParamValue<T>::ToString() const
{
    return ToText(mValue);
}

template <class T>
std::shared_ptr<ParamValue<T>> ParamValue<T>::Clone() const
{
    try {
        return std::make_shared<ParamValue>(mValue);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

template class ParamValue<std::int32_t>;
template class ParamValue<std::uint32_t>;
template class ParamValue<std::uint64_t>;
template class ParamValue<double>;
template class ParamValue<UTF16String>;
template class ParamValue<bool>;
template class ParamValue<Ratio>;

} // namespace STQ
