/*
 * Exercises the property widgets through their interfaces, with a simulated user working the
 * controls they put in the view. Factories build a widget into a rectangle, and edits and hovers
 * come back to a Listener that records the sender. A table of kinds gives each a way to make it,
 * an edit, a height and a layout, and two tests run through that whole table; the rest look at
 * single kinds. After each test the fixture checks that no listener reference and no child of the
 * view is left, so widgets must be released before the test body ends.
 */
#include "ControlsFixture.h"
#include "IVNTExEnumPropertyWidgetImpl.h"
#include "IVNTRatioPropertyWidgetImpl.h"
#include "Sandbox.h"

#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_RadioButton.h>
#include <zkoui/UI_Slider.h>
#include <zkoui/UI_StaticText.h>
#include <zkoui/UI_TextButton.h>
#include <zkoui/UI_TextEdit.h>

#include <cstring>

namespace VNT {
namespace {

using namespace zkoui::controls;
using namespace zkoui::ui;
using testing::ElementsAre;
using testing::IsEmpty;
using zkocore::UTF16String;
using WidgetRef = IVUnknownRef<IVNTPropertyWidget>;

constexpr std::int32_t kID = 42;
// The largest pointer-sized value, so a widget that kept the user data in a narrower type would
// not give it back whole.
constexpr UserData kWord = INTPTR_MAX;

// Records what widgets report, and lets a test act in the middle of a report. It is owned by the
// fixture or the test, so the reference count is only there to be checked and Release never
// deletes.
struct Listener final : IVNTPropertyWidgetNotification {
    Result QueryInterface(const ZUP::Guid&, void**) override { return kErrNotSupported; }
    std::int32_t AddRef() override { return ++references; }
    std::int32_t Release() override { return --references; }

    Result OnWidgetChanged(IVNTPropertyWidget* inSender) override
    {
        // Recorded before the callback runs, because the callback may release the sender. From
        // then on the pointer is only good for comparing.
        changes.push_back(inSender);
        if (onChange)
            onChange();
        return kSuccess;
    }

    Result OnWidgetHover(std::int32_t inEvent, IVNTPropertyWidget* inSender) override
    {
        hovers.emplace_back(inEvent, inSender);
        if (onHover)
            onHover();
        return kSuccess;
    }

    int references = 0;
    std::vector<IVNTPropertyWidget*> changes;
    std::vector<std::pair<int, IVNTPropertyWidget*>> hovers;
    std::function<void()> onChange;
    std::function<void()> onHover;
};

class PropertyWidgetTest : public ControlsFixture {
protected:
    void TearDown() override
    {
        // Widgets are locals of the test body and are gone by now. A test that adds children of
        // its own to the view has to delete them before it ends.
        EXPECT_EQ(mListener.references, 0);
        EXPECT_EQ(mView.ChildSize(), 0u);
    }

    /// For the factories that end with label, tooltip, listener and user data.
    template <class Widget, class... Parameters, class... Options>
    IVUnknownRef<Widget> Make(Result (*inFactory)(Widget**, Parameters...), Options... inOptions)
    {
        IVUnknownRef<Widget> widget;
        // The factory writes the height it uses into mRect.bottom, so the rectangle is 100 high
        // only until the first widget is made.
        EXPECT_EQ(
            inFactory(widget.Receive(), &mView, &mRect, kID, true, inOptions..., u"Label", u"Tip", &mListener, kWord),
            kSuccess);
        return widget;
    }

    IVUnknownRef<IVNTEnumPropertyWidget> MakeChoice(std::initializer_list<ChoiceItem> inItems)
    {
        auto widget = Make(CreateEnumPropertyWidget, 1);
        // No item asks to be selected, yet the first one added ends up selected. That is why a
        // click on the second radio button counts as a change.
        for (const ChoiceItem& item : inItems)
            widget->AddItem(&item, false);
        return widget;
    }

    IVUnknownRef<IVNTRatioPropertyWidget> MakeRatio()
    {
        auto widget = Make(CreateRatioPropertyWidget);
        for (const RatioItem& item : {RatioItem{u"4:3", 1}, RatioItem{u"Custom", 3, true, 2, 1}})
            widget->AddItem(&item, false);
        return widget;
    }

    IVUnknownRef<IVNTExEnumPropertyWidget> MakeEditableChoice(std::int32_t inKind, std::vector<std::byte> inBytes = {})
    {
        auto widget = Make(CreateExEnumPropertyWidget, inKind);
        // Both items ask to be selected and the last one wins, so Custom is current and its number
        // field is showing when this returns.
        for (const ExEnumItem& item : {ExEnumItem{u"25", 1}, ExEnumItem{u"Custom", 3, true, inBytes}})
            widget->AddItem(&item, true);
        return widget;
    }

    IVUnknownRef<IVNTOptionalPropertyWidget> MakeOptional(const WidgetRef& inChild, bool inCheckBox)
    {
        IVUnknownRef<IVNTOptionalPropertyWidget> widget;
        // The factory takes no ID, tooltip, user data or listener; the tests expect the child's
        // from the wrapper. The wrapper also has to hold its own reference to the child, as some
        // callers pass a temporary.
        EXPECT_EQ(CreateOptionalPropertyWidget(widget.Receive(), &mView, &mRect, inChild.Get(), true, inCheckBox),
                  kSuccess);
        return widget;
    }

    IVUnknownRef<IVNTStringPropertyWidget> MakeText(bool inPassword, bool inMultiline)
    {
        // The two flags come after the user data, so this factory does not fit the argument order
        // that Make relies on.
        IVUnknownRef<IVNTStringPropertyWidget> widget;
        CreateStringPropertyWidget(widget.Receive(), &mView, &mRect, kID, true, u"Label", u"Tip", &mListener, kWord,
                                   inPassword, inMultiline);
        return widget;
    }

    IVUnknownRef<IVNTFileFolderPropertyWidget> MakePath(bool inFolderMode)
    {
        IVUnknownRef<IVNTFileFolderPropertyWidget> widget;
        CreateFileFolderPropertyWidget(widget.Receive(), &mView, &mRect, kID, true, u"Label", u"Tip", &mListener, kWord,
                                       inFolderMode);
        return widget;
    }

    IVUnknownRef<IVNTCmdButtonPropertyWidget> MakeCommand(bool inFixedHeight)
    {
        IVUnknownRef<IVNTCmdButtonPropertyWidget> widget;
        CreateCmdButtonPropertyWidget(widget.Receive(), &mView, &mRect, kID, inFixedHeight, u"Tip", &mListener, kWord);
        return widget;
    }

    /// The visible labels and controls in the view, from left to right.
    std::vector<WidgetRect> GetLayout()
    {
        std::vector<WidgetRect> places;
        // Only direct children of the view count, which leaves out the parts inside a control, and
        // nodes with an empty rectangle are skipped. Sorting by the left edge makes the result
        // independent of the order of creation.
        for (UI_Node* node : Visible<UI_Node>()) {
            if (node->UI_GetParentNode() == &mView && !node->UI_GetLocalRectF().IsEmpty())
                places.push_back(PlaceOf(*node));
        }
        std::sort(places.begin(), places.end(), [](const auto& inA, const auto& inB) { return inA.left < inB.left; });
        return places;
    }

    // One row of the table. The edit must cause exactly one change report, and height and layout
    // are what the kind takes in a rectangle 400 wide.
    struct Kind {
        const char* name;
        std::function<WidgetRef()> make;
        std::function<void()> edit;
        float height;
        std::vector<WidgetRect> layout;
    };

    std::vector<Kind> GetKinds()
    {
        // These edits look their control up when they run, not when the table is built, so the
        // widget under test must be the only one in the view with such a control.
        const auto type = [&] { mUser.EnterText(The<UI_HotTextNumber>(), u"12"); };
        // The multi-line row captures this lambda by copy, because the table is used after
        // GetKinds has returned and a reference to the local would dangle. The other entries need
        // only the fixture.
        const auto write = [&] { mUser.EnterText(The<UI_TextEdit>(), u"text"); };
        const auto tick = [&] { mUser.Click(The<UI_Checkbox>()); };
        const auto pick = [&] { mUser.Pick(The<UI_Popup>(), u"Custom"); };
        const auto clickSecondRadio = [&] { mUser.Click(*Visible<UI_RadioButton>().at(1)); };
        // A label takes the first 100 units and its controls begin 7 further on, at 107. The check
        // box has no separate label and starts at 0.
        const auto label = [](float inHeight) { return WidgetRect{0, 0, 100, inHeight}; };
        // The option starts switched off with its child disabled, so it must be switched on before
        // anybody can type into the child's field.
        const auto switchedOn = [&] {
            const auto widget = MakeOptional(Make(CreateIntegerPropertyWidget, false), true);
            widget->SetOptionOn(true);
            return widget;
        };
        // clang-format off
        return {
            {"check box", [&] { return Make(CreateBoolPropertyWidget); }, tick, 17, {{0, 0, 400, 14}}},
            {"integer", [&] { return Make(CreateIntegerPropertyWidget, false); }, type, 17,
             {label(17), {107, 0, 167, 17}}},
            {"slider", [&] { return Make(CreateFloatingPropertyWidget, true); },
             [&] { mUser.Click(The<UI_Slider>()); }, 20, {label(20), {107, 3, 349, 17}, {350, 0, 400, 20}}},
            {"two choices", [&] { return MakeChoice({{u"A", 1}, {u"B", 2}}); }, clickSecondRadio, 20,
             {label(20), {107, 0, 400, 20}}},
            {"three choices", [&] { return MakeChoice({{u"A", 1}, {u"B", 2}, {u"Custom", 3}}); }, pick, 20,
             {label(20), {107, 0, 400, 20}}},
            {"editable choice", [&] { return MakeEditableChoice(kValueKindDouble); }, type, 20,
             {label(20), {107, 0, 330, 20}, {335, 0, 395, 20}}},
            {"ratio", [&] { return MakeRatio(); }, pick, 18, {label(18), {107, 0, 330, 18}}},
            {"optional's child", switchedOn, type, 18, {label(17), {107, 3, 140, 17}, {140, 0, 200, 17}}},
            {"optional's radios", [&] { return MakeOptional(MakeText(false, false), false); }, clickSecondRadio, 18,
             {label(20), {107, 0, 300, 20}, {300, 0, 400, 20}}},
            {"password", [&] { return MakeText(true, false); }, write, 20, {label(20), {107, 0, 400, 20}}},
            {"lines", [&] { return MakeText(false, true); }, [=, this] { write(); mUser.PressKey(kKey_Tab); }, 60,
             {label(60), {107, 0, 400, 60}}},
            {"path", [&] { return MakePath(true); }, write, 20, {label(20), {107, 0, 325, 20}, {330, 0, 400, 20}}},
        };
        // clang-format on
    }

    Listener mListener;
    // Goes into the factories as the place to use and comes back with the bottom edge set to the
    // height taken.
    WidgetRect mRect{0, 0, 400, 100};
};

TEST_F(PropertyWidgetTest, EveryKindLaysItselfOutHidesAndDisables)
{
    for (const Kind& kind : GetKinds()) {
        SCOPED_TRACE(kind.name);
        // Released at the end of each pass, so the next kind finds the view empty and its layout
        // is measured alone.
        const WidgetRef widget = kind.make();
        EXPECT_EQ(mRect.bottom, kind.height);
        EXPECT_EQ(widget->GetHeight(), kind.height);
        EXPECT_EQ(GetLayout(), kind.layout);
        EXPECT_EQ(widget->GetID(), kID);
        EXPECT_EQ(widget->GetUserData(), kWord);
        EXPECT_EQ(UTF16String(widget->GetTooltip()), u"Tip");

        widget->SetState(kStateVisible | kStateDisabled);
        // A static text must stay enabled and any other control must be disabled, so the two sides
        // of the comparison always differ.
        for (UI_Control* control : Visible<UI_Control>())
            EXPECT_NE(control->UI_IsDisabled(), dynamic_cast<UI_StaticText*>(control) != nullptr);
        widget->SetState(kStateHidden);
        EXPECT_THAT(GetLayout(), IsEmpty());
        widget->SetState(kStateVisible);
        EXPECT_EQ(GetLayout(), kind.layout);
        // Hiding, showing and disabling come from the program, not the user, and must not be
        // reported as changes.
        EXPECT_THAT(mListener.changes, IsEmpty());
    }
}

TEST_F(PropertyWidgetTest, EveryKindReportsAsItselfAndSurvivesBeingReleasedByItsListener)
{
    mView.AddChild<UI_TextButton>()->UI_SetLocalRectF({0, 200, 50, 20}); // for the Tab key to go to
    for (const Kind& kind : GetKinds()) {
        SCOPED_TRACE(kind.name);
        WidgetRef widget = kind.make();
        IVNTPropertyWidget* sender = widget.Get();
        // This drops the test's only reference while the widget is still notifying, so the widget
        // must keep itself alive until the call returns.
        mListener.onChange = [&] { widget = nullptr; };
        kind.edit();
        // The number typed into the optional's child must arrive with the optional as sender, not
        // the child.
        EXPECT_THAT(std::exchange(mListener.changes, {}), ElementsAre(sender));
        // The one child left is the button added above; the widget must have taken its own
        // controls with it.
        EXPECT_EQ(mView.ChildSize(), 1u);

        // The pointer has to be elsewhere before the new widget appears, so that the move below is
        // an entry. The point (50, 8) lies inside even the lowest row, the check box with its
        // height of 14.
        mUser.MoveAway();
        widget = kind.make();
        sender = widget.Get();
        mListener.hovers.clear();
        mListener.onHover = [&] { widget = nullptr; };
        mUser.MoveTo(mView, zkoui::PointF(50, 8));
        EXPECT_THAT(mListener.hovers, ElementsAre(std::pair(kPointerEntered, sender)));
        EXPECT_EQ(mView.ChildSize(), 1u);
        // The callback refers to this pass's widget, and the next edit moves the pointer over a
        // new widget before another callback is set.
        mListener.onHover = nullptr;
    }
    mView.DeleteChildren();
}

TEST_F(PropertyWidgetTest, QueriesAndFactoriesRefuseWithoutTouchingTheOutPointer)
{
    const WidgetRef number = Make(CreateIntegerPropertyWidget, false);
    const WidgetRef box = Make(CreateBoolPropertyWidget);
    EXPECT_EQ(number.Query<IVNTIntegerPropertyWidget>().Get(), number.Get());
    EXPECT_EQ(number.Query<IVUnknown>().Get(), number.Get());
    EXPECT_EQ(number->QueryInterface(IVUnknown::kIID, nullptr), kErrNullArgument);

    // Starts as a recognisable value, so a refused query that wrote null would show up as well.
    void* untouched = this;
    EXPECT_EQ(number->QueryInterface(IVNTBoolPropertyWidget::kIID, &untouched), kErrNotSupported);
    // The check box's refusal is pinned as the bare value 1, while the number widget's is pinned
    // as kErrNotSupported.
    EXPECT_EQ(box->QueryInterface(IVNTIntegerPropertyWidget::kIID, &untouched), 1);
    EXPECT_EQ(untouched, this);

    const auto existing = MakeEditableChoice(kValueKindFloat);
    // A borrowed pointer to a live widget, there to show that a failed factory leaves its out
    // argument alone.
    IVNTExEnumPropertyWidget* out = existing.Get();
    const auto create = [&](UI_SubView* inParent, WidgetRect* ioRect, std::int32_t inKind) {
        return CreateExEnumPropertyWidget(&out, inParent, ioRect, kID, true, inKind, u"", u"", nullptr, 0);
    };
    EXPECT_EQ(create(nullptr, &mRect, kValueKindFloat), kErrNullArgument);
    // Both the rectangle and the kind are wrong here. The null argument has to win, so pointers
    // are checked before the kind.
    EXPECT_EQ(create(&mView, nullptr, 5), kErrNullArgument);
    EXPECT_EQ(create(&mView, &mRect, 5), kErrNotFound);
    EXPECT_EQ(out, existing.Get());
}

TEST_F(PropertyWidgetTest, ARectangleThatIsTooSmallIsRefused)
{
    struct Case {
        WidgetRef widget;
        WidgetRect smallest;
        WidgetRect tooSmall;
    };
    // Each row pairs the smallest accepted size with one that is a single unit short. The command
    // button appears twice, once too narrow at 69 and once too low at 21.
    const Case cases[] = {{Make(CreateIntegerPropertyWidget, true), {0, 0, 60, 17}, {0, 0, 59, 17}},
                          {MakePath(true), {0, 0, 80, 20}, {0, 0, 79, 20}},
                          {MakeCommand(false), {0, 0, 70, 22}, {0, 0, 69, 22}},
                          {MakeCommand(false), {0, 0, 70, 22}, {0, 0, 70, 21}}};
    // Taken by copy because SetRect may write the height into the rectangle it is given, and the
    // table is const.
    for (Case each : cases) {
        WidgetRect before;
        WidgetRect after;
        EXPECT_EQ(each.widget->SetRect(&each.smallest), kSuccess);
        each.widget->GetRect(&before);
        EXPECT_EQ(each.widget->SetRect(&each.tooSmall), kErrNotFound);
        // A refused rectangle must leave the old one in force. GetRect returns the pointer it was
        // given, so the result can be compared directly.
        EXPECT_EQ(*each.widget->GetRect(&after), before);
    }
}

TEST_F(PropertyWidgetTest, TheLabelNamesTheControlsAndMakesRoomForThem)
{
    const auto widget = Make(CreateIntegerPropertyWidget, true);
    widget->SetLabel(u"Quality");
    EXPECT_EQ(widget->SetLabel(nullptr), kErrNullArgument);
    // The colon and space belong to the shown label only; the accessible names carry the bare
    // text.
    EXPECT_TRUE(Shows(u"Quality: "));
    EXPECT_EQ(The<UI_Slider>().UI_GetAccessibleName(), u"Quality");
    EXPECT_EQ(The<UI_HotTextNumber>().UI_GetAccessibleName(), u"Quality");

    widget->SetLabelWidth(60);
    // The gap of 7 after the label holds for other widths too: 60 + 7 = 67.
    EXPECT_EQ(PlaceOf(The<UI_Slider>()).left, 67);
    widget->SetShowLabel(false);
    // Making the widget visible again must not bring back a label that was switched off.
    widget->SetState(kStateVisible);
    EXPECT_EQ(PlaceOf(The<UI_Slider>()).left, 0);
    EXPECT_FALSE(Shows(u"Quality: "));
    // This is the right edge of the slider; the number field beyond it is not counted, and hiding
    // the label does not move it.
    EXPECT_EQ(widget->GetControlRight(), 349);
}

TEST_F(PropertyWidgetTest, SliderAndFieldFollowEachOtherAndTheValueIsTheOneShown)
{
    const auto widget = Make(CreateIntegerPropertyWidget, true);
    widget->SetMin(0);
    widget->SetMax(10);
    UI_Slider& slider = The<UI_Slider>();
    mUser.EnterText(The<UI_HotTextNumber>(), u"2");
    EXPECT_EQ(slider.GetValue(), 2);
    EXPECT_EQ(mListener.changes.size(), 1u);

    const auto dragNearEight = [&] {
        mUser.Press(slider, slider.GetThumbRect().Center());
        // On a range of 0 to 10 the point at 0.77 of the width is about 7.7, which rounds to 8.
        // The field must already show it during the drag, before the button is released.
        mUser.MoveTo(slider, zkoui::PointF(slider.UI_GetBoundsF().width * 0.77f, 7));
        EXPECT_TRUE(Shows(u"8"));
    };
    dragNearEight();
    // Escape in mid-drag puts the old value 2 back, and the release that follows must not report
    // anything.
    mUser.PressKey(kKey_Escape);
    mUser.Release();
    EXPECT_EQ(widget->GetValue(), 2);
    EXPECT_EQ(mListener.changes.size(), 1u);

    dragNearEight();
    mUser.Release();
    EXPECT_EQ(widget->GetValue(), 8);
    // The whole drag counts as one change, reported at its end, so the total goes from 1 to 2.
    EXPECT_EQ(mListener.changes.size(), 2u);
}

TEST_F(PropertyWidgetTest, FloatingRangeIsPositiveUntilItIsOpened)
{
    const auto widget = Make(CreateFloatingPropertyWidget, false);
    mUser.EnterText(The<UI_HotTextNumber>(), u"-2.5");
    // The range does not reach below zero by default, so -2.5 cannot be entered until SetMin(-10)
    // opens it.
    EXPECT_GT(widget->GetValue(), 0);
    widget->SetMin(-10);
    mUser.EnterText(The<UI_HotTextNumber>(), u"-2.5");
    EXPECT_EQ(widget->GetValue(), -2.5);
}

TEST_F(PropertyWidgetTest, APasswordLooksTheSameWhateverItIs)
{
    for (const bool multiline : {false, true}) {
        const auto widget = MakeText(true, multiline);
        widget->SetValue(u"secret");
        // Both passwords have six letters, so the pictures can differ only if the letters
        // themselves show.
        const auto pixels = mUser.GetPixels(The<UI_TextEdit>());
        widget->SetValue(u"hidden");
        EXPECT_TRUE(mUser.GetPixels(The<UI_TextEdit>()) == pixels);
        EXPECT_EQ(UTF16String(widget->GetValue()), u"hidden");
        EXPECT_EQ(widget->IsMultiline(), multiline);
    }
}

TEST_F(PropertyWidgetTest, APasswordOfOneLineGivesWhatWasTypedWhole)
{
    // The face shows as two bullets; the keys that stopped between them used to leave half a face on either side.
    const auto widget = MakeText(true, false);
    auto& edit = The<UI_TextEdit>();
    struct Case {
        const char16_t* typed;
        std::vector<std::pair<KeyCode, std::uint32_t>> keys;
        const char16_t* typedThen;
        const char16_t* value;
    };
    // The face is two UTF-16 units but has to act as one character. Left from the end of the first
    // text steps over both units, so Q lands after the a. In the second, Right passes the whole
    // face and Delete removes the b. In the third, the key combination at the start removes the
    // whole face and leaves the b.
    const Case cases[] = {
        {u"a\U0001F600", {{kKey_Left, 0}}, u"Q", u"aQ\U0001F600"},
        {u"\U0001F600b", {{kKey_Home, 0}, {kKey_Right, 0}, {kKey_Delete, 0}}, u"", u"\U0001F600"},
        {u"\U0001F600b", {{kKey_Home, 0}, {kKey_Backspace, kModifier_Control | kModifier_Shift}}, u"", u"b"},
    };
    for (const Case& each : cases) {
        widget->SetValue(u"");
        mUser.Click(edit);
        mUser.Type(each.typed);
        for (const auto& [key, modifiers] : each.keys)
            mUser.PressKey(key, modifiers);
        mUser.Type(each.typedThen);
        mUser.PressKey(kKey_Enter);
        EXPECT_EQ(UTF16String(widget->GetValue()), each.value);
    }
    // One report for each Enter; clearing the value through SetValue between the cases adds none.
    EXPECT_EQ(mListener.changes.size(), 3u);
}

TEST_F(PropertyWidgetTest, ChoiceChangesItsControlWithTheCountAndKeepsLabelAndState)
{
    const auto widget = MakeChoice({{u"", -1}});
    // An item without a name shows its value as an unsigned number, so -1 appears as 2^32 - 1.
    EXPECT_TRUE(Shows(u"4294967295"));
    EXPECT_EQ(widget->GetSelectedItem()->value, -1);
    widget->SetLabel(u"Profile");
    widget->SetState(kStateVisible | kStateDisabled);

    const ChoiceItem main{u"Main", 5};
    widget->AddItem(&main, true);
    // Up to two items are shown as radio buttons, and the third turns them into a popup. Label,
    // selection and disabled state have to survive that exchange of controls.
    ASSERT_EQ(Visible<UI_RadioButton>().size(), 2u);
    EXPECT_TRUE(Visible<UI_RadioButton>()[1]->GetValue());

    const ChoiceItem high{u"High", 6};
    widget->AddItem(&high, false);
    EXPECT_THAT(Visible<UI_RadioButton>(), IsEmpty());
    EXPECT_TRUE(Shows(u"Main") && Shows(u"Profile: ") && The<UI_Popup>().UI_IsDisabled());

    // An unknown value is refused, but an index past the end is accepted and leaves nothing
    // selected, as index 5 of three items shows below.
    EXPECT_EQ(widget->SelectByValue(9), kErrNotFound);
    EXPECT_EQ(widget->SelectByValue(6), kSuccess);
    EXPECT_TRUE(Shows(u"High"));
    EXPECT_EQ(widget->SetSelectedIndex(5), kSuccess);
    EXPECT_EQ(widget->GetSelectedItem(), nullptr);

    widget->DeleteAllItems();
    EXPECT_THAT(Visible<UI_Popup>(), IsEmpty());
    // The state belongs to the widget, not its controls, so it outlasts the last item.
    EXPECT_EQ(widget->GetState(), kStateVisible | kStateDisabled);
}

TEST_F(PropertyWidgetTest, ChoiceMayBeRefilledFromItsOwnNotification)
{
    const auto widget = MakeChoice({{u"A", 1}, {u"B", 2}});
    mListener.onChange = [&] {
        // Copied first, because GetSelectedItem returns a pointer and the next call deletes the
        // items. The radio button being clicked goes with them, while its click is still being
        // handled.
        const ChoiceItem picked = *widget->GetSelectedItem();
        widget->DeleteAllItems();
        widget->AddItem(&picked, true);
    };
    mUser.Click(*Visible<UI_RadioButton>().at(1));
    EXPECT_TRUE(Shows(u"B"));
    EXPECT_FALSE(Shows(u"A"));
}

TEST_F(PropertyWidgetTest, RatioShowsAndEditsTheTermsOfItsCustomItemOnly)
{
    const auto widget = MakeRatio();
    widget->SelectByValue(3);
    // Selecting the custom item is not enough to show the fields for its terms; they appear once
    // SetRatio has been called.
    EXPECT_THAT(Visible<UI_HotTextNumber>(), IsEmpty());
    widget->SetRatio(16, 9);
    // The popup ends at 330 and the three parts follow from 336, each overlapping the next by 2.
    // The label and the popup are in the layout as well, hence the superset.
    EXPECT_THAT(GetLayout(),
                testing::IsSupersetOf<WidgetRect>({{336, 0, 366, 18}, {364, 0, 372, 18}, {370, 0, 400, 18}}));

    mUser.EnterText(mUser.FindByText(mView, u"16"), u"5");
    mUser.EnterText(mUser.FindByText(mView, u"9"), u"999");
    EXPECT_EQ(widget->GetSelectedItem()->numerator, 5);
    // The 999 typed above is cut to the upper limit of 256.
    EXPECT_EQ(widget->GetSelectedItem()->denominator, 256);
    EXPECT_EQ(mListener.changes.size(), 2u);

    // No item has the value 99, so there is no custom item any more. SetRatio still succeeds, but
    // there is no ratio to read back.
    widget->SetCustomItemValue(99);
    EXPECT_THAT(Visible<UI_HotTextNumber>(), IsEmpty());
    EXPECT_EQ(widget->SetRatio(4, 3), kSuccess);
    std::int32_t term = 0;
    EXPECT_EQ(static_cast<IVNTRatioPropertyWidgetImpl&>(*widget).GetCustomRatio(&term, &term), kErrNotAvailable);
}

template <class Number>
std::vector<std::byte> BytesOf(Number inNumber)
{
    // The block is exactly as long as the type, one byte for a char and four for a float, which is
    // how the short blocks in the next test are made.
    std::vector<std::byte> bytes(sizeof inNumber);
    std::memcpy(bytes.data(), &inNumber, sizeof inNumber);
    return bytes;
}

TEST_F(PropertyWidgetTest, EditableChoiceReadsAndWritesItsKindAndNeverReadsPastAShortBlock)
{
    struct Case {
        std::int32_t kind;
        std::vector<std::byte> given;
        UTF16String shown;
        std::vector<std::byte> stored;
    };
    // The first three blocks fit their kind. The fourth gives a double only the four bytes of a
    // float and the fifth gives an integer one byte, so both read as zero. Typing 30 then stores a
    // block of the kind's full size in each case.
    const Case cases[] = {{kValueKindFloat, BytesOf(12.5f), u"12.500", BytesOf(30.0f)},
                          {kValueKindDouble, BytesOf(29.97), u"29.970", BytesOf(30.0)},
                          {kValueKindInteger, BytesOf(24), u"24", BytesOf(30)},
                          {kValueKindDouble, BytesOf(12.5f), u"0.000", BytesOf(30.0)},
                          {kValueKindInteger, BytesOf('x'), u"0", BytesOf(30)}};
    for (const Case& each : cases) {
        const auto widget = MakeEditableChoice(each.kind, each.given);
        EXPECT_EQ(The<UI_HotTextNumber>().GetText(), each.shown);
        mUser.EnterText(The<UI_HotTextNumber>(), u"30");
        EXPECT_EQ(widget->GetSelectedItem()->bytes, each.stored);
    }
}

TEST_F(PropertyWidgetTest, EditableChoiceMovesItsCustomItem)
{
    const auto widget = MakeEditableChoice(kValueKindDouble, BytesOf(1.5));
    // The argument is an item value, so the custom role passes to the item 25. GetItem takes an
    // index, and index 1 is the former custom item, which must have lost its bytes and its field.
    widget->SetCustomItemValue(1);
    EXPECT_THAT(widget->GetItem(1)->bytes, IsEmpty());
    EXPECT_THAT(Visible<UI_HotTextNumber>(), IsEmpty());

    const double rate = 23.976;
    // The size has to match the kind: four bytes are refused for a double and eight are taken.
    EXPECT_EQ(widget->SetCustomValue(&rate, 4), kErrNotFound);
    EXPECT_EQ(widget->SetCustomValue(&rate, 8), kSuccess);
    mUser.Pick(The<UI_Popup>(), u"25");
    // The value was set while another item was selected, and the field shows it once its item is
    // picked.
    EXPECT_TRUE(Shows(u"23.976"));

    double read = 0;
    std::int32_t count = 0;
    static_cast<IVNTExEnumPropertyWidgetImpl&>(*widget).GetCustomValue(&read, &count);
    EXPECT_EQ(std::pair(read, count), std::pair(rate, 8));
}

TEST_F(PropertyWidgetTest, OptionalEnablesItsChildWhoMayOutliveIt)
{
    const auto child = Make(CreateIntegerPropertyWidget, false);
    auto widget = MakeOptional(child, true);
    // The on label is refused when the switch is a check box.
    EXPECT_EQ(widget->SetOnLabel(u"On"), kErrNotFound);
    EXPECT_EQ(child->GetState(), kStateVisible | kStateDisabled);
    mUser.Click(The<UI_Checkbox>());
    EXPECT_TRUE(widget->GetOptionOn());
    EXPECT_EQ(child->GetState(), kStateVisible);
    // The click is reported once, by the wrapper; enabling the child is not a change of the child.
    EXPECT_THAT(mListener.changes, ElementsAre(widget.Get()));

    // The child keeps working without its wrapper: the typed 3 is stored, but the listener hears
    // nothing, so the count stays at 1.
    widget = nullptr;
    mUser.EnterText(The<UI_HotTextNumber>(), u"3");
    EXPECT_EQ(child->GetValue(), 3);
    EXPECT_EQ(mListener.changes.size(), 1u);
}

TEST_F(PropertyWidgetTest, OptionalWithoutListenerStillFollowsItsSwitch)
{
    for (const bool checkBox : {true, false}) {
        SCOPED_TRACE(checkBox ? "check box" : "radios");
        const auto child = Make(CreateIntegerPropertyWidget, false);
        const auto widget = MakeOptional(child, checkBox);
        // With nobody to notify, the switch must still update its own control and enable or
        // disable the child.
        widget->SetNotification(nullptr, nullptr);
        // The second radio button stands for on and the first for off, so the one to click is the
        // one not chosen now.
        const auto flip = [&] {
            if (checkBox)
                mUser.Click(The<UI_Checkbox>());
            else
                mUser.Click(*Visible<UI_RadioButton>().at(widget->GetOptionOn() ? 0 : 1));
        };
        for (const bool on : {true, false}) {
            flip();
            EXPECT_EQ(widget->GetOptionOn(), on);
            EXPECT_EQ(child->GetState(), on ? kStateVisible : kStateVisible | kStateDisabled);
            if (checkBox)
                EXPECT_EQ(The<UI_Checkbox>().GetValue(), on);
            else
                EXPECT_TRUE(Visible<UI_RadioButton>().at(on ? 1 : 0)->GetValue());
        }
        EXPECT_THAT(mListener.changes, IsEmpty());
    }
}

TEST_F(PropertyWidgetTest, OptionalRadiosGetNoRoomWhenTheLabelTakesItAll)
{
    const auto widget = MakeOptional(MakeText(false, false), false);
    widget->SetOffLabel(u"Auto");
    // The first radio button carries the off label and is chosen from the start.
    EXPECT_TRUE(mUser.FindByText<UI_RadioButton>(mView, u"Auto").GetValue());
    // The label is wider than the whole row of 400. The radio buttons must shrink to no width
    // rather than a negative one, so the child starts right where the label ends.
    widget->SetLabelWidth(430);
    EXPECT_EQ(PlaceOf(The<UI_TextEdit>()).left, 430);
}

TEST_F(PropertyWidgetTest, ANewListenerReplacesTheOldOneInEveryRow)
{
    // Declared before the widget so that it outlives it, since the widget releases its listener
    // when it is destroyed.
    Listener other;
    const auto widget = MakeChoice({{u"A", 1}});
    NotificationRef previous;
    widget->SetNotification(&other, previous.Receive());
    EXPECT_EQ(previous.Get(), &mListener);
    // The reference left is the one held by previous; the widget has given up its own.
    EXPECT_EQ(mListener.references, 1);

    // Added after the exchange, so the new row must report to the new listener too.
    const ChoiceItem item{u"B", 2};
    widget->AddItem(&item, false);
    mUser.Click(*Visible<UI_RadioButton>().at(1));
    EXPECT_THAT(other.changes, ElementsAre(widget.Get()));
}

TEST_F(PropertyWidgetTest, CommandButtonGrowsWithItsTextsAndCallsItsCommandOnly)
{
    auto widget = MakeCommand(true);
    const float bareHeight = widget->GetHeight();
    widget->SetDescription(UTF16String(100, u'n').c_str());
    widget->SetButtonText(u"A caption far wider than the least");
    // Setting the rectangle lays the widget out again with the new texts and writes the height it
    // needs into mRect.
    widget->SetRect(&mRect);
    const WidgetRect button = PlaceOf(The<UI_TextButton>());
    // The bare height is one line of text plus 27, of which the button takes 22. The 100 letters
    // wrap to three lines, which gives 3 * line + 27. The button keeps its right edge at 400 and
    // grows to the left.
    const float line = bareHeight - 27;
    EXPECT_EQ(mRect.bottom, 3 * line + 27);
    EXPECT_GT(button.Width(), 140);
    EXPECT_EQ(button, (WidgetRect{button.left, mRect.bottom - 22, 400, mRect.bottom}));

    // No callback is set yet, so this click must pass without effect.
    mUser.Click(The<UI_TextButton>());
    // It captures nothing and so converts to a plain function pointer; the widget's address
    // travels as the reference. The callback destroys the widget during its own click, which the
    // widget has to survive until the call returns.
    const CommandCallback release = [](IVNTCmdButtonPropertyWidget*, UserData inReference) {
        *reinterpret_cast<decltype(widget)*>(inReference) = nullptr;
        return kSuccess;
    };
    EXPECT_EQ(widget->SetCommandCallback(release, 0), nullptr);
    // Each call returns the callback that was set before. The one set with reference 0 is replaced
    // before any click could use it.
    EXPECT_EQ(widget->SetCommandCallback(release, reinterpret_cast<UserData>(&widget)), release);
    mUser.Click(The<UI_TextButton>());
    EXPECT_FALSE(widget);
    EXPECT_THAT(mListener.changes, IsEmpty());
}

TEST_F(PropertyWidgetTest, BrowsingAlwaysReportsButOnlyAChosenFolderChangesThePath)
{
    // Writing a file into it makes the folder exist, so it can be chosen.
    test::WriteSandboxFile("films/keep", "");
    const UTF16String start = test::SandboxPath("start");
    const UTF16String films = test::SandboxPath("films");
    struct Case {
        std::optional<UTF16String> answer; // none: file mode, which has no chooser
        UTF16String path;
    };
    // The first case chooses a folder, the second closes the dialog without one, and the third has
    // no dialog at all. Only the first changes the path, but each must report exactly once.
    for (const Case& each : {Case{films, films}, Case{u"", start}, Case{std::nullopt, start}}) {
        const auto widget = MakePath(each.answer.has_value());
        widget->SetPath(start.c_str());
        if (each.answer)
            mUser.ExpectFileDialog(*each.answer);
        mUser.Click(The<UI_TextButton>());
        EXPECT_EQ(widget->GetPath(), each.path);
        EXPECT_EQ(std::exchange(mListener.changes, {}).size(), 1u);
    }
}

} // namespace
} // namespace VNT
