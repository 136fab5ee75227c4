// The whole window, worked by keyboard alone.
#include "DialogFixture.h"

#include <zkoui/UI_Button.h>
#include <zkoui/UI_HotText.h>
#include <zkoui/UI_Slider.h>
#include <zkoui/UI_TabWell.h>
#include <zkoui/UI_TextEdit.h>

#include <set>

namespace test {
namespace {

using namespace zkoui;
using namespace zkoui::controls;
using zkocore::utility::UTF16to8;

class Keyboard : public DialogFixture {
protected:
    // Dereferences the pointer at once, so something in the window must hold the focus before this
    // is called.
    UI_Node& Focus() const { return *UIDriver::GetFocus(Window()); }

    template <class... Kinds>
    static bool IsAnyOf(const UI_Node* inNode)
    {
        return (dynamic_cast<const Kinds*>(inNode) || ...);
    }

    /// Goes once round the window. Every stop must have a name and show the focus, and every control be a stop.
    void ExpectTabReachesEverything()
    {
        std::set<UI_Node*> reached;
        // The second member of insert's result turns false at the first stop met again, which ends
        // the round even if the focus is stuck in a smaller circle. Controls outside that circle
        // then fail the check below.
        for (mDriver.PressKey(ui::kKey_Tab); reached.insert(&Focus()).second; mDriver.PressKey(ui::kKey_Tab)) {
            UI_Node& stop = Focus();
            EXPECT_FALSE(stop.UI_GetAccessibleName().empty()) << typeid(stop).name();
            // One pixel comparison for each class is enough, and the set outlives the call, so
            // later rounds in the same test skip classes already compared.
            if (mSeenWithFocus.insert(typeid(stop).name()).second)
                ExpectFocusShows(stop);
        }
        for (UI_Node* node : UIDriver::FindAll(Window())) {
            if (IsAnyOf<UI_Button, UI_HotText, UI_Popup, UI_SliderT<double>, UI_TextEdit>(node) &&
                !node->UI_IsDisabled()) {
                EXPECT_TRUE(reached.contains(node)) << UTF16to8(node->UI_GetAccessibleName());
            }
        }
    }

    // Compares the stop's pixels with and without the focus. The focus has to be given back at the
    // end, or the caller's next Tab would start from the window instead of this stop.
    void ExpectFocusShows(UI_Node& ioStop)
    {
        const std::vector<std::uint32_t> focused = mDriver.GetPixels(ioStop);
        Window().UI_SetKeyboardFocus();
        EXPECT_FALSE(mDriver.GetPixels(ioStop) == focused) << UTF16to8(ioStop.UI_GetAccessibleName());
        ioStop.UI_SetKeyboardFocus();
    }

    void TabTo(const UTF16String& inName)
    {
        // The name is compared before each press, so a stop that already has the focus is not
        // left. The limit of 100 turns a missing name into a failure instead of an endless loop.
        for (int presses = 0; presses < 100 && Focus().UI_GetAccessibleName() != inName; ++presses)
            mDriver.PressKey(ui::kKey_Tab);
        ASSERT_EQ(Focus().UI_GetAccessibleName(), inName);
    }

private:
    std::set<std::string> mSeenWithFocus; ///< By class.
};

TEST_F(Keyboard, EveryControlOfEveryFormatHasANameIsReachedByTabAndShowsTheFocus)
{
    Start();
    RunAdvanced([&] {
        mDriver.ClickTab(Window(), u"Output");
        ExpectTabReachesEverything();
        mDriver.ClickTab(Window(), u"Source");
        mDriver.Click(UIDriver::FindByToolTip(Window(), u"Crop"));

        for (const UTF16String& format : FormatPopup().GetItems()) {
            PickFormat(format);
            // Looked up again for each format, after PickFormat, so that the loop works on the
            // tabs of the format just picked.
            UI_TabWell& strip = *UIDriver::FindAll<UI_TabWell>(Window()).back();
            for (int index = 0; index < strip.GetTabCount(); ++index) {
                SCOPED_TRACE(UTF16to8(format + u" / " + strip.GetTabName(index)));
                mDriver.ClickTab(strip, strip.GetTabName(index));
                ExpectTabReachesEverything();
            }
        }
    });
}

TEST_F(Keyboard, TheHeightFollowsTheWidthASwitchPrecedesItsFieldAndTheFocusOutlastsAnEdit)
{
    Start(u"H.264");
    RunAdvanced([&] {
        mDriver.ClickTab(Window(), u"Video");
        TabTo(u"Frame Width");
        mDriver.Type(u"640");
        mDriver.PressKey(ui::kKey_Enter);
        EXPECT_EQ(Focus().UI_GetDisplayText(), u"640");
        EXPECT_TRUE(Focus().UI_ShowsKeyboardFocus());
        mDriver.PressKey(ui::kKey_Tab);
        // The height keeps the proportion of the picture: 640 x 9 / 16 = 360.
        EXPECT_EQ(Focus().UI_GetDisplayText(), u"360");

        // The stop with this name is the switch. Space turns it on, and one further Tab must land
        // in the field that belongs to it.
        TabTo(u"Key Frame Distance");
        mDriver.PressKey(ui::kKey_Space);
        EXPECT_TRUE(Focus().UI_ShowsKeyboardFocus());
        mDriver.PressKey(ui::kKey_Tab);
        EXPECT_EQ(Focus().UI_GetDisplayText(), u"50");
    });
}

TEST_F(Keyboard, EnterPressesTheButtonThatShowsTheFocusAndOtherwiseConfirms)
{
    Start(u"H.264");
    const auto script = [&] {
        TabTo(u"Save Preset");
        // The chooser opens while the key press is being handled, so its answer has to be queued
        // beforehand.
        const SeenFileDialog& chooser = mDriver.ExpectFileDialog({});
        mDriver.PressKey(ui::kKey_Enter, ui::kModifier_Alt);
        EXPECT_EQ(chooser.title, u"Export Preset");

        // A mouse click leaves no button showing the focus, so the Enter that follows confirms the
        // window, and Run gives 0.
        mDriver.Click(ByID("Advanced Mode"));
        mDriver.PressKey(ui::kKey_Enter);
    };
    EXPECT_EQ(Run(script), 0);
}

} // namespace
} // namespace test
