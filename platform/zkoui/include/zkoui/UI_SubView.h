#pragma once

#include <zkoui/UI_Container.h>

namespace zkoui::ui {

/// A plain rectangle inside a window: the base of views and controls.
class UI_SubView : public UI_Container {
public:
    UI_SubView();

protected:
    explicit UI_SubView(PeerFactory inMakePeer);
};

using UI_SubViewPtr = boost::intrusive_ptr<UI_SubView>;

/// The content of a window or a scroll view, whose UI_GetMatrix carries the scroll position.
class UI_TransformSubView : public UI_SubView {};

/// A view that lays out its children by their LayoutBinding.
class UI_LayoutView : public UI_SubView {
public:
    UI_LayoutView() { SetLayoutChildren(true); }
};

} // namespace zkoui::ui
