#include "SettingsTree.h"

#include <algorithm>

namespace Kilnhouse {

namespace {

/// Bounds that no real settings come near; they keep a damaged or hostile file harmless.
constexpr std::size_t kMostTargets = 1000;
constexpr std::int32_t kLargestTargetNumber = 1000000;
constexpr std::size_t kLongestTargetName = 1024;
constexpr std::int32_t kLargestFrameSide = 65536;

std::vector<TargetSettings> FitTargets(const FormatDescription& inFormat, std::vector<TargetSettings> inTargets)
{
    if (inTargets.empty())
        inTargets.push_back(inFormat.targetTemplates.empty() ? TargetSettings() : inFormat.targetTemplates.front());

    const bool unlimited = inFormat.maxTargetCount == KXR::kNoTargetLimit;
    inTargets.resize(std::min<std::size_t>(inTargets.size(), unlimited ? kMostTargets : inFormat.maxTargetCount));
    for (TargetSettings& target : inTargets) {
        target.name = zkocore::utility::Truncate(target.name, kLongestTargetName);
        target.number = std::clamp(target.number, 0, kLargestTargetNumber);
    }
    return inTargets;
}

CropSettings FitCrop(CropSettings inCrop, bool inMayResize)
{
    if (!inCrop.insets.Fits(kLargestFrameSide, kLargestFrameSide))
        inCrop.insets = {};
    if (inCrop.type != CropType::BlackBorders && (inCrop.type != CropType::ChangeOutputSize || !inMayResize))
        inCrop.type = CropType::ScaleToFit;
    return inCrop;
}

void LoadGroup(const ParamList& inList, const std::vector<Setting>& inSettings)
{
    if (Param* group = inList.At(0))
        group->Load(inSettings);
}

std::vector<Setting> StoreGroup(const ParamList& inList)
{
    const Param* group = inList.At(0);
    return group != nullptr ? group->Store() : std::vector<Setting>();
}

} // namespace

SettingsTree::SettingsTree(FormatRef inFormat, const ExportSettings& inSettings) : mFormat(std::move(inFormat))
{
    mFilters->Append(ZUP::Make<Param>(mFormat, mFormat->GetFilterGroup()));
    if (!mFormat->GetPostEncodeGroup().children.empty())
        mPostEncodeTasks->Append(ZUP::Make<Param>(mFormat, mFormat->GetPostEncodeGroup()));
    Load(inSettings);
}

ZUP::InterfaceRef<ParamList> SettingsTree::GetTopGroups() const
{
    auto groups = ZUP::Make<ParamList>();
    for (const auto& list : {mTargets, mFilters, mPostEncodeTasks}) {
        for (const auto& group : list->GetEntries())
            groups->Append(group);
    }
    return groups;
}

void SettingsTree::Load(const ExportSettings& inSettings)
{
    LoadTargets(*mTargets, mFormat, FitTargets(mFormat->GetDescription(), inSettings.targets));
    LoadGroup(*mFilters, inSettings.filters);
    LoadGroup(*mPostEncodeTasks, inSettings.postEncodeTasks);
}

void SettingsTree::StoreInto(ExportSettings& ioSettings) const
{
    ioSettings.targets.clear();
    for (const auto& target : mTargets->GetEntries())
        ioSettings.targets.push_back({target->GetDisplayName(), target->Store(), target->GetTargetNumber()});
    ioSettings.filters = StoreGroup(*mFilters);
    ioSettings.postEncodeTasks = StoreGroup(*mPostEncodeTasks);
}

void LoadTargets(ParamList& ioList, const FormatRef& inFormat, const std::vector<TargetSettings>& inTargets)
{
    while (ioList.GetEntries().size() > inTargets.size())
        ioList.Remove(ioList.GetEntries().size() - 1);
    while (ioList.GetEntries().size() < inTargets.size())
        ioList.Append(ZUP::Make<Param>(inFormat, inFormat->GetTargetGroup()));

    for (std::size_t i = 0; i < inTargets.size(); ++i) {
        Param& target = *ioList.GetEntries()[i];
        target.SetIdentifier(zkocore::utility::NumberToString(static_cast<std::int64_t>(i)));
        target.SetDisplayName(inTargets[i].name);
        target.SetTargetNumber(inTargets[i].number);
        target.Load(inTargets[i].settings);
    }
}

ExportSettings FitSettings(const FormatRef& inFormat, ExportSettings inSettings)
{
    const SettingsTree tree(inFormat, inSettings);
    tree.StoreInto(inSettings);
    inSettings.crop = FitCrop(inSettings.crop, tree.GetTargets()->At(0)->Find(kResizeVideoParam) != nullptr);

    inSettings.exportVideo = inSettings.exportVideo && inFormat->ExportsVideo();
    inSettings.exportAudio = inSettings.exportAudio && inFormat->ExportsAudio();
    if (!inSettings.exportVideo && !inSettings.exportAudio) {
        inSettings.exportVideo = inFormat->ExportsVideo();
        inSettings.exportAudio = inFormat->ExportsAudio();
    }
    return inSettings;
}

} // namespace Kilnhouse
