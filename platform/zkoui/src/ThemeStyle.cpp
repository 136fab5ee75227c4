/*
 * Restyles Qt's own widgets by overriding parts of the Fusion style and handing the rest back to
 * it. Each drawing override first translates or inspects the Qt option, then calls a shared
 * painter with the toolkit's state flags. Sizes, metrics and hints have to agree with that
 * painting: the scroll bar, for one, takes both its picture and its part rectangles from
 * GetScrollBarPart. The palette carries the theme's colours into whatever Fusion still draws.
 */
#include "ThemeStyle.h"

#include "ThemePainting.h"

#include <zkoui/UI_TabWell.h>

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QStyleOption>

namespace zkoui::ui {

using namespace controls;

namespace {

constexpr int kScrollBarWidth = 12;
// Keeps the thumb easy to grab in a very long document, where its true share of the bar could
// round to 0.
constexpr int kShortestThumb = 24;
constexpr int kTabPadding = 10;
constexpr int kTabScrollButtonWidth = 18;
constexpr int kMenuItemHeight = 21;
constexpr int kMessageIconSize = 32;
/// Keeps what is square inside a frame off its round corners.
constexpr int kRoundFrameWidth = 2;
constexpr QSize kSmallestButton(80, 22);

std::uint32_t ToControlState(const QStyleOption& inOption)
{
    static constexpr std::pair<QStyle::StateFlag, ControlState> kFlags[] = {
        {QStyle::State_On, kState_On},
        {QStyle::State_Sunken, kState_Pressed},
        {QStyle::State_MouseOver, kState_Hover},
        {QStyle::State_HasFocus, kState_Focused},
    };

    // A disabled widget keeps its on flag, so a ticked box still shows its tick, but drops hover,
    // press and focus, which would otherwise light it up.
    if (!inOption.state.testFlag(QStyle::State_Enabled))
        return kState_Disabled | (inOption.state.testFlag(QStyle::State_On) ? kState_On : 0U);
    std::uint32_t state = 0;
    for (const auto& [qtFlag, flag] : kFlags) {
        if (inOption.state.testFlag(qtFlag))
            state |= flag;
    }
    return state;
}

bool IsMultilineField(const QWidget* inWidget)
{
    return qobject_cast<const QPlainTextEdit*>(inWidget) != nullptr;
}

/// The scroll bars have no arrows: the thumb travels the whole length.
QRect GetScrollBarPart(const QStyleOptionSlider& inBar, QStyle::SubControl inPart)
{
    const bool horizontal = inBar.orientation == Qt::Horizontal;
    const int length = horizontal ? inBar.rect.width() : inBar.rect.height();
    // The sum is done in double, so a wide range cannot overflow int, and the floor of 1 keeps the
    // division below from dividing by zero when range and page are both 0.
    const double total = std::max(1.0, static_cast<double>(inBar.maximum) - inBar.minimum + inBar.pageStep);
    // The thumb's share of the bar is the page's share of the total. With a range of 0 to 300, a
    // page of 100 and a length of 200, that is 200 * 100 / 400 = 50. The outer min matters for a
    // bar shorter than 24, where the thumb fills the length.
    const int thumb = std::min(length, std::max(kShortestThumb, qRound(length * (inBar.pageStep / total))));
    // Maps the position onto the travel that the thumb leaves free: in the same example, position
    // 150 of 300 on a travel of 150 starts the thumb at 75. The slider position is used, not the
    // value, because it follows a drag even when the value waits for the release.
    const int start = QStyle::sliderPositionFromValue(inBar.minimum, inBar.maximum, inBar.sliderPosition,
                                                      length - thumb, inBar.upsideDown);
    // Builds a rectangle across the full thickness of the bar. It counts from 0, 0, which fits a
    // scroll bar widget's own option.
    const auto span = [&](int inFrom, int inTo) {
        return horizontal ? QRect(inFrom, 0, inTo - inFrom, inBar.rect.height())
                          : QRect(0, inFrom, inBar.rect.width(), inTo - inFrom);
    };

    // The parts join without gap or overlap. With start 75 and thumb 50 in a length of 200, the
    // page areas are 0 to 75 and 125 to 200, around a thumb from 75 to 125.
    switch (inPart) {
    case QStyle::SC_ScrollBarGroove:
        return span(0, length);
    case QStyle::SC_ScrollBarSubPage:
        return span(0, start);
    case QStyle::SC_ScrollBarSlider:
        return span(start, start + thumb);
    case QStyle::SC_ScrollBarAddPage:
        return span(start + thumb, length);
    // The arrow buttons end up here and get an empty rectangle, so no click can land on them.
    default:
        return {};
    }
}

void PaintScrollBar(QPainter& ioPainter, const QStyleOptionSlider& inBar)
{
    constexpr int kThumbInset = 3;
    const bool lit = (ToControlState(inBar) & (kState_Hover | kState_Pressed)) != 0;
    const QColor color = ThemeColor(lit ? kColor_SecondaryText : kColor_DisabledText);
    ioPainter.fillRect(inBar.rect, ThemeColor(kColor_FieldAlternate));
    // With nothing to scroll, just the track is painted.
    if (inBar.maximum > inBar.minimum) {
        const QRect thumb = GetScrollBarPart(inBar, QStyle::SC_ScrollBarSlider);
        // The inset narrows the picture alone: a bar 12 wide shows a thumb 6 wide, while the whole
        // 12 still answers to the mouse.
        PaintBox(ioPainter, thumb.adjusted(kThumbInset, kThumbInset, -kThumbInset, -kThumbInset), color, color);
    }
}

void PaintTab(QPainter& ioPainter, const QStyleOptionTab& inTab)
{
    constexpr int kUnderlineHeight = 2;
    const std::uint32_t state = ToControlState(inTab);
    // Read straight from the option, as ToControlState has no flag for a selected tab.
    const bool front = inTab.state.testFlag(QStyle::State_Selected);
    if (front) {
        ioPainter.fillRect(inTab.rect, ThemeColor(kColor_HeaderBar));
        // Moves the top edge down until 2 rows are left: a tab 24 high loses 22 from above, and
        // the accent line sits on its bottom edge.
        ioPainter.fillRect(inTab.rect.adjusted(0, inTab.rect.height() - kUnderlineHeight, 0, 0),
                           ThemeColor(kColor_Accent));
        PaintFocusRing(ioPainter, inTab.rect, state);
    }
    ioPainter.setPen(ThemeColor(front || (state & kState_Hover) != 0 ? kColor_Text : kColor_SecondaryText));
    ioPainter.drawText(inTab.rect, Qt::AlignCenter | Qt::TextHideMnemonic, inTab.text);
}

/// A sign on a coloured disc, drawn large enough for any screen.
QIcon MakeMessageIcon(const QColor& inColor, QChar inSign)
{
    // Gives 128 pixels for an icon shown at 32, so it is scaled down, not up, on screens with a
    // high pixel ratio. The sign is two thirds of that, 85 pixels.
    constexpr int kSize = 4 * kMessageIconSize;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QFont font(ToQt(GetFontName(kTextKind_Caption)));
    font.setBold(true);
    font.setPixelSize(kSize * 2 / 3);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(inColor);
    painter.drawEllipse(pixmap.rect());
    painter.setPen(ThemeColor(kColor_Border));
    painter.setFont(font);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, inSign);
    // The return below copies the pixmap into the icon before the locals are destroyed, so
    // painting has to end here and not in the painter's destructor.
    painter.end();
    return pixmap;
}

} // namespace

QPalette MakeThemePalette()
{
    static constexpr std::pair<QPalette::ColorRole, ColorID> kRoles[] = {
        {QPalette::Window, kColor_Window},
        {QPalette::WindowText, kColor_Text},
        {QPalette::Base, kColor_Field},
        {QPalette::AlternateBase, kColor_FieldAlternate},
        {QPalette::Text, kColor_Text},
        {QPalette::PlaceholderText, kColor_DisabledText},
        {QPalette::Button, kColor_Button},
        {QPalette::ButtonText, kColor_Text},
        {QPalette::BrightText, kColor_SelectedText},
        {QPalette::Light, kColor_ButtonHover},
        {QPalette::Midlight, kColor_Divider},
        {QPalette::Mid, kColor_ButtonPressed},
        {QPalette::Dark, kColor_Border},
        {QPalette::Shadow, kColor_Border},
        {QPalette::Highlight, kColor_Selection},
        {QPalette::HighlightedText, kColor_SelectedText},
        {QPalette::Link, kColor_HotText},
        {QPalette::ToolTipBase, kColor_Field},
        {QPalette::ToolTipText, kColor_Text},
    };

    QPalette palette;
    // Without a group, setColor writes the role for active, inactive and disabled widgets alike.
    // The disabled colours must therefore come after this loop, or it would overwrite them.
    for (const auto& [role, color] : kRoles)
        palette.setColor(role, ThemeColor(color));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, ThemeColor(kColor_DisabledText));
    return palette;
}

QIcon MakeWindowIcon()
{
    constexpr int kSize = 64;
    constexpr double kRadius = 12;
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);

    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(ThemeColor(kColor_Selection));
    painter.drawRoundedRect(pixmap.rect(), kRadius, kRadius);
    painter.setBrush(ThemeColor(kColor_SelectedText));
    // The triangle's box spans 22 to 50, but its corners average about (31.3, 32), so it looks
    // centred in the 64 pixel square.
    painter.drawPolygon(QPolygonF({{22, 14}, {50, 32}, {22, 50}}));
    painter.end();
    return pixmap;
}

// Fusion draws from the palette, so the elements that are not overridden still come out in the
// theme's colours.
ThemeStyle::ThemeStyle() : QProxyStyle(QStringLiteral("fusion")) {}

// Runs through the elements in order and leaves unknown ones to Fusion. A push button shows its
// focus only when the option says that the keyboard moved it; otherwise the flag is masked out.
// Focus rectangles and the tear marks of a tab bar are deliberately matched by no painter, so
// nothing is drawn for them.
void ThemeStyle::drawPrimitive(PrimitiveElement inElement, const QStyleOption* inOption, QPainter* ioPainter,
                               const QWidget* inWidget) const
{
    const std::uint32_t state = ToControlState(*inOption);
    // These casts give null when the option is of another type, hence the tests before each use.
    const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(inOption);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(inOption);

    // A line edit without a frame, such as one inside another control, reports a line width of 0
    // and goes to Fusion, so no second box appears. The frame of a multiline field is filled like
    // a text field, while other frames get an outline and keep their content's background.
    if ((inElement == PE_PanelLineEdit && frame && frame->lineWidth > 0) ||
        (inElement == PE_Frame && IsMultilineField(inWidget)))
        PaintField(*ioPainter, inOption->rect, state);
    else if (inElement == PE_Frame)
        PaintBox(*ioPainter, inOption->rect, Qt::NoBrush,
                 ThemeColor((state & kState_Focused) != 0 ? kColor_Accent : kColor_Divider));
    else if (inElement == PE_PanelButtonCommand)
        PaintButtonFace(*ioPainter, inOption->rect,
                        inOption->state.testFlag(State_KeyboardFocusChange) ? state : state & ~kState_Focused,
                        button && button->features.testFlag(QStyleOptionButton::DefaultButton));
    else if (inElement == PE_IndicatorCheckBox || inElement == PE_IndicatorRadioButton)
        PaintMark(*ioPainter, inOption->rect, inElement == PE_IndicatorCheckBox ? Mark::kTick : Mark::kDot, state);
    else if (inElement != PE_FrameFocusRect && inElement != PE_IndicatorTabTearLeft &&
             inElement != PE_IndicatorTabTearRight)
        QProxyStyle::drawPrimitive(inElement, inOption, ioPainter, inWidget);
}

void ThemeStyle::drawControl(ControlElement inElement, const QStyleOption* inOption, QPainter* ioPainter,
                             const QWidget* inWidget) const
{
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(inOption);
    // CE_TabBarTab covers both the shape and the label of a tab, so PaintTab must draw the two of
    // them.
    if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(inOption); tab && inElement == CE_TabBarTab)
        PaintTab(*ioPainter, *tab);
    else if (inElement == CE_MenuItem && item && item->menuItemType == QStyleOptionMenuItem::Separator)
        ioPainter->fillRect(item->rect.left(), item->rect.center().y(), item->rect.width(), 1,
                            ThemeColor(kColor_Divider));
    else
        QProxyStyle::drawControl(inElement, inOption, ioPainter, inWidget);
}

void ThemeStyle::drawComplexControl(ComplexControl inControl, const QStyleOptionComplex* inOption, QPainter* ioPainter,
                                    const QWidget* inWidget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(inOption); bar && inControl == CC_ScrollBar)
        PaintScrollBar(*ioPainter, *bar);
    else
        QProxyStyle::drawComplexControl(inControl, inOption, ioPainter, inWidget);
}

// Qt asks here when it places the thumb and tests clicks, so the answer has to be the geometry
// that PaintScrollBar uses.
QRect ThemeStyle::subControlRect(ComplexControl inControl, const QStyleOptionComplex* inOption, SubControl inPart,
                                 const QWidget* inWidget) const
{
    if (const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(inOption); bar && inControl == CC_ScrollBar)
        return GetScrollBarPart(*bar, inPart);
    return QProxyStyle::subControlRect(inControl, inOption, inPart, inWidget);
}

QSize ThemeStyle::sizeFromContents(ContentsType inType, const QStyleOption* inOption, const QSize& inSize,
                                   const QWidget* inWidget) const
{
    const QSize size = QProxyStyle::sizeFromContents(inType, inOption, inSize, inWidget);
    const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(inOption);
    // The width already includes the space from PM_TabBarTabHSpace, so it is taken as it is, and
    // the height is fixed to that of the toolkit's tab well.
    if (inType == CT_TabBarTab)
        return {inSize.width(), static_cast<int>(UI_TabWell::kHeight)};
    // Raises each dimension on its own: 60 by 18 becomes 80 by 22, and 120 by 18 becomes 120 by
    // 22.
    if (inType == CT_PushButton)
        return size.expandedTo(kSmallestButton);
    // The width of 0 leaves the item's width alone. Separators are left out so that they stay
    // thin.
    if (inType == CT_MenuItem && item && item->menuItemType != QStyleOptionMenuItem::Separator)
        return size.expandedTo({0, kMenuItemHeight});
    return size;
}

QIcon ThemeStyle::standardIcon(StandardPixmap inIcon, const QStyleOption* inOption, const QWidget* inWidget) const
{
    // Neither value has alpha bits; QColor ignores them when built from a QRgb, so the discs are
    // opaque.
    constexpr QRgb kErrorRed = 0xf0675c;
    constexpr QRgb kWarningAmber = 0xf2b84b;
    switch (inIcon) {
    case SP_MessageBoxCritical:
        return MakeMessageIcon(kErrorRed, u'\u00d7');
    case SP_MessageBoxWarning:
        return MakeMessageIcon(kWarningAmber, u'!');
    case SP_MessageBoxInformation:
        return MakeMessageIcon(ThemeColor(kColor_HotText), u'i');
    default:
        return QProxyStyle::standardIcon(inIcon, inOption, inWidget);
    }
}

int ThemeStyle::pixelMetric(PixelMetric inMetric, const QStyleOption* inOption, const QWidget* inWidget) const
{
    switch (inMetric) {
    case PM_DefaultFrameWidth:
        // The same test picks the filled frame in drawPrimitive, so the wider margin goes with the
        // rounded field.
        return IsMultilineField(inWidget) ? kRoundFrameWidth : QProxyStyle::pixelMetric(inMetric, inOption, inWidget);
    case PM_ScrollBarExtent:
        return kScrollBarWidth;
    case PM_TabBarTabHSpace:
        // Padding for both sides together: 10 left and 10 right make 20.
        return 2 * kTabPadding;
    case PM_TabBarScrollButtonWidth:
        return kTabScrollButtonWidth;
    case PM_MessageBoxIconSize:
        return kMessageIconSize;
    case PM_TabBarTabOverlap:
        // PaintTab fills the tab's whole rectangle, so an overlap would let one tab cover the edge
        // of the next.
        return 0;
    default:
        return QProxyStyle::pixelMetric(inMetric, inOption, inWidget);
    }
}

int ThemeStyle::styleHint(StyleHint inHint, const QStyleOption* inOption, const QWidget* inWidget,
                          QStyleHintReturn* outData) const
{
    constexpr char16_t kBullet = u'\u2022';
    switch (inHint) {
    // For a combo box, 0 makes the list drop down by the field instead of opening over it like a
    // menu. For shortcuts it hides the underlines, in keeping with PaintTab, which hides them in
    // its text.
    case SH_ComboBox_Popup:
    case SH_DialogButtonBox_ButtonsHaveIcons:
    case SH_EtchDisabledText:
    case SH_UnderlineShortcut:
        return 0;
    case SH_ComboBox_PopupFrameStyle:
        return QFrame::StyledPanel | QFrame::Plain;
    case SH_DialogButtonLayout:
        // OK before Cancel, as in the dialogs built from layouts.
        return QDialogButtonBox::WinLayout;
    case SH_LineEdit_PasswordCharacter:
        // Qt expects the character's code as an int, so the char16_t simply widens to 0x2022.
        return kBullet;
    default:
        return QProxyStyle::styleHint(inHint, inOption, inWidget, outData);
    }
}

} // namespace zkoui::ui
