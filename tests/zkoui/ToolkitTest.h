#pragma once

#include "UIDriver.h"

#include <zkoui/UI_Control.h>
#include <zkoui/UI_Dialog.h>

#include <gmock/gmock.h>

namespace test {

using namespace zkoui;
using namespace zkoui::controls;
using namespace zkoui::ui;
using testing::ElementsAre;
using testing::IsEmpty;
using zkocore::utility::MakeCounted;

template <typename T, typename... Arguments>
T& AddAt(UI_Container& ioParent, const RectF& inRect, Arguments&&... inArguments)
{
    const auto node = ioParent.AddChild<T>(std::forward<Arguments>(inArguments)...);
    node->UI_SetLocalRectF(inRect);
    return *node;
}

/// A window on screen, and a log of what controls report: "b", "c", "f" and "x" for begin, continue, finish and cancel,
/// "!" for the value-changed message.
class ToolkitTest : public testing::Test {
protected:
    template <typename T, typename... Arguments>
    T& Add(const RectF& inRect, Arguments&&... inArguments)
    {
        return AddAt<T>(mContent, inRect, std::forward<Arguments>(inArguments)...);
    }

    template <typename T>
    T& Watch(T& ioControl)
    {
        ioControl.NotifyWhenChangedInteractively([this](const UI_InteractiveControlChangedMessage& inMessage) {
            mLog += "bcfx"[inMessage.GetChangeMessage()];
        });
        ioControl.NotifyWhenChanged([this](const UI_ControlChangedMessage&) { mLog += '!'; });
        return ioControl;
    }

    std::string TakeLog() { return std::exchange(mLog, {}); }

    std::string mLog;
    UIDriver mDriver;
    UI_SubView& mContent = mDriver.OpenWindow();
};

} // namespace test
