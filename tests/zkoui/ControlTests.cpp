/*
 * Drives zkoui controls with simulated mouse, keyboard, drop, clipboard and input-method events,
 * then checks their state and what they report. A test adds controls to the fixture's content and
 * acts on them through mDriver, or through InputDevices where it needs raw events. Watch makes a
 * control write its notifications as letters into a log: a committed edit ends in "f!", a
 * cancelled one in "x". TakeLog returns the log and empties it, so an expectation covers what
 * happened since the previous call.
 */
#include "InputDevices.h"
#include "ToolkitTest.h"

#include <zkoui/Application.h>
#include <zkoui/OS_Window.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_NodeManager.h>
#include <zkoui/UI_PictureButton.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_RadioButton.h>
#include <zkoui/UI_ScrollView.h>
#include <zkoui/UI_Slider.h>
#include <zkoui/UI_SplitterView.h>
#include <zkoui/UI_TabWell.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QWidget>

namespace test {
namespace {

// Builds the controls that several tests start from. The number and the slider are watched, so
// what they report reaches the log; the secret edit is not.
class ControlTest : public ToolkitTest {
protected:
    /// A masked edit of several lines that holds "secret" and has the focus, with "xy" on the clipboard.
    UI_TextEdit& AddFocusedSecret()
    {
        auto& edit = Add<UI_TextEdit>({10, 10, 200, 60}, UI_TextEdit::kStyle_Multiline);
        edit.SetPasswordMode(true);
        edit.SetText(u"secret");
        mDriver.Click(edit);
        // The clipboard text differs from the secret, so a copy or cut that got out would show by
        // replacing it.
        QApplication::clipboard()->setText(QStringLiteral("xy"));
        return edit;
    }

    // A number held between -10 and 100, rounded to two decimals and starting at 50. Tests rely on
    // these figures: 1e9 typed ends at 100, and 1.006 at 1.01.
    UI_HotTextNumber& AddNumber()
    {
        auto& number = Watch(Add<UI_HotTextNumber>({100, 10, 60, 17}));
        number.SetMinValue(-10);
        number.SetMaxValue(100);
        number.SetDecimalPlaces(2);
        number.SetValue(50);
        return number;
    }

    /// The thumb's centre is at x = 5 + value.
    UI_Slider& AddSlider() { return Watch(Add<UI_Slider>({100, 10, 110, 14})); }
};

TEST_F(ControlTest, ButtonsReportClicksAndSpaceButNotSettersOrAbandonedPresses)
{
    auto& box = Watch(Add<UI_Checkbox>({10, 10, 200, 14}, u"Box"));
    box.SetValue(true);
    // The button goes down on the box and comes up far below it, which abandons the press. Neither
    // this nor the SetValue before it may report anything.
    mDriver.Drag(box, {5, 5}, {5, 100});
    EXPECT_EQ(TakeLog(), "");

    std::uint32_t modifiers = 0;
    // This handler works beside the one that Watch installed, since the log still receives its "!"
    // below.
    box.NotifyWhenChanged([&](const UI_ControlChangedMessage& inMessage) {
        modifiers = CheckedCast<const UI_ButtonChangedMessage>(&inMessage)->GetModKeys();
    });
    mDriver.Click(box, kModifier_Alt | kModifier_Control);
    EXPECT_EQ(TakeLog(), "bf!");
    EXPECT_EQ(modifiers, 0x14U);
    EXPECT_FALSE(box.GetValue());

    mDriver.PressKey(kKey_Space);
    EXPECT_TRUE(box.GetValue());
    box.UI_SetDisabled(true);
    mDriver.Click(box);
    // The one "bf!" belongs to the space key; the click on the disabled box added nothing.
    EXPECT_EQ(TakeLog(), "bf!");
}

TEST_F(ControlTest, ACheckboxCanLeaveClicksOnItsCaptionToItsContainer)
{
    // Counts the primary presses that reach the container, which are those its checkbox has left
    // alone.
    struct Row : UI_SubView {
        bool UI_DoMouseEvent(UI_Node*, const MouseEvent& inEvent) override
        {
            presses += inEvent.IsPrimaryPress() ? 1 : 0;
            return true;
        }
        int presses = 0;
    };
    auto& row = Add<Row>({10, 10, 200, 14});
    auto& box = Watch(AddAt<UI_Checkbox>(row, {0, 0, 200, 14}, u"Box"));
    // Both points lie within the checkbox, the first on its caption and the second on its mark, so
    // one control shows both behaviours.
    const PointF caption(100, 7);
    const PointF mark(6, 7);

    mDriver.ClickAt(box, caption);
    EXPECT_EQ(TakeLog(), "bf!");
    EXPECT_TRUE(box.GetValue());

    box.SetCaptionToggles(false);
    mDriver.ClickAt(box, caption);
    EXPECT_EQ(TakeLog(), "");
    EXPECT_TRUE(box.GetValue());
    // The press that the checkbox declined went on to its container, once.
    EXPECT_EQ(row.presses, 1);
    mDriver.ClickAt(box, mark);
    EXPECT_EQ(TakeLog(), "bf!");
    EXPECT_FALSE(box.GetValue());
    // Still one: a press on the mark is taken by the checkbox and does not reach the row as well.
    EXPECT_EQ(row.presses, 1);
}

TEST_F(ControlTest, APictureIsAskedForWithTheButtonsState)
{
    auto& button = Add<UI_LinkButton>({10, 10, 20, 20});
    std::uint32_t state = 0;
    // The supplier overwrites one variable, so an expectation sees the flags of the latest
    // request. The mask leaves out the bits above the lowest three.
    button.SetPictureSupplier([&](UI_PictureSupplyMessage& ioMessage) { state = ioMessage.GetStateFlags() & 7; });
    mDriver.Press(button, {5, 5});
    EXPECT_EQ(state, 2U);
    mDriver.Release();
    EXPECT_EQ(state, 1U);
    button.UI_SetDisabled(true);
    // Disabling by a call does not go through the driver, so the test itself has to let the
    // request for the new picture come in.
    mDriver.Settle();
    EXPECT_EQ(state, 5U);
}

TEST_F(ControlTest, RadioButtonsExcludeEachOther)
{
    auto& group = Add<UI_RadioGroup>({0, 0, 200, 14});
    auto& first = AddAt<UI_RadioButton>(group, {0, 0, 100, 14});
    auto& second = Watch(AddAt<UI_RadioButton>(group, {100, 0, 100, 14}));
    mDriver.Click(first);
    // A second click must not switch the chosen button off, as it would a checkbox.
    mDriver.Click(first);
    EXPECT_TRUE(first.GetValue());

    // With two buttons, going left from the first wraps round to the second, which also clears the
    // first.
    mDriver.PressKey(kKey_Left);
    EXPECT_EQ(std::pair(first.GetValue(), second.GetValue()), std::pair(false, true));
    // The log covers the whole test. It holds the key's change alone, because the second button is
    // the watched one and clicking the first did not change it.
    EXPECT_EQ(mLog, "bf!");
}

TEST_F(ControlTest, APopupSelectsOnlyWhatItIsToldOrTheUserPicks)
{
    auto& popup = Watch(Add<UI_Popup>({10, 10, 150, 20}));
    popup.SetItems({u"One", u"", u"Two", u"Three"}, {false, true});
    // No entry is selected until someone asks for one; -1 stands for that.
    EXPECT_EQ(popup.GetValue(), -1);
    popup.SetItemEnabled(2, false);
    popup.SetValue(0);
    // The wheel turned over a closed pop-up must not change its choice, and SetValue is no choice
    // of the user's, so the log stays empty.
    mDriver.Wheel(popup, -1);
    EXPECT_EQ(TakeLog(), "");

    mDriver.Pick(popup, u"One");
    EXPECT_EQ(TakeLog(), "bf!");
    mDriver.PressKey(kKey_Down);
    // From "One" the key passes over the entry at 1 and the disabled "Two" at 2, and stops at 3.
    EXPECT_EQ(popup.UI_GetDisplayText(), u"Three");

    popup.RemoveItem(0);
    // The selection follows its item: "Three" moves from index 3 to 2 when the item at 0 goes.
    EXPECT_EQ(popup.GetValue(), 2);
    popup.RemoveItem(2);
    // Removing the selected item itself leaves nothing selected, rather than a neighbour.
    EXPECT_EQ(popup.GetValue(), -1);
}

TEST_F(ControlTest, OnlyASeparatorIsASeparatorAndAnItemWithoutTextIsPicked)
{
    auto& popup = Watch(Add<UI_Popup>({10, 10, 150, 20}));
    popup.AppendItem(u"One");
    popup.AppendSeparator();
    popup.AppendItem(u"");
    // Enabling has no effect on a separator, as IsItemEnabled confirms below.
    popup.SetItemEnabled(1, true);
    // The separator and the item without text both read as an empty string here, so the text alone
    // cannot tell them apart.
    EXPECT_THAT(popup.GetItems(), ElementsAre(u"One", u"", u""));
    EXPECT_FALSE(popup.IsItemEnabled(1));

    mDriver.Pick(popup, u"");
    // Index 2 shows that the pick went to the item and not to the separator at 1, whose text is
    // just as empty.
    EXPECT_EQ(popup.GetValue(), 2);
    EXPECT_EQ(TakeLog(), "bf!");
    mDriver.PressKey(kKey_Up);
    // Up from 2 passes over the separator at 1.
    EXPECT_EQ(popup.GetValue(), 0);
}

TEST_F(ControlTest, TheOpenListIsAsWideAsItsItemsWithinBounds)
{
    // The bounds are widths in pixels. Forty letters must widen the list to 200 or more, past the
    // pop-up's own 150, while 3000 letters must not take it beyond 500.
    struct Case {
        int length;
        int least;
        int most;
    };
    // A list may be wider than its pop-up, so that a name somewhat longer still shows in full, but not without end.
    for (const Case& each : {Case{40, 200, 500}, Case{3000, 150, 500}}) {
        auto& popup = Add<UI_Popup>({10, 10, 150, 20});
        popup.SetItems({u"Short", UTF16String(static_cast<std::size_t>(each.length), u'w')});
        mDriver.Click(popup);
        // The list opens in a window of its own, which is reached from the combo box's view; the
        // pop-up's widget would give the width of the closed control.
        const QWidget& list = *static_cast<QComboBox*>(popup.UI_GetPlatformView())->view()->window();
        ASSERT_TRUE(list.isVisible());
        EXPECT_GE(list.width(), each.least) << each.length;
        EXPECT_LE(list.width(), each.most) << each.length;
        // The list is closed before its pop-up is removed, so the next case starts with neither of
        // them.
        mDriver.PressKey(kKey_Escape);
        mContent.ChildRemove(&popup);
    }
}

TEST_F(ControlTest, ATextEditFinishesOnEnterOrLossOfFocusAndCancelsOnEscape)
{
    auto& edit = Watch(Add<UI_TextEdit>({10, 10, 150, 20}));
    edit.SetText(u"old");
    mDriver.Click(edit);
    mDriver.PressKey(kKey_Enter);
    // Enter without a change before it commits nothing.
    EXPECT_EQ(TakeLog(), "");

    mDriver.Type(u"er\n");
    // One "b" opens the edit, each of the two letters gives a "c", and Enter closes it with "f!".
    EXPECT_EQ(TakeLog(), "bccf!");
    mDriver.Type(u"x");
    mDriver.PressKey(kKey_Escape);
    EXPECT_EQ(TakeLog(), "bcx");
    // Escape goes back to the last committed text, "older", and not to the "old" that the test
    // set.
    EXPECT_EQ(edit.GetText(), u"older");

    edit.SetPasswordMode(true);
    mDriver.Type(u"y");
    // The click on the content takes the focus away, which commits just as Enter does.
    mDriver.Click(mContent);
    EXPECT_EQ(TakeLog(), "bcf!");
    // Six bullets, one for each letter of "oldery": masking changes what shows, not what the edit
    // holds.
    EXPECT_EQ(edit.UI_GetDisplayText(), UTF16String(6, u'\u2022'));
}

TEST_F(ControlTest, NoWayOfEditingAOneLinePasswordSplitsACharacter)
{
    // The face shows as two bullets, one for each of its halves. Whatever stops between them goes on past the face:
    // a move the way it was going, the other end of a selection so that it takes in the whole face.
    auto& edit = Add<UI_TextEdit>({10, 10, 200, 20});
    edit.SetPasswordMode(true);
    auto& line = static_cast<QLineEdit&>(*edit.UI_GetPlatformView());
    // Finds a point for a text offset by walking to the right until Qt maps the point to that
    // offset. It ends at 200, the edit's width, if no point matches.
    const auto pointAt = [&](int inOffset) {
        int x = 0;
        while (x < 200 && line.cursorPositionAt({x, 10}) != inOffset)
            ++x;
        return PointF(static_cast<float>(x), 10);
    };
    // Turns a list of chords into an action to be run later. The list is moved into the lambda, so
    // the action does not depend on the caller's copy.
    const auto keys = [&](std::vector<std::pair<KeyCode, std::uint32_t>> inKeys) {
        return [this, inKeys = std::move(inKeys)] {
            for (const auto& [key, modifiers] : inKeys)
                mDriver.PressKey(key, modifiers);
        };
    };
    // The face and "b" typed in place of the text, as a user would, then the keys.
    const auto retyped = [&](std::vector<std::pair<KeyCode, std::uint32_t>> inKeys) {
        return [this, then = keys(std::move(inKeys))] {
            // Ctrl+A selects the old text so that the typing replaces it. The face is then at
            // offsets 0 to 2 with "b" behind it, and no "a" before it.
            mDriver.PressKey(CharacterKey(u'A'), kModifier_Control);
            mDriver.Type(u"\U0001F600b");
            then();
        };
    };
    constexpr std::uint32_t kShift = kModifier_Shift;
    constexpr std::uint32_t kControl = kModifier_Control;
    // The Q typed after the route makes the hidden caret visible: it lands where the caret
    // stopped, or takes the place of what was selected.
    struct Case {
        const char* route;
        std::function<void()> act;
        const char16_t* text; ///< after a Q typed
    };
    // In "a", face, "b" the face covers offsets 1 to 3, so 2 is the offset to avoid. End Left Left
    // goes 4, 3, then past 2 to 1, and the Q comes out between "a" and the face. Right Shift+Right
    // selects from 1 to 3, so the Q replaces the whole face.
    const Case cases[] = {
        {"End Left Left", keys({{kKey_End, 0}, {kKey_Left, 0}, {kKey_Left, 0}}), u"aQ\U0001F600b"},
        {"Right Right", keys({{kKey_Right, 0}, {kKey_Right, 0}}), u"a\U0001F600Qb"},
        {"Right Shift+Right", keys({{kKey_Right, 0}, {kKey_Right, kShift}}), u"aQb"},
        {"End Shift+Left Shift+Left", keys({{kKey_End, 0}, {kKey_Left, kShift}, {kKey_Left, kShift}}), u"aQ"},
        {"Shift+End Shift+Left Shift+Left", keys({{kKey_End, kShift}, {kKey_Left, kShift}, {kKey_Left, kShift}}),
         u"Q\U0001F600b"},
        {"Right Delete", keys({{kKey_Right, 0}, {kKey_Delete, 0}}), u"aQb"},
        {"Right Right Delete", keys({{kKey_Right, 0}, {kKey_Right, 0}, {kKey_Delete, 0}}), u"a\U0001F600Q"},
        // Qt takes an unbound Ctrl+Backspace as a selection a word back, then Delete; at the start that is one bullet.
        {"typed, Home Ctrl+Shift+Backspace", retyped({{kKey_Home, 0}, {kKey_Backspace, kControl | kShift}}), u"Qb"},
        {"typed, Left Left Left Ctrl+Shift+Backspace",
         retyped({{kKey_Left, 0}, {kKey_Left, 0}, {kKey_Left, 0}, {kKey_Backspace, kControl | kShift}}), u"Qb"},
        {"Delete Ctrl+Alt+Backspace", keys({{kKey_Delete, 0}, {kKey_Backspace, kControl | kModifier_Alt}}), u"Qb"},
        {"Right Ctrl+Shift+Backspace", keys({{kKey_Right, 0}, {kKey_Backspace, kControl | kShift}}), u"Q\U0001F600b"},
        {"Right Ctrl+Delete", keys({{kKey_Right, 0}, {kKey_Delete, kControl}}), u"aQ"},
        {"End Left Ctrl+Backspace", keys({{kKey_End, 0}, {kKey_Left, 0}, {kKey_Backspace, kControl}}), u"Qb"},
        // The new face begins with the same half as the old one, so the text would also read as if typed inside it.
        {"Right, another face typed",
         [&] {
             mDriver.PressKey(kKey_Right);
             mDriver.Type(u"\U0001F601");
         },
         u"a\U0001F601Q\U0001F600b"},
        {"a click", [&] { mDriver.ClickAt(edit, pointAt(2)); }, u"a\U0001F600Qb"},
        {"a drag", [&] { mDriver.Drag(edit, pointAt(0), pointAt(2)); }, u"Qb"},
        {"a drag back", [&] { mDriver.Drag(edit, pointAt(4), pointAt(2)); }, u"aQ"},
        {"SetSelection", [&] { edit.SetSelection(2, 4); }, u"a\U0001F600Q"},
        {"SetSelection backwards", [&] { edit.SetSelection(4, 2); }, u"a\U0001F600Q"},
    };
    // What the host hears of, as each change is made.
    std::vector<UTF16String> heard;
    // Qt emits textEdited for edits made by the user but not for setText, so this records the
    // changes that a route makes on its way.
    QObject::connect(&line, &QLineEdit::textEdited,
                     [&](const QString& inText) { heard.push_back(inText.toStdU16String()); });
    for (const Case& each : cases) {
        edit.SetText(u"a\U0001F600b");
        mDriver.Click(edit);
        // The click gives the edit the focus but also moves the caret, so the caret is put at the
        // start after it.
        edit.SetSelection(0, 0);
        each.act();
        mDriver.Type(u"Q");
        EXPECT_EQ(edit.GetText(), each.text) << each.route;
        // The exchange empties the list for the next case. Texts heard on the way are checked as
        // well, since half a face could show up briefly and be gone from the final text.
        for (const UTF16String& text : std::exchange(heard, {}))
            EXPECT_TRUE(QStringView(text).isValidUtf16()) << each.route;
    }
    // A change that has to take in the whole face is heard of once, with the face gone. The host's text is taken as it
    // is, also with half a face.
    edit.SetText(u"\U0001F600b");
    edit.SetSelection(0, 0);
    mDriver.PressKey(kKey_Backspace, kControl | kShift);
    // A single entry proves that the two halves did not go one after the other, which would have
    // sent half a face to the host in between.
    EXPECT_THAT(heard, ElementsAre(u"b"));
    edit.SetText(u"a\U0001F600b");
    edit.SetText(u"a\xD83D");
    EXPECT_EQ(edit.GetText(), u"a\xD83D");

    // An input method's commit replaces a range around the cursor, and an end inside the face takes in all of it. The
    // cursor and a selection that the commit leaves never stop inside the face either.
    struct Commit {
        int anchor; ///< of the selection before the commit
        int caret;
        const char16_t* text;
        int start;
        int length;
        int cursorAt;           ///< where the input method puts the cursor after the commit, or -1
        bool selectsBack;       ///< Shift+Left after the commit, from the selection that the commit left
        const char16_t* result; ///< after a Q typed
    };
    // The text is "a" and a face at 1 to 3. In the first case the range 2 to 3 holds half the face
    // and grows to 1 to 3, which leaves "a". In the second the range at 2 is empty, so nothing is
    // removed and the "q" goes in before the face.
    const Commit commits[] = {
        {3, 3, u"", -1, 1, -1, false, u"aQ"},
        {3, 3, u"q", -1, 0, -1, false, u"aqQ\U0001F600"},
        {1, 1, u"q", 1, 0, -1, false, u"aqQ\U0001F600"},
        {0, 0, u"", 1, 1, -1, false, u"Qa"},
        {3, 3, u"q", -2, 1, -1, false, u"aqQ"},
        {0, 0, u"q", 0, 2, -1, false, u"qQ"},
        {3, 3, u"\U0001F600", 0, 1, -1, false, u"a\U0001F600\U0001F600Q"},
        {1, 1, u"\U0001F600", -1, 0, 1, false, u"\U0001F600Qa\U0001F600"},
        {3, 3, u"", 0, 1, -1, true, u"aQ"},
        {0, 0, u"q", 5, 0, -1, false, u"qQa\U0001F600"},
        {0, 0, u"", 5, 2, -1, false, u"Qa\U0001F600"},
        {0, 1, u"", 0, 5, -1, true, u"Q\U0001F600"},
        {0, 1, u"", 1, 0, -1, true, u"Qa\U0001F600"},
    };
    for (const Commit& each : commits) {
        edit.SetText(u"a\U0001F600");
        mDriver.Click(edit);
        edit.SetSelection(each.anchor, each.caret);
        QList<QInputMethodEvent::Attribute> attributes;
        // With -1 the attribute is left out, and the cursor stays where the commit itself puts it.
        if (each.cursorAt >= 0)
            attributes.append({QInputMethodEvent::Selection, each.cursorAt, 0});
        // The first argument, the text still being composed, is empty, so the event does nothing
        // but commit.
        QInputMethodEvent commit({}, attributes);
        commit.setCommitString(QString::fromUtf16(each.text), each.start, each.length);
        QCoreApplication::sendEvent(&line, &commit);
        // Shift+Left extends the selection from its fixed end, so the Q that follows shows whether
        // either end was left inside the face.
        if (each.selectsBack)
            mDriver.PressKey(kKey_Left, kShift);
        mDriver.Type(u"Q");
        EXPECT_EQ(edit.GetText(), each.result) << each.caret << " " << each.start << " " << each.length;
    }
}

TEST_F(ControlTest, NoTwoChordsOfTheKeysThatMoveOrDeleteSplitACharacterOfAOneLinePassword)
{
    // Each key with any of Shift, Ctrl and Alt, two chords in a row from each place between characters: a route that
    // no one thought of still comes out whole.
    auto& edit = Add<UI_TextEdit>({10, 10, 200, 20});
    edit.SetPasswordMode(true);
    mDriver.Click(edit);
    // Six keys with eight sets of modifiers make 48 chords, and two in a row from four places make
    // 4 * 48 * 48 = 9216 runs.
    std::vector<std::pair<KeyCode, std::uint32_t>> chords;
    for (const KeyCode key : {kKey_Backspace, kKey_Delete, kKey_Home, kKey_End, kKey_Left, kKey_Right})
        for (const std::uint32_t shift : {0U, std::uint32_t{kModifier_Shift}})
            for (const std::uint32_t control : {0U, std::uint32_t{kModifier_Control}})
                for (const std::uint32_t alt : {0U, std::uint32_t{kModifier_Alt}})
                    chords.emplace_back(key, shift | control | alt);
    // Tells whether a character is cut in two: the text holds a lone half, or the caret stands
    // between two halves. The bounds come first because the caret may be at either end, where one
    // neighbour does not exist.
    const auto splits = [&] {
        const QString text = QString::fromStdU16String(edit.GetText());
        const int caret = edit.GetCaretPosition();
        return !text.isValidUtf16() || (caret > 0 && caret < text.size() && text.at(caret - 1).isHighSurrogate() &&
                                        text.at(caret).isLowSurrogate());
    };
    // Offset 2 is missing because it lies inside the face and is not a place to start from.
    for (const int at : {0, 1, 3, 4})
        for (const auto& [firstKey, firstModifiers] : chords)
            for (const auto& [secondKey, secondModifiers] : chords) {
                // The text is set anew for each pair, as the pair before may have deleted some of
                // it.
                edit.SetText(u"a\U0001F600b");
                edit.SetSelection(at, at);
                // Straight to the window, without the driver's wait after each key, for the sake of time.
                InputDevices::PressKey(firstKey, firstModifiers);
                InputDevices::PressKey(secondKey, secondModifiers);
                // Looked at before the Q as well: the Q moves the caret and may replace a
                // selection, which could cover up a split.
                const bool chordsSplit = splits();
                InputDevices::TypeCharacter(u'Q');
                EXPECT_FALSE(chordsSplit || splits())
                    << "at " << at << std::hex << std::showbase << ": key " << firstKey << " with " << firstModifiers
                    << ", then key " << secondKey << " with " << secondModifiers;
            }
}

TEST_F(ControlTest, AMaskedTextOfSeveralLinesShowsNothingButBulletsHoweverItIsEdited)
{
    // Builds the display text that is expected for a number of characters.
    const auto bullets = [](std::size_t inCount) { return UTF16String(inCount, u'\u2022'); };
    auto& edit = Watch(Add<UI_TextEdit>({10, 10, 200, 60}, UI_TextEdit::kStyle_Multiline));
    edit.SetText(u"old");
    // The mask is switched on after the text is set, so text that is already there has to be
    // hidden too.
    edit.SetPasswordMode(true);
    EXPECT_EQ(edit.UI_GetDisplayText(), bullets(3));

    mDriver.Click(edit);
    edit.SetSelection(3, 3);
    mDriver.Type(u"ab\nc");
    mDriver.PressKey(kKey_Backspace);
    EXPECT_EQ(edit.GetText(), u"oldab\n");
    // Six bullets for "oldab" and its line break: the break shows as a bullet like the rest, so
    // the display does not give away where a line ends.
    EXPECT_EQ(edit.UI_GetDisplayText(), bullets(6));

    QApplication::clipboard()->setText(QStringLiteral("xy"));
    edit.SetSelection(0, 3);
    mDriver.PressKey(CharacterKey(u'V'), kModifier_Control);
    mDriver.PressKey(CharacterKey(u'Z'), kModifier_Control);
    // The paste replaced "old" with "xy", and Ctrl+Z did not bring anything back.
    EXPECT_EQ(edit.GetText(), u"xyab\n");
    EXPECT_EQ(edit.UI_GetDisplayText(), bullets(5));
    edit.SetSelection(1, 3);
    // Offsets into the bullets are offsets into the real text: 1 to 3 of "xyab" is "ya".
    EXPECT_EQ(edit.GetSelectedText(), u"ya");

    mDriver.PressKey(kKey_Escape);
    // The whole run of typing and pasting was one edit, so Escape returns to the three letters
    // from before it.
    EXPECT_EQ(edit.UI_GetDisplayText(), bullets(3));
    EXPECT_THAT(TakeLog(), testing::MatchesRegex("bc+x"));
    edit.SetPasswordMode(false);
    EXPECT_EQ(edit.UI_GetDisplayText(), u"old");
}

TEST_F(ControlTest, NothingOfAMaskedTextOfSeveralLinesLeavesItNotEvenItsBullets)
{
    // Bullets that left would come back in as characters of the text, looking just like the ones they replace. So
    // copying, cutting and dragging out change nothing, as in a one-line password edit.
    auto& edit = AddFocusedSecret();
    QClipboard& clipboard = *QApplication::clipboard();
    // Some platforms keep a second clipboard that fills as text is selected. "held" is put there
    // so that a selection made below would show if it got out.
    if (clipboard.supportsSelection())
        clipboard.setText(QStringLiteral("held"), QClipboard::Selection);
    edit.SetSelection(0, 3);
    for (const char16_t key : {u'C', u'X'}) {
        mDriver.PressKey(CharacterKey(key), kModifier_Control);
        EXPECT_EQ(clipboard.text(), QStringLiteral("xy"));
        EXPECT_EQ(edit.GetText(), u"secret");
    }
    mDriver.PressKey(CharacterKey(u'V'), kModifier_Control);
    // The selection from 0 to 3 outlived both keys, so the paste replaces "sec".
    EXPECT_EQ(edit.GetText(), u"xyret");
    EXPECT_EQ(edit.UI_GetDisplayText(), UTF16String(5, u'\u2022'));

    // A press inside the selection starts a new one, never a drag.
    edit.SelectAll();
    constexpr float kLine = 12;
    mDriver.Drag(edit, {6, kLine}, {20, kLine});
    const UTF16String selected = edit.GetSelectedText();
    EXPECT_FALSE(selected.empty());
    // The press at 6 was inside the full selection, yet the drag to 20 left a smaller one, so it
    // selected anew instead of moving text.
    EXPECT_NE(selected, u"xyret");
    mDriver.DoubleClickAt(edit, {20, kLine});
    EXPECT_EQ(edit.GetSelectedText(), u"xyret");
    // A plain click drops the selection first; otherwise the next check would pass on what the
    // double click had left.
    mDriver.ClickAt(edit, {20, kLine});
    mDriver.TripleClickAt(edit, {20, kLine});
    EXPECT_EQ(edit.GetSelectedText(), u"xyret");
    EXPECT_EQ(edit.GetText(), u"xyret");
    if (clipboard.supportsSelection()) {
        EXPECT_EQ(clipboard.text(QClipboard::Selection), QStringLiteral("held"));
    }
}

TEST_F(ControlTest, AMaskedTextOfSeveralLinesHoldsWhatEveryWayOfEditingPutsIn)
{
    auto& edit = Watch(Add<UI_TextEdit>({10, 10, 200, 60}, UI_TextEdit::kStyle_Multiline));
    // The cast holds for an edit of several lines, whose platform view is a QPlainTextEdit.
    auto& plain = *static_cast<QPlainTextEdit*>(edit.UI_GetPlatformView());
    edit.SetPasswordMode(true);
    edit.SetText(u"secret");
    mDriver.Click(edit);
    edit.SetSelection(0, 0);
    // Sends a key together with the text it produces, which the driver's key codes cannot express,
    // and then waits as the driver would.
    const auto send = [&](int inKey, Qt::KeyboardModifiers inModifiers, const QString& inText) {
        InputDevices::SendKey(inKey, inModifiers, inText);
        mDriver.Settle();
    };
    // A drop goes in where it lands, and the edit answers keys afterwards.
    EXPECT_NE(InputDevices::Drop(*plain.viewport(), {2, 2}, QStringLiteral("abc")), Qt::IgnoreAction);
    mDriver.Settle();
    EXPECT_EQ(edit.GetText(), u"abcsecret");
    send(Qt::Key_D, Qt::NoModifier, QStringLiteral("d"));
    // The "d" follows the dropped "abc", so the drop also left the caret behind what it put in.
    EXPECT_EQ(edit.GetText(), u"abcdsecret");

    // Keys: what a line edit would type, one bullet for each character, and Backspace takes a whole character.
    edit.SetText(u"");
    const QString face = QString::fromUtf16(u"\U0001F600");
    send(Qt::Key_unknown, Qt::NoModifier, face);
    // The face is two UTF-16 units but one bullet here, unlike in the one-line edit, where it
    // shows as two.
    EXPECT_EQ(edit.UI_GetDisplayText(), u"\u2022");
    send(Qt::Key_1, Qt::ControlModifier, QStringLiteral("1"));
    send(Qt::Key_unknown, Qt::NoModifier, QStringLiteral("\uE000"));
    send(Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
    // Ctrl+1 typed nothing although the event carried "1". The private-use character went in, and
    // so did "@" with Ctrl and Alt, the pair that stands for AltGr on some keyboards.
    EXPECT_EQ(edit.GetText(), face.toStdU16String() + u"\uE000@");
    EXPECT_EQ(edit.UI_GetDisplayText(), UTF16String(3, u'\u2022'));
    mDriver.PressKey(kKey_Left);
    mDriver.PressKey(kKey_Left);
    // Two steps back from the end pass "@" and the private-use character, so the caret is right
    // behind the face and one Backspace has to take both its halves.
    mDriver.PressKey(kKey_Backspace);
    EXPECT_EQ(edit.GetText(), u"\uE000@");
    mDriver.PressKey(kKey_Delete);
    EXPECT_EQ(edit.GetText(), u"@");

    // An input method shows nothing of what it composes, and its commit goes in.
    InputDevices::Compose(QStringLiteral("e"), QStringLiteral("\u00e9"));
    mDriver.Settle();
    // Just the committed letter is in the text, at the caret before "@"; the "e" that was being
    // composed left no trace.
    EXPECT_EQ(edit.GetText(), u"\u00e9@");
    EXPECT_EQ(edit.UI_GetDisplayText(), UTF16String(2, u'\u2022'));

    // A change that cannot be read from where it came is refused, and the bullets are drawn again.
    plain.textCursor().insertText(QStringLiteral("zz"));
    mDriver.Settle();
    EXPECT_EQ(edit.GetText(), u"\u00e9@");
    EXPECT_EQ(edit.UI_GetDisplayText(), UTF16String(2, u'\u2022'));
    // There is no "f" because the focus has not left: everything from the drop on belongs to one
    // open edit.
    EXPECT_THAT(TakeLog(), testing::MatchesRegex("bc+"));
}

TEST_F(ControlTest, AMaskedTextOfSeveralLinesTakesAnInputMethodsCommitAsThePlainOneAndReportsItOnce)
{
    // Qt's edit takes the selection away first, then moves to each end of the range only where that lies within the
    // text. The masked edit must do the same, and report the change once, as it ends.
    struct Case {
        int anchor;
        int caret;
        const char16_t* commit;
        int start;
        int length;
        const char16_t* text;
    };
    // In the case {1, 3, "c", -3, 1} the selection "bc" goes first, which leaves "a" with the
    // caret at 1. The range would start at -2, outside the text, so it is skipped and "c" goes in
    // at the caret, giving "ac".
    const Case cases[] = {
        {3, 3, u"W", -5, 1, u"abcW"}, // a range that starts before the text
        {1, 1, u"", 0, 5, u"abc"},    // one that ends after it
        {1, 1, u"X", 3, 0, u"aXbc"},  // one that starts after it
        {3, 3, u"W", -3, 2, u"Wc"},   // one within it
        {1, 1, u"X", 2, 0, u"abcX"},  // one after the caret, which stays
        {1, 1, u"W", 1, -1, u"aWc"},  // one given backwards
        {0, 2, u"W", 0, 0, u"Wc"},    // the selection
        {3, 2, u"W", -1, 1, u"aW"},   // the selection, then a range from where it was
        {1, 3, u"c", -3, 1, u"ac"},   // the selection, then a range outside what is left
        {3, 1, u"", 1, 1, u"a"},      // nothing in place of the selection
    };
    // The plain edit serves as the reference: both go through the same steps, and the masked one
    // has to end with the same text and caret.
    auto& plain = Add<UI_TextEdit>({10, 10, 200, 60}, UI_TextEdit::kStyle_Multiline);
    auto& masked = Add<UI_TextEdit>({10, 80, 200, 60}, UI_TextEdit::kStyle_Multiline);
    masked.SetPasswordMode(true);
    std::vector<UTF16String> reported;
    // The text is read while the notification runs, so a report sent halfway through the change
    // would be caught with the halfway text.
    masked.NotifyWhenChangedInteractively([&](const UI_InteractiveControlChangedMessage& inMessage) {
        if (inMessage.GetChangeMessage() == kChange_Continue)
            reported.push_back(masked.GetText());
    });
    for (const Case& each : cases) {
        const std::string name = std::to_string(each.anchor) + " " + std::to_string(each.caret) + " (" +
                                 std::to_string(each.start) + ", " + std::to_string(each.length) + ")";
        for (UI_TextEdit* edit : {&plain, &masked}) {
            edit->SetText(u"abc");
            mDriver.Click(*edit);
            edit->SetSelection(each.anchor, each.caret);
            // Cleared after the set-up, so that what is compared below comes from the commit.
            reported.clear();
            InputDevices::Commit(QString::fromUtf16(each.commit), each.start, each.length);
            mDriver.Settle();
        }
        EXPECT_EQ(plain.GetText(), each.text) << name;
        EXPECT_EQ(masked.GetText(), each.text) << name;
        EXPECT_EQ(masked.GetCaretPosition(), plain.GetCaretPosition()) << name;
        EXPECT_EQ(masked.UI_GetDisplayText(), UTF16String(masked.GetText().size(), u'\u2022')) << name;
        // The conversion makes this a comparison of texts instead of pointers. A commit that
        // leaves "abc" as it was is not held to any number of reports.
        if (each.text != UTF16String(u"abc")) {
            EXPECT_THAT(reported, ElementsAre(each.text)) << name;
        }
    }
}

TEST_F(ControlTest, TheMenuOfAMaskedTextOfSeveralLinesLetsNothingOutAndGoesOnceWithTheEditOrItsWindow)
{
    auto& edit = AddFocusedSecret();
    QClipboard& clipboard = *QApplication::clipboard();
    edit.SetSelection(0, 3);
    // The choice is arranged before the right click that opens the menu; the record that comes
    // back holds the items the menu showed.
    const SeenMenu& menu = mDriver.ExpectMenu(u"Delete");
    mDriver.RightClickAt(edit, {20, 12});
    // The right click landed with "sec" still selected, so Delete takes those three letters.
    EXPECT_EQ(edit.GetText(), u"ret");
    std::vector<bool> cutAndCopy;
    for (const SeenMenu::Item& item : menu.items) {
        // The start of the text is compared because the shortcut follows it after a tab, as in the
        // Paste item below.
        if (item.text.starts_with(u"Cu&t") || item.text.starts_with(u"&Copy"))
            cutAndCopy.push_back(item.enabled);
    }
    // Two entries, both disabled: an item that was missing would fail this as well.
    EXPECT_THAT(cutAndCopy, ElementsAre(false, false));
    mDriver.ExpectMenu(u"&Paste\tCtrl+V");
    mDriver.RightClickAt(edit, {20, 12});
    EXPECT_EQ(edit.GetText(), u"xyret");
    EXPECT_EQ(edit.UI_GetDisplayText(), UTF16String(5, u'\u2022'));
    // Neither opening the menu nor choosing from it touched the clipboard.
    EXPECT_EQ(clipboard.text(), QStringLiteral("xy"));
    mDriver.ExpectMenu(u"");
    mDriver.RightClickAt(edit, {20, 12});
    // Three menus have been opened by now, and none is left behind as a child of the edit.
    EXPECT_THAT(edit.UI_GetPlatformView()->findChildren<QMenu*>(), IsEmpty());

    // The menu is the edit's alone: when the edit or its window goes while the menu is open, the menu goes with it.
    for (const bool window : {false, true}) {
        boost::intrusive_ptr<OS_Window> other(new OS_Window(nullptr, u"Other", {300, 100}));
        other->ShowWindow(true);
        auto& masked = AddAt<UI_TextEdit>(*other->GetContentView(), {10, 10, 200, 60}, UI_TextEdit::kStyle_Multiline);
        masked.SetPasswordMode(true);
        masked.SetText(u"secret");
        // A QPointer becomes null when its object is destroyed, which is how the test learns that
        // the menu went.
        QPointer<QWidget> open;
        bool shown = false;
        mDriver.ExpectMenu([&](QWidget& ioMenu) {
            open = &ioMenu;
            shown = true;
            // Dropping this reference takes the window away with the edit in it. In both branches
            // the edit is gone afterwards, so the checks below do not use it.
            if (window)
                other.reset();
            else
                other->GetContentView()->ChildRemove(&masked);
        });
        mDriver.RightClickAt(masked, {20, 12});
        // Without this a menu that did not open would pass too, since the pointer starts out null.
        EXPECT_TRUE(shown) << window;
        EXPECT_EQ(open, nullptr) << window;
    }
}

TEST_F(ControlTest, TextDroppedOnAnEditWithoutTheFocusIsCommitted)
{
    // Holds the focus, so that the edit under test has none when the text lands on it.
    auto& focus = Add<UI_TextEdit>({10, 80, 150, 20});
    struct Case {
        std::uint32_t style;
        bool masked;
    };
    for (const Case& each :
         {Case{0, false}, Case{UI_TextEdit::kStyle_Multiline, false}, Case{UI_TextEdit::kStyle_Multiline, true}}) {
        auto& edit = Watch(Add<UI_TextEdit>({10, 10, 200, 60}, each.style));
        edit.SetPasswordMode(each.masked);
        edit.SetText(u"kept");
        mDriver.Click(focus);
        QWidget& widget = *edit.UI_GetPlatformView();
        // A one-line edit takes the drop itself; one of several lines takes it on its viewport.
        QWidget& target = each.style == 0 ? widget : *static_cast<QPlainTextEdit&>(widget).viewport();
        EXPECT_NE(InputDevices::Drop(target, {2, 5}, QStringLiteral("new ")), Qt::IgnoreAction);
        mDriver.Settle();
        EXPECT_EQ(edit.GetText(), u"new kept") << each.style << each.masked;
        // No loss of focus will follow to commit the text, so the drop has to finish the edit by
        // itself, with "f!" at the end.
        EXPECT_THAT(TakeLog(), testing::MatchesRegex("bc+f!")) << each.style << each.masked;
        // The next case puts its edit in the same place.
        mContent.ChildRemove(&edit);
    }
}

TEST_F(ControlTest, WhatComesIntoAnEditOfSeveralLinesIsItsPlainTextOrNothing)
{
    // Data with no formats at all is what an empty clipboard gives; Qt's own edits take markup offered first as
    // markup, and would leave "b" of "**b**".
    const Application toolkit;
    // An edit that the toolkit makes without a UI_TextEdit around it. It has no parent here, so
    // the pointer has to delete it.
    const std::unique_ptr<QPlainTextEdit> panel(toolkit.NewTextEdit({}));
    auto& plain = Add<UI_TextEdit>({10, 10, 200, 60}, UI_TextEdit::kStyle_Multiline);
    auto& masked = Add<UI_TextEdit>({10, 80, 200, 60}, UI_TextEdit::kStyle_Multiline);
    masked.SetPasswordMode(true);
    // Gives the two UI_TextEdits and the bare widget one shape, so that one loop can set and read
    // them alike.
    struct Edit {
        const char* name;
        QPlainTextEdit& widget;
        std::function<void(const char16_t*)> set;
        std::function<QString()> text;
    };
    // The two lambdas hold a reference to the edit, so it has to outlive the entry made from it.
    const auto toolkitEdit = [](const char* inName, UI_TextEdit& inEdit) {
        return Edit{inName, static_cast<QPlainTextEdit&>(*inEdit.UI_GetPlatformView()),
                    [&inEdit](const char16_t* inText) { inEdit.SetText(inText); },
                    [&inEdit] { return QString::fromStdU16String(inEdit.GetText()); }};
    };
    const Edit edits[] = {toolkitEdit("plain", plain),
                          toolkitEdit("masked", masked),
                          {"panel", *panel,
                           [&](const char16_t* inText) { panel->setPlainText(QString::fromUtf16(inText)); },
                           [&] { return panel->toPlainText(); }}};
    // The data is made afresh for each use, because the clipboard takes ownership of what it is
    // given and a drop deletes its own.
    struct Data {
        const char* name;
        std::function<QMimeData*()> make;
        QString added;
    };
    const Data data[] = {
        {"nothing", [] { return new QMimeData; }, {}},
        {"a picture",
         [] {
             auto* const picture = new QMimeData;
             picture->setImageData(QImage(2, 2, QImage::Format_RGB32));
             return picture;
         },
         {}},
        {"markup first",
         [] {
             auto* const markup = new QMimeData;
             // The order matters: formats are offered in the order they are set, and the markup
             // has to come before the plain text.
             markup->setData(QStringLiteral("text/markdown"), "**b**");
             markup->setText(QStringLiteral("**b**"));
             return markup;
         },
         QStringLiteral("**b**")},
    };
    for (const Edit& edit : edits) {
        for (const Data& each : data) {
            // UnknownKey is no key here; it marks the round that drops the data instead of pasting
            // it.
            for (const QKeySequence::StandardKey way : {QKeySequence::Paste, QKeySequence::UnknownKey}) {
                edit.set(u"kept");
                edit.widget.moveCursor(QTextCursor::End);
                if (way == QKeySequence::Paste) {
                    QApplication::clipboard()->setMimeData(each.make());
                    // Each key that the platform binds to Paste is pressed, since a widget could
                    // catch one of them and let another through to Qt's own handling.
                    for (const QKeySequence& keys : QKeySequence::keyBindings(QKeySequence::Paste)) {
                        QKeyEvent press(QEvent::KeyPress, keys[0].key(), keys[0].keyboardModifiers());
                        QCoreApplication::sendEvent(&edit.widget, &press);
                    }
                } else {
                    const std::unique_ptr<QMimeData> dropped(each.make());
                    // The point lies beyond the short text, so the drop adds at the end, like the
                    // paste.
                    InputDevices::Drop(*edit.widget.viewport(), {100, 50}, *dropped);
                }
                mDriver.Settle();
                // A paste happens once for each binding. With two bindings "kept" becomes
                // "kept**b****b**"; data without text adds nothing however often it comes.
                const int times = way == QKeySequence::Paste
                                      ? static_cast<int>(QKeySequence::keyBindings(QKeySequence::Paste).size())
                                      : 1;
                EXPECT_EQ(edit.text(), "kept" + each.added.repeated(times))
                    << edit.name << ", " << each.name << (way == QKeySequence::Paste ? ", pasted" : ", dropped");
            }
        }
    }
}

TEST_F(ControlTest, ADragOutOfAnEditOfSeveralLinesStartsNoOtherOnceItIsOver)
{
    // The drag takes the button's release. The move that starts it here is already outside the text, which sets
    // the edit scrolling as if the button were held; nothing may start another drag then, for none would end.
    auto& notes = Add<UI_TextEdit>({10, 40, 200, 60}, UI_TextEdit::kStyle_Multiline);
    notes.SetText(u"notes");
    // The press below has to land on selected text, for that is what starts a drag instead of a
    // new selection.
    notes.SetSelection(0, 5);
    // A drag is a child of the edit's text area while it runs; it is not yet a QDrag when it is added.
    struct DragCounter : QObject {
        int drags = 0;
        bool eventFilter(QObject*, QEvent* inEvent) override
        {
            // Widgets are left out, so what counts is a plain object added to the text area.
            if (inEvent->type() == QEvent::ChildAdded && !static_cast<QChildEvent*>(inEvent)->child()->isWidgetType())
                ++drags;
            // Returning false lets the event go on to the text area, which is watched and not
            // changed.
            return false;
        }
    } counter;
    // The counter is destroyed at the end of the test, and a QObject that is destroyed is taken
    // out as an event filter.
    static_cast<QPlainTextEdit&>(*notes.UI_GetPlatformView()).viewport()->installEventFilter(&counter);
    mDriver.Press(notes, {12, 8});
    mDriver.MoveTo(notes, PointF{12, -25});
    const auto drags = [&] { return counter.drags; };
    EXPECT_EQ(drags(), 1);
    // Settling again and again lets the edit's timers run, so a second drag would have time to
    // start.
    for (const QDeadlineTimer pause(300); !pause.hasExpired();) // longer than the edit's scrolling steps
        mDriver.Settle();
    EXPECT_EQ(drags(), 1);
    mDriver.Release();
}

TEST_F(ControlTest, APressThatIsOverBeforeTheCommitItCausedReturnsIsDropped)
{
    auto& edit = Add<UI_TextEdit>({10, 10, 150, 20});
    auto& button = Add<UI_TextButton>({10, 40, 90, 22});
    // The press on the button takes the focus from the edit, which commits and calls this handler
    // while the press is still under way. The mouse is thus up again before the button gets to
    // deal with the press.
    edit.NotifyWhenChanged([&](const UI_ControlChangedMessage&) { mDriver.Release(); });
    mDriver.Click(edit);
    mDriver.Type(u"a");
    mDriver.Press(button, {5, 5});
    // A button that took the stale press would stay down, as its release has already gone by.
    EXPECT_EQ(button.GetControlState() & kState_Pressed, 0U);
}

TEST_F(ControlTest, TextIsSelectedWithTheMouseEvenWhenTheHookDeclinesIt)
{
    // Turns down each mouse event in its hook, so the selecting has to come from the edit beneath
    // it.
    struct DecliningEdit : UI_TextEdit {
        using UI_TextEdit::UI_TextEdit;
        bool UI_DoMouseEvent(UI_Node*, const MouseEvent&) override { return false; }
    };
    // The two styles differ below in what Enter does: with 0 it commits, with 5 it adds a line
    // break.
    for (const std::uint32_t style : {0, 5}) {
        auto& edit = Watch(Add<DecliningEdit>({10, 10, 200, 24}, style));
        edit.SetMargins(4, 0);
        edit.SetText(u"first second");
        mDriver.DoubleClickAt(edit, {15, 12});
        EXPECT_EQ(edit.GetSelectedText(), u"first") << style;
        // Selecting is not a change, so nothing is reported.
        EXPECT_EQ(TakeLog(), "");

        mDriver.Type(u"1\n");
        // The "1" replaces the selected "first". Enter then leaves the text alone in one style and
        // puts the break behind the "1" in the other.
        EXPECT_EQ(edit.GetText(), style == 0 ? u"1 second" : u"1\n second");
        // With style 0 there is one "c" for the digit before the commit; with 5 the break is a
        // second change, and the edit stays open.
        EXPECT_EQ(TakeLog(), style == 0 ? "bcf!" : "bcc");
    }
}

TEST_F(ControlTest, ANumberIsTypedInPlace)
{
    // What was typed, the value it gives and the text shown for it. Out of range goes to the
    // nearer limit, " 1.006 " is trimmed and rounded, and what is not a number leaves 50. "-0.001"
    // rounds to 0 and shows without a minus sign.
    const std::tuple<const char16_t*, double, const char16_t*> cases[] = {
        {u"12.5", 12.5, u"12.5"}, {u" 1.006 ", 1.01, u"1.01"}, {u"1e9", 100, u"100"}, {u"-99", -10, u"-10"},
        {u"-0.001", 0, u"0"},     {u"12abc", 50, u"50"},       {u"nan", 50, u"50"},   {u"", 50, u"50"},
    };
    auto& number = AddNumber();
    for (const auto& [typed, value, shown] : cases) {
        // Back to 50, so that input which is refused can be told by the value it leaves.
        number.SetValue(50);
        mDriver.EnterText(number, typed);
        EXPECT_EQ(number.GetValue(), value);
        EXPECT_EQ(number.GetText(), shown);
        // The number of changes depends on how much was typed. A refused text still ends in "f!".
        EXPECT_THAT(TakeLog(), testing::MatchesRegex("bc+f!"));
        // The editor is a child of the number and may go a little after the commit, so the test
        // waits for it.
        EXPECT_TRUE(mDriver.WaitUntil([&] { return number.ChildSize() == 0; }));
        EXPECT_TRUE(number.UI_HasKeyboardFocus());
    }
}

TEST_F(ControlTest, AnUntouchedNumberKeepsItsHiddenDigits)
{
    auto& number = AddNumber();
    number.SetFormatFlags(8);
    // Two decimals show, so the last digits exist in the value but not in the text.
    number.SetValue(29.9001);
    EXPECT_EQ(number.GetText(), u"29.90");
    mDriver.Click(number);
    EXPECT_TRUE(number.IsEditingInPlace());
    mDriver.Click(mContent);
    EXPECT_FALSE(number.IsEditingInPlace());
    // Leaving the editor must not read its "29.90" back, which would cut the value to 29.9.
    EXPECT_EQ(number.GetValue(), 29.9001);
}

TEST_F(ControlTest, ANumberIsDraggedAndStepped)
{
    auto& number = AddNumber();
    mDriver.Drag(number, {10, 8}, {30, 8});
    // Twenty pixels to the right add ten to the 50.
    EXPECT_EQ(number.GetValue(), 60);
    EXPECT_EQ(TakeLog(), "bccf!");
    EXPECT_FALSE(number.IsEditingInPlace());

    mDriver.Press(number, {10, 8});
    mDriver.MoveTo(number, PointF(400, 8));
    // The pointer is far past where 100 is reached, and the value stops at the limit.
    EXPECT_EQ(number.GetValue(), 100);
    mDriver.PressKey(kKey_Escape);
    mDriver.Release();
    // Escape during the drag returns to the 60 from before the press; the release after it changes
    // nothing more.
    EXPECT_EQ(number.GetValue(), 60);
    EXPECT_EQ(TakeLog(), "bcx");

    mDriver.PressKey(kKey_Down, kModifier_Shift);
    // With Shift, one press of the key takes off ten.
    EXPECT_EQ(number.GetValue(), 50);
    // Typing opens the editor without a click, and the digits replace the old value.
    mDriver.Type(u"75\n");
    EXPECT_EQ(number.GetValue(), 75);
}

TEST_F(ControlTest, ASliderFollowsThePointerAndTheKeys)
{
    auto& slider = AddSlider();
    mDriver.ClickAt(slider, {35, 7});
    // The thumb's centre goes to the pointer, and 35 - 5 = 30.
    EXPECT_DOUBLE_EQ(slider.GetValue(), 30);
    EXPECT_EQ(TakeLog(), "bcf!");

    // Grabbed off its centre, the thumb does not jump.
    mDriver.Drag(slider, {38, 7}, {58, 60});
    // The thumb stands at 35 and is held 3 pixels to its right. Moving by 20 adds 20 and keeps
    // that distance; the pointer's height does not matter.
    EXPECT_DOUBLE_EQ(slider.GetValue(), 50);
    mDriver.Drag(slider, {55, 7}, {400, 7});
    EXPECT_EQ(slider.GetValue(), 100);

    slider.SetExtent(1, 4);
    mDriver.PressKey(kKey_Left);
    // The new range ends at 4, so the value of 100 is first brought down to that, and Left takes
    // off one.
    EXPECT_EQ(slider.GetValue(), 3);
}

TEST_F(ControlTest, ADragIsCancelledByEscapeAModalWindowOrTheLossOfItsNode)
{
    auto& slider = AddSlider();
    // The modal state ends as soon as its lambda returns, so its mere start has to cancel the
    // drag. Hiding the slider comes last because nothing shows it again.
    const std::function<void()> interruptions[] = {
        [&] { mDriver.PressKey(kKey_Escape); },
        [&] { const ScopedModalWindowState modal; },
        [&] { mContent.UI_SetDisabled(true); },
        [&] { slider.UI_Hide(); },
    };
    for (const auto& interrupt : interruptions) {
        // Undoes the case that disabled the content, without which the next press would not
        // arrive.
        mContent.UI_SetDisabled(false);
        mDriver.Press(slider, {75, 7});
        interrupt();
        mDriver.Release();
        // The press at 75 had moved the value to 70; cancelling takes it back to 0, and the
        // release does not bring it up again.
        EXPECT_EQ(slider.GetValue(), 0);
        // The press gives "bc". The way back to 0 is a change as well, hence the second "c" before
        // the "x".
        EXPECT_EQ(TakeLog(), "bccx");
    }
}

TEST_F(ControlTest, MovesThatPileUpAreReducedToTheLatestWhichIsNeverLost)
{
    auto& slider = AddSlider();
    QWidget* widget = slider.UI_GetPlatformView();
    // Puts an event into Qt's queue without handling it, so that the moves pile up as they do when
    // the program is busy. The queue owns the event from then on.
    const auto post = [&](QEvent::Type inType, double inX, Qt::MouseButton inButton, Qt::MouseButtons inHeld) {
        const QPointF point(inX, 7);
        QApplication::postEvent(widget,
                                new QMouseEvent(inType, point, widget->mapToGlobal(point), inButton, inHeld, {}));
    };
    // The thumb's centre at value 0, so the press itself changes nothing.
    mDriver.Press(slider, {5, 7});
    for (int x = 6; x <= 45; ++x)
        post(QEvent::MouseMove, x, Qt::NoButton, Qt::LeftButton);
    // Queued behind the moves: the last of them has to be applied before the release ends the
    // drag.
    post(QEvent::MouseButtonRelease, 45, Qt::LeftButton, Qt::NoButton);
    mDriver.Settle();
    // Forty moves gave a single "c".
    EXPECT_EQ(mLog, "bcf!");
    // The last move was to x = 45, and 45 - 5 = 40.
    EXPECT_DOUBLE_EQ(slider.GetValue(), 40);
}

TEST_F(ControlTest, AScrollViewScrollsByWheelAndTabAndKeepsItsPlaceOverARebuild)
{
    auto& view = Add<UI_ScrollView>({0, 0, 200, 100});
    auto& popup = AddAt<UI_Popup>(*view.GetContentView(), {10, 10, 100, 20});
    popup.SetItems({u"One", u"Two"});
    auto& far = AddAt<UI_Checkbox>(*view.GetContentView(), {10, 700, 100, 14});
    // Stands for a rebuild of the content; the view takes the new size into account in Update.
    const auto setHeight = [&](float inHeight) {
        view.SetContentRectF({0, 0, 150, inHeight});
        view.Update();
    };
    setHeight(1000);
    // The content is taller than the view, so a bar takes some of the width of 200.
    EXPECT_LT(view.GetViewableRectF().width, 200);

    mDriver.Wheel(popup, -1);
    EXPECT_GT(view.GetScrollPosition().y, 0);
    // Scrolling shifts the content the other way, so its offset is the negative scroll position.
    EXPECT_EQ(view.GetContentView()->UI_GetMatrix().ty, -view.GetScrollPosition().y);
    // The pointer was over the pop-up, but the turn went to the view and selected nothing.
    EXPECT_EQ(popup.GetValue(), -1);

    mDriver.PressKey(kKey_Tab, kModifier_Shift);
    const RectF viewed = view.GetViewedContentRectF();
    // Shift+Tab gives the focus to the checkbox far below, and the view has to scroll until the
    // whole of it shows.
    EXPECT_EQ(viewed.Intersection(far.UI_GetLocalRectF()), far.UI_GetLocalRectF());

    // The content is empty for a moment and full again before events are handled, as in a rebuild,
    // and the place is kept.
    setHeight(0);
    setHeight(1000);
    EXPECT_EQ(view.GetViewedContentRectF(), viewed);
    setHeight(0);
    // This time the empty state is allowed to settle, so it counts as real and the view goes back
    // to the top.
    mDriver.Settle();
    setHeight(1000);
    EXPECT_EQ(view.GetScrollPosition().y, 0);

    mDriver.Drag(view, {194, 5}, {194, 200});
    // The bar's thumb was pulled to the end, where 1000 of content less 100 of view leaves 900.
    EXPECT_EQ(view.GetScrollPosition().y, 900);
}

TEST_F(ControlTest, ContentThatFitsTheViewableRectangleSettlesWithTheBarsItNeeds)
{
    // Content that fills whatever the bars leave free. A bar that comes or goes changes the
    // viewable rectangle and with it the content, so the two could chase each other without coming
    // to rest.
    struct Picture : UI_ScrollView {
        Picture() : UI_ScrollView(kScroll_Both) {}
        void UI_SizeChanged(const RectF&) override
        {
            const RectF viewable = GetViewableRectF();
            SetContentRectF({0, 0, std::max(size.x, viewable.width), std::max(size.y, viewable.height)});
            Update();
        }
        PointF size;
    };
    // Sizes of the picture and the viewable rectangle expected for them. At 195 x 500 the height
    // needs a bar, which leaves 188 of the width; 195 no longer fits, so the second bar comes too.
    // At 200 x 100 the picture fits exactly and needs none.
    const std::pair<PointF, PointF> cases[] = {
        {{500, 500}, {188, 88}}, {{50, 50}, {200, 100}},  {{50, 500}, {188, 100}},
        {{500, 50}, {200, 88}},  {{195, 500}, {188, 88}}, {{200, 100}, {200, 100}},
    };
    auto& picture = Add<Picture>({0, 0, 200, 100});
    for (const auto& [size, viewable] : cases) {
        picture.size = size;
        // Called by hand, since setting the member alone tells the view nothing.
        picture.UI_SizeChanged({});
        EXPECT_EQ(picture.GetViewableRectF().Size(), viewable) << size.x << " x " << size.y;
    }
}

TEST_F(ControlTest, ATabWellReportsTheUsersChoicesAndReachesTabsThatDoNotFit)
{
    // Declared before the tab well, whose callback writes into it by reference.
    std::vector<std::pair<int, int>> actions;
    auto& well = Add<UI_TabWell>(
        {0, 0, 200, UI_TabWell::kHeight},
        [&](int inAction, int inIndex, const RectF&) { actions.emplace_back(inAction, inIndex); }, true);
    for (const char16_t* name : {u"Filters", u"A & V", u"Multiplexer", u"Audiences", u"Others"})
        well.InsertTab(name, -1);

    mDriver.ClickTab(well, u"A & V");
    // A choice made by the program, which must not appear among the actions.
    well.BringTabToFront(3);
    mDriver.PressKey(kKey_Tab);
    // Right moves on from tab 3, which the program chose, to tab 4.
    mDriver.PressKey(kKey_Right);
    mDriver.Click(mDriver.FindByID(well, UI_TabWell::kPanelMenuButtonID));
    EXPECT_THAT(actions, ElementsAre(std::pair(0, 1), std::pair(0, 4), std::pair(4, 4)));
    // The last tab has been brought inside the well's width of 200.
    EXPECT_LT(well.GetTabRect(4).Right(), 200);
}

TEST_F(ControlTest, ASplitterLaysOutItsViewsAroundTheBar)
{
    auto& splitter = Add<UI_SplitterView>({0, 0, 500, 100}, UI_SplitterView::kSplit_SideBySide, 0.6f, 8.0f);
    // The views are set in reverse, yet the top left one has to come out as child 0.
    splitter.SetBottomRightView(new UI_SubView);
    splitter.SetTopLeftView(new UI_SubView);
    // 0.6 of 500 puts the middle of the bar at 300, and half its thickness of 8 leaves 296 for the
    // view.
    EXPECT_EQ(splitter.ChildGet(0)->UI_GetLocalRectF(), RectF(0, 0, 296, 100));

    mDriver.Drag(splitter, {298, 50}, {198, 50});
    // The bar moved 100 to the left, so its middle is at 200 and the second view runs from 204 to
    // 500.
    EXPECT_EQ(splitter.ChildGet(1)->UI_GetLocalRectF(), RectF(204, 0, 296, 100));
    mDriver.MoveTo(splitter, PointF(200, 20));
    EXPECT_EQ(utility::OS_ResourceManager::GetShownCursor(), 10);
    mDriver.MoveTo(splitter, PointF(100, 20));
    // Off the bar the special cursor has to be withdrawn, or it would stay over the whole
    // application.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
} // namespace test
