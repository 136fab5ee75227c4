#pragma once

#include "UIDriver.h"

#include <VNT/VNTWindow.h>

#include <gmock/gmock.h>

#include <ostream>

namespace VNT {

inline void PrintTo(const WidgetRect& inRect, std::ostream* ioStream)
{
    *ioStream << inRect.left << ' ' << inRect.top << ' ' << inRect.right << ' ' << inRect.bottom;
}

/// A window on screen, and somebody to use it.
class ControlsFixture : public testing::Test {
protected:
    /// Where the node lies in its parent.
    static WidgetRect PlaceOf(const zkoui::ui::UI_Node& inNode)
    {
        const zkoui::RectF rect = inNode.UI_GetLocalRectF();
        return {rect.left, rect.top, rect.Right(), rect.Bottom()};
    }

    /// The nodes of a class that the user can see.
    template <class T>
    std::vector<T*> Visible()
    {
        return test::UIDriver::FindAll<T>(mView);
    }

    template <class T>
    T& The()
    {
        return test::UIDriver::Find<T>(mView);
    }

    bool Shows(const zkocore::UTF16String& inText) { return test::UIDriver::ShowsText(mView, inText); }

    test::UIDriver mUser;
    zkoui::ui::UI_SubView& mView = mUser.OpenWindow();
};

} // namespace VNT
