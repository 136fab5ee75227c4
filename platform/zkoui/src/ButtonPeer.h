#pragma once

#include "Peer.h"

namespace zkoui::ui {

/// A Qt button that takes clicks on its whole rectangle; the node draws it.
template <typename Button>
class ButtonPeer : public PeerOf<Button> {
protected:
    bool hitButton(const QPoint& inPosition) const override { return this->rect().contains(inPosition); }
};

} // namespace zkoui::ui
