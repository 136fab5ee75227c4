#include "PanelMenu.h"

#include "Constants.h"
#include "Targets.h"
#include "Transcoder.h"
#include "VNTAudienceDialog.h"

#include <Kilnhouse/Preferences.h>
#include <zkocore/Localizer.h>
#include <zkoui/UI_NodeManager.h>

#include <algorithm>

namespace VNTUI {

using VNT::Transcoder;
using zkocore::Localize;

namespace {

enum ItemID : int {
    kItem_FirstGroup = 50,
    kItem_EditAudiences = 80,
    kItem_Metadata = 81,
    kItem_IncludeSourceXMP = 83,
    kItem_UsePreviewFiles = 84,
    kItem_MaximumRenderQuality = 85,
};

constexpr char kEditAudiencesKey[] = "$$$/VNTOptiboard/AddRemoveAudiences=Add/Remove @0...";
constexpr char kMetadataKey[] = "$$$/VNTOptiboard/XMPInfoButtonCaption=Metafold...";

struct Switch {
    ItemID id;
    const char* textKey;
    std::string_view preference;
    bool (Transcoder::*get)() const;
    void (Transcoder::*set)(bool);
};

constexpr Switch kSwitches[] = {
    {kItem_UsePreviewFiles, "$$$/VNTOptiboard/UsePreviewFiles=Use Preview Files", VNT::kPrefUsePreviewFile,
     &Transcoder::GetUsePreviewFiles, &Transcoder::SetUsePreviewFiles},
    {kItem_MaximumRenderQuality, "$$$/VNT/Optiboard/UseMaximumRenderQuality=Use Maximum Render Quality",
     VNT::kPrefMaxRenderQuality, &Transcoder::GetUseMaximumRenderQuality, &Transcoder::SetUseMaximumRenderQuality},
    {kItem_IncludeSourceXMP, "$$$/VNTOptiboard/PercolateXMP=Include Source XMP Metadata", VNT::kPrefIncludeSourceXMP,
     &Transcoder::GetIncludeSourceXMP, &Transcoder::SetIncludeSourceXMP},
};

/// The encoder's own file types that cannot carry metadata.
constexpr std::uint32_t kFileTypesWithoutMetadata[] = {ZUP::FourCC("ACNQ"), ZUP::FourCC("ACNW"), ZUP::FourCC("hbd ")};

/// The group items count up from kItem_FirstGroup and leap over the IDs of the commands.
int GetGroupItemID(int inIndex)
{
    constexpr int kCommandCount = kItem_MaximumRenderQuality - kItem_EditAudiences + 1;
    const int id = kItem_FirstGroup + inIndex;
    return id < kItem_EditAudiences ? id : id + kCommandCount;
}

} // namespace

void PanelMenu::Run(zkoui::ui::UI_Node& inView, const zkoui::PointF& inPoint)
{
    RefreshPanelMenu();
    const std::optional<int> choice = mMenu.RunContextMenu(&inView, inPoint);
    if (!choice)
        return;

    switch (*choice) {
    case kItem_EditAudiences: {
        const zkoui::ui::UI_NodePtr dialog = CreateAudienceDialog(mTranscoder, *inView.UI_GetRootNode());
        zkoui::ui::CheckedCast<VNTAudienceDialog>(dialog.get())->Run();
        break;
    }
    case kItem_Metadata:
        RunMetadataCommand();
        break;
    case kItem_IncludeSourceXMP:
    case kItem_UsePreviewFiles:
    case kItem_MaximumRenderQuality:
        ToggleSwitch(*choice);
        break;
    default:
        SelectAudience(*choice);
    }
}

void PanelMenu::SetUsePreviewFilesEnabled(bool inEnabled)
{
    mUsePreviewFilesEnabled = inEnabled;
    if (!inEnabled)
        mTranscoder->SetUsePreviewFiles(false);
}

void PanelMenu::RefreshPanelMenu()
{
    if (!mUsePreviewFilesEnabled)
        mTranscoder->SetUsePreviewFiles(false);
    mMenu.RemoveAllItems();
    for (const Switch& item : kSwitches) {
        mMenu.AppendItem(item.id, Localize(item.textKey));
        mMenu.SetItemChecked(item.id, std::invoke(item.get, *mTranscoder));
    }
    mMenu.SetItemEnabled(kItem_UsePreviewFiles, mUsePreviewFilesEnabled);

    if (mTranscoder->HasDialogElements(VNT::kElementAudiencesItem) &&
        mTranscoder->GetAudienceTarget()->HasMultiplexer() && mTranscoder->GetParamGroupCount() > 0)
        AppendAudienceItems();

    if (mTranscoder->HasDialogElements(VNT::kElementMetadataItem)) {
        mMenu.AppendSeparator();
        mMenu.AppendItem(kItem_Metadata, Localize(kMetadataKey));
        mMenu.SetItemEnabled(kItem_Metadata, ExporterSupportsMetafold());
    }
}

void PanelMenu::AppendAudienceItems()
{
    mMenu.AppendSeparator();
    int index = 0;
    for (const STQ::ParamRef& group : mTranscoder->GetParamRoot()->GetParams()) {
        const zkocore::UTF16String name = group->GetDisplayName();
        mMenu.AppendItem(GetGroupItemID(index), name.empty() ? zkocore::utility::NumberToString(index) : name);
        ++index;
    }
    mMenu.SetItemChecked(GetGroupItemID(mTranscoder->GetParamGroupIndex()), true);

    mMenu.AppendSeparator();
    mMenu.AppendItem(kItem_EditAudiences,
                     Localize(kEditAudiencesKey, {mTranscoder->GetAudienceTarget()->GetTargetNoun()}));
}

bool PanelMenu::ExporterSupportsMetafold() const
{
    return std::none_of(std::begin(kFileTypesWithoutMetadata), std::end(kFileTypesWithoutMetadata),
                        [this](std::uint32_t inType) { return mTranscoder->IsFormat(VNT::kVNTClassCode, inType); });
}

void PanelMenu::RunMetadataCommand() const
{
    if (!mMetadataCommand)
        return;
    const zkoui::ui::ScopedModalWindowState modal;
    mMetadataCommand();
}

void PanelMenu::ToggleSwitch(int inItemID)
{
    const Switch& item = *std::find_if(std::begin(kSwitches), std::end(kSwitches),
                                       [&](const Switch& inSwitch) { return inSwitch.id == inItemID; });
    const bool on = !mMenu.IsItemChecked(inItemID);
    std::invoke(item.set, *mTranscoder, on);
    VNT::foundation::CPreferences::GetInstance().SetBool(item.preference, on);
}

void PanelMenu::SelectAudience(int inItemID)
{
    for (int index = 0; index < mTranscoder->GetParamGroupCount(); ++index) {
        if (GetGroupItemID(index) == inItemID)
            mTranscoder->SelectParamGroup(index);
    }
}

} // namespace VNTUI
