// Many rows in one pane: layout, groups, and what a rebuild keeps.
#include "PaneFixture.h"

#include "GroupMessages.h"
#include "GroupPropertyItem.h"
#include "ParamAccess.h"

#include <zkoui/UI_DisclosureTriangleButton.h>

namespace test {
namespace {

using namespace Kilnhouse;
using host::Group;
using Triangle = zkoui::controls::UI_DisclosureTriangleButton;

host::Param Field(const char16_t* inName)
{
    return host::Integer(Named(inName), 0);
}

/// A row of a given size that notes where it was put.
struct Probe : VNT::PropertyItem {
    Probe(std::int32_t inID, float inHeight, float inLabel = 0) : PropertyItem(inID), height(inHeight), label(inLabel)
    {
    }

    Kind GetItemKind() const override { return Kind::kWidget; }
    float GetLabelPreferredWidth() const override { return label; }
    void SetLabelWidth(float inWidth) override { labelColumn = inWidth; }
    void Layout(unsigned inIndent, float inTop, float inWidth) override
    {
        rect = {GetIndentedLeft(inIndent), inTop, inWidth, height};
    }
    float GetHeight() const override { return height; }
    void Enable() override {}
    void Disable() override {}

    float height;
    float label;
    float labelColumn = 0;
    RectF rect;
};

class Lists : public PaneFixture {
protected:
    static constexpr std::int32_t kTop = VNTUI::ParamListView::kTopLevel;

    auto AddProbe(std::int32_t inParent, std::int32_t inID, float inHeight, float inLabel = 0)
    {
        auto probe = ZUP::Make<Probe>(inID, inHeight, inLabel);
        Pane().AddItem(inParent, probe, VNT::kAfterLastItem);
        Pane().Layout();
        return probe;
    }
};

TEST_F(Lists, RowsStackAndShareOneLabelColumn)
{
    Open(FormatWith({}));
    const auto emptyPane = mDriver.GetPixels(Pane());
    const auto first = AddProbe(kTop, 1, 17, 120);
    EXPECT_NE(mDriver.GetPixels(Pane()), emptyPane) << "the note that there are no properties";
    // A row without height takes no gap either: the third row starts at 15 + 17 + 10 = 42, not at
    // 52.
    AddProbe(kTop, 2, 0);
    const auto third = AddProbe(kTop, 3, 40);
    EXPECT_EQ(first->rect, RectF(15, 15, 470, 17));
    EXPECT_EQ(third->rect, RectF(15, 42, 470, 40));
    EXPECT_EQ(third->labelColumn, 120);

    // The widest label sets the column for the other rows too, 120 at first, but 300 is cut to
    // 200.
    AddProbe(kTop, 4, 0, 300);
    EXPECT_EQ(first->labelColumn, 200);

    mDriver.ResizeWindow(Pane(), kWindowWidth, 80);
    // The content ends a gap of 10 below the third row: 42 + 40 + 10 = 92. That is more than the
    // window's 80, so a scroll bar appears and narrows the rows.
    EXPECT_EQ(Pane().GetContentRectF().height, 92);
    EXPECT_EQ(first->rect.width, Pane().GetViewableRectF().width - 30) << "the scroll bar takes its room";
}

TEST_F(Lists, AGroupIsAsHighAsItsRowsAndPlacesThemByID)
{
    Open(FormatWith({Group(Named(u"G"), {})}));
    const VNT::PropertyItemRef group = Row(u"G");
    EXPECT_EQ(group->GetHeight(), 0);
    EXPECT_EQ(ListControls(), Texts{});

    const auto last = AddProbe(group->GetID(), 1, 24);
    const auto first = ZUP::Make<Probe>(2, 17.0f);
    EXPECT_FALSE(Pane().AddItem(99, first, VNT::kAfterLastItem));
    // The third argument names the row to follow. There is no row 99, so the new one goes to the
    // front, ahead of the row added earlier; an unknown parent, as above, is refused.
    EXPECT_TRUE(Pane().AddItem(group->GetID(), first, 99));
    Pane().Layout();
    // A header of 17, rows of 17 and 24, and a gap of 10 after each of the three make 58 + 30 =
    // 88. The rows are set in by 10 on both sides, from 470 to 450.
    EXPECT_EQ(group->GetHeight(), 88);
    EXPECT_EQ(first->rect, RectF(25, 42, 450, 17));
    EXPECT_EQ(last->rect, RectF(25, 69, 450, 24));

    mDriver.Click(Control<Triangle>(u"G"));
    EXPECT_EQ(group->GetHeight(), 17);

    Pane().RemoveItem(1);
    Pane().RemoveItem(2);
    EXPECT_EQ(ListControls(), Texts{});
}

TEST_F(Lists, MoreOptionsGroupsOpenAndCloseTogether)
{
    Open(FormatWith({Group(Named(u"Plain"), {Field(u"A")}), Group(Named(u"More"), {}).With(kParamHidden)}));
    // The parameter is hidden, so the pane makes no row of it and the test can add the group
    // itself, with the flag set.
    const auto addMoreOptions = [&] {
        const auto group = VNT::GroupPropertyItem::Create(Param(u"More"), *Pane().GetContentView(),
                                                          Pane().GetGroupStation(), {.isMoreOptions = true});
        Pane().AddItem(kTop, group, VNT::kAfterLastItem);
        return group;
    };
    const auto more = addMoreOptions();
    EXPECT_TRUE(Pane().AnyItemFlaggedAndSet());

    ZUP::StationUtils::BroadcastMessage(Pane().GetGroupStation(), VNT::ShowHideMoreOptionsModeChanged(false));
    EXPECT_FALSE(more->IsExpanded());
    // A group made after the message starts closed as well, so the mode is kept and not just
    // passed on to the groups of that moment.
    EXPECT_FALSE(addMoreOptions()->IsExpanded());
    EXPECT_TRUE(Row(u"Plain")->IsExpanded());
}

TEST_F(Lists, RowsThatAreLeftOutDoNotDisturbTheOrder)
{
    struct Callbacks : VNT::OptiboardCallbacks {
        bool OnListNextProperty(const UTF16String& inName, STQ::ParamRef) override { return inName != u"Refused"; }
    };
    // Three kinds of row are left out: what the callbacks refuse, together with the rows inside
    // it, hidden parameters, and the motion group of a still format.
    FormatDescription format =
        FormatWith({Group(Named(u"G1"), {Field(u"A")}), Field(u"B"), Group(Named(u"Refused"), {Field(u"Inner")}),
                    Group(Named(u"G2"), {Field(u"C")}), Field(u"Hidden").With(kParamHidden),
                    Group(Named(kMotionOnlyGroup), {Field(u"Motion")}), Field(u"D")});
    format.still = true;
    Open(format, std::make_unique<Callbacks>());
    const Texts expected{"G1", "A", "B", "G2", "C", "D"};
    EXPECT_EQ(ListControls(), expected);

    // A single change must put a row back where it was, first for G1 and between B and D for G2.
    // For a parameter without a row it must not make one.
    for (const char16_t* changed : {u"G1", u"G2", u"Refused", u"Inner", u"Hidden", u"Motion", kVideoTabGroup}) {
        Announce(VNT::PropertyChanged(Param(changed)->GetParamID()));
        EXPECT_EQ(ListControls(), expected) << zkocore::utility::UTF16to8(changed);
    }
    Announce(VNT::PropertyChanged(12));
    EXPECT_EQ(ListControls(), expected);
}

TEST_F(Lists, ASingleChangeCanBringOrTakeARow)
{
    Open(FormatWith({Field(u"A"), Field(u"B").ShownWhen({u"A", {1}}), Field(u"C")}));
    for (const std::int32_t value : {1, 0}) {
        VNT::WriteParam(Param(u"A"), value);
        VNT::NotifyExporter(*mModel, Param(u"A"));
        // B belongs between A and C, so a row that a single change brings has to find its place
        // among the existing ones.
        Announce(VNT::PropertyChanged(Param(u"B")->GetParamID()));
        EXPECT_EQ(ListControls(), value == 1 ? (Texts{"A", "B", "C"}) : (Texts{"A", "C"}));
    }
}

TEST_F(Lists, AFilterSwitchesItsRowsButLeavesDisabledParametersSo)
{
    FormatDescription format = FormatWith({});
    format.filters = {Group(Named(u"Blur"), {Field(u"Radius"), Field(u"Locked").With(kParamDisabled)})};
    Open(format);
    mDriver.ClickTab(*mTabs, u"Filters");
    // The name comes twice because the header has a triangle and a check box. Neither goes off
    // with the filter, or it could not be switched on again.
    const Texts off{"Blur", "Blur", "Radius (off)", "Locked (off)"};
    EXPECT_EQ(ListControls(), off);

    // Building a row again or reopening the group must not enable the rows of a filter that is
    // off.
    Announce(VNT::PropertyChanged(Param(u"Radius")->GetParamID()));
    mDriver.Click(Control<Triangle>(u"Blur"));
    mDriver.Click(Control<Triangle>(u"Blur"));
    EXPECT_EQ(ListControls(), off);

    mDriver.Click(Control<UI_Checkbox>(u"Blur"));
    EXPECT_EQ(ListControls(), (Texts{"Blur", "Blur", "Radius", "Locked (off)"}));
    EXPECT_FALSE(Param(u"Blur")->IsDisabled());
    EXPECT_EQ(mCommitted, Texts{"Blur"});
    EXPECT_TRUE(mModel->GetCurrentPreset().IsCustom());

    mDriver.Click(Control<UI_Checkbox>(u"Blur"));
    EXPECT_EQ(ListControls(), off);
    EXPECT_TRUE(Param(u"Blur")->IsDisabled());
}

TEST_F(Lists, ACollapsedGroupStaysShutWhateverChangesInIt)
{
    Open(FormatWith({Field(u"Low"), Group(Named(u"Outer"), {Field(u"High").NotBelow(u"Low"),
                                                            Group(Named(u"Inner"), {Field(u"Deep")})})}));
    mDriver.Click(Control<Triangle>(u"Outer"));
    const Texts shut{"Low", "Outer"};

    // High may not be below Low, so this edit moves a row inside the closed group from 0 to 3. The
    // group must stay shut and still show the 3 once it is opened.
    mDriver.EnterText(Control(u"Low"), u"3");
    EXPECT_EQ(ListControls(), shut);
    Announce(VNT::PropertyChanged(Param(u"Inner")->GetParamID()));
    EXPECT_EQ(ListControls(), shut);
    Announce(VNT::RefreshPropertyVault());
    EXPECT_EQ(ListControls(), shut);

    mDriver.Click(Control<Triangle>(u"Outer"));
    EXPECT_EQ(ListControls(), (Texts{"Low", "Outer", "High", "Inner", "Deep"}));
    EXPECT_EQ(Control(u"High").GetValue(), 3);
}

TEST_F(Lists, ARebuildKeepsTheScrollPositionAndTheFocus)
{
    std::vector<ParamDescription> params;
    for (int i = 0; i < 60; ++i) {
        params.push_back(Field(u"Same Name"));
        params.back().identifier = u"P" + zkocore::utility::NumberToString(i);
    }
    Open(FormatWith(params));
    const auto fields = [&] { return UIDriver::FindAll<UI_HotTextNumber>(Pane()); };
    mRefreshesAll = u"P40";

    Pane().ScrollTo({0, 900});
    // Holding the old row keeps its address in use, so a new row cannot have the same one. The
    // comparison below then proves that the pane was really rebuilt.
    const VNT::PropertyItemRef untouched = Row(u"P0");
    mDriver.EnterText(*fields().at(40), u"1");
    EXPECT_NE(Row(u"P0"), untouched);
    EXPECT_EQ(Pane().GetScrollPosition().y, 900);
    // Each row takes 17 + 10 = 27, so row 40 starts at 1095.
    EXPECT_EQ(UIDriver::GetFocus(Pane())->UI_GetLocalRectF().top, 15 + 40 * 27);
}

TEST_F(Lists, APaneFollowsItsExportSwitch)
{
    FormatDescription format = FormatWith({Field(u"V")});
    format.audio = MediumDescription{{Field(u"A")}};
    Open(format);

    for (const auto& [tab, set, row] : {std::tuple(u"Video", &VNT::Transcoder::SetExportVideo, u"V"),
                                        std::tuple(u"Audio", &VNT::Transcoder::SetExportAudio, u"A")}) {
        const Texts one{zkocore::utility::UTF16to8(row)};
        mDriver.ClickTab(*mTabs, tab);
        std::invoke(set, *mModel, true);
        EXPECT_EQ(ListControls(), one);

        std::invoke(set, *mModel, false);
        // With the export off, neither a single change nor a full refresh may bring the row back;
        // the switch itself does so without a Settle.
        Announce(VNT::PropertyChanged(Param(row)->GetParamID()));
        EXPECT_EQ(ListControls(), Texts{});
        Announce(VNT::RefreshPropertyVault());
        EXPECT_EQ(ListControls(), Texts{});

        std::invoke(set, *mModel, true);
        EXPECT_EQ(ListControls(), one);
    }
}

TEST_F(Lists, RefreshesWaitAreMergedAndDieWithThePane)
{
    struct Callbacks : VNT::OptiboardCallbacks {
        explicit Callbacks(int& ioCount) : count(ioCount) {}
        bool OnListNextProperty(const UTF16String&, STQ::ParamRef) override { return ++count > 0; }
        // A reference, because Open takes over this object while the test goes on reading the
        // count.
        int& count;
    };
    int rowsBuilt = 0;
    Open(FormatWith({Group(Named(u"G"), {})}), std::make_unique<Callbacks>(rowsBuilt));

    rowsBuilt = 0;
    Announce(VNT::PropertyChanged(Param(u"G")->GetParamID()));
    EXPECT_EQ(rowsBuilt, 1) << "the pane hears a message once";

    // Both refreshes wait as posted calls, so the count stands still until Settle, and then one
    // rebuild serves for both.
    mModel->Broadcast(VNT::RefreshPropertyVault());
    mModel->Broadcast(VNT::RefreshPropertyVault());
    EXPECT_EQ(rowsBuilt, 1);
    mDriver.Settle();
    EXPECT_EQ(rowsBuilt, 2);

    // A refresh that is still waiting must be dropped with its pane; run later, it would reach a
    // deleted view.
    mModel->Broadcast(VNT::RefreshPropertyVault());
    CloseTabs();
    mDriver.Settle();
    EXPECT_EQ(rowsBuilt, 2);
}

} // namespace
} // namespace test
