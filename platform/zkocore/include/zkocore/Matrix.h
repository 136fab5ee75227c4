#pragma once

#include <zkocore/Error.h>
#include <zkocore/Geometry.h>

namespace zkocore::geom {

/// A 2-D affine transform in the row-vector convention: row 2 holds the translation, and A * B applies A first.
/// The attribute lets a library with hidden visibility export an instantiation.
template <class T>
class __attribute__((visibility("default"))) MatrixT {
public:
    /// Without inIdentity the elements are not set.
    explicit MatrixT(bool inIdentity);
    MatrixT();
    MatrixT(const MatrixT& inOther);
    MatrixT& operator=(const MatrixT& inOther);

    T* operator[](int inRow);
    const T* operator[](int inRow) const;

    void SetZero();
    void SetIdentity();
    MatrixT& operator*=(const MatrixT& inOther);

    /// Both append their step after the transform that the matrix holds.
    void Translate(const PointT<T>& inDistance);
    void Scale(const PointT<T>& inFactor, const PointT<T>& inCenter);

private:
    void pTranslate(T inX, T inY);
    void pScale(T inFactorX, T inFactorY, T inCenterX, T inCenterY);

    static constexpr int kOrder = 3;
    T mElements[kOrder][kOrder];
};

/// A transform that only scales and translates: (x, y) becomes (x * sx + tx, y * sy + ty).
template <class T>
struct ScaleMatrixT {
    T tx = 0;
    T ty = 0;
    T sx = 0;
    T sy = 0;

    /// Without inIdentity all four fields are 0.
    constexpr explicit ScaleMatrixT(bool inIdentity = true) : sx(inIdentity ? 1 : 0), sy(sx) {}
    constexpr ScaleMatrixT(const PointT<T>& inTranslation, const PointT<T>& inScale)
        : tx(inTranslation.x), ty(inTranslation.y), sx(inScale.x), sy(inScale.y)
    {
    }

    constexpr void SetIdentity() { *this = ScaleMatrixT(true); }
    constexpr PointT<T> GetScale() const { return {sx, sy}; }

    /// This transform first, then the other.
    constexpr ScaleMatrixT& operator*=(const ScaleMatrixT& inOther)
    {
        return *this = {inOther.TransformPoint({tx, ty}), {sx * inOther.sx, sy * inOther.sy}};
    }

    constexpr void Offset(T inX, T inY)
    {
        tx += inX;
        ty += inY;
    }

    /// About (0, 0) the translation stays as it is, unlike in MatrixT; the preview relies on that.
    constexpr void Scale(const PointT<T>& inFactor, const PointT<T>& inCenter)
    {
        pScale(inFactor.x, inFactor.y, inCenter.x, inCenter.y);
    }

    /// An axis of scale 0 keeps that scale and makes the answer false.
    bool Invert(bool inRaiseIfSingular)
    {
        const bool invertible = sx != 0 && sy != 0;
        sx = sx == 0 ? 0 : 1 / sx;
        sy = sy == 0 ? 0 : 1 / sy;
        tx *= -sx;
        ty *= -sy;
        if (!invertible && inRaiseIfSingular)
            config::ThrowError("$$$/zko/geom/matrix/Error/NonInvertableMatrix=Matrix cannot be inverted.");
        return invertible;
    }

    constexpr PointT<T> TransformPoint(const PointT<T>& inPoint) const
    {
        return {sx * inPoint.x + tx, sy * inPoint.y + ty};
    }

    constexpr RectT<T>& TransformRect(RectT<T>& ioRect) const
    {
        const PointT<T> origin = TransformPoint(ioRect.Origin());
        return ioRect = {origin, TransformPoint(ioRect.BottomRight()) - origin};
    }

    MatrixT<T>& ToMatrix(MatrixT<T>& outMatrix) const
    {
        outMatrix.SetIdentity();
        outMatrix.Scale({sx, sy}, {0, 0});
        outMatrix.Translate({tx, ty});
        return outMatrix;
    }

    constexpr bool operator==(const ScaleMatrixT&) const = default;

private:
    constexpr void pScale(T inFactorX, T inFactorY, T inCenterX, T inCenterY)
    {
        if (inFactorX == 1 && inFactorY == 1)
            return;
        sx *= inFactorX;
        sy *= inFactorY;
        if (inCenterX == 0 && inCenterY == 0)
            return;
        tx = inFactorX * tx + inCenterX * (1 - inFactorX);
        ty = inFactorY * ty + inCenterY * (1 - inFactorY);
    }
};

using MatrixF = MatrixT<float>;
using ScaleMatrixF = ScaleMatrixT<float>;

template <class T>
MatrixT<T>::MatrixT(bool inIdentity)
{
    if (inIdentity)
        SetIdentity();
}

template <class T>
MatrixT<T>::MatrixT() = default;

template <class T>
MatrixT<T>::MatrixT(const MatrixT&) = default;

template <class T>
MatrixT<T>& MatrixT<T>::operator=(const MatrixT&) = default;

template <class T>
T* MatrixT<T>::operator[](int inRow)
{
    return mElements[inRow];
}

template <class T>
const T* MatrixT<T>::operator[](int inRow) const
{
    return mElements[inRow];
}

template <class T>
void MatrixT<T>::SetZero()
{
    for (auto& row : mElements)
        std::fill_n(row, kOrder, T(0));
}

template <class T>
void MatrixT<T>::SetIdentity()
{
    SetZero();
    for (int i = 0; i < kOrder; ++i)
        mElements[i][i] = 1;
}

template <class T>
MatrixT<T>& MatrixT<T>::operator*=(const MatrixT& inOther)
{
    MatrixT product;
    for (int row = 0; row < kOrder; ++row) {
        for (int column = 0; column < kOrder; ++column) {
            double sum = 0;
            for (int i = 0; i < kOrder; ++i)
                sum += static_cast<double>(mElements[row][i]) * inOther[i][column];
            product[row][column] = static_cast<T>(sum);
        }
    }
    return *this = product;
}

template <class T>
void MatrixT<T>::Translate(const PointT<T>& inDistance)
{
    pTranslate(inDistance.x, inDistance.y);
}

template <class T>
void MatrixT<T>::Scale(const PointT<T>& inFactor, const PointT<T>& inCenter)
{
    pScale(inFactor.x, inFactor.y, inCenter.x, inCenter.y);
}

template <class T>
void MatrixT<T>::pTranslate(T inX, T inY)
{
    MatrixT step(true);
    step[2][0] = inX;
    step[2][1] = inY;
    *this *= step;
}

template <class T>
void MatrixT<T>::pScale(T inFactorX, T inFactorY, T inCenterX, T inCenterY)
{
    if (inFactorX == 1 && inFactorY == 1)
        return;
    MatrixT step(true);
    step[0][0] = inFactorX;
    step[1][1] = inFactorY;
    step[2][0] = (1 - inFactorX) * inCenterX;
    step[2][1] = (1 - inFactorY) * inCenterY;
    *this *= step;
}

} // namespace zkocore::geom
