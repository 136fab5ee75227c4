#pragma once

#include "Dice.h"

#include <zkoui/UI_Node.h>

#include <QWidget>

#include <functional>
#include <string>

/// What a user sees, found through Qt so that no view needs to be known.
namespace test {

using WidgetTest = std::function<bool(const QWidget&)>;

template <class T>
T* AsNode(const QWidget& inWidget)
{
    return dynamic_cast<T*>(zkoui::ui::UI_Node::FromPlatformView(&inWidget));
}

/// The open list or menu, else the topmost modal window; null when there is neither.
QWidget* GetFrontWindow();

/// A widget inside inArea that is at least partly in sight; the area itself when no other suits. Those that look as
/// if they could be used come up more often, and only those come up that inSuits, if given, accepts.
QWidget& PickWidget(QWidget& inArea, Dice& ioDice, const WidgetTest& inSuits = {});

/// A point on the screen where the widget itself shows, if one is found; often near an edge, where handles are.
QPoint PickPoint(const QWidget& inWidget, Dice& ioDice);

bool TakesText(const QWidget& inWidget);

std::string GetClassName(const QWidget& inWidget);
std::string Describe(const QWidget& inWidget);

} // namespace test
