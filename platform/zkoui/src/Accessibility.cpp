/*
 * Describes toolkit nodes to Qt's accessibility layer. Qt offers an object to MakeAccessibleNode,
 * which wraps plain peers in an AccessibleNode and declines the others. The wrapper looks its node
 * up through Peer on every query, so it answers with the node's present role, name and display
 * text and stores no copy.
 */
#include "Accessibility.h"

#include "Peer.h"
#include "QtConversions.h"

#include <QAccessibleWidget>

namespace zkoui::ui {

namespace {

QAccessible::Role ToQtRole(AccessibleRole inRole)
{
    switch (inRole) {
    case AccessibleRole::kText:
        return QAccessible::StaticText;
    case AccessibleRole::kImage:
        return QAccessible::Graphic;
    case AccessibleRole::kNumber:
        return QAccessible::SpinBox;
    case AccessibleRole::kSlider:
        return QAccessible::Slider;
    case AccessibleRole::kList:
        return QAccessible::List;
    case AccessibleRole::kGroup:
        return QAccessible::Grouping;
    case AccessibleRole::kPane:
        break;
    }
    return QAccessible::Pane;
}

class AccessibleNode : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    // A window of type Qt::Dialog is reported as a dialog whatever role its node has.
    QAccessible::Role role() const override
    {
        const UI_Node* node = Peer::NodeOf(object());
        if (!node)
            return QAccessible::NoRole;
        return widget()->windowType() == Qt::Dialog ? QAccessible::Dialog : ToQtRole(node->UI_GetAccessibleRole());
    }

    QString text(QAccessible::Text inKind) const override
    {
        const UI_Node* node = Peer::NodeOf(object());
        if (node && inKind == QAccessible::Name)
            return ToQt(node->UI_GetAccessibleName());
        if (node && inKind == QAccessible::Value)
            return ToQt(node->UI_GetDisplayText());
        return QAccessibleWidget::text(inKind);
    }
};

} // namespace

QAccessibleInterface* MakeAccessibleNode(const QString& inClassName, QObject* inObject)
{
    // Both tests must pass; a null result leaves the object to Qt's other factories.
    if (inClassName != QStringLiteral("QWidget") || !dynamic_cast<PlainPeer*>(inObject))
        return nullptr;
    return new AccessibleNode(static_cast<QWidget*>(inObject));
}

} // namespace zkoui::ui
