/*
 * Drives a static text that opens an editor as its child when clicked. The editor lives only as
 * long as the edit, so the child count tells whether one is open, and a counter fed by the change
 * notification tells what was committed.
 */
#include "ControlsFixture.h"
#include "EditableStaticText.h"

#include <zkoui/UI_TextEdit.h>

namespace VNT {
namespace {

using namespace zkoui::ui;
using zkoui::controls::UI_TextEdit;

class EditableStaticTextTest : public ControlsFixture {
protected:
    EditableStaticTextTest()
    {
        mText.UI_SetLocalRectF({120, 80, 100, 18});
        mText.NotifyWhenChanged([this](const auto&) { ++mChanges; });
    }

    VNTUI::EditableStaticText& mText = *mView.AddChild<VNTUI::EditableStaticText>(u"Old");
    int mChanges = 0;
};

TEST_F(EditableStaticTextTest, TheEditorCoversTheTextExactlyUnlessItIsDisabled)
{
    mText.UI_SetDisabled(true);
    mUser.Click(mText);
    EXPECT_EQ(mText.ChildSize(), 0u);

    mText.UI_SetDisabled(false);
    mUser.Click(mText);
    EXPECT_EQ(PlaceOf(The<UI_TextEdit>()), (WidgetRect{0, 0, 100, 18}));
    mText.UI_SetLocalRectF({10, 10, 60, 18});
    EXPECT_EQ(PlaceOf(The<UI_TextEdit>()), (WidgetRect{0, 0, 60, 18}));
}

TEST_F(EditableStaticTextTest, EnterCommitsEscapeCancelsAndAnEmptyEditKeepsTheText)
{
    struct Case {
        zkocore::UTF16String typed;
        KeyCode key;
        int changes;
    };
    // The cases share one text and build on each other: the first commits New, and the other two
    // must leave it. An empty commit keeps the text but still notifies once.
    for (const Case& each : {Case{u"New", kKey_Enter, 1}, Case{u"Other", kKey_Escape, 0}, Case{u"", kKey_Enter, 1}}) {
        mUser.Click(mText);
        mUser.PressKey(kKey_Delete);
        mUser.Type(each.typed);
        mUser.PressKey(each.key);
        EXPECT_EQ(mText.GetText(), u"New");
        EXPECT_EQ(std::exchange(mChanges, 0), each.changes);
        EXPECT_TRUE(mUser.WaitUntil([&] { return mText.ChildSize() == 0; }));
    }
}

TEST_F(EditableStaticTextTest, AListenerMayRemoveTheText)
{
    // The listener deletes the control that is calling it, so the control must not touch its
    // members afterwards.
    mText.NotifyWhenChanged([&](const auto&) { mView.DeleteChildren(); });
    mUser.EnterText(mText, u"New");
    EXPECT_EQ(mView.ChildSize(), 0u);
}

} // namespace
} // namespace VNT
