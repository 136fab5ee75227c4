#pragma once

#include <zkocore/String.h>

#include <cstdint>
#include <memory>
#include <utility>

struct CPoint {
    std::int32_t x = 0;
    std::int32_t y = 0;

    bool operator==(const CPoint&) const = default;
};

namespace ZUP {

/// A point as the value of a parameter: the ratio x:y.
template <class Point>
struct ParamPoint : Point {
    constexpr ParamPoint() = default;
    constexpr ParamPoint(std::int32_t inX, std::int32_t inY) : Point{inX, inY} {}

    bool operator==(const ParamPoint&) const = default;
};

} // namespace ZUP

namespace STQ {

/// The kind of a parameter, with the value type it is read into.
enum class ParamType : std::int32_t {
    Bool = 1,      ///< bool
    Integer = 2,   ///< std::int32_t or std::uint32_t
    Floating = 3,  ///< double
    FrameRate = 4, ///< std::uint64_t, ticks per frame
    Text = 6,      ///< zkocore::UTF16String; also a path
    Button = 7,
    Group = 8,
    TopGroup = 10, ///< an entry of the exporter's root, filter or post-encode list
    Ratio = 11,    ///< STQ::Ratio
};

using Ratio = ZUP::ParamPoint<CPoint>;

inline constexpr std::int32_t kValueTypeLong = 5;
inline constexpr std::int32_t kValueTypeUnsignedLong = 6;
inline constexpr std::int32_t kValueTypeUInt64 = 8;
inline constexpr std::int32_t kValueTypeDouble = 10;
inline constexpr std::int32_t kValueTypeString = 11;
inline constexpr std::int32_t kValueTypeBool = 12;
inline constexpr std::int32_t kValueTypePoint = -1;

/// A typed value on its way to or from a parameter. The tag tells which ParamValue it is.
class ParamValueBase {
public:
    virtual ~ParamValueBase() = default;
    virtual std::int32_t GetType() const = 0;
};

/// Exists for std::int32_t, std::uint32_t, std::uint64_t, double, zkocore::UTF16String, bool and Ratio.
template <class T>
class ParamValue final : public ParamValueBase {
public:
    ParamValue() = default;
    explicit ParamValue(T inValue) : mValue(std::move(inValue)) {}

    std::int32_t GetType() const override;
    virtual void SetValue(const T* inValue) { mValue = *inValue; }
    virtual T GetValue() const { return mValue; }
    virtual zkocore::UTF16String ToString() const;

    /// Empty when there is no memory for the copy.
    virtual std::shared_ptr<ParamValue> Clone() const;

private:
    T mValue{};
};

extern template class ParamValue<std::int32_t>;
extern template class ParamValue<std::uint32_t>;
extern template class ParamValue<std::uint64_t>;
extern template class ParamValue<double>;
extern template class ParamValue<zkocore::UTF16String>;
extern template class ParamValue<bool>;
extern template class ParamValue<Ratio>;

} // namespace STQ
