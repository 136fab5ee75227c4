/*
 * Plans one random action at a time: PlanWork draws a kind, and its planner picks a widget in
 * mWindow, queues steps and returns a text for the journal. The planners throw their dice while
 * planning, so the text and the values held by the steps agree, though the input itself comes
 * later. DragHandle alone moves the pointer at once, because it must see the cursor before it can
 * plan. The planners share mPointer and read it right after ThenMove as the place where the queued
 * moves end, so aiming comes before anything that starts from the pointer.
 */
#include "RandomUser.h"

#include "Screen.h"

#include <zkoui/UI_Button.h>
#include <zkoui/UI_TabWell.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>

namespace test {

using namespace zkoui::controls;
using namespace zkoui::ui;

namespace {

struct Key {
    const char* name;
    KeyCode code;
    int weight;
};

// The weights add up to 60, of which Tab has 10 and the four arrows 20 together. Escape has just
// 1, as it may close the window and end the work there.
constexpr Key kKeys[] = {
    {"Tab", kKey_Tab, 10},
    {"Space", kKey_Space, 6},
    {"Enter", kKey_Enter, 2},
    {"Escape", kKey_Escape, 1},
    {"F2", kKey_F2, 3},
    {"Backspace", kKey_Backspace, 2},
    {"Delete", kKey_Delete, 3},
    {"Home", kKey_Home, 2},
    {"End", kKey_End, 2},
    {"PageUp", kKey_PageUp, 2},
    {"PageDown", kKey_PageDown, 2},
    {"Left", kKey_Left, 5},
    {"Right", kKey_Right, 5},
    {"Up", kKey_Up, 5},
    {"Down", kKey_Down, 5},
    {"A", CharacterKey(u'A'), 1},
    {"I", CharacterKey(u'I'), 1},
    {"O", CharacterKey(u'O'), 1},
    {"Z", CharacterKey(u'Z'), 1},
    {"^", CharacterKey(u'^'), 1},
};

// Includes both sides of the 32-bit limits, an empty text, control characters, half of a surrogate
// pair, right-to-left scripts and a combining accent.
constexpr const char16_t* kTexts[] = {
    // Numbers
    u"0", u"1", u"-1", u"0.001", u"29.97", u"1,5", u"+7", u"2147483647", u"2147483648", u"-2147483649",
    u"99999999999999999999999", u"1e308", u"1e-320", u"nan", u"-inf", u"0x10", u"٤٢",
    // Time codes
    u"00:00:01:00", u"00;01;00;00", u"1.2.3", u"99:99:99:99", u"23:59:59:59", u"+1:00", u"-10:00", u":::",
    // Names and junk
    u"", u" ", u"Mine", u"mine", u"Custom", u"HD 720p 25", u"..", u"a/b\\c", u"<a b=\"&amp;\">]]>", u"%s%n @0 &x",
    u"$$$/a=b", u"two\nlines\t", u"\x01\x1B\xFFFF", u"\xD800", u"日本語", u"שלום abc", u"e\u0301\U0001F3AC"};

QString PickText(Dice& ioDice)
{
    constexpr int kHugeLength = 3000;
    if (ioDice.OneIn(2))
        return QString::number(ioDice.Between(0, ioDice.Pick({10, 100, 2000})));
    const QString text = QString::fromUtf16(ioDice.Pick(kTexts));
    // The + 1 keeps the empty text from dividing by zero, and the result stays below 3000
    // characters: "29.97" is repeated 3000 / 6 = 500 times, which makes 2500.
    return ioDice.OneIn(15) ? text.repeated(kHugeLength / (text.size() + 1)) : text;
}

// Also prints offsets and sizes, so "(1400, 100)" after a resize is a width and a height.
std::string Describe(const QPoint& inPoint)
{
    return "(" + std::to_string(inPoint.x()) + ", " + std::to_string(inPoint.y()) + ")";
}

std::string DescribeModifiers(std::uint32_t inModifiers)
{
    return std::string((inModifiers & kModifier_Shift) != 0 ? "Shift+" : "") +
           ((inModifiers & kModifier_Control) != 0 ? "Ctrl+" : "") + ((inModifiers & kModifier_Alt) != 0 ? "Alt+" : "");
}

/// Views that draw their own content, where there may be something to drag.
bool IsCanvas(const QWidget& inWidget)
{
    constexpr int kRowHeight = 24;
    const bool isControl = AsNode<UI_Button>(inWidget) || TakesText(inWidget);
    // A canvas is a node without child widgets that is neither a button nor a text field and is
    // taller than one row: at a height of 24 it fails, at 25 it passes.
    return AsNode<UI_Node>(inWidget) && !inWidget.findChild<QWidget*>() && !isControl && inWidget.height() > kRowHeight;
}

} // namespace

void RandomUser::PlanWork()
{
    struct Action {
        const char* kind;
        std::string (RandomUser::*plan)();
        int weight;
    };
    // The weights add up to 343: a click has 120 of them, closing the window 1. A new action needs
    // a planner without parameters that returns its description, and a row here.
    static constexpr Action kActions[] = {
        {"click", &RandomUser::Click, 120},
        {"double click", &RandomUser::DoubleClick, 12},
        {"right click", &RandomUser::RightClick, 3},
        {"open a list", &RandomUser::OpenList, 24},
        {"click a tab", &RandomUser::ClickTab, 16},
        {"drag", &RandomUser::Drag, 24},
        {"drag a handle", &RandomUser::DragHandle, 36},
        {"wheel", &RandomUser::Wheel, 16},
        {"keys", &RandomUser::PressKeys, 36},
        {"type", &RandomUser::Type, 8},
        {"enter a text", &RandomUser::EnterText, 36},
        {"resize", &RandomUser::Resize, 4},
        {"close", &RandomUser::Close, 1},
        {"host event", &RandomUser::RaiseHostEvent, 4},
        {"host failure", &RandomUser::ChangeHostFailures, 3},
    };
    const Action& action = mDice.PickByWeight(kActions);
    // The planner runs as an argument of the call, so the steps are queued before the journal gets
    // the line.
    mJournal.Action(action.kind, (this->*action.plan)());
}

QWidget& RandomUser::PickTarget(const WidgetTest& inSuits)
{
    // Two times in three the search is narrowed to a place that the host finds interesting at the
    // moment.
    if (!mDice.OneIn(3)) {
        QWidget& place = PickWidget(*mWindow, mDice, mHost.GetInterest().isPlace);
        QWidget& target = PickWidget(place, mDice, inSuits);
        // PickWidget falls back to the place itself when nothing in it suits, so the result has to
        // be tested again before it counts.
        if (!inSuits || inSuits(target))
            return target;
    }
    // Here the fallback is the window, so a caller that gave a test can still get a widget that
    // fails it.
    return PickWidget(*mWindow, mDice, inSuits);
}

std::string RandomUser::Aim(QWidget& inWidget)
{
    ThenMove(PickPoint(inWidget, mDice));
    mJournal.Count("Targets of the pointer", GetClassName(inWidget));
    // mPointer is in screen coordinates; the journal gets the point relative to the widget.
    return test::Describe(inWidget) + " at " + Describe(inWidget.mapFromGlobal(mPointer));
}

std::uint32_t RandomUser::PickModifiers()
{
    // The mask keeps three bits of a random word, so several modifiers can come together, or none
    // at all.
    return mDice.OneIn(4) ? mDice.Word() & (kModifier_Shift | kModifier_Control | kModifier_Alt) : kModifier_None;
}

std::string RandomUser::Click()
{
    // Kept in a variable of its own so that the target is drawn before the modifiers; inside one
    // expression the order of the draws would be left to the compiler.
    const std::string target = Aim(PickTarget());
    const std::uint32_t modifiers = PickModifiers();
    ThenClick(modifiers);
    return DescribeModifiers(modifiers) + target;
}

std::string RandomUser::DoubleClick()
{
    const std::string target = Aim(PickTarget());
    ThenClick();
    ThenClick(kModifier_None, true);
    return target;
}

std::string RandomUser::RightClick()
{
    const std::string target = Aim(PickTarget());
    Then([this] { mInput.Press(kModifier_None, false, Qt::RightButton); });
    return target;
}

std::string RandomUser::OpenList()
{
    // Without a combo box in sight PickTarget returns the window, and the action becomes a plain
    // click on it.
    const auto isList = [](const QWidget& inWidget) { return qobject_cast<const QComboBox*>(&inWidget) != nullptr; };
    const std::string target = Aim(PickTarget(isList));
    ThenClick();
    return target;
}

std::string RandomUser::ClickTab()
{
    const QWidget& widget =
        PickWidget(*mWindow, mDice, [](const QWidget& inWidget) { return AsNode<UI_TabWell>(inWidget) != nullptr; });
    const auto* well = AsNode<UI_TabWell>(widget);
    // Covers a window without tabs, and keeps the dice from being asked for a number between 0 and
    // -1.
    if (!well || well->GetTabCount() == 0)
        return Click();

    const int tab = mDice.Between(0, well->GetTabCount() - 1);
    const zkoui::PointF centre = well->GetTabRect(tab).Center();
    // The tab's rectangle is relative to the well, while ThenMove takes a point on the screen.
    ThenMove(widget.mapToGlobal(QPointF(centre.x, centre.y)).toPoint());
    ThenClick();
    return zkocore::utility::UTF16to8(well->GetTabName(tab));
}

std::string RandomUser::Drag()
{
    const std::string target = Aim(PickTarget());
    return target + DragFromPointer();
}

/// Feels for a handle as a user does, by moving on until the cursor changes.
std::string RandomUser::DragHandle()
{
    QWidget& canvas = PickTarget(IsCanvas);
    const std::string target = Aim(canvas);
    const QPoint stride = mDice.Pick({QPoint(3, 0), QPoint(-3, 0), QPoint(0, 3), QPoint(0, -3), QPoint(2, 2)});
    // Moves the real pointer during planning and tells which cursor results; the default arrow
    // stands for no override.
    const auto cursorAt = [this](const QPoint& inPoint) {
        mInput.MoveTo(*mWindow->windowHandle(), inPoint);
        return QApplication::overrideCursor() ? *QApplication::overrideCursor() : QCursor();
    };

    const QRect area(canvas.mapToGlobal(QPoint()), canvas.size());
    const QCursor first = cursorAt(mPointer);
    QPoint point = mPointer;
    // The stride is never zero, so the walk ends at a new cursor or outside the canvas. From x =
    // 10 in a canvas 100 wide, steps of 3 try 10, 13 and so on to 97, and stop at 100. In that
    // case no move is added, and the drag starts where Aim put the pointer.
    while (area.contains(point) && cursorAt(point) == first)
        point += stride;
    if (area.contains(point))
        ThenMove(point);
    return target + (area.contains(point) ? ", then " + Describe(point - area.topLeft()) : "") + DragFromPointer();
}

std::string RandomUser::DragFromPointer()
{
    const std::uint32_t modifiers = PickModifiers();
    std::string description = " " + DescribeModifiers(modifiers) + "by";
    Then([=, this] { mInput.Press(modifiers, false); });
    for (int moves = mDice.Between(1, 3); moves > 0; --moves) {
        // 40 is listed twice to come up more often than the other reaches.
        const int reach = mDice.Pick({5, 40, 40, 150, 1500});
        const QPoint offset{mDice.Between(-reach, reach), mDice.Between(-reach, reach)};
        // Each offset counts from the end of the move before it, not from the press.
        ThenMove(mPointer + offset);
        description += " " + Describe(offset);
        if (mDice.OneIn(12))
            description += mDice.OneIn(3) ? " with a host event" + RaiseHostEvent() : " with " + PressKeys();
    }
    return description;
}

std::string RandomUser::Wheel()
{
    const std::string target = Aim(PickTarget());
    const int notches = mDice.Pick({-20, -3, -1, 1, 3, 20});
    if (mDice.OneIn(3))
        ThenClick();
    Then([=, this] { mInput.Wheel(notches); });
    return target + " by " + std::to_string(notches);
}

std::string RandomUser::PressKeys()
{
    std::string description;
    for (int count = mDice.Between(1, 3); count > 0; --count) {
        const Key& key = mDice.PickByWeight(kKeys);
        const std::uint32_t modifiers = PickModifiers();
        ThenKey(key.code, modifiers);
        description += DescribeModifiers(modifiers) + key.name + " ";
    }
    // Names the focus as it is before the keys are pressed; a Tab among them may move it.
    return description + (mWindow->focusWidget() ? "from " + test::Describe(*mWindow->focusWidget()) : "");
}

std::string RandomUser::Type()
{
    constexpr int kLongestTyped = 12;
    const QString text = PickText(mDice);
    // Long texts are pasted, since typing takes a step for each character; a quarter of the short
    // ones are pasted too.
    if (text.size() > kLongestTyped || mDice.OneIn(4)) {
        // The clipboard is filled in a step, just ahead of the paste key, so that earlier steps
        // cannot replace its content.
        Then([text] { QApplication::clipboard()->setText(text); });
        ThenKey(CharacterKey(u'V'), kModifier_Control);
    } else {
        // Goes by UTF-16 units, so a character outside the basic plane arrives as two halves. An
        // empty text queues nothing.
        for (const QChar character : text)
            Then([character] { InputDevices::TypeCharacter(character); });
    }
    return "\"" + text.left(2 * kLongestTyped).toStdString() + "\" (" + std::to_string(text.size()) + ")";
}

std::string RandomUser::EnterText()
{
    std::string description = Aim(PickTarget(TakesText));
    ThenClick();
    // Selecting and deleting everything first lets the new text replace the old one.
    ThenKey(CharacterKey(u'A'), kModifier_Control);
    ThenKey(kKey_Delete);
    description += ": " + Type();
    // Otherwise the next action finds the edit unfinished.
    if (!mDice.OneIn(4)) {
        // A copy, not a reference, because the array is a temporary that is gone after this
        // statement.
        const Key ending = mDice.PickByWeight(
            std::array{Key{"Enter", kKey_Enter, 6}, Key{"Tab", kKey_Tab, 4}, Key{"Escape", kKey_Escape, 1}});
        ThenKey(ending.code);
        description += std::string(" ") + ending.name;
    }
    return description;
}

std::string RandomUser::Resize()
{
    const QSize size{mDice.Between(100, 1400), mDice.Between(100, 1000)};
    Then([=, this] { mWindow->resize(size); });
    return Describe(QPoint(size.width(), size.height()));
}

std::string RandomUser::Close()
{
    Then([this] { mWindow->close(); });
    // The step has not run yet, so the window is still there to be described.
    return test::Describe(*mWindow);
}

std::string RandomUser::RaiseHostEvent()
{
    Then([this] { mHost.RaiseEvent(); });
    return "";
}

} // namespace test
