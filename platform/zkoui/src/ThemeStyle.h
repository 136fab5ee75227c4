#pragma once

#include <QProxyStyle>

namespace zkoui::ui {

QPalette MakeThemePalette();
/// A play sign, for a program that has no Qt application and so no icon of its own.
QIcon MakeWindowIcon();

/// Gives the widgets that Qt draws (text fields, scroll bars, tabs, menus, boxes) the look of the toolkit's controls.
class ThemeStyle : public QProxyStyle {
public:
    ThemeStyle();

    QPalette standardPalette() const override { return MakeThemePalette(); }
    void drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* ioPainter,
                       const QWidget* inWidget) const override;
    void drawControl(ControlElement inElement, const QStyleOption* inOption, QPainter* ioPainter,
                     const QWidget* inWidget) const override;
    void drawComplexControl(ComplexControl inControl, const QStyleOptionComplex* inOption, QPainter* ioPainter,
                            const QWidget* inWidget) const override;
    QRect subControlRect(ComplexControl inControl, const QStyleOptionComplex* inOption, SubControl inPart,
                         const QWidget* inWidget) const override;
    QSize sizeFromContents(ContentsType inType, const QStyleOption* inOption, const QSize& inSize,
                           const QWidget* inWidget) const override;
    QIcon standardIcon(StandardPixmap inIcon, const QStyleOption* inOption, const QWidget* inWidget) const override;
    int pixelMetric(PixelMetric inMetric, const QStyleOption* inOption, const QWidget* inWidget) const override;
    int styleHint(StyleHint inHint, const QStyleOption* inOption, const QWidget* inWidget,
                  QStyleHintReturn* outData) const override;
};

} // namespace zkoui::ui
