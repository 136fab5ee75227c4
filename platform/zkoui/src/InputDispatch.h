#pragma once

#include <zkoui/UI_Node.h>

#include <QPointF>

class QEvent;

/// Takes Qt's input events to the input capture or up the node tree.
namespace zkoui::ui {

void DispatchPointer(UI_Node& inTarget, QSinglePointEvent& ioEvent);
/// The pointer entered or left the target.
void DispatchCrossing(UI_Node& inTarget, const QEvent& inEvent);
void DispatchKey(UI_Node& inTarget, QKeyEvent& ioEvent);

/// Forgets a move that has not reached the capture yet.
void DropPendingMove();
/// Cancels the capture, if there is one, without letting an exception of its own out.
void CancelInputCapture();

/// In screen coordinates, as of the latest event.
QPointF GetPointerPosition();
/// The ModifierKeys held as of the latest event.
std::uint32_t GetModifierKeys();

} // namespace zkoui::ui
