/*
 * Finds out through Qt what is in sight and chooses where to act. PickWidget walks the widget tree
 * with ListCandidates, gives each candidate a weight and lets the dice decide; PickPoint then
 * looks for a spot where the chosen widget itself shows. Where a widget belongs to a UI_Node, the
 * node is asked for its state and name, as the plain Qt widget may not know them.
 */
#include "Screen.h"

#include <zkoui/UI_HotText.h>
#include <zkoui/UI_StaticText.h>

#include <boost/core/demangle.hpp>

#include <QApplication>
#include <QLabel>

#include <typeinfo>

namespace test {

using zkoui::ui::UI_Node;

namespace {

struct Candidate {
    QWidget* widget;
    int weight;
};

// The first rule that matches decides, so a disabled OK button weighs 1 and not 3. OK and Cancel
// weigh less than other controls because they end the dialog.
int GetWeight(const QWidget& inWidget, bool inIsSought)
{
    constexpr int kBackground = 1;
    constexpr int kWayOut = 3;
    constexpr int kUsable = 12;

    const UI_Node* node = UI_Node::FromPlatformView(&inWidget);
    if (!inWidget.isEnabled() || (node && node->UI_IsDisabled()))
        return kBackground;
    if (node && (node->UI_GetDisplayText() == u"OK" || node->UI_GetDisplayText() == u"Cancel"))
        return kWayOut;
    // A widget that passed the caller's test counts as usable even if it takes no focus.
    if (inIsSought || (node ? node->UI_WantsKeyboardFocus() : inWidget.focusPolicy() != Qt::NoFocus))
        return kUsable;
    const bool isLabel =
        qobject_cast<const QLabel*>(&inWidget) || dynamic_cast<const zkoui::controls::UI_StaticText*>(node);
    // What is left is background if it is a label or holds other widgets; a leaf may be a view
    // that reacts to the mouse.
    return isLabel || inWidget.findChild<QWidget*>() ? kBackground : kUsable;
}

void ListCandidates(const QWidget& inParent, const WidgetTest& inSuits, std::vector<Candidate>& ioCandidates)
{
    for (QWidget* child : inParent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Skipping a child skips everything below it as well.
        if (child->isWindow() || !child->isVisible() || !inParent.rect().intersects(child->geometry()))
            continue;
        if ((!inSuits || inSuits(*child)) && !child->visibleRegion().isEmpty())
            ioCandidates.push_back({child, GetWeight(*child, inSuits != nullptr)});
        // Also reached when the child itself did not suit, since something inside it may.
        ListCandidates(*child, inSuits, ioCandidates);
    }
}

int PickCoordinate(int inLow, int inHigh, Dice& ioDice)
{
    constexpr int kEdge = 12;
    if (!ioDice.OneIn(4))
        return ioDice.Between(inLow, inHigh);
    // The limit keeps narrow areas in range: between 0 and 4 the inset is at most 4.
    const int inset = ioDice.Between(0, std::min(kEdge, inHigh - inLow));
    return ioDice.OneIn(2) ? inLow + inset : inHigh - inset;
}

} // namespace

QWidget* GetFrontWindow()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::activeModalWidget();
}

QWidget& PickWidget(QWidget& inArea, Dice& ioDice, const WidgetTest& inSuits)
{
    std::vector<Candidate> candidates;
    ListCandidates(inArea, inSuits, candidates);
    return candidates.empty() ? inArea : *ioDice.PickByWeight(candidates).widget;
}

QPoint PickPoint(const QWidget& inWidget, Dice& ioDice)
{
    constexpr int kTries = 40;
    const QRect area = inWidget.visibleRegion().boundingRect();
    QPoint point;
    for (int attempt = 0; attempt < kTries && !area.isEmpty(); ++attempt) {
        // The braces make x draw from the dice before y. If every try hits a child, the last point
        // stands; with an empty area it is the widget's origin.
        point = QPoint{PickCoordinate(area.left(), area.right(), ioDice),
                       PickCoordinate(area.top(), area.bottom(), ioDice)};
        if (!inWidget.childAt(point))
            break;
    }
    return inWidget.mapToGlobal(point);
}

bool TakesText(const QWidget& inWidget)
{
    return inWidget.inherits("QLineEdit") || inWidget.inherits("QPlainTextEdit") || inWidget.inherits("QTextEdit") ||
           AsNode<zkoui::controls::UI_HotText>(inWidget);
}

std::string GetClassName(const QWidget& inWidget)
{
    const UI_Node* node = UI_Node::FromPlatformView(&inWidget);
    std::string name = boost::core::demangle(node ? typeid(*node).name() : typeid(inWidget).name());
    // Template arguments go first, as they may contain colons: "a::B<c::D>" becomes "a::B", then
    // "B". Without a colon, npos + 1 is 0 and the whole name stays.
    name = name.substr(0, name.find('<'));
    return name.substr(name.rfind(':') + 1);
}

std::string Describe(const QWidget& inWidget)
{
    constexpr std::size_t kLongestName = 40;
    const UI_Node* node = UI_Node::FromPlatformView(&inWidget);
    const std::u16string name = inWidget.isWindow() ? inWidget.windowTitle().toStdU16String()
                                : node              ? node->UI_GetAccessibleName()
                                                    : inWidget.accessibleName().toStdU16String();
    return GetClassName(inWidget) + " \"" + zkocore::utility::UTF16to8(name.substr(0, kLongestName)) + "\"";
}

} // namespace test
