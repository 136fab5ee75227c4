/*
 * A container whose peer comes from a factory, PlainPeer's by default.
 */
#include <zkoui/UI_SubView.h>

#include "Peer.h"

namespace zkoui::ui {

UI_SubView::UI_SubView() : UI_SubView(MakePeer<PlainPeer>) {}

UI_SubView::UI_SubView(PeerFactory inMakePeer) : UI_Container(inMakePeer) {}

} // namespace zkoui::ui
