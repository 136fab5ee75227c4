/*
 * Drives the VNT control windows the way a host and a user would: factories create them in the
 * fixture's mView, mUser moves, clicks and types, and callbacks report into counters owned by the
 * test. The tests look at both sides of each control, the values its window returns and the zkoui
 * node that is on screen, since the two must agree. They also fix the result codes for bad
 * arguments, the defaults of new windows and what happens when a window, its parent or its last
 * reference goes away.
 */
#include "ControlWindow.h"
#include "ControlsFixture.h"
#include "StaticTextFont.h"
#include "VNTFloatEditWindowImpl.h"
#include "WindowFactories.h"

#include <zkoui/OS_ResourceManager.h>
#include <zkoui/Theme.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_RadioButton.h>
#include <zkoui/UI_Slider.h>
#include <zkoui/UI_StaticText.h>

namespace VNT {
namespace {

using namespace zkoui::controls;
using namespace zkoui::ui;
using testing::ElementsAre;
using zkocore::UTF16String;

// Left, top, right and bottom, so 200 wide and 40 high.
constexpr WidgetRect kPlace{10, 10, 210, 50};

Result Count(VNTWindow*, UserData inCounter)
{
    ++*reinterpret_cast<int*>(inCounter);
    return kSuccess;
}

Result Log(std::int32_t inEvent, UserData inLog, VNTWindow*)
{
    reinterpret_cast<std::vector<int>*>(inLog)->push_back(inEvent);
    return kSuccess;
}

// Packs a pointer into the number that callbacks receive. The type is lost: Count needs an int and
// Log a std::vector<int>, and the object must live as long as the callback can run.
template <class T>
UserData Word(T& inObject)
{
    return reinterpret_cast<UserData>(&inObject);
}

class ControlWindowTest : public ControlsFixture {
protected:
    // Creates a window with ID 7 in mView, then places and shows it, because new windows start
    // hidden. Extra is deduced from the factory and from the arguments, so an extra argument must
    // have exactly the parameter's type.
    template <class Window, class... Extra>
    IVUnknownRef<Window> Make(Result (*inFactory)(Window**, std::int32_t, UI_SubView*, Extra...), Extra... inExtra)
    {
        IVUnknownRef<Window> window;
        EXPECT_EQ(inFactory(window.Receive(), 7, &mView, inExtra...), kSuccess);
        window->SetRect(&kPlace);
        window->SetState(kStateVisible);
        return window;
    }

    // Index 1 is a separator, and indexes 2 and 3 share the value 2, so tests can tell selecting
    // by value from selecting by index.
    IVUnknownRef<VNTPopUpWindow> MakePopUp()
    {
        auto popUp = Make(CreatePopUpWindow);
        popUp->AddItem(u"One", 1, false);
        popUp->AddItem(nullptr, 0, true);
        popUp->AddItem(u"Two", 2, false);
        popUp->AddItem(u"Also two", 2, false);
        return popUp;
    }

    // The first and the third radio share the value 1.
    IVUnknownRef<VNTRadioButtonGroupWindow> MakeRadios()
    {
        auto radios = Make(CreateRadioButtonGroupWindow);
        radios->AddRadio(u"One", 1);
        radios->AddRadio(u"Two", 2);
        radios->AddRadio(u"Also one", 1);
        return radios;
    }

    int mChanged = 0;
    int mChanging = 0;
};

TEST_F(ControlWindowTest, EveryKindReportsThePointerOnceEachWayAndLeavesWithItsLastReference)
{
    const std::function<IVUnknownRef<VNTWindow>()> makers[] = {[&] { return Make(CreateStaticTextWindow); },
                                                               [&] { return Make(CreateCheckBoxWindow); },
                                                               [&] { return Make(CreateFloatEditWindow); },
                                                               [&] { return Make(CreateEditWindow, false); },
                                                               [&] { return Make(CreateEditWindow, true); },
                                                               [&] { return Make(CreateSliderWindow); },
                                                               [&] { return Make(CreateButtonWindow); },
                                                               [&] { return MakePopUp(); },
                                                               [&] { return MakeRadios(); }};
    for (const auto& make : makers) {
        SCOPED_TRACE(&make - makers);
        std::vector<int> events;
        IVUnknownRef<VNTWindow> window = make();
        window->SetCallback(Log, Word(events));
        // Disabled windows must report the pointer as well.
        for (const StateFlags state : {kStateVisible, kStateVisible | kStateDisabled}) {
            window->SetState(state);
            mUser.MoveTo(*window->GetNode(), zkoui::PointF(20, 8));
            // A second move inside the window must not report another entry. The move to 400, 300
            // leaves it, so the next state starts with the pointer outside.
            mUser.MoveTo(*window->GetNode(), zkoui::PointF(25, 9));
            mUser.MoveTo(mView, zkoui::PointF(400, 300));
            EXPECT_THAT(std::exchange(events, {}), ElementsAre(kPointerEntered, kPointerLeft)) << "state " << state;
        }
        window = nullptr;
        // Releasing the last reference must also take the node out of its parent, or windows would
        // pile up from one kind to the next.
        EXPECT_EQ(mView.ChildSize(), 0u);
    }
}

TEST_F(ControlWindowTest, KindsShapeTheirRectangles)
{
    struct Case {
        IVUnknownRef<VNTWindow> window;
        WidgetRect stored;
        WidgetRect shown;
    };
    // A check box stores the full height but shows 14 units at the top. A number field is cut to a
    // width of 60. A slider is 14 high and centred: (40 - 14) / 2 = 13, hence 23 to 37.
    const Case cases[] = {{Make(CreateButtonWindow), kPlace, kPlace},
                          {Make(CreateCheckBoxWindow), kPlace, {10, 10, 210, 24}},
                          {Make(CreateFloatEditWindow), {10, 10, 70, 50}, {10, 10, 70, 50}},
                          {Make(CreateSliderWindow), {10, 23, 210, 37}, {10, 23, 210, 37}}};
    for (const Case& each : cases) {
        WidgetRect stored;
        // The refused call must leave the rectangle as it was, which the next two checks confirm.
        EXPECT_EQ(each.window->SetRect(nullptr), kErrNullArgument);
        EXPECT_EQ(*each.window->GetRect(&stored), each.stored);
        EXPECT_EQ(PlaceOf(*each.window->GetNode()), each.shown);
    }
}

// Throws when its base is already built, so a factory meets a failure halfway through
// construction.
struct BrokenWindow : ControlWindow<VNTWindow, UI_StaticText> {
    explicit BrokenWindow(std::int32_t inID) : ControlWindow(inID) { throw std::bad_alloc(); }
};

TEST_F(ControlWindowTest, FactoriesNeverReportSuccessWithoutAWindow)
{
    IVUnknownRef<VNTButtonWindow> button;
    EXPECT_EQ(CreateButtonWindow(nullptr, 1, &mView), kErrNullArgument);
    EXPECT_EQ(CreateButtonWindow(button.Receive(), 1, nullptr), kErrNullArgument);

    const auto other = Make(CreateStaticTextWindow);
    // Starts out pointing at a real window, so the null check below proves that the failing
    // factory cleared it.
    VNTWindow* window = other.Get();
    EXPECT_EQ(CreateControlWindow<BrokenWindow>(&window, 1, &mView), kErrException);
    EXPECT_EQ(window, nullptr);
    EXPECT_THROW((CreateControlWindow<BrokenWindow, PopupException>(&window, 1, &mView)), PopupException);
    // The one child is the static text; the failed windows left nothing behind in the view.
    EXPECT_EQ(mView.ChildSize(), 1u);
}

TEST_F(ControlWindowTest, TheGenericWindowIsHiddenAndJoinsNoParent)
{
    IVUnknownRef<VNTWindow> window;
    EXPECT_EQ(VNTCreateWindow(nullptr, &mView, 3), kErrNullArgument);
    ASSERT_EQ(VNTCreateWindow(window.Receive(), &mView, 3), kSuccess);
    EXPECT_EQ(window->GetState(), kStateHidden);
    EXPECT_FALSE(window->GetNode()->UI_IsShown());
    // The parent argument is required, as the first call shows, but the window does not join it.
    EXPECT_EQ(window->GetNode()->UI_GetParentNode(), nullptr);

    window->SetOwner(5);
    // Zero is refused and the earlier owner stays.
    EXPECT_EQ(window->SetOwner(0), kErrNullArgument);
    EXPECT_EQ(window->GetOwner(), 5);
}

TEST_F(ControlWindowTest, AWindowOutlivesItsParentAndAReleasedOneIsDeaf)
{
    IVUnknownRef<VNTButtonWindow> button;
    // The parent is a temporary with no other owner here, and the button must still work once this
    // statement is over.
    CreateButtonWindow(button.Receive(), 1, zkocore::utility::MakeCounted<UI_SubView>().get());
    EXPECT_EQ(button->SetText(u"Still here"), kSuccess);

    button = Make(CreateButtonWindow);
    button->SetClickCallback(Count, Word(mChanged));
    // Keeps the node alive beyond its window. The click then reaches a button whose window is gone
    // and must not run the callback.
    const UI_NodePtr node = button->GetNode();
    button = nullptr;
    CheckedCast<UI_Button>(node.get())->Click();
    EXPECT_EQ(mChanged, 0);
}

TEST_F(ControlWindowTest, StaticTextIsNeverDisabledAndMeasuresInTheModuleFont)
{
    const auto text = Make(CreateStaticTextWindow);
    text->SetState(kStateVisible | kStateDisabled);
    EXPECT_EQ(text->GetState(), kStateVisible);
    EXPECT_FALSE(text->GetNode()->UI_IsDisabled());
    EXPECT_EQ(text->GetPreferredWidth(), 0);

    text->SetText(u"Frame Rate");
    const float ownWidth = text->GetPreferredWidth();
    // The font is shared and not set on a single window, so it has to be cleared again or later
    // tests would measure with it. Tripling the size is tested against a factor of two, as text
    // widths need not grow exactly in step.
    SetStaticTextFont(MakeUIFont(mView.UI_GetDrawSupplier(), 3 * kUIFontSize));
    EXPECT_GT(text->GetPreferredWidth(), 2 * ownWidth);
    ClearStaticTextFont();
    EXPECT_EQ(text->GetPreferredWidth(), ownWidth);
}

TEST_F(ControlWindowTest, NewWindowsHaveTheDefaultsThatHostsRelyOn)
{
    const auto field = MakeControlWindow<VNTFloatEditWindowImpl>(1, mView);
    EXPECT_EQ(std::tuple(field->GetMin(), field->GetMax(), field->GetValue(), field->GetIncrement(),
                         field->GetDecimalPlaces(), field->GetAlignment()),
              std::tuple(0, 100, 50, 1, 2, 0));
    EXPECT_EQ(std::pair(field->GetKind(), Make(CreateEditWindow, false)->GetKind()), std::pair(2, 3));

    const auto slider = Make(CreateSliderWindow);
    EXPECT_EQ(std::tuple(slider->GetMin(), slider->GetMax(), slider->GetValue()), std::tuple(0, 100, 50));

    IVUnknownRef<VNTRadioButtonGroupWindow> radios;
    WidgetRect rect;
    // Calls the factory directly, since Make would replace the default rectangle and state that
    // are checked here.
    CreateRadioButtonGroupWindow(radios.Receive(), 1, &mView);
    EXPECT_EQ(*radios->GetRect(&rect), (WidgetRect{0, 0, 100, 18}));
    EXPECT_EQ(radios->GetState(), kStateHidden);
}

TEST_F(ControlWindowTest, NumberFieldTellsStepsFromFinalValues)
{
    const auto field = Make(CreateFloatEditWindow);
    field->SetChangedCallback(Count, Word(mChanged));
    field->SetChangingCallback(Count, Word(mChanging));
    UI_Node& node = *field->GetNode();
    EXPECT_TRUE(Shows(u"50.00"));

    // Dragging to the right reports steps through the changing callback, and letting go reports
    // one final change.
    mUser.Drag(node, {5, 20}, {45, 20});
    EXPECT_GT(field->GetValue(), 50);
    // The exchange sets the counter back to zero for the next part.
    EXPECT_GT(std::exchange(mChanging, 0), 0);
    EXPECT_EQ(std::exchange(mChanged, 0), 1);

    // A maximum of 0 is stored, but the old limit stays.
    field->SetMax(0);
    EXPECT_EQ(field->GetMax(), 0);
    // 250 is cut to 100, the limit still in force.
    mUser.EnterText(node, u"250");
    EXPECT_EQ(field->GetValue(), 100);
    EXPECT_EQ(std::exchange(mChanged, 0), 1);

    // Three entries that change nothing: the same value, text that is no number, and an edit
    // dropped with Escape. None may be reported.
    mUser.EnterText(node, u"100");
    mUser.EnterText(node, u"many");
    mUser.Click(node);
    mUser.Type(u"3");
    mUser.PressKey(kKey_Escape);
    EXPECT_EQ(field->GetValue(), 100);
    EXPECT_EQ(mChanged + mChanging, 0);
}

TEST_F(ControlWindowTest, EditReportsOnlyACommittedDifference)
{
    const auto edit = Make(CreateEditWindow, false);
    edit->SetChangeCallback(Count, Word(mChanged));
    edit->SetText(u"a");
    // Committing the text that is already there is no change. The b typed next is not committed,
    // so GetText still gives a until Enter is pressed.
    mUser.EnterText(*edit->GetNode(), u"a");
    mUser.Type(u"b");
    EXPECT_EQ(UTF16String(edit->GetText()), u"a");
    EXPECT_EQ(mChanged, 0);

    mUser.PressKey(kKey_Enter);
    EXPECT_EQ(UTF16String(edit->GetText()), u"ab");
    EXPECT_EQ(mChanged, 1);
}

TEST_F(ControlWindowTest, EitherKindOfEditMasksAPassword)
{
    for (const bool multiline : {false, true}) {
        const auto edit = Make(CreateEditWindow, multiline);
        edit->SetPasswordMode(true);
        edit->SetText(u"secret");
        mUser.Click(*edit->GetNode());
        mUser.Type(u"s");
        // Six letters were set and one was typed, hence seven bullets. The typed letter is masked
        // before it is committed, and GetText returns the real text.
        EXPECT_EQ(edit->GetNode()->UI_GetDisplayText(), UTF16String(7, u'\u2022')) << multiline;
        EXPECT_EQ(UTF16String(edit->GetText()), u"secret");
    }
}

TEST_F(ControlWindowTest, PopUpKeepsItsMenuAndItsItemsInStep)
{
    const auto popUp = MakePopUp();
    UI_Popup& menu = The<UI_Popup>();
    popUp->SetSelectionCallback(Count, Word(mChanged));
    EXPECT_EQ(popUp->GetSelectedItem(), nullptr);
    EXPECT_EQ(popUp->SelectByValue(9), kErrNotFound);
    // Takes the first item with the value 2, at index 2, and reports nothing. Picking that item
    // again is no change, but picking index 3 is one, even though its value is the same.
    popUp->SelectByValue(2);
    mUser.Pick(menu, u"Two");
    EXPECT_EQ(mChanged, 0);
    mUser.Pick(menu, u"Also two");
    EXPECT_EQ(popUp->GetSelectedIndex(), 3);
    EXPECT_EQ(mChanged, 1);

    popUp->SetItemText(0, u"Uno");
    EXPECT_EQ(popUp->FindItemByText(u"Uno"), 0);
    // A new item text does not reach the menu at once. It appears when the insertion below builds
    // the menu again.
    EXPECT_EQ(menu.GetItems().front(), u"One");
    const PopUpItem zero{u"Zero", 0};
    popUp->InsertItem(&zero, 0);
    EXPECT_THAT(menu.GetItems(), ElementsAre(u"Zero", u"Uno", u"", u"Two", u"Also two"));
    EXPECT_EQ(menu.UI_GetDisplayText(), popUp->GetSelectedItem()->text);

    popUp->DeleteItem(0);
    EXPECT_EQ(popUp->GetSelectedIndex(), 3);
    EXPECT_EQ(menu.UI_GetDisplayText(), u"Also two");
    // Index 3 was the last of four items. With three left it lies past the end, and the selection
    // becomes empty instead of moving to another item.
    popUp->DeleteItem(0);
    EXPECT_EQ(popUp->GetSelectedItem(), nullptr);
    EXPECT_EQ(menu.GetValue(), UI_Popup::kNoSelection);
}

TEST_F(ControlWindowTest, PopUpItemWithoutTextIsPickedAndOnlyASeparatorIsNot)
{
    const auto popUp = MakePopUp();
    UI_Popup& menu = The<UI_Popup>();
    // In the menu this item and the separator both have an empty text. The separator is disabled,
    // so a pick of the empty text has to find this one.
    popUp->AddItem(u"", 5, false);
    popUp->SetSelectionCallback(Count, Word(mChanged));
    const PopUpItem zero{u"Zero", 0};
    for (const std::int32_t first : {0, 1}) {
        if (first == 1)
            popUp->InsertItem(&zero, 0); // which builds the menu anew
        EXPECT_FALSE(menu.IsItemEnabled(first + 1)) << first;
        mUser.Pick(menu, u"");
        EXPECT_EQ(popUp->GetSelectedItem()->value, 5) << first;
        EXPECT_EQ(mChanged, first + 1);
        // Moves the selection back to One, so that the pick in the second round is a change again.
        // Selecting by code is not reported.
        popUp->SetSelectedIndex(first);
    }
}

TEST_F(ControlWindowTest, AnIndexOutsideTheListIsABadIndex)
{
    const auto popUp = MakePopUp();
    const auto radios = MakeRadios();
    // The pop-up has indexes 0 to 3, so 4 is the first one past its end.
    for (const std::int32_t index : {-1, INT32_MIN, 4}) {
        for (const Result result :
             {popUp->DeleteItem(index), popUp->SetSelectedIndex(index), popUp->SetItemText(index, nullptr),
              radios->SetSelectedIndex(index), radios->SetRadioText(index, nullptr)})
            EXPECT_EQ(result, kErrBadIndex);
        EXPECT_FALSE(popUp->GetItem(index) || popUp->GetItemText(index) || radios->GetItem(index) ||
                     radios->GetRadioText(index));
    }
    const PopUpItem item{u"New", 0};
    EXPECT_EQ(popUp->InsertItem(&item, -1), kErrBadIndex);
    // Unlike a negative index, one past the end is accepted and appends the item, here at index 4.
    EXPECT_EQ(popUp->InsertItem(&item, 99), kSuccess);
    EXPECT_EQ(popUp->FindItemByText(u"New"), 4);
}

TEST_F(ControlWindowTest, SliderClampsAndMovesSidewaysOnly)
{
    const auto slider = Make(CreateSliderWindow);
    slider->SetChangedCallback(Count, Word(mChanged));
    slider->SetValue(150);
    EXPECT_EQ(slider->GetValue(), 100);

    slider->GetNode()->UI_SetKeyboardFocus();
    // The Down key would move a slider that listens to both directions. The count of 0 also shows
    // that SetValue reported nothing.
    mUser.PressKey(kKey_Down);
    EXPECT_EQ(mChanged, 0);
    mUser.PressKey(kKey_Left);
    EXPECT_LT(slider->GetValue(), 100);
    EXPECT_EQ(mChanged, 1);
}

TEST_F(ControlWindowTest, RadiosLieInTwoColumnsAndSelectByValue)
{
    const auto radios = MakeRadios();
    const WidgetRect place{0, 0, 200, 60};
    radios->SetRect(&place);
    radios->SetSelectionCallback(Count, Word(mChanged));
    const auto buttons = Visible<UI_RadioButton>();
    ASSERT_EQ(buttons.size(), 3u);
    // Radios fill the rows from left to right. Each column has half the width of 200 and each row
    // is 14 high, so the third radio starts the second row at 8 + 14 = 22.
    EXPECT_EQ(PlaceOf(*buttons[0]), (WidgetRect{0, 8, 100, 22}));
    EXPECT_EQ(PlaceOf(*buttons[1]), (WidgetRect{100, 8, 200, 22}));
    EXPECT_EQ(PlaceOf(*buttons[2]), (WidgetRect{0, 22, 100, 36}));

    // The third radio has the value 1, and selecting by value finds the first radio with it. So
    // the first one is switched on and the clicked one goes off.
    mUser.Click(*buttons[2]);
    EXPECT_EQ(radios->GetSelectedIndex(), 0);
    EXPECT_TRUE(buttons[0]->GetValue());
    EXPECT_FALSE(buttons[2]->GetValue());
    EXPECT_EQ(mChanged, 1);
}

TEST_F(ControlWindowTest, AClickRunsUnderTheBusyCursorWhichAnExceptionEnds)
{
    using zkoui::utility::OS_ResourceManager;
    const auto button = Make(CreateButtonWindow);
    button->SetClickCallback(
        [](VNTWindow*, UserData) -> Result {
            EXPECT_EQ(OS_ResourceManager::GetShownCursor(), zkoui::utility::kCursor_Busy);
            throw std::runtime_error("No disk");
        },
        0);
    // The message box has to be announced before the click that opens it. The exception must end
    // there, with its text in the box, and the cursor must be back to normal.
    const auto& box = mUser.ExpectMessageBox();
    mUser.Click(*button->GetNode());
    EXPECT_NE(box.text.find(u"No disk"), UTF16String::npos);
    EXPECT_EQ(OS_ResourceManager::GetShownCursor(), zkoui::utility::kCursor_Default);
}

} // namespace
} // namespace VNT
