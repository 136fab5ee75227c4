/*
 * Builds small trees of nodes under a window's content view, sends them input through the driver
 * and checks what the nodes, message boxes and accessibility interfaces report. Probe turns a
 * view's overrides into functions that a test can replace, so a test can record events or throw
 * from inside a callback. Several tests are about lifetime: a node, its container or its window
 * goes away while an event is being handled, a timer is installed or an edit is open. The last
 * ones build trees from XML and check the errors for bad input.
 */
#include "ToolkitTest.h"

#include <zkoui/UI_ArrangementView.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_NodeBuilder.h>
#include <zkoui/UI_NodeManager.h>
#include <zkoui/UI_PictureButton.h>
#include <zkoui/UI_Popup.h>
#include <zkoui/UI_Slider.h>
#include <zkoui/UI_StaticText.h>
#include <zkoui/UI_TextEdit.h>

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>
#include <QWidget>

namespace test {
namespace {

using NodeTest = ToolkitTest;

/// A view whose hooks the test supplies.
struct Probe : UI_SubView {
    // By default a probe leaves mouse and keyboard input unhandled, so it goes on to the parent.
    // Each hook starts with a callable, because calling an empty std::function would throw.
    std::function<bool(UI_Node*, const MouseEvent&)> mouse = [](UI_Node*, const MouseEvent&) { return false; };
    std::function<bool(UI_Node*, const KeyboardEvent&)> key = [](UI_Node*, const KeyboardEvent&) { return false; };
    std::function<void()> draw = [] {};
    std::function<void()> timer = [] {};
    std::vector<NodeChange> changes;

    bool UI_DoMouseEvent(UI_Node* inTarget, const MouseEvent& inEvent) override { return mouse(inTarget, inEvent); }
    bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent) override { return key(inTarget, inEvent); }
    void UI_Draw(drawing::DrawContext&) override { draw(); }
    void UI_NodeChanged(NodeChange inChange) override { changes.push_back(inChange); }
    bool UI_DoTimerNotify(TimerID) override
    {
        timer();
        return true;
    }
};

TEST_F(NodeTest, UnhandledInputGoesUpWithItsTargetAndInTheReceiversCoordinates)
{
    auto& outer = Add<Probe>({10, 20, 200, 200});
    auto& inner = AddAt<Probe>(outer, {30, 40, 50, 50});
    // Without this the click below would not give inner the focus, and the keys would not start
    // from it.
    inner.UI_SetWantsKeyboardFocus(true);
    std::vector<std::pair<UI_Node*, PointF>> presses;
    std::vector<std::pair<KeyCode, std::uint32_t>> keys;
    outer.mouse = [&](UI_Node* inTarget, const MouseEvent& inEvent) {
        if (inEvent.IsPrimaryPress())
            presses.emplace_back(inTarget, inEvent.position);
        return true;
    };
    // Only key-down events are recorded, so each press counts once.
    outer.key = [&](UI_Node* inTarget, const KeyboardEvent& inEvent) {
        if (inTarget == &inner && inEvent.type == kKeyEvent_Down)
            keys.emplace_back(inEvent.key, inEvent.modifiers);
        return true;
    };

    mDriver.ClickAt(inner, {5, 6});
    mDriver.PressKey(kKey_Left);
    mDriver.PressKey(CharacterKey(u'^'), kModifier_Control | kModifier_Shift);
    // Once inner handles the mouse itself, the second click must not reach outer, which is why
    // presses holds a single entry.
    inner.mouse = [](UI_Node*, const MouseEvent&) { return true; };
    mDriver.ClickAt(inner, {5, 6});

    // The position is in outer's coordinates: (5, 6) in inner plus inner's origin (30, 40) gives
    // (35, 46). The target is still inner.
    EXPECT_THAT(presses, ElementsAre(std::pair<UI_Node*, PointF>(&inner, {35, 46})));
    // A character key is the character with the top bit set. Control and Shift were both held for
    // it, yet a single bit, 4, is reported.
    EXPECT_THAT(keys, ElementsAre(testing::Pair(42, 0), testing::Pair(0x80000000 | u'^', 4)));
}

TEST_F(NodeTest, ThePointerEntersMovesAndLeaves)
{
    auto& view = Add<Probe>({100, 100, 50, 50});
    std::vector<int> actions;
    view.mouse = [&](UI_Node*, const MouseEvent& inEvent) {
        // Packs an event into one number, the action in the tens and the wheel's delta in the
        // units: action 4 with a delta of 2 gives 42.
        actions.push_back(inEvent.action * 10 + (inEvent.IsAction(kMouse_Wheel) ? inEvent.wheelDelta : 0));
        return true;
    };
    // Starts the pointer outside the view, so that the wheel event has to bring it in first. That
    // is where the 0 and the 30 before the 42 come from.
    mDriver.MoveTo(mContent, PointF(5, 5));
    mDriver.Wheel(view, 2);
    mDriver.MoveTo(mContent, PointF(5, 5));
    EXPECT_THAT(actions, ElementsAre(0, 30, 42, 50));
}

TEST_F(NodeTest, AHandlerMayRemoveItsOwnRow)
{
    // Deletes the control and the row around it while the control is still notifying, so the
    // control's code must not touch freed state once the handler returns.
    const auto removeAll = [this](const UI_ControlChangedMessage&) { mContent.DeleteChildren(); };
    const RectF frame(0, 0, 100, 20);

    auto& box = AddAt<UI_Checkbox>(Add<UI_SubView>(frame), frame);
    box.NotifyWhenChanged(removeAll);
    mDriver.Click(Watch(box));
    EXPECT_EQ(TakeLog(), "bf!");

    auto& popup = AddAt<UI_Popup>(Add<UI_SubView>(frame), frame);
    popup.SetItems({u"One", u"Two"});
    popup.NotifyWhenChanged(removeAll);
    mDriver.Pick(Watch(popup), u"Two");
    EXPECT_EQ(TakeLog(), "bf!");

    auto& edit = AddAt<UI_TextEdit>(Add<UI_SubView>(frame), frame);
    edit.NotifyWhenChanged(removeAll);
    mDriver.Click(Watch(edit));
    mDriver.Type(u"a");
    // Typing alone does not finish the edit. Clicking elsewhere does, and adds the f to the log.
    mDriver.Click(mContent);
    EXPECT_EQ(TakeLog(), "bcf!");
    EXPECT_EQ(mContent.ChildSize(), 0U);
}

TEST_F(NodeTest, ANodeOutlivesItsContainerAndCanBeUsedAgain)
{
    // This pointer holds a reference of its own, so deleting the container does not destroy the
    // box. The loop covers both orders: the container goes with the box still in it, or after the
    // box was taken out.
    const auto box = MakeCounted<UI_Checkbox>();
    box->UI_SetLocalRectF({0, 0, 50, 14});
    for (const bool removedFirst : {false, true}) {
        Add<UI_SubView>({0, 0, 100, 100}).ChildPushBack(box);
        if (removedFirst)
            box->UI_RemoveFromParent();
        mContent.DeleteChildren();
        EXPECT_EQ(box->UI_GetParentNode(), nullptr);
        EXPECT_FALSE(box->UI_GetPlatformView()->isVisible());
    }
    // The widget was hidden when its parent went. Adding the box again must show it, or the click
    // could not reach it.
    mContent.ChildPushBack(box);
    mDriver.Click(*box);
    EXPECT_TRUE(box->GetValue());
}

TEST_F(NodeTest, AnEditThatIsOpenWhenItsWindowGoesReportsNothing)
{
    auto window = MakeCounted<OS_Window>(nullptr, u"Other", PointF(200, 100));
    window->ShowWindow(true);
    mDriver.Click(Watch(AddAt<UI_TextEdit>(*window->GetContentView(), {0, 0, 100, 20})));
    mDriver.Type(u"a");
    window.reset();
    // The typing has logged b and c. Destroying the window must not add the f that finishing an
    // edit brings.
    EXPECT_EQ(mLog, "bc");
}

TEST_F(NodeTest, AnExceptionFromAHandlerIsShownOnceAndTheWindowLivesOn)
{
    auto& view = Add<Probe>({0, 0, 100, 100});
    auto& box = Add<UI_Checkbox>({0, 100, 100, 14});
    box.NotifyWhenChanged([](const UI_ControlChangedMessage&) { throw std::runtime_error("<b>clicked"); });
    // The expectation is set before the click that raises the box, and the reference is read
    // afterwards, when the text has been filled in.
    const auto& fromClick = mDriver.ExpectMessageBox();
    mDriver.Click(box);
    EXPECT_EQ(fromClick.text, u"<b>clicked");

    // An int carries no message, so the general text is shown instead.
    view.timer = [] { throw 1; };
    const auto& fromTimer = mDriver.ExpectMessageBox();
    view.UI_InstallTimer(1, 0);
    mDriver.Settle();
    EXPECT_EQ(fromTimer.text, u"Unknown Error");

    view.draw = [] { throw std::runtime_error("drawn"); };
    const auto& fromDrawing = mDriver.ExpectMessageBox();
    // Each pass draws again and the hook throws again, but only one box is expected for all three.
    for (int i = 0; i < 3; ++i) {
        view.UI_UpdateNow();
        mDriver.Settle();
    }
    EXPECT_EQ(fromDrawing.text, u"drawn");
}

TEST_F(NodeTest, ABrokenContractIsShownWithItsExpression)
{
    const auto& box = mDriver.ExpectMessageBox();
    // A broken contract both throws and shows a box, so the box has to be expected first.
    EXPECT_THROW(mContent.ChildPushBack(nullptr), zkocore::config::Error);
    EXPECT_THAT(zkocore::utility::UTF16to8(box.text), testing::HasSubstr("inChild!=NULL"));
}

TEST_F(NodeTest, ATimerRepeatsUntilItIsRemovedOrItsNodeGoes)
{
    int ticks = 0;
    auto& view = Add<Probe>({});
    view.timer = [&] {
        // The timer is removed from inside its own callback. Settling afterwards would let a
        // fourth tick show.
        if (++ticks == 3)
            view.UI_RemoveTimer(7);
    };
    view.UI_InstallTimer(7, 0);
    EXPECT_TRUE(mDriver.WaitUntil([&] { return ticks == 3; }));
    mDriver.Settle();
    view.UI_InstallTimer(7, 0);
    // The node goes before the event loop has run again, so the newly installed timer must not
    // fire. A tick would raise the count to 4.
    mContent.DeleteChildren();
    mDriver.Settle();
    EXPECT_EQ(ticks, 3);
}

TEST_F(NodeTest, ShowingAContainerTellsTheDescendantsThatBecomeVisible)
{
    auto& outer = Add<UI_SubView>({});
    auto& shown = AddAt<Probe>(outer, {});
    auto& hidden = AddAt<Probe>(outer, {});
    outer.UI_Hide();
    hidden.UI_Hide();
    EXPECT_FALSE(shown.UI_IsVisible());
    // Hiding has already been reported to the probes, so those entries are cleared to leave only
    // what UI_Show causes.
    shown.changes = hidden.changes = {};

    outer.UI_Show(true);
    EXPECT_THAT(shown.changes, ElementsAre(3));
    // This view was also hidden by itself, so it stays invisible when its container is shown and
    // is told nothing.
    EXPECT_THAT(hidden.changes, IsEmpty());
}

TEST_F(NodeTest, TabFollowsChildOrderAndSkipsWhatCannotBeUsed)
{
    // The nodes are added out of order on purpose of the sort below: this one sits lowest but is
    // added first, so Tab must follow the sorted children and not the order of creation.
    auto& last = Add<UI_TextEdit>({0, 90, 100, 40}, UI_TextEdit::kStyle_Multiline);
    auto& first = Add<UI_Checkbox>({0, 0, 100, 14});
    Add<UI_StaticText>({0, 15, 100, 14});
    Add<UI_Checkbox>({0, 30, 100, 14}).UI_Hide();
    Add<UI_Checkbox>({0, 45, 100, 14}).UI_SetDisabled(true);
    auto& nested = AddAt<UI_Slider>(Add<UI_SubView>({0, 60, 100, 14}), {0, 0, 100, 14});
    mContent.SortChildren(
        [](const UI_Node& inA, const UI_Node& inB) { return inA.UI_GetLocalRectF().top < inB.UI_GetLocalRectF().top; });

    // The fourth Tab wraps from the last node to the first, which also shows that the multiline
    // edit does not keep Tab as text. The slider is reached inside its container.
    for (UI_Node* expected : std::initializer_list<UI_Node*>{&first, &nested, &last, &first}) {
        mDriver.PressKey(kKey_Tab);
        EXPECT_EQ(mDriver.GetFocus(mContent), expected);
    }
    mDriver.PressKey(kKey_Tab, kModifier_Shift);
    EXPECT_EQ(mDriver.GetFocus(mContent), &last);
}

TEST_F(NodeTest, ScreenReadersGetNamesRolesAndValues)
{
    auto& button = Add<UI_PictureButton>({});
    button.UI_SetToolTip(u"Save Preset");
    auto& slider = Add<UI_Slider>({});
    slider.UI_SetAccessibleName(u"Quality");
    slider.SetValue(40);

    // Each name has a different source: the button has only its tool tip, the slider an accessible
    // name, the checkbox and the text their titles, and the root node the window's title.
    const std::tuple<UI_Node*, QAccessible::Role, const char*> cases[] = {
        {&button, QAccessible::Button, "Save Preset"},
        {&slider, QAccessible::Slider, "Quality"},
        {&Add<UI_Checkbox>({}, u"Export Video"), QAccessible::CheckBox, "Export Video"},
        {&Add<UI_StaticText>({}, u"Format:"), QAccessible::StaticText, "Format:"},
        {mContent.UI_GetRootNode(), QAccessible::Dialog, "Test"},
    };
    for (const auto& [node, role, name] : cases) {
        const QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(node->UI_GetPlatformView());
        EXPECT_EQ(accessible->role(), role) << name;
        EXPECT_EQ(accessible->text(QAccessible::Name).toStdString(), name);
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(slider.UI_GetPlatformView())->text(QAccessible::Value), "40");
}

TEST_F(NodeTest, ToolTipsArePlainTextAndCanBeSuspended)
{
    auto& view = Add<UI_SubView>({0, 0, 50, 50});
    view.UI_SetToolTip(u"<b>name");
    // The same event is sent twice. The suspended send comes first, since a tip already on show
    // would hide the difference.
    QHelpEvent help(QEvent::ToolTip, {5, 5}, view.UI_GetPlatformView()->mapToGlobal(QPoint(5, 5)));
    {
        const UI_SuspendToolTips suspension;
        QApplication::sendEvent(view.UI_GetPlatformView(), &help);
        EXPECT_FALSE(QToolTip::isVisible());
    }
    QApplication::sendEvent(view.UI_GetPlatformView(), &help);
    // Qt would take the text for rich text if it were not escaped.
    EXPECT_THAT(QToolTip::text().toStdString(), testing::HasSubstr("&lt;b&gt;name"));
}

TEST_F(NodeTest, BoundEdgesFollowTheParent)
{
    // The binding is a set of bits for the edges that move with the parent: 1 left, 2 top, 4
    // right, 8 bottom. The parent grows by 100 and 50, so 4 widens the child from 30 to 130, while
    // 5 moves it from x 10 to 110 at the same width.
    const std::pair<std::uint32_t, RectF> cases[] = {
        {0, {10, 20, 30, 40}},   {4, {10, 20, 130, 40}},  {5, {110, 20, 30, 40}},
        {12, {10, 20, 130, 90}}, {14, {10, 70, 130, 40}}, {15, {110, 70, 30, 40}},
    };
    for (const auto& [binding, expected] : cases) {
        auto& parent = Add<UI_LayoutView>({0, 0, 100, 100});
        auto& child = AddAt<UI_SubView>(parent, {10, 20, 30, 40});
        child.UI_SetLayoutBinding(binding);
        // At this size a child bound on the right only would have a width of 30 - 99 = -69.
        // Nothing may be clamped for good on the way, or the final frame would be wrong.
        parent.UI_SetLocalRectF({0, 0, 1, 1});
        parent.UI_SetLocalRectF({5, 5, 200, 150});
        EXPECT_EQ(child.UI_GetLocalRectF(), expected) << binding;
    }
}

TEST_F(NodeTest, ALayoutIsBuiltAndCanBeRearranged)
{
    // The test of bad layouts relies on Probe being an unknown tag, so the registration must end
    // with this object.
    const UI_NodeBuilder::Registration registration("Probe", [](const LayoutAttributes&) { return new Probe; });
    const UI_SubViewPtr root = UI_NodeBuilder::BuildFromXml(R"xml(
        <UI_ArrangementView frame="0, 0, 320, 210" arrangement="1" spacing="10">
            <UI_LayoutView frame="0, 0, 320, 100">
                <UI_PictureButton id="Add" frame="300,0,20,20" binding="5" toolTip="($$$/Key=Add (one))"/>
            </UI_LayoutView>
            <Probe id="Second" frame="0, 110, 320, 100" disabled="true"/>
        </UI_ArrangementView>)xml");
    // The key and the outer parentheses are dropped from the attribute, while the parentheses
    // within the text stay.
    EXPECT_EQ(root->GetNodeForID("Add")->UI_GetToolTip(), u"Add (one)");
    EXPECT_TRUE(root->GetNodeForID<Probe>("Second")->UI_IsDisabled());
    EXPECT_THROW(root->GetNodeForID<UI_Checkbox>("Add"), zkocore::config::Error);
    EXPECT_THROW(root->GetNodeForID<Probe>("Missing"), zkocore::config::Error);

    auto* group = CheckedCast<zkocore::arrange::DynamicGroup>(root.get());
    group->SetArrangementType(0);
    // Type 0 places the children side by side: (810 - 10) / 2 = 400 for each, so the second starts
    // at 410. The first grows from 320 to 400, and binding 5 moves its button from 300 to 380.
    group->Arrange({0, 0, 810, 100});
    EXPECT_EQ(root->GetNodeForID("Add")->UI_GetLocalRectF(), RectF(380, 0, 20, 20));
    EXPECT_EQ(root->GetNodeForID("Second")->UI_GetLocalRectF(), RectF(410, 0, 400, 100));
}

TEST_F(NodeTest, ABadLayoutIsAnError)
{
    // In turn: an element left open, an unregistered tag, a frame with too few and with too many
    // numbers, a binding that is no number, and a value that is no boolean.
    for (const char* xml :
         {"<UI_SubView>", "<Probe/>", "<UI_SubView frame='1,2,3'/>", "<UI_SubView frame='1,2,3,4,5'/>",
          "<UI_SubView binding='x'/>", "<UI_SubView shown='perhaps'/>"})
        EXPECT_THROW(UI_NodeBuilder::BuildFromXml(xml), zkocore::config::Error) << xml;
    EXPECT_THROW(UI_NodeBuilder::Build({}, "Missing"), zkocore::config::Error);
}

} // namespace
} // namespace test
