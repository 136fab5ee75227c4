/*
 * Builds the tabs of export parameters for one exporter and keeps the tab choice and the panel
 * menu up to date. BuildPanes asks the model which categories are active and which media the
 * format can carry, adds the matching panes, restores the stored tab and only then subscribes to
 * the model's station. From there on, media messages switch the menu's preview-file item, and a
 * tab selection is written to the preferences under the same key that BuildPanes reads.
 */
#include "TabbedSettingsView.h"

#include "Constants.h"
#include "Messages.h"
#include "ParamsView.h"
#include "Transcoder.h"
#include "VideoParamsView.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <Kilnhouse/Preferences.h>
#include <zkocore/Localizer.h>

#include <algorithm>

namespace VNTUI {

using namespace Kilnhouse;
using VNT::foundation::CPreferences;
using zkocore::UTF16String;

namespace {

constexpr char kVideoTitleKey[] = "$$$/VNTOptiboard/VideoPaneTitle=Video";
constexpr char kAudioTitleKey[] = "$$$/VNTOptiboard/AudioPaneTitle=Audio";

constexpr int kFixedTabIDs[] = {kTab_PostEncode, kTab_Audience, kTab_Video, kTab_Audio, kTab_Filters};

// A group's index serves as its tab ID unless a fixed tab holds that number. A taken index is
// moved past both 102, the highest fixed ID, and the group count, so it meets neither a fixed ID
// nor another group's index. With 8 groups, index 3 stays 3 and index 4 becomes 102 + 4 = 106.
int GetGroupTabID(int inIndex, int inGroupCount)
{
    const bool taken = std::find(std::begin(kFixedTabIDs), std::end(kFixedTabIDs), inIndex) != std::end(kFixedTabIDs);
    return taken ? std::max<int>(inGroupCount, kTab_Filters) + inIndex : inIndex;
}

// BuildPanes decides on the tabs of these groups, so AddOtherGroupPanes leaves them out even when
// their category is inactive; otherwise they would come back as ordinary group tabs.
bool HasOwnTabID(const UTF16String& inIdentifier)
{
    return inIdentifier == kAudienceTabGroup || inIdentifier == kAudioTabGroup || inIdentifier == kVideoTabGroup;
}

} // namespace

// The base class is initialized before inTranscoder is moved from, and its argument tests for null
// itself because the check in the body comes later.
TabbedSettingsView::TabbedSettingsView(boost::shared_ptr<VNT::Transcoder> inTranscoder,
                                       const zkoui::drawing::SupplierInterface* inSupplier)
    : VNTTabView(inTranscoder && inTranscoder->HasDialogElements(VNT::kElementPanelMenu)),
      mTranscoder(std::move(inTranscoder)), mSupplier(inSupplier), mPanelMenu(mTranscoder)
{
    if (!mTranscoder)
        throw ZUP::NullInterfaceException();
}

void TabbedSettingsView::BuildPanes()
{
    const ExporterRef exporter = mTranscoder->GetEncoder();
    const std::uint32_t categories = mTranscoder->GetCallbacks()->GetActiveCategories();
    const auto isActive = [&](std::uint32_t inCategory) { return (categories & inCategory) != 0; };

    // A medium has its tab whenever the format can carry it, since its switch may be turned on at any time.
    const bool hasVideo = exporter->CanExportVideo();
    const bool hasAudio = exporter->CanExportAudio();
    const STQ::ParamRef filters = mTranscoder->FindParamGroup(kFiltersMultiGroup);

    if (isActive(VNT::kCategoryFilters) && filters && !filters->IsHidden())
        AddGroupPane(filters, kTab_Filters);
    if (isActive(VNT::kCategoryAudience))
        AddGroupPane(mTranscoder->FindParamGroup(kAudienceTabGroup), kTab_Audience);
    if (isActive(VNT::kCategoryVideo) && hasVideo)
        AddPane<VideoParamsView>(kVideoTabGroup, zkocore::Localize(kVideoTitleKey), kTab_Video);
    if (isActive(VNT::kCategoryAudio) && hasAudio)
        AddPane<ParamsView>(kAudioTabGroup, zkocore::Localize(kAudioTitleKey), kTab_Audio);
    AddOtherGroupPanes();
    if (isActive(VNT::kCategoryPostEncode))
        AddGroupPane(mTranscoder->FindParamGroup(kPostEncodeMultiGroup), kTab_PostEncode);

    // Without a stored tab the choice falls on 0, the ID that GetGroupTabID gives to a group at
    // index 0.
    std::int32_t storedTabID = kNoTab;
    CPreferences::GetInstance().GetInt(VNT::kPrefSelectedTabID, storedTabID);
    SelectTabByID(storedTabID == kNoTab ? 0 : storedTabID);
    mPanelMenu.SetUsePreviewFilesEnabled(mTranscoder->IsExportVideo());
    // Comes last, so that a media message finds the menu item's starting state already set and can
    // change it.
    mSubscription.Start(mTranscoder->GetStationID(), *this);
}

void TabbedSettingsView::SetMetafoldCallback(MetafoldCallback inCallback, void* inUserData)
{
    // The function pointer and the user data are captured by value, so inUserData must stay valid
    // for as long as the menu may run the command.
    if (inCallback != nullptr)
        mPanelMenu.SetMetadataCommand([=] { inCallback(inUserData); });
}

void TabbedSettingsView::OnTabSelected(int inTabID)
{
    CPreferences::GetInstance().SetInt(VNT::kPrefSelectedTabID, inTabID);
}

void TabbedSettingsView::OnPanelMenu(const zkoui::PointF& inPoint)
{
    mPanelMenu.Run(*this, inPoint);
}

void TabbedSettingsView::OnMessage(const ZUP::Message& inMessage)
{
    if (const auto* added = inMessage.As<VNT::MediaAdded>())
        EnableUsePreviewFiles(added->kind);
    else if (const auto* removed = inMessage.As<VNT::MediaRemoved>())
        ResetUsePreviewFiles(removed->kind);
}

void TabbedSettingsView::EnableUsePreviewFiles(VNT::MediaType inAdded)
{
    if (inAdded != VNT::kMediaAudio)
        mPanelMenu.SetUsePreviewFilesEnabled(true);
}

void TabbedSettingsView::ResetUsePreviewFiles(VNT::MediaType inRemoved)
{
    if (inRemoved == VNT::kMediaAudio)
        return;
    mPanelMenu.SetUsePreviewFilesEnabled(false);
}

const zkoui::drawing::SupplierInterface* TabbedSettingsView::UI_GetDrawSupplier() const
{
    return mSupplier ? mSupplier.get() : VNTTabView::UI_GetDrawSupplier();
}

template <class Pane>
void TabbedSettingsView::AddPane(const UTF16String& inPaneKey, const UTF16String& inName, int inTabID)
{
    const auto pane = zkocore::utility::MakeCounted<Pane>(mTranscoder, inPaneKey);
    pane->UI_SetAccessibleName(inName);
    AddTab(pane, inName, inTabID, kAppend);
    pane->Initialize();
    pane->ApplyToGroupItems(true);
}

// A null group adds no tab, so BuildPanes can pass the result of a lookup straight in.
void TabbedSettingsView::AddGroupPane(const STQ::ParamRef& inGroup, int inTabID)
{
    if (inGroup)
        AddPane<ParamsView>(inGroup->GetIdentifier(), inGroup->GetDisplayName(), inTabID);
}

void TabbedSettingsView::AddOtherGroupPanes()
{
    const std::vector<STQ::ParamRef> groups = mTranscoder->GetCurrentParamGroup()->GetChildren()->GetParams();
    const int count = static_cast<int>(groups.size());
    for (int index = 0; index < count; ++index) {
        // The index counts skipped groups too, so hiding one leaves the IDs of the others
        // unchanged.
        const STQ::ParamRef& group = groups[index];
        if (!HasOwnTabID(group->GetIdentifier()) && !group->IsHidden())
            AddGroupPane(group, GetGroupTabID(index, count));
    }
}

} // namespace VNTUI
