#pragma once

#include <algorithm>

namespace zkocore::geom {

template <class T>
struct PointT {
    T x = 0;
    T y = 0;

    constexpr PointT() = default;
    constexpr PointT(T inX, T inY) : x(inX), y(inY) {}
    template <class U>
    constexpr explicit PointT(const PointT<U>& inOther) : x(static_cast<T>(inOther.x)), y(static_cast<T>(inOther.y))
    {
    }

    constexpr PointT& operator*=(const PointT& inFactor) { return *this = {x * inFactor.x, y * inFactor.y}; }
    constexpr PointT operator-() const { return {-x, -y}; }
    constexpr PointT operator+(const PointT& inOther) const { return {x + inOther.x, y + inOther.y}; }
    constexpr PointT operator-(const PointT& inOther) const { return {x - inOther.x, y - inOther.y}; }
    constexpr bool operator==(const PointT&) const = default;
};

/// A rectangle as origin and size.
template <class T>
struct RectT {
    T left = 0;
    T top = 0;
    T width = 0;
    T height = 0;

    constexpr RectT() = default;
    constexpr RectT(T inLeft, T inTop, T inWidth, T inHeight)
        : left(inLeft), top(inTop), width(inWidth), height(inHeight)
    {
    }
    constexpr RectT(const PointT<T>& inOrigin, const PointT<T>& inSize)
        : RectT(inOrigin.x, inOrigin.y, inSize.x, inSize.y)
    {
    }

    static constexpr RectT FromEdges(T inLeft, T inTop, T inRight, T inBottom)
    {
        return {inLeft, inTop, inRight - inLeft, inBottom - inTop};
    }

    constexpr T Right() const { return left + width; }
    constexpr T Bottom() const { return top + height; }
    constexpr PointT<T> Origin() const { return {left, top}; }
    constexpr PointT<T> Size() const { return {width, height}; }
    constexpr PointT<T> Center() const { return {left + width / 2, top + height / 2}; }
    constexpr PointT<T> TopRight() const { return {Right(), top}; }
    constexpr PointT<T> BottomRight() const { return {Right(), Bottom()}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }

    /// The left and top edges are inside, the right and bottom ones outside.
    constexpr bool Contains(const PointT<T>& inPoint) const
    {
        return inPoint.x >= left && inPoint.x < Right() && inPoint.y >= top && inPoint.y < Bottom();
    }

    /// Empty when the two do not overlap.
    constexpr RectT Intersection(const RectT& inOther) const
    {
        return FromEdges(std::max(left, inOther.left), std::max(top, inOther.top), std::min(Right(), inOther.Right()),
                         std::min(Bottom(), inOther.Bottom()));
    }

    constexpr RectT& Offset(T inX, T inY) { return *this = {left + inX, top + inY, width, height}; }
    constexpr RectT& Inset(T inX, T inY) { return *this = {left + inX, top + inY, width - 2 * inX, height - 2 * inY}; }
    constexpr RectT& Inset(T inDistance) { return Inset(inDistance, inDistance); }

    constexpr bool operator==(const RectT&) const = default;
};

using PointF = PointT<float>;
using RectF = RectT<float>;

} // namespace zkocore::geom
