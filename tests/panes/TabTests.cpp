// The tabs around the panes, and their panel menu.
#include "PaneFixture.h"

#include "Constants.h"
#include "ParamAccess.h"

#include <Kilnhouse/Preferences.h>
#include <zkoui/UI_NodeManager.h>

namespace test {
namespace {

using namespace Kilnhouse;
using host::Group;
using VNT::foundation::CPreferences;
using zkocore::utility::NumberToString;
using zkocore::utility::UTF16to8;
using zkoui::controls::UI_TabWell;

// Stands in for the host, which limits the tabs through this bit mask. Open takes it over through
// a unique_ptr.
struct Categories : VNT::OptiboardCallbacks {
    explicit Categories(std::uint32_t inBits) : bits(inBits) {}
    std::uint32_t GetActiveCategories() override { return bits; }
    std::uint32_t bits;
};

class Tabs : public PaneFixture {
protected:
    // Fills every source of tabs, so that a missing tab is down to the host's categories or to the
    // format change under test. "Secret" is hidden and must never show up in ListTabs.
    static FormatDescription FullFormat()
    {
        FormatDescription format = FormatWith({host::Integer(Named(u"Rate"), 0)});
        format.audio.emplace();
        format.otherTabs = {Group({kAudienceTabGroup, u"Muxer", u""}, {}),
                            Group(Named(u"Secret"), {}).With(kParamHidden)};
        format.filters = {Group(Named(u"Blur"), {})};
        format.postEncodeTasks = {Group(Named(u"Upload"), {})};
        return format;
    }

    /// Only the format of this name has audiences.
    void OpenWithAudiences(int inCount)
    {
        FormatDescription format = FullFormat();
        format.name = u"Windows Media";
        // Lifts the limit on targets, since a test asks for as many as 38.
        format.maxTargetCount = KXR::kNoTargetLimit;
        // Each audience stores its own index as Rate, so the value of that control tells which
        // audience is selected. The one at index 1 has no name, which makes the menu fall back on
        // its number.
        for (int i = 0; i < inCount; ++i)
            format.systemPresets.front().settings.targets.push_back(
                {i == 1 ? u"" : u"A" + NumberToString(i), {{u"Rate", i}}});
        Open(format);
    }

    UI_TabWell& Strip() const { return UIDriver::Find<UI_TabWell>(*mTabs); }
    std::string FrontTab() const { return UTF16to8(Strip().GetTabName(Strip().GetFrontTab())); }

    Texts ListTabs() const
    {
        Texts names;
        for (int i = 0; i < Strip().GetTabCount(); ++i)
            names.push_back(UTF16to8(Strip().GetTabName(i)));
        return names;
    }

    /// Opens the menu, picks the item, if any, and answers what the menu showed.
    Texts UseMenu(const UTF16String& inItem = {})
    {
        // The expectation has to be in place before the click, because the click opens the menu.
        // The reference is read only afterwards, when the items have been recorded.
        const SeenMenu& menu = mDriver.ExpectMenu(inItem);
        mDriver.Click(UIDriver::FindByID(*mTabs, UI_TabWell::kPanelMenuButtonID));
        Texts items;
        // Turns each item into one string that tests can compare: a separator becomes "-", a tick
        // a leading "*", and a greyed item ends in " (off)". No string is empty, which callers
        // that look at the first character rely on.
        for (const SeenMenu::Item& item : menu.items)
            items.push_back(item.text.empty()
                                ? "-"
                                : (item.checked ? "*" : "") + UTF16to8(item.text) + (item.enabled ? "" : " (off)"));
        return items;
    }
};

TEST_F(Tabs, TheFormatAndTheHostDecideWhichTabsThereAre)
{
    FormatDescription audioOnly = FullFormat();
    audioOnly.video.reset();
    // Audio that is merely switched off in the preset keeps its tab, unlike video that the format
    // lacks altogether.
    FormatDescription muted = FullFormat();
    muted.systemPresets.front().settings.exportAudio = false;
    const struct {
        FormatDescription format;
        std::uint32_t categories;
        Texts tabs;
    } cases[] = {
        {FullFormat(), VNT::kAllCategories, {"Filters", "Muxer", "Video", "Audio", "Others"}},
        {FullFormat(), VNT::kCategoryVideo, {"Video"}},
        {FullFormat(), VNT::kCategoryAudience | VNT::kCategoryPostEncode, {"Muxer", "Others"}},
        {audioOnly, VNT::kCategoryVideo | VNT::kCategoryAudio, {"Audio"}},
        {muted, VNT::kCategoryAudio, {"Audio"}},
    };
    // A tab needs both sides to agree: audioOnly is opened with video and audio allowed, yet lists
    // only "Audio".
    for (const auto& test : cases) {
        Open(test.format, std::make_unique<Categories>(test.categories));
        EXPECT_EQ(ListTabs(), test.tabs);
    }
}

TEST_F(Tabs, EveryGroupGetsATabThatIsFoundAgainNextTime)
{
    FormatDescription format = FullFormat();
    for (const char16_t* name : {u"G4", u"G5", u"G6", u"G7", u"G8"})
        format.otherTabs.push_back(Group(Named(name), {}));
    Open(format);
    mDriver.ResizeWindow(*mTabs, 790, kWindowHeight);
    const Texts tabs{"Filters", "Muxer", "Video", "Audio", "G4", "G5", "G6", "G7", "G8", "Others"};
    ASSERT_EQ(ListTabs(), tabs);

    std::map<std::string, std::int32_t> stored;
    // Clicking a tab saves its ID in the preferences. The rebuilt strip has nothing else from this
    // loop to go by, so coming back to the same tab shows that the ID is unique and is read again.
    for (const std::string& tab : tabs) {
        mDriver.ClickTab(*mTabs, zkocore::utility::UTF8to16(tab));
        CPreferences::GetInstance().GetInt(VNT::kPrefSelectedTabID, stored[tab]);
        RebuildTabs();
        EXPECT_EQ(FrontTab(), tab);
        EXPECT_EQ(UTF16to8(Pane().UI_GetAccessibleName()), tab);
    }
    // Pins the numbers themselves, since they outlive the strip in the preferences. They are not
    // positions: "Others" comes last but has 4.
    for (const auto& [tab, id] :
         {std::pair("Filters", 102), {"Muxer", 5}, {"Video", 6}, {"Audio", 7}, {"G8", 8}, {"Others", 4}})
        EXPECT_EQ(stored[tab], id) << tab;

    // No tab has the ID 77, so the strip falls back on its first tab.
    CPreferences::GetInstance().SetInt(VNT::kPrefSelectedTabID, 77);
    RebuildTabs();
    EXPECT_EQ(FrontTab(), "Filters");
}

TEST_F(Tabs, ATabPutInFrontLeavesTheOthersTheirIDs)
{
    Open(FormatWith({}), std::make_unique<Categories>(VNT::kCategoryVideo));
    UI_Node& video = Pane();
    const auto added = zkocore::utility::MakeCounted<zkoui::ui::UI_SubView>();
    // Goes in at index 0, which moves the video tab to index 1. The selection has to move along
    // with it, so "Picture" is still in front below.
    mTabs->AddTab(added, u"New", 30, 0);
    // The ID 30 is already taken, so this tab is not added and "Twin" is missing from the list.
    mTabs->AddTab(zkocore::utility::MakeCounted<zkoui::ui::UI_SubView>(), u"Twin", 30, 0);
    mTabs->RenameTab(VNTUI::kTab_Video, u"Picture");
    EXPECT_EQ(ListTabs(), (Texts{"New", "Picture"}));
    EXPECT_EQ(mTabs->GetSelectedIndex(), 1);
    EXPECT_EQ(FrontTab(), "Picture");

    mTabs->SelectTabByID(30);
    EXPECT_FALSE(video.UI_IsShown());
    EXPECT_TRUE(added->UI_IsShown());
    // The added view never had a size set here; it takes over the area of the pane it replaces.
    EXPECT_EQ(added->UI_GetLocalRectF(), video.UI_GetLocalRectF());

    // With two tabs, index 2 is one past the end. Neither pane may stay visible then.
    mTabs->SelectTab(2);
    EXPECT_FALSE(video.UI_IsShown() || added->UI_IsShown());
}

TEST_F(Tabs, TheMenuTogglesTheRenderSwitches)
{
    Open(FullFormat());
    const struct {
        const char16_t* item;
        bool (VNT::Transcoder::*get)() const;
        const char* preference;
    } cases[] = {{u"Use Preview Files", &VNT::Transcoder::GetUsePreviewFiles, "UsePreviewFile"},
                 {u"Use Maximum Render Quality", &VNT::Transcoder::GetUseMaximumRenderQuality, "MaxRenderQuality"},
                 {u"Include Source XMP Metadata", &VNT::Transcoder::GetIncludeSourceXMP, "IncludeSourceXMP"}};
    for (const auto& test : cases) {
        // Each use of the menu flips the switch, so the order on, off also requires that every
        // switch starts off.
        for (const bool on : {true, false}) {
            UseMenu(test.item);
            // Starts with the wrong answer, so a preference that was never written fails the test
            // instead of passing by chance.
            bool stored = !on;
            CPreferences::GetInstance().GetBool(test.preference, stored);
            EXPECT_EQ(stored, on) << test.preference;
            EXPECT_EQ(std::invoke(test.get, *mModel), on) << test.preference;
        }
    }
}

TEST_F(Tabs, PreviewFilesNeedVideo)
{
    Open(FullFormat());
    UseMenu(u"Use Preview Files");
    // Losing audio alone must not touch the item, which stays ticked and enabled.
    mModel->SetExportAudio(false);
    EXPECT_EQ(UseMenu().front(), "*Use Preview Files");

    mModel->SetExportAudio(true);
    mModel->SetExportVideo(false);
    // Once the tabs hear of the change, the item is greyed and the model's switch is turned off,
    // not just shown without its tick.
    Announce(VNT::RefreshPropertyVault());
    EXPECT_EQ(UseMenu().front(), "Use Preview Files (off)");
    EXPECT_FALSE(mModel->GetUsePreviewFiles());

    // A greyed item could not be turned off, so the host's switch goes off as well.
    const std::function<void()> hostTurnsItOn[] = {
        [&] {
            mModel->SetUsePreviewFiles(true);
            RebuildTabs();
        },
        [&] {
            RebuildTabs();
            mModel->SetUsePreviewFiles(true);
        },
    };
    // Covers both orders: the switch is on before the tabs are built, or is turned on while they
    // exist. The first needs a check on building, the second a reaction to the model.
    for (const auto& turnOn : hostTurnsItOn) {
        turnOn();
        EXPECT_EQ(UseMenu().front(), "Use Preview Files (off)");
        EXPECT_FALSE(mModel->GetUsePreviewFiles());
    }

    // Video makes the item available again but does not bring back the earlier choice, so there is
    // no tick.
    mModel->SetExportVideo(true);
    EXPECT_EQ(UseMenu().front(), "Use Preview Files");
}

TEST_F(Tabs, TheHostsFlagsTrimTheMenu)
{
    OpenWithAudiences(2);
    // Skips the three render switches at the top of the menu, which must be there for the iterator
    // arithmetic to be valid.
    const auto belowSwitches = [&] {
        const Texts items = UseMenu();
        return Texts(items.begin() + 3, items.end());
    };
    EXPECT_EQ(belowSwitches(), (Texts{"-", "*A0", "1", "-", "Add/Remove Audiences...", "-", "Metafold..."}));
    mModel->SetDialogElementsVisible(VNT::kElementAudiencesItem, false);
    // The separators go together with the items they set apart, so none is left dangling.
    EXPECT_EQ(belowSwitches(), (Texts{"-", "Metafold..."}));
    mModel->SetDialogElementsVisible(VNT::kElementMetadataItem, false);
    EXPECT_EQ(belowSwitches(), Texts{});

    mModel->SetDialogElementsVisible(VNT::kElementPanelMenu, false);
    // The flag for the whole menu is checked after a rebuild, unlike those for single items, which
    // the next opening of the menu obeys.
    RebuildTabs();
    EXPECT_TRUE(UIDriver::FindAll<zkoui::controls::UI_Button>(Strip()).empty());

    FormatDescription withoutMetadata = FullFormat();
    withoutMetadata.fileType = ZUP::FourCC("ACNW");
    // Opening anew brings back the menu button and the items hidden above. For this file type the
    // metadata item is greyed rather than removed.
    Open(withoutMetadata);
    EXPECT_EQ(belowSwitches(), (Texts{"-", "Metafold... (off)"}));
}

TEST_F(Tabs, EveryAudienceOfALongMenuSelectsItselfAndNothingElse)
{
    OpenWithAudiences(38);
    for (const int index : {29, 30, 31, 33, 35, 37}) {
        const UTF16String name = u"A" + NumberToString(index);
        UseMenu(name);
        EXPECT_EQ(Control(u"Rate").GetValue(), index);

        Texts checked = UseMenu();
        // Keeps only the ticked items, so a second tick fails the comparison just as a missing one
        // does.
        std::erase_if(checked, [](const std::string& inItem) { return inItem.front() != '*'; });
        EXPECT_EQ(checked, Texts{"*" + UTF16to8(name)});
    }
    // Choosing an audience is only a change of view and must not turn the preset into a custom
    // one.
    EXPECT_FALSE(mModel->GetCurrentPreset().IsCustom());
}

TEST_F(Tabs, TheMetadataCommandRunsAsAModalWindow)
{
    Open(FullFormat());
    UseMenu(u"Metafold...");

    bool ranModally = false;
    // The callback gets its context as a void pointer, so the flag travels that way and has to
    // outlive the call.
    mTabs->SetMetafoldCallback(
        [](void* inFlag) { *static_cast<bool*>(inFlag) = zkoui::ui::UI_NodeManager::Get().IsInModalWindowState(); },
        &ranModally);
    mTabs->SetMetafoldCallback(nullptr, nullptr);
    UseMenu(u"Metafold...");
    EXPECT_TRUE(ranModally);
}

} // namespace
} // namespace test
