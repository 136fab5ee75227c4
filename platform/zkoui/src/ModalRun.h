#pragma once

#include "Toolkit.h"
#include "WindowPeer.h"

#include <zkoui/UI_NodeManager.h>

namespace zkoui::ui {

/// The setting in which one of Qt's own modal windows runs. That window is a local variable with GetParent as its
/// parent, so the parent is kept from being deleted meanwhile.
class ModalRun {
public:
    explicit ModalRun(const UI_Node* inOver) : mParent(FindWindowToCover(inOver)), mHold(Hold(Peer::NodeOf(mParent))) {}

    QWidget* GetParent() const { return mParent; }

private:
    ScopedModalWindowState mModalState;
    QWidget* mParent;
    UI_NodePtr mHold;
};

} // namespace zkoui::ui
