/*
 * Holds the state of one export and answers for it through two interfaces on the same object:
 * IExporter for parameters, presets, media switches and previews, and IStandardFilterSettings for
 * the crop. The parameters sit behind mTree, while the media switches and the crop are plain
 * members that the inline methods read and write directly. An edit arrives through ParamChanged or
 * ButtonPressed, and mChanges keeps its effects by top group for GetChangedParams. The private
 * methods work on single targets, of which mSelectedTarget names the current one.
 */
#pragma once

#include <Kilnhouse/Exporter.h>
#include <Kilnhouse/ExporterModule.h>
#include <Kilnhouse/OutputVideoProvider.h>

#include <map>
#include <memory>

namespace Kilnhouse {

class Param;
class SettingsTree;

/// The exporter of a format that was installed by its description. Derive from it to change single operations.
class StandardExporter : public ZUP::Implements<IExporter, IStandardFilterSettings> {
public:
    /// The clip must be set and the module's format installed. The media object and the store may be empty.
    StandardExporter(ClipRef inClip, const MediaRef& inMedia, const KXR::ModuleRef& inModule, CuePointStoreRef inStore);
    // Must be defined where SettingsTree is a complete type. It is just forward-declared here, so
    // a destructor generated from this header could not delete what mTree owns.
    ~StandardExporter() override;

    STQ::ParamListRef GetParamRoot() override;
    ZUP::Result SetParamRoot(const STQ::ParamListRef& inRoot) override;
    STQ::ParamListRef GetFilterGroup() override;
    STQ::ParamListRef GetPostEncodeGroup() override;
    STQ::ParamListRef GetTargetTemplates() override;
    // The index is stored without a range check, so code that looks up the target must cope with
    // an index that has none.
    void SelectParamGroup(std::int32_t inIndex) override { mSelectedTarget = inIndex; }
    ZUP::Result ParamChanged(zkocore::UTF16View inTopGroup, zkocore::UTF16View inParam, bool& outDependentsChanged,
                             bool& outRefreshAll) override;
    std::vector<STQ::ParamChange> GetChangedParams(zkocore::UTF16View inTopGroup) override;
    ZUP::Result ButtonPressed(zkocore::UTF16View inTopGroup, zkocore::UTF16View inParam,
                              std::intptr_t* ioScratch) override;

    bool CanExportAudio() const override;
    bool CanExportVideo() const override;
    // Asking for a medium that cannot be exported is no error: with inOn true and CanExportAudio()
    // false the flag simply becomes false. Read IsAudioEnabled afterwards to learn the outcome.
    // Switching off always works, and the second argument is ignored.
    void SetAudioEnabled(bool inOn, std::int32_t) override { mAudioEnabled = inOn && CanExportAudio(); }
    void SetVideoEnabled(bool inOn, std::int32_t) override { mVideoEnabled = inOn && CanExportVideo(); }
    void SetOpenInHandsetry(bool inOn) override { mOpenInHandsetry = inOn; }
    bool IsAudioEnabled() const override { return mAudioEnabled; }
    bool IsVideoEnabled() const override { return mVideoEnabled; }
    bool IsOpenInHandsetry() const override { return mOpenInHandsetry; }
    void GetFileExtension(zkocore::UTF16String& outExtension) const override;

    ZUP::Result ApplyPreset(const PresetRef& inPreset) override;
    ZUP::Result GetCurrentPreset(PresetRef& outPreset) override;
    ZUP::Result ImportLegacyPreset(zkocore::UTF16View inPath, LegacyPresetInfo& outInfo) override;
    std::int32_t GetLegacyPresetTypeCount() const override;
    zkocore::UTF16String GetLegacyPresetExtension(std::int32_t inIndex) const override;
    bool ValidateSettings() override;

    ExportSummary GetSummary() const override;
    ZUP::Result GetOutputInfo(std::int32_t inGroupIndex, OutputInfo& outInfo) const override;

    ZUP::Result GetCuePointStore(CuePointStoreRef& outStore) override;
    ZUP::InterfaceRef<IStandardFilterSettings> GetStandardFilterSettings() override;
    // False means that GetSourceVideoProvider returns an empty reference, so ask here before using
    // that provider.
    bool SupportsVideoPreview() const override { return static_cast<bool>(mSourceVideo); }
    VideoProviderRef GetSourceVideoProvider() override { return mSourceVideo; }
    VideoProviderRef GetOutputVideoProvider() override;

    void SetCropEnabled(bool inEnabled) override { mCrop.enabled = inEnabled; }
    void SetCropType(CropType inType) override { mCrop.type = inType; }
    void SetCropInsets(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight, std::int32_t inBottom) override;
    bool GetCropEnabled() const override { return mCrop.enabled; }
    CropType GetCropType() const override { return mCrop.type; }
    CropInsets GetCropInsets() const override { return mCrop.insets; }

private:
    void Apply(const ExportSettings& inSettings);
    void MatchSource(Param& ioTarget) const;
    const Param* GetSelectedTarget() const;
    OutputVideoSettings GetVideoSettings(const Param& inTarget) const;
    double GetTotalBitRate() const;

    std::unique_ptr<SettingsTree> mTree;
    STQ::ParamListRef mTemplates;
    ClipRef mClip;
    CuePointStoreRef mCuePoints;
    std::int32_t mSelectedTarget = 0;
    bool mAudioEnabled = false;
    bool mVideoEnabled = false;
    bool mOpenInHandsetry = false;
    // Kept apart from the parameter tree; the crop setters of IStandardFilterSettings do not go
    // through ParamChanged.
    CropSettings mCrop;

    /// What the latest edit in each top group changed.
    std::map<zkocore::UTF16String, std::vector<STQ::ParamChange>, std::less<>> mChanges;

    VideoProviderRef mSourceVideo;
    VideoProviderRef mOutputVideo;
    OutputVideoSettings mOutputVideoSettings;
};

} // namespace Kilnhouse
