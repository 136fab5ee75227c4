#pragma once

class QAccessibleInterface;
class QObject;
class QString;

namespace zkoui::ui {

/// A QAccessible factory for the nodes that are plain widgets; Qt describes its own controls.
QAccessibleInterface* MakeAccessibleNode(const QString& inClassName, QObject* inObject);

} // namespace zkoui::ui
