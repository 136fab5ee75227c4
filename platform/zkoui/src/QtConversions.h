/*
 * Converts text, geometry, colours and alignment between the toolkit's own types and Qt's, each by
 * value and without shared state. Rectangles cross as origin and size, so Qt's inclusive right and
 * bottom edges never enter into it.
 */
#pragma once

#include <zkoui/Drawing.h>

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>

namespace zkoui {

inline QString ToQt(const UTF16String& inText)
{
    return QString::fromStdU16String(inText);
}

inline QPointF ToQt(const PointF& inPoint)
{
    return {inPoint.x, inPoint.y};
}

inline QRectF ToQt(const RectF& inRect)
{
    return {inRect.left, inRect.top, inRect.width, inRect.height};
}

inline QRect ToQt(const ScreenRect& inRect)
{
    return {inRect.left, inRect.top, inRect.width, inRect.height};
}

inline ScreenRect ToScreenRect(const QRect& inRect)
{
    return {inRect.x(), inRect.y(), inRect.width(), inRect.height()};
}

inline QColor ToQt(const drawing::ColorRGBA& inColor)
{
    // QColor takes an alpha outside 0 to 1 as an invalid colour, so a channel of 1.2 goes in as
    // 1.0.
    const auto channel = [](float inValue) { return std::clamp(inValue, 0.0f, 1.0f); };
    return QColor::fromRgbF(channel(inColor.red), channel(inColor.green), channel(inColor.blue),
                            channel(inColor.alpha));
}

inline PointF FromQt(const QPointF& inPoint)
{
    // Qt's coordinates are doubles on common desktop builds, so fine fractions may be rounded
    // here.
    return {static_cast<float>(inPoint.x()), static_cast<float>(inPoint.y())};
}

inline RectF FromQt(const QRectF& inRect)
{
    // The size travels as a point to share that narrowing to float.
    return {FromQt(inRect.topLeft()), FromQt(QPointF(inRect.width(), inRect.height()))};
}

inline drawing::ColorRGBA FromQt(const QColor& inColor)
{
    return {inColor.redF(), inColor.greenF(), inColor.blueF(), inColor.alphaF()};
}

/// For buttons, tabs and menus, in which Qt takes an ampersand for the mark of a shortcut.
inline QString ToQtCaption(const UTF16String& inText)
{
    // "A & B" becomes "A && B", which Qt draws with one ampersand.
    return ToQt(inText).replace(u'&', QStringLiteral("&&"));
}

inline Qt::Alignment ToQtAlignment(int inAlignment)
{
    switch (inAlignment) {
    case kAlign_Center:
        return Qt::AlignHCenter;
    case kAlign_Right:
        return Qt::AlignRight;
    // Any other value aligns left; the result carries no vertical flag.
    default:
        return Qt::AlignLeft;
    }
}

} // namespace zkoui
