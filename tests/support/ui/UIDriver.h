#pragma once

#include <zkoui/OS_Dialog.h>
#include <zkoui/UI_MessageBox.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace zkoui::controls {
class UI_Popup;
}

namespace test {

using zkoui::PointF;
using zkoui::RectF;
using zkoui::UTF16String;
using zkoui::ui::UI_Node;

/// What a modal window showed. The driver fills it in when the window appears; it lives as long as the driver.
struct SeenMessageBox {
    UTF16String caption;
    UTF16String text;
    int buttons = 0;
    int defaultButton = 0;
    int icon = 0;
    int width = 0; ///< on screen
    int height = 0;
    bool wholeTextShown = false; ///< every line of it within the box, or within the reach of its scroll bar
};

struct SeenMenu {
    struct Item {
        UTF16String text; ///< empty for a separator
        bool checked = false;
        bool enabled = true;
    };

    std::vector<Item> items;
};

struct SeenFileDialog {
    enum class Kind { kOpen, kSave, kFolder };

    Kind kind = Kind::kOpen;
    UTF16String title;
    UTF16String directory;
    UTF16String fileName;
    std::vector<UTF16String> filters;
    UTF16String selectedFilter;
};

class InputDevices;
class ModalResponder;

/// Plays the user: its clicks and keys enter through the window, so they reach only what a user could reach. Make one
/// before any node, as the first member of a fixture.
///
/// Modal windows block the call that opens them, so say first what is to happen in them, in the order they will appear:
///
///     const auto& box = driver.ExpectMessageBox(messagebox::kButton_Yes);
///     driver.Click(driver.FindByID(root, "Delete"));
///     EXPECT_EQ(box.caption, u"Delete Preset");
///
/// A window that was not expected (such as the box for an exception that reached the toolkit) fails the test and is
/// closed; an expected one that never came fails it when the driver goes. Nothing waits for ever.
class UIDriver {
public:
    UIDriver();
    ~UIDriver();

    /// Puts a new window on screen, active and held by the driver, and answers its content view.
    zkoui::ui::UI_SubView& OpenWindow(float inWidth = 600.0f, float inHeight = 400.0f);
    /// The same with inView filling the window.
    void Show(const zkoui::ui::UI_NodePtr& inView, float inWidth = 600.0f, float inHeight = 400.0f);
    /// Resizes the window that inNode is in, as the user would.
    void ResizeWindow(UI_Node& inNode, float inWidth, float inHeight);
    /// Clicks the close box of the window that inNode is in.
    void CloseWindow(UI_Node& inNode);

    /// Delivers pending events, posted messages, repaints and timers of up to a millisecond. Every action ends with it.
    void Settle();
    /// For a benchmark, which must not time the driver's sleep: Settle then delivers only what is due already.
    void StopWaitingForTimers() { mWaitsForTimers = false; }
    /// Runs the event loop until inCondition holds; false after five seconds.
    bool WaitUntil(const std::function<bool()>& inCondition);

    /// The nodes of class T among inRoot and its descendants, in child order; visible ones unless asked otherwise.
    template <typename T = UI_Node>
    static std::vector<T*> FindAll(UI_Node& inRoot, bool inHiddenToo = false)
    {
        std::vector<T*> found;
        for (UI_Node* node : ListNodes(inRoot, inHiddenToo)) {
            if (T* match = dynamic_cast<T*>(node))
                found.push_back(match);
        }
        return found;
    }

    /// The finders prefer a visible node to a hidden one and throw, which fails the test, when there is neither.
    template <typename T>
    static T& Find(UI_Node& inRoot)
    {
        return FindWhere<T>(inRoot, u"the class", [](UI_Node&) { return true; });
    }
    template <typename T = UI_Node>
    static T& FindByID(UI_Node& inRoot, const std::string& inID)
    {
        return FindWhere<T>(inRoot, UTF16String(inID.begin(), inID.end()),
                            [&](UI_Node& inNode) { return inNode.UI_GetNodeID() == inID; });
    }
    /// By UI_GetDisplayText: a caption, a field's text, a pop-up's selected item.
    template <typename T = UI_Node>
    static T& FindByText(UI_Node& inRoot, const UTF16String& inText)
    {
        return FindWhere<T>(inRoot, inText, [&](UI_Node& inNode) { return inNode.UI_GetDisplayText() == inText; });
    }
    template <typename T = UI_Node>
    static T& FindByToolTip(UI_Node& inRoot, const UTF16String& inToolTip)
    {
        return FindWhere<T>(inRoot, inToolTip, [&](UI_Node& inNode) { return inNode.UI_GetToolTip() == inToolTip; });
    }
    template <typename T = UI_Node>
    static T& FindByAccessibleName(UI_Node& inRoot, const UTF16String& inName)
    {
        return FindWhere<T>(inRoot, inName, [&](UI_Node& inNode) { return inNode.UI_GetAccessibleName() == inName; });
    }
    /// A visible node has this display text.
    static bool ShowsText(UI_Node& inRoot, const UTF16String& inText);
    /// The node of inNode's window that has the keyboard focus, or null.
    static UI_Node* GetFocus(UI_Node& inNode);

    /// Mouse actions. Points are in inNode's coordinates; without one, its centre. Modifiers are ui::ModifierKeys. A
    /// point in a scroll view's content is scrolled into view first; a node that is not on screen throws.
    void Click(UI_Node& inNode, std::uint32_t inModifiers = 0);
    void ClickAt(UI_Node& inNode, const PointF& inPoint, std::uint32_t inModifiers = 0);
    void DoubleClickAt(UI_Node& inNode, const PointF& inPoint);
    void TripleClickAt(UI_Node& inNode, const PointF& inPoint);
    /// With the secondary button, which opens a context menu.
    void RightClickAt(UI_Node& inNode, const PointF& inPoint);
    /// Moves the pointer there, with the primary button held when it is between Press and Release.
    void MoveTo(UI_Node& inNode, std::optional<PointF> inPoint = {});
    void Press(UI_Node& inNode, const PointF& inPoint, std::uint32_t inModifiers = 0);
    /// Where the pointer is.
    void Release();
    /// Press, one move half-way and one to inTo, release. Both points are taken before anything moves.
    void Drag(UI_Node& inNode, const PointF& inFrom, const PointF& inTo, std::uint32_t inModifiers = 0);
    /// Takes the pointer out of the window.
    void MoveAway();
    /// Positive notches turn the wheel away from the user, which scrolls up.
    void Wheel(UI_Node& inNode, int inNotches, std::optional<PointF> inPoint = {});

    /// Keys go to the focus of the frontmost window. inKey is a ui::kKey_ constant or a ui::CharacterKey.
    void PressKey(zkoui::ui::KeyCode inKey, std::uint32_t inModifiers = 0);
    void Type(const UTF16String& inText);
    /// Clicks a text edit or anything that edits in place, replaces its text and presses Enter.
    void EnterText(UI_Node& inNode, const UTF16String& inText);

    /// Opens the pop-up and picks the first enabled item of that text; throws when the user could not.
    void Pick(zkoui::controls::UI_Popup& inPopup, const UTF16String& inItemText);
    /// Clicks the visible tab of that name in a tab well at or under inRoot.
    void ClickTab(UI_Node& inRoot, const UTF16String& inName);

    /// inScript runs inside the dialog's modal loop and should close it; a dialog left open fails the test and is
    /// closed.
    void ExpectDialog(std::function<void(zkoui::ui::OS_Dialog&)> inScript);
    /// The same for a modal window that was not made with the toolkit.
    void ExpectPlatformDialog(std::function<void(QWidget&)> inScript);
    const SeenMessageBox& ExpectMessageBox(int inAnswer = zkoui::dialogs::messagebox::kButton_OK);
    /// An empty text dismisses the menu.
    const SeenMenu& ExpectMenu(const UTF16String& inItemText);
    /// inScript runs while the menu is open, and should close it or take it away.
    void ExpectMenu(std::function<void(QWidget&)> inScript);
    /// An empty path cancels. The question before overwriting is a message box, to be expected after this.
    const SeenFileDialog& ExpectFileDialog(const UTF16String& inPath);

    /// The colour on screen at a point of inNode.
    zkoui::drawing::ColorRGBA GetPixel(UI_Node& inNode, const PointF& inPoint);
    /// What is on screen in inNode's rectangle, row by row as 0xAARRGGBB: for "did it change" comparisons.
    std::vector<std::uint32_t> GetPixels(UI_Node& inNode);

private:
    static std::vector<UI_Node*> ListNodes(UI_Node& inRoot, bool inHiddenToo);
    [[noreturn]] static void ThrowNotFound(const UTF16String& inWhat);

    template <typename T>
    static T& FindWhere(UI_Node& inRoot, const UTF16String& inWhat, const std::function<bool(UI_Node&)>& inMatches)
    {
        for (const bool hiddenToo : {false, true}) {
            for (UI_Node* node : ListNodes(inRoot, hiddenToo)) {
                if (T* match = dynamic_cast<T*>(node); match && inMatches(*node))
                    return *match;
            }
        }
        ThrowNotFound(inWhat);
    }

    zkoui::Application mApplication;
    bool mWaitsForTimers = true;
    std::unique_ptr<InputDevices> mInput;
    std::unique_ptr<ModalResponder> mResponder;
    std::vector<boost::intrusive_ptr<zkoui::ui::OS_Window>> mWindows;
};

/// Drops Qt's remarks on the missing window manager. A UIDriver does this itself.
void SilenceOffscreenPlatform();

/// No channel differs by more than inTolerance.
bool IsNear(const zkoui::drawing::ColorRGBA& inA, const zkoui::drawing::ColorRGBA& inB, float inTolerance = 0.02f);

} // namespace test
