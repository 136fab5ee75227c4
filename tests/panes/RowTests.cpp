// One parameter in one row: which widget it gets, what that shows, and what an edit writes and announces.
#include "PaneFixture.h"

#include "Exceptions.h"
#include "ParamAccess.h"
#include "WidgetPropertyItem.h"

#include <zkoui/UI_Slider.h>
#include <zkoui/UI_TextButton.h>

namespace test {
namespace {

using namespace Kilnhouse;
using namespace zkoui::controls;
using host::Floating;
using host::Integer;
using host::OneOf;
using host::Switch;
using STQ::ParamType;
using STQ::Ratio;

/// Passes a real parameter off as one that no format description would allow.
class DisguisedParam : public ZUP::Implements<STQ::IExporterParam> {
public:
    // The answers that a row's widget is chosen by; the other methods pass on to the real
    // parameter or return something fixed.
    struct Traits {
        ParamType type;
        bool hasList = false;
        bool hasCustomValue = false;
        bool optional = false;
    };

    DisguisedParam(STQ::ParamRef inReal, const Traits& inTraits) : traits(inTraits), mReal(std::move(inReal)) {}

    ParamType GetParamType() const override { return traits.type; }
    bool HasValueList() const override { return traits.hasList; }
    bool HasCustomValue() const override { return traits.hasCustomValue; }
    bool IsOptional() const override { return traits.optional; }

    // Hands out the real parameter's interfaces, so code that asks for one this way gets past the
    // disguise.
    ZUP::Result QueryInterface(const ZUP::Guid& inID, void** outInterface) override
    {
        return mReal->QueryInterface(inID, outInterface);
    }
    UTF16String GetDisplayName() const override { return u"Disguised"; }
    UTF16String GetDescription() const override { return {}; }
    UTF16String GetIdentifier() const override { return mReal->GetIdentifier(); }
    std::int32_t GetParamID() const override { return mReal->GetParamID(); }
    ZUP::Result GetParamValue(STQ::ParamValueBase& outValue) const override { return mReal->GetParamValue(outValue); }
    // Reports success but leaves both values as the caller set them up.
    ZUP::Result GetParamRange(STQ::ParamValueBase&, STQ::ParamValueBase&) const override { return ZUP::kSuccess; }
    std::int32_t GetValueCount() const override { return mReal->GetValueCount(); }
    UTF16String GetValueName(std::int32_t inIndex) const override { return mReal->GetValueName(inIndex); }
    ZUP::Result GetValueAt(std::int32_t inIndex, STQ::ParamValueBase& outValue) const override
    {
        return mReal->GetValueAt(inIndex, outValue);
    }
    std::int32_t IndexOfValue(const STQ::ParamValueBase& inValue) const override
    {
        return mReal->IndexOfValue(inValue);
    }
    bool HasSlider() const override { return false; }
    bool IsFolderPath() const override { return false; }
    bool IsMultiline() const override { return false; }
    bool IsPassword() const override { return false; }
    bool IsOptionOn() const override { return true; }
    bool IsHidden() const override { return false; }
    bool IsDisabled() const override { return false; }
    STQ::ParamRef GetParent() const override { return mReal->GetParent(); }
    STQ::ParamListRef GetChildren() const override { return mReal->GetChildren(); }
    std::int32_t GetTargetNumber() const override { return 0; }
    std::int32_t GetTargetBitRate() const override { return 0; }
    STQ::ParamRef AddCopyTo(STQ::IExporterParamList&) const override { return nullptr; }

    // Open to the tests, which change it under a row that already exists.
    Traits traits;

private:
    STQ::ParamRef mReal;
};

// Serves text and switches here, where the other lists use OneOf: the parameter keeps its value
// and gains the entries to pick it from.
host::Param WithList(host::Param inParam, std::vector<Choice> inChoices)
{
    inParam.choices = std::move(inChoices);
    return inParam;
}

class Rows : public PaneFixture {
protected:
    // Makes the row without adding it to the pane, so a test sees what creation itself does:
    // return a row, return null for a parameter that gets none, or throw.
    VNT::IVUnknownRef<VNT::WidgetPropertyItem> MakeRow(const STQ::ParamRef& inParam)
    {
        return VNT::WidgetPropertyItem::Create(inParam, Pane().GetContentView(), {0, 0, 400, 17}, mModel);
    }

    std::string Shown(const UTF16String& inName) const
    {
        return zkocore::utility::UTF16to8(Control<UI_Popup>(inName).UI_GetDisplayText());
    }
};

TEST_F(Rows, EachKindShowsItsValueAndWritesTheUsersEdit)
{
    const auto type = [this](const char16_t* inText) {
        // The control is looked up when the edit runs, not here: the cases are built before Open
        // has made any rows.
        return [=, this] { mDriver.EnterText(Control(u"P"), inText); };
    };
    const auto typeText = [this](const char16_t* inText) {
        return [=, this] { mDriver.EnterText(Control<UI_TextEdit>(u"P"), inText); };
    };
    const auto pick = [this](const char16_t* inText) {
        return [=, this] { mDriver.Pick(Control<UI_Popup>(u"P"), inText); };
    };
    const host::Heading p = Named(u"P");
    // Each case gives the parameter, the text it shows, the edit and the value stored. A number
    // outside the range is cut to it, so 50 in 1 to 9 becomes 9, and 29.97 is stored as the exact
    // NTSC rate. A ratio matches an entry by its quotient, so 8:6 shows as 4:3. A typed number
    // replaces only the first part of a ratio: 9 over 7:5 gives 9:5.
    const struct {
        const char* name;
        ParamDescription param;
        const char16_t* shown;
        std::function<void()> edit;
        Value written;
    } cases[] = {
        {"check box", Switch(p, false), u"P", [this] { mDriver.Click(Control<UI_Checkbox>(u"P")); }, true},
        {"integer without a range", Integer(p, 7), u"7", type(u"-12"), -12},
        {"integer in its range", Integer(p, 7).Between(1, 9).With(kParamSlider), u"7", type(u"50"), 9},
        {"floating", Floating(p, -1.5).Between(-4.0, 4.0), u"-1.50", type(u"2.25"), 2.25},
        {"frame rate", host::Rate(p, ZUP::kFrameRate_VideoPAL), u"25.00", type(u"29.97"), ZUP::kFrameRate_VideoNTSC},
        {"text", host::Text(p, u"old"), u"old", typeText(u"new"), UTF16String(u"new")},
        {"path", host::Text(p, u"/a").With(kParamFolderPath), u"Browse", typeText(u"/b"), UTF16String(u"/b")},
        {"integer list", OneOf(p, 20, host::Amounts({10, 20, 30}, u"x")), u"20 x", pick(u"30 x"), 30},
        {"frame-rate list",
         OneOf(p, ZUP::kFrameRate_Video30,
               {{u"24", ZUP::kFrameRate_Film24}, {u"30", ZUP::kFrameRate_Video30}, {u"60", ZUP::kFrameRate_Video60}}),
         u"30", pick(u"60"), ZUP::kFrameRate_Video60},
        {"text list",
         WithList(host::Text(p, u"b"),
                  {{u"A", UTF16String(u"a")}, {u"B", UTF16String(u"b")}, {u"C", UTF16String(u"c")}}),
         u"B", pick(u"C"), UTF16String(u"c")},
        {"bool list", WithList(Switch(p, true), {{u"No", false}, {u"Yes", true}, {u"Never", false}}), u"Yes",
         pick(u"Never"), false},
        {"editable list, an entry", OneOf(p, 2.5, {{u"A", 1.0}, {u"B", 2.5}}).With(kParamCustomValue), u"B", pick(u"A"),
         1.0},
        {"editable list, a double", OneOf(p, 3.0, {{u"A", 1.0}}).With(kParamCustomValue), u"Custom", type(u"4.5"), 4.5},
        {"editable list, an integer", OneOf(p, 3, {{u"A", 1}}).With(kParamCustomValue), u"Custom", type(u"42"), 42},
        {"ratio, matched by its quotient",
         OneOf(p, Ratio(8, 6), {{u"Square", Ratio(1, 1)}, {u"4:3", Ratio(4, 3)}}).With(kParamCustomValue), u"4:3",
         pick(u"Square"), Ratio(1, 1)},
        {"ratio that no entry matches", OneOf(p, Ratio(7, 5), {{u"Square", Ratio(1, 1)}}).With(kParamCustomValue),
         u"Custom", type(u"9"), Ratio(9, 5)},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        Open(FormatWith({test.param}));
        EXPECT_TRUE(UIDriver::ShowsText(Pane(), test.shown));

        mHeard.clear();
        mCommitted.clear();
        test.edit();
        const VNT::Preset preset = mModel->GetCurrentPreset();
        EXPECT_TRUE(preset.IsCustom());
        // The parameter is the only one of its format, hence target 0 and setting 0.
        EXPECT_TRUE(preset.GetPresetRef()->GetSettings().targets.at(0).settings.at(0).value == test.written);
        EXPECT_EQ(mCommitted, Texts{"P"});
        // One edit makes one commit, and the preview message comes before the one about the
        // settings.
        EXPECT_EQ(mHeard, (Texts{"preview", "settings"}));
    }
}

TEST_F(Rows, AnOptionalRowWritesItsSwitchAndItsValue)
{
    Open(FormatWith(
        {Integer(Named(u"Number"), 5).With(kParamOptional),
         OneOf(Named(u"List"), 2, host::Amounts({1, 2, 3}, u"x")).With(kParamOptional | kParamCustomValue)}));
    // The check box can be used from the start, the value only once the box is on, so the edits
    // below need their click first.
    EXPECT_EQ(ListControls(), (Texts{"Number", "Number (off)", "List", "List (off)"}));

    mDriver.Click(Control<UI_Checkbox>(u"Number"));
    mDriver.EnterText(Control(u"Number"), u"8");
    mDriver.Click(Control<UI_Checkbox>(u"List"));
    EXPECT_EQ(Shown(u"List"), "2 x");
    mDriver.Pick(Control<UI_Popup>(u"List"), u"3 x");
    // Switching the option off again keeps the value: 3 stays behind the empty box.
    mDriver.Click(Control<UI_Checkbox>(u"List"));

    EXPECT_TRUE(Param(u"Number")->IsOptionOn());
    EXPECT_EQ(Number(u"Number"), 8);
    EXPECT_FALSE(Param(u"List")->IsOptionOn());
    EXPECT_EQ(Number(u"List"), 3);
}

TEST_F(Rows, AFrameRatesRangeRunsFromSlowToFast)
{
    const ZUP::FrameRate slow = ZUP::FrameRate::FromRatio(5, 1);
    Open(FormatWith({host::Rate(Named(u"Rate"), ZUP::kFrameRate_VideoPAL).Between(slow, ZUP::kFrameRate_Video60),
                     host::Rate(Named(u"None"), ZUP::FrameRate())}));
    EXPECT_EQ(Control(u"Rate").GetMinValue(), 5);
    // The field counts in frames per second, so the slower rate is the minimum. A
    // default-constructed rate shows as 0.
    EXPECT_EQ(Control(u"Rate").GetMaxValue(), 60);
    EXPECT_EQ(Control(u"None").GetValue(), 0);
}

TEST_F(Rows, ARefilledListStartsEmptyAndShowsWhatTheParameterTook)
{
    Open(FormatWith({OneOf(Named(u"P"), 3, {{u"A", 1}, {u"B", 10}}).With(kParamCustomValue).Between(1, 10)}));
    // 55 is cut to 10, which is the value of B, so the row shows that entry and not the typed
    // number.
    mDriver.EnterText(Control(u"P"), u"55");
    EXPECT_EQ(Shown(u"P"), "B");
    // An edit fills the list again; entries added to the old ones would appear twice here.
    EXPECT_EQ(Control<UI_Popup>(u"P").GetItems(), (std::vector<UTF16String>{u"A", u"B", u"Custom"}));

    // The value is still that of an entry, and the pick must stand all the same.
    mDriver.Pick(Control<UI_Popup>(u"P"), u"Custom");
    EXPECT_EQ(Shown(u"P"), "Custom");
}

TEST_F(Rows, SomeParametersGetNoRowAndSomeAnError)
{
    Open(FormatWith({Integer(Named(u"P"), 1)}));
    const auto disguise = [&](const DisguisedParam::Traits& inTraits) {
        return ZUP::Make<DisguisedParam>(Param(u"P"), inTraits);
    };
    // These types end in a null row, without an exception.
    for (const int type : {5, 8, 9, 10})
        EXPECT_FALSE(MakeRow(disguise({static_cast<ParamType>(type)}))) << type;
    EXPECT_FALSE(MakeRow(disguise({.type = ParamType::Bool, .optional = true})));

    // A list of these types cannot take a custom value as well: creation throws instead of
    // returning null.
    for (const ParamType type : {ParamType::Text, ParamType::FrameRate}) {
        try {
            MakeRow(disguise({.type = type, .hasList = true, .hasCustomValue = true}));
            ADD_FAILURE() << "an editable list was accepted";
        } catch (const VNT::VNTVRException& inError) {
            EXPECT_EQ(inError.GetResult(), VNT::kErrNotFound);
        }
    }
}

TEST_F(Rows, ARowKeepsItsParameterAndKnowsWhenItsWidgetNoLongerSuits)
{
    Open(FormatWith({OneOf(Named(u"P"), 1, {{u"A", 1}})}));
    auto param = ZUP::Make<DisguisedParam>(Param(u"P"), DisguisedParam::Traits{ParamType::Integer});
    const auto row = MakeRow(param);
    EXPECT_FALSE(row->NeedsNewWidget(param));
    // The object stays the same and only its answers change, so the row has to compare the widget
    // it was made with against what the parameter needs now.
    param->traits.hasList = true;
    EXPECT_TRUE(row->NeedsNewWidget(param));
    // Replaces all the traits, so the list is gone and the option alone calls for a new widget.
    param->traits = {.type = ParamType::Integer, .optional = true};
    EXPECT_TRUE(row->NeedsNewWidget(param));

    // Detach gives up the test's own reference without releasing it, and Release then returns how
    // many are left. More than 0 means that the row holds one. The variable param is empty from
    // here on.
    EXPECT_GT(param.Detach()->Release(), 0);
}

TEST_F(Rows, AnEditUpdatesOnlyTheRowsThatTheExporterNames)
{
    Open(FormatWith({Integer(Named(u"Low"), 5), Integer(Named(u"High"), 8).NotBelow(u"Low"),
                     Integer(Named(u"Fine"), 0).EnabledWhen({u"Low", {5, 6}})}));
    const std::vector<VNT::PropertyItemRef> rows = Pane().GetItems();

    // 6 changes no other row: High is already at 8, and Fine is enabled for 5 and 6. The 20 that
    // follows pushes High up and turns Fine off, yet the list must still hold the same row
    // objects.
    mDriver.EnterText(Control(u"Low"), u"6");
    EXPECT_EQ(mHeard, (Texts{"preview", "settings"}));

    mDriver.EnterText(Control(u"Low"), u"20");
    EXPECT_EQ(Control(u"High").GetValue(), 20);
    EXPECT_EQ(ListControls(), (Texts{"Low", "High", "Fine (off)"}));
    EXPECT_EQ(Pane().GetItems(), rows);
}

TEST_F(Rows, TheCodecIsAnnouncedAfterTheCommitAndMayBringOtherRows)
{
    Open(FormatWith({OneOf({kVideoCodecParam, u"Codec", u""}, 1, host::Amounts({1, 2, 3}, u"x")),
                     Integer(Named(u"Quality"), 0).ShownWhen({kVideoCodecParam, {2}})}));
    EXPECT_EQ(ListControls(), Texts{"Codec"});
    mDriver.Pick(Control<UI_Popup>(u"Codec"), u"2 x");
    // The codec message follows the refresh and the preview, and the settings come last. The
    // refresh is due because Quality is shown for codec 2 only.
    EXPECT_EQ(mHeard, (Texts{"refresh", "preview", "codec 1", "settings"}));
    EXPECT_EQ(ListControls(), (Texts{"Codec", "Quality"}));
}

TEST_F(Rows, ARowSurvivesBeingReplacedByItsOwnEdit)
{
    Open(FormatWith({Integer(Named(u"First"), 0),
                     host::Group(Named(u"Group"), {Integer(Named(u"Number"), 0), Switch(Named(u"Flag"), false),
                                                   OneOf(Named(u"List"), 1, host::Amounts({1, 2, 3}, u"x"))}),
                     Integer(Named(u"Last"), 0)}));
    const Texts controls = ListControls();
    // Set after Open, because the tree refers to parameters of the current model. Each edit now
    // reports the whole Group as changed, so a row inside it is replaced while its own edit is
    // still running.
    mScript->changedParams = {{Param(kVideoTabGroup), {{Param(u"Group"), {{Param(u"Flag")}}, true}}}};

    mDriver.EnterText(Control(u"Number"), u"4");
    mDriver.Click(Control<UI_Checkbox>(u"Flag"));
    mDriver.Pick(Control<UI_Popup>(u"List"), u"3 x");

    // One message for each of the three edits: Flag lies within a group that is rebuilt anyway and
    // gets none of its own.
    EXPECT_EQ(std::count(mHeard.begin(), mHeard.end(), "property"), 3);
    EXPECT_EQ(std::count(mHeard.begin(), mHeard.end(), "settings"), 3);
    EXPECT_EQ(ListControls(), controls);
    EXPECT_EQ(Control(u"Number").GetValue(), 4);
    EXPECT_TRUE(Control<UI_Checkbox>(u"Flag").GetValue());
    // The focus has to move to the new pop-up, since the one that was used has been replaced.
    EXPECT_EQ(UIDriver::GetFocus(Pane()), &Control<UI_Popup>(u"List"));

    mHeard.clear();
    // With the whole tab group marked, an edit ends in a full refresh instead of a message about
    // one property, here for a row outside Group.
    mScript->changedParams.front().wholeNode = true;
    mDriver.EnterText(Control(u"Last"), u"1");
    EXPECT_EQ(mHeard, (Texts{"refresh", "preview", "settings"}));
}

TEST_F(Rows, ACommandReachesTheExporterAndHoveringExplains)
{
    Open(FormatWith(
        {Integer(Named(u"P", u"What it does"), 1), host::Button(Named(u"Reset"), ButtonAction::RestoreDefaults)}));
    mDriver.MoveTo(Control(u"P"));
    // The text arrives as a status-bar message, which Hear keeps; leaving the control brings an
    // empty one.
    EXPECT_EQ(mDescription, u"What it does");
    mDriver.MoveAway();
    EXPECT_EQ(mDescription, u"");

    mDriver.EnterText(Control(u"P"), u"2");
    mHeard.clear();
    mDriver.Click(UIDriver::FindByText<UI_TextButton>(Pane(), u"Reset"));
    // The command takes the 2 back to 1. It announces the settings first and the refresh after
    // them, the other way round from an edit that changes everything.
    EXPECT_EQ(mHeard, (Texts{"settings", "refresh"}));
    EXPECT_EQ(Control(u"P").GetValue(), 1);
}

} // namespace
} // namespace test
