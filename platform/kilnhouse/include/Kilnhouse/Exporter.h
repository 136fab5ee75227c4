#pragma once

#include <Kilnhouse/CuePointStore.h>
#include <Kilnhouse/ExporterVideoProvider.h>
#include <Kilnhouse/OutputInfo.h>
#include <Kilnhouse/ParamChange.h>
#include <Kilnhouse/Preset.h>
#include <Kilnhouse/StandardFilterSettings.h>

namespace Kilnhouse {

/// What a legacy preset file says besides its parameters.
struct LegacyPresetInfo {
    bool exportAudio = true;
    bool exportVideo = true;
    zkocore::UTF16String name;
    zkocore::UTF16String description;
};

/// The six lines that describe an export. Any of them may be empty.
struct ExportSummary {
    zkocore::UTF16String format;
    zkocore::UTF16String source;
    zkocore::UTF16String target;
    zkocore::UTF16String video;
    zkocore::UTF16String audio;
    zkocore::UTF16String bitRate;
};

/// The settings of one format for one source.
///
/// The root list holds the targets (top groups "0", "1", ...), whose children are the tab groups. The filter and
/// post-encode lists each hold one top group, whose children are the filters or tasks; one that is disabled is off.
class IExporter : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"E6587C3A-D10F-4B94-A3B8-49F2C7051E6D"};

    virtual STQ::ParamListRef GetParamRoot() = 0;

    /// Handing the root back makes the exporter read it again, after targets were added or removed.
    virtual ZUP::Result SetParamRoot(const STQ::ParamListRef& inRoot) = 0;

    /// Never empty references. Without filters their top group is hidden; without tasks or templates the list has
    /// no entries.
    virtual STQ::ParamListRef GetFilterGroup() = 0;
    virtual STQ::ParamListRef GetPostEncodeGroup() = 0;
    virtual STQ::ParamListRef GetTargetTemplates() = 0;

    /// The target that the summary and the output provider show.
    virtual void SelectParamGroup(std::int32_t inIndex) = 0;

    /// Lets the other parameters follow an edit. outRefreshAll: parameters appeared or went. outDependentsChanged:
    /// values, lists or states changed, and GetChangedParams tells which. Parameter objects are never replaced.
    virtual ZUP::Result ParamChanged(zkocore::UTF16View inTopGroup, zkocore::UTF16View inParam,
                                     bool& outDependentsChanged, bool& outRefreshAll) = 0;
    virtual std::vector<STQ::ParamChange> GetChangedParams(zkocore::UTF16View inTopGroup) = 0;
    virtual ZUP::Result ButtonPressed(zkocore::UTF16View inTopGroup, zkocore::UTF16View inParam,
                                      std::intptr_t* ioScratch) = 0;

    /// What the format can carry. A medium that it cannot is never enabled. The dialog always asks for 1 stream.
    virtual bool CanExportAudio() const = 0;
    virtual bool CanExportVideo() const = 0;
    virtual void SetAudioEnabled(bool inOn, std::int32_t inStreamCount) = 0;
    virtual void SetVideoEnabled(bool inOn, std::int32_t inStreamCount) = 0;
    virtual void SetOpenInHandsetry(bool inOn) = 0;
    virtual bool IsAudioEnabled() const = 0;
    virtual bool IsVideoEnabled() const = 0;
    virtual bool IsOpenInHandsetry() const = 0;

    /// Without the dot.
    virtual void GetFileExtension(zkocore::UTF16String& outExtension) const = 0;

    /// Negative: refused, and nothing changed. 0: applied, and the first target is selected. Positive: applied in part.
    virtual ZUP::Result ApplyPreset(const PresetRef& inPreset) = 0;

    /// A new, nameless preset with the current settings.
    virtual ZUP::Result GetCurrentPreset(PresetRef& outPreset) = 0;

    /// Takes over the file's parameters and leaves the switches to the caller. A failure changes nothing.
    virtual ZUP::Result ImportLegacyPreset(zkocore::UTF16View inPath, LegacyPresetInfo& outInfo) = 0;

    /// The format's own legacy file types, besides ".vpr"; extensions come without the dot.
    virtual std::int32_t GetLegacyPresetTypeCount() const = 0;
    virtual zkocore::UTF16String GetLegacyPresetExtension(std::int32_t inIndex) const = 0;

    /// False when the settings cannot be kept. The exporter then tells why through an SDK event.
    virtual bool ValidateSettings() = 0;

    virtual ExportSummary GetSummary() const = 0;

    /// Negative when there is none.
    virtual ZUP::Result GetOutputInfo(std::int32_t inGroupIndex, OutputInfo& outInfo) const = 0;

    virtual ZUP::Result GetCuePointStore(CuePointStoreRef& outStore) = 0;
    virtual ZUP::InterfaceRef<IStandardFilterSettings> GetStandardFilterSettings() = 0;

    /// Without preview, because the format or the source has no video, both providers are empty. The output
    /// provider shows the settings as they were when it was asked for.
    virtual bool SupportsVideoPreview() const = 0;
    virtual VideoProviderRef GetSourceVideoProvider() = 0;
    virtual VideoProviderRef GetOutputVideoProvider() = 0;
};

using ExporterRef = ZUP::InterfaceRef<IExporter>;

} // namespace Kilnhouse
