#pragma once

#include <zkoui/UI_Container.h>

#include <boost/noncopyable.hpp>

namespace VNT {

/// A control that lies in somebody else's view for as long as its owner lives.
template <class Control>
class OwnedControl : boost::noncopyable {
public:
    template <class... Arguments>
    explicit OwnedControl(zkoui::ui::UI_Container& ioParent, Arguments&&... inArguments)
        : mControl(ioParent.AddChild<Control>(std::forward<Arguments>(inArguments)...))
    {
    }

    ~OwnedControl() { mControl->UI_RemoveFromParent(); }

    Control* operator->() const { return mControl.get(); }

private:
    boost::intrusive_ptr<Control> mControl;
};

} // namespace VNT
