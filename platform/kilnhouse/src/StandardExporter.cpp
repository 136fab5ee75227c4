/*
 * Holds the editable state of one export: a SettingsTree with the format's parameters, and beside
 * it the crop, the media switches and the change lists. Callers edit the parameter lists handed
 * out and then report to ParamChanged, which settles the top group and keeps the list that
 * GetChangedParams returns. Presets and legacy presets replace the state through Apply, and
 * GetCurrentPreset gathers it into a new preset.
 */
#include <Kilnhouse/StandardExporter.h>

#include "InstalledFormats.h"
#include "LegacyPreset.h"
#include "SettingsTree.h"
#include "StandardPreset.h"

#include <Kilnhouse/SDKEvents.h>
#include <zkocore/Localizer.h>

#include <algorithm>

namespace Kilnhouse {

namespace {

/// Why the settings of a top group cannot be kept; empty when they can.
UTF16String FindMissingText(const Param& inTopGroup)
{
    UTF16String fault;
    inTopGroup.Visit([&](const Param& inParam) {
        // Visit runs on after the first find, so the test for an empty fault keeps that one from
        // being overwritten. Parameters that are not in effect may stay blank.
        if (fault.empty() && inParam.Has(kParamRequired) && inParam.IsInEffect() &&
            zkocore::utility::Trim(inParam.GetValueText()).empty()) {
            fault = zkocore::Localize("$$$/Kilnhouse/TextMissing=Please fill in ^Q@0^Q under ^Q@1^Q.",
                                      {inParam.GetDisplayName(), inParam.GetParent()->GetDisplayName()});
        }
    });
    return fault;
}

} // namespace

// inModule must be one that FindFormat knows, as the tree's format is used at once;
// StandardExporterHost::CreateExporter checks this. inMedia may be null, and then there is no
// source video to build a preview from.
StandardExporter::StandardExporter(ClipRef inClip, const MediaRef& inMedia, const KXR::ModuleRef& inModule,
                                   CuePointStoreRef inStore)
    : mTree(std::make_unique<SettingsTree>(FindFormat(inModule), ExportSettings())), mClip(std::move(inClip)),
      mCuePoints(std::move(inStore)), mAudioEnabled(inModule->ExportsAudio()), mVideoEnabled(inModule->ExportsVideo())
{
    const auto templates = ZUP::Make<ParamList>();
    LoadTargets(*templates, mTree->GetFormat(), mTree->GetFormat()->GetDescription().targetTemplates);
    mTemplates = templates;
    if (inMedia && inModule->ExportsVideo())
        mSourceVideo = inMedia->GetVideoProvider();
}

StandardExporter::~StandardExporter() = default;

STQ::ParamListRef StandardExporter::GetParamRoot()
{
    return mTree->GetTargets();
}

ZUP::Result StandardExporter::SetParamRoot(const STQ::ParamListRef& inRoot)
{
    // Just the tree's own list is accepted, so nothing is copied: its targets are settled where
    // they are, and change lists from earlier edits are dropped.
    if (inRoot.Get() != mTree->GetTargets().Get())
        return kErrInvalidArgument;
    for (const auto& target : mTree->GetTargets()->GetEntries())
        target->Settle();
    mChanges.clear();
    return ZUP::kSuccess;
}

STQ::ParamListRef StandardExporter::GetFilterGroup()
{
    return mTree->GetFilters();
}

STQ::ParamListRef StandardExporter::GetPostEncodeGroup()
{
    return mTree->GetPostEncodeTasks();
}

STQ::ParamListRef StandardExporter::GetTargetTemplates()
{
    return mTemplates;
}

ZUP::Result StandardExporter::ParamChanged(UTF16View inTopGroup, UTF16View inParam, bool& outDependentsChanged,
                                           bool& outRefreshAll)
{
    outDependentsChanged = false;
    outRefreshAll = false;
    Param* group = mTree->GetTopGroups()->FindEntry(inTopGroup);
    // kCropSettingsChanged passes without being looked up, and the group is settled all the same.
    if (group == nullptr || (inParam != kCropSettingsChanged && group->Find(inParam) == nullptr))
        return kErrNoSuchItem;

    SettleResult result = group->Settle();
    // The flag is read before the list is moved away. Each call replaces the group's earlier list,
    // so GetChangedParams tells about the latest change only.
    outDependentsChanged = !result.changed.empty();
    outRefreshAll = result.visibilityChanged;
    mChanges[UTF16String(inTopGroup)] = std::move(result.changed);
    return ZUP::kSuccess;
}

std::vector<STQ::ParamChange> StandardExporter::GetChangedParams(UTF16View inTopGroup)
{
    const auto found = mChanges.find(inTopGroup);
    return found != mChanges.end() ? found->second : std::vector<STQ::ParamChange>();
}

ZUP::Result StandardExporter::ButtonPressed(UTF16View inTopGroup, UTF16View inParam, std::intptr_t*)
{
    Param* group = mTree->GetTopGroups()->FindEntry(inTopGroup);
    Param* button = group != nullptr ? group->Find(inParam) : nullptr;
    if (button == nullptr || button->GetParamType() != STQ::ParamType::Button)
        return kErrNoSuchItem;

    if (button->Describe().action == ButtonAction::MatchSource)
        MatchSource(*group);
    else
        button->RestoreGroupDefaults();
    // Settling comes after either branch, once the new values are all in place.
    group->Settle();
    return ZUP::kSuccess;
}

void StandardExporter::MatchSource(Param& ioTarget) const
{
    const auto size = mClip->GetFrameSize();
    if (size.x <= 0 || size.y <= 0)
        return;
    const STQ::PixelAspectRatio aspect = mClip->GetPixelAspectRatio();
    const Setting wanted[] = {{kVideoWidthParam, size.x},
                              {kVideoHeightParam, size.y},
                              {kVideoFrameRateParam, mClip->GetEffectiveFrameRate()},
                              {kVideoPixelAspectParam, STQ::Ratio(aspect.GetNumerator(), aspect.GetDenominator())}};
    // Parameters that the target lacks or has disabled are passed over, so a target with a
    // disabled frame rate still takes the clip's size.
    for (const Setting& setting : wanted) {
        Param* param = ioTarget.Find(setting.identifier);
        if (param != nullptr && !param->IsDisabled())
            param->SetValue(setting.value);
    }
}

bool StandardExporter::CanExportAudio() const
{
    return mTree->GetFormat()->ExportsAudio();
}

bool StandardExporter::CanExportVideo() const
{
    return mTree->GetFormat()->ExportsVideo();
}

void StandardExporter::GetFileExtension(UTF16String& outExtension) const
{
    const std::vector<FileExtension>& extensions = mTree->GetFormat()->GetDescription().extensions;
    const Param* target = mTree->GetTargets()->At(0);
    // The search stops before the last extension, so a failed search points at that one and it
    // serves as the fallback. With three extensions, the first two are tested against the first
    // target, and the third is taken when neither fits or there is no target.
    const auto found = std::find_if(extensions.begin(), extensions.end() - 1, [&](const FileExtension& inExtension) {
        return target != nullptr && target->Holds(inExtension.when);
    });
    outExtension = found->text;
}

void StandardExporter::Apply(const ExportSettings& inSettings)
{
    // Everything below uses the fitted copy, not inSettings, so that the tree, the crop and the
    // switches agree with each other. The selection and the change lists belong to the old content
    // and start afresh.
    const ExportSettings settings = FitSettings(mTree->GetFormat(), inSettings);
    mTree->Load(settings);
    mCrop = settings.crop;
    mVideoEnabled = settings.exportVideo;
    mAudioEnabled = settings.exportAudio;
    mOpenInHandsetry = settings.openInHandsetry;
    mSelectedTarget = 0;
    mChanges.clear();
}

ZUP::Result StandardExporter::ApplyPreset(const PresetRef& inPreset)
{
    if (!inPreset)
        return kErrInvalidArgument;
    // The checks come before Apply, so a refused preset changes nothing.
    if (!mTree->GetFormat()->Is(inPreset->GetClassCode(), inPreset->GetFileType()))
        return kErrWrongFormat;
    Apply(inPreset->GetSettings());
    return ZUP::kSuccess;
}

ZUP::Result StandardExporter::GetCurrentPreset(PresetRef& outPreset)
{
    ExportSettings settings{
        .exportVideo = mVideoEnabled, .exportAudio = mAudioEnabled, .openInHandsetry = mOpenInHandsetry, .crop = mCrop};
    mTree->StoreInto(settings);
    outPreset = ZUP::Make<StandardPreset>(mTree->GetFormat(), std::move(settings));
    return ZUP::kSuccess;
}

ZUP::Result StandardExporter::ImportLegacyPreset(UTF16View inPath, LegacyPresetInfo& outInfo)
{
    const std::optional<LegacyPreset> preset = ReadLegacyPresetFile(inPath);
    if (!preset)
        return kErrInvalidFile;
    if (!mTree->GetFormat()->Is(preset->classCode, preset->fileType))
        return kErrWrongFormat;

    // Each top group picks its own parameters from the flat list.
    const bool isMultiplexer = mTree->GetFormat()->GetMaxTargetCount() != 1;
    const TargetSettings target{isMultiplexer ? preset->info.name : UTF16String(), preset->settings};
    // The current media switches are passed on, while the crop and openInHandsetry, which this
    // list leaves out, take their defaults.
    Apply({{target}, preset->settings, preset->settings, mVideoEnabled, mAudioEnabled});

    // The preset's own switches are fitted to the format and only reported to the caller. In
    // outInfo audio comes before video, the reverse of the list above, and a swap would still
    // compile.
    const ExportSettings switches = FitSettings(
        mTree->GetFormat(), {.exportVideo = preset->info.exportVideo, .exportAudio = preset->info.exportAudio});
    outInfo = {switches.exportAudio, switches.exportVideo, preset->info.name, preset->info.description};
    return ZUP::kSuccess;
}

std::int32_t StandardExporter::GetLegacyPresetTypeCount() const
{
    return static_cast<std::int32_t>(mTree->GetFormat()->GetDescription().legacyPresetExtensions.size());
}

UTF16String StandardExporter::GetLegacyPresetExtension(std::int32_t inIndex) const
{
    const std::vector<UTF16String>& extensions = mTree->GetFormat()->GetDescription().legacyPresetExtensions;
    return inIndex >= 0 && inIndex < std::ssize(extensions) ? extensions[inIndex] : UTF16String();
}

bool StandardExporter::ValidateSettings()
{
    UTF16String fault;
    if (!mVideoEnabled && !mAudioEnabled)
        fault = zkocore::Localize("$$$/Kilnhouse/NoMedium=Please export video, audio or both.");
    const auto groups = mTree->GetTopGroups();
    for (const auto& group : groups->GetEntries()) {
        // Once a fault is set, the remaining groups are not searched, so the user gets one message
        // at a time, with a missing medium first.
        if (fault.empty())
            fault = FindMissingText(*group);
    }
    if (fault.empty())
        return true;

    KXR::SDKErrors::PostEvent({KXR::SDKErrors::kEventError,
                               zkocore::Localize("$$$/Kilnhouse/IncompleteSettings=Incomplete Settings"), fault});
    return false;
}

ZUP::Result StandardExporter::GetCuePointStore(CuePointStoreRef& outStore)
{
    outStore = mCuePoints;
    return outStore ? ZUP::kSuccess : kErrNoSuchItem;
}

ZUP::InterfaceRef<IStandardFilterSettings> StandardExporter::GetStandardFilterSettings()
{
    return ZUP::InterfaceRef<IStandardFilterSettings>(this);
}

void StandardExporter::SetCropInsets(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight,
                                     std::int32_t inBottom)
{
    // The insets are stored as given; when GetVideoSettings derives the output size from them, it
    // treats insets that do not fit the source frame as none.
    mCrop.insets = {inLeft, inTop, inRight, inBottom};
}

} // namespace Kilnhouse
