#pragma once

#include "Preset.h"

#include <Kilnhouse/ExporterModule.h>
#include <ZUP/Message.h>
#include <ZUP/Timecode.h>

/// Everything that travels on the model's station. The model is the first to hear each message.
namespace VNT {

// From the model.

/// There is a new exporter, for another format or another source, and its preset has been applied.
struct FormatChanged : ZUP::MessageImpl<FormatChanged> {};

struct PresetListChanged : ZUP::MessageImpl<PresetListChanged> {};

/// The settings were changed by hand, and the custom preset took over from a listed one.
struct SelectNewPreset : ZUP::MessageImpl<SelectNewPreset> {
    explicit SelectNewPreset(Preset inPreset) : preset(std::move(inPreset)) {}
    Preset preset;
};

struct OutputFileNameChanged : ZUP::MessageImpl<OutputFileNameChanged> {};

struct DialogElementsVisibleStatusChanged : ZUP::MessageImpl<DialogElementsVisibleStatusChanged> {
    explicit DialogElementsVisibleStatusChanged(DialogElementsFlags inFlags) : flags(inFlags) {}
    DialogElementsFlags flags;
};

struct ShowAdvancedSettings : ZUP::MessageImpl<ShowAdvancedSettings> {
    explicit ShowAdvancedSettings(bool inOn) : on(inOn) {}
    bool on;
};

/// Transcoder::GetLatestEvent has the event. The only message that may arrive on another thread.
struct NewEventGenerated : ZUP::MessageImpl<NewEventGenerated> {};

/// One of these two follows every setting of an export switch, whether or not the switch changed.
struct MediaAdded : ZUP::MessageImpl<MediaAdded> {
    explicit MediaAdded(MediaType inKind) : kind(inKind) {}
    MediaType kind;
};

struct MediaRemoved : ZUP::MessageImpl<MediaRemoved> {
    explicit MediaRemoved(MediaType inKind) : kind(inKind) {}
    MediaType kind;
};

struct DiskSpaceRequirementChanged : ZUP::MessageImpl<DiskSpaceRequirementChanged> {};

struct TargetSelectionChanged : ZUP::MessageImpl<TargetSelectionChanged> {};

/// An audience was added, renamed or removed.
struct TargetSettingsChanged : ZUP::MessageImpl<TargetSettingsChanged> {};

// From whoever edits the settings.

/// Send it after the exporter holds the whole edit: the model answers by copying the settings into its custom preset.
struct SettingsChanged : ZUP::MessageImpl<SettingsChanged> {};

/// Any parameter may have changed, appeared or gone.
struct RefreshPropertyVault : ZUP::MessageImpl<RefreshPropertyVault> {};

struct PropertyChanged : ZUP::MessageImpl<PropertyChanged> {
    explicit PropertyChanged(std::int32_t inParamID) : paramID(inParamID) {}
    std::int32_t paramID;
};

/// The exporter has taken in an edit, so the output picture may differ.
struct PreviewSettingsUpdated : ZUP::MessageImpl<PreviewSettingsUpdated> {};

struct CodecChanged : ZUP::MessageImpl<CodecChanged> {
    explicit CodecChanged(std::int32_t inValue) : value(inValue) {}
    std::int32_t value;
};

/// The crop was edited, or loaded from a preset.
struct StandardFilterSettingsChanged : ZUP::MessageImpl<StandardFilterSettingsChanged> {};

// Between the views.

/// What the pointer is over; empty when it left.
struct UpdateStatusBarDescription : ZUP::MessageImpl<UpdateStatusBarDescription> {
    explicit UpdateStatusBarDescription(zkocore::UTF16String inText) : text(std::move(inText)) {}
    zkocore::UTF16String text;
};

/// The user picked a format, which need not have become the current one.
struct SelectedNewFormat : ZUP::MessageImpl<SelectedNewFormat> {
    explicit SelectedNewFormat(KXR::ModuleRef inModule) : module(std::move(inModule)) {}
    KXR::ModuleRef module;
};

/// The splitter collapsed or restored the settings side.
struct PreviewSizeChanged : ZUP::MessageImpl<PreviewSizeChanged> {
    explicit PreviewSizeChanged(bool inCollapsed) : collapsed(inCollapsed) {}
    bool collapsed;
};

struct PreviewTimeChanged : ZUP::MessageImpl<PreviewTimeChanged> {
    explicit PreviewTimeChanged(ZUP::Time inTime) : time(inTime) {}
    ZUP::Time time;
};

/// FrameRateFromCode gives the rate that the display counts at.
struct PreviewTimeDisplayChanged : ZUP::MessageImpl<PreviewTimeDisplayChanged> {
    PreviewTimeDisplayChanged(ZUP::TimeDisplayCode inCode, ZUP::FrameRate inRate) : code(inCode), rate(inRate) {}
    ZUP::TimeDisplayCode code;
    ZUP::FrameRate rate;
};

struct PreviewWorkAreaChanged : ZUP::MessageImpl<PreviewWorkAreaChanged> {
    PreviewWorkAreaChanged(ZUP::Time inIn, ZUP::Time inOut) : in(inIn), out(inOut) {}
    ZUP::Time in;
    ZUP::Time out;
};

/// A cue point was selected, and the preview is to go there.
struct CuePointTimeChanged : ZUP::MessageImpl<CuePointTimeChanged> {
    explicit CuePointTimeChanged(ZUP::Time inTime) : time(inTime) {}
    ZUP::Time time;
};

} // namespace VNT

namespace VNTUI {

enum class TimeStep : std::int32_t { Back = 0, Forward = 1, Start = 2, End = 3 };

/// Asks the preview to move.
struct TimelineCurPosChange : ZUP::MessageImpl<TimelineCurPosChange> {
    explicit TimelineCurPosChange(TimeStep inStep) : step(inStep) {}
    TimeStep step;
};

/// Asks the preview for one zoom step: in for 0, else out.
struct ZoomPreviewChange : ZUP::MessageImpl<ZoomPreviewChange> {
    explicit ZoomPreviewChange(std::int32_t inDirection) : direction(inDirection) {}
    std::int32_t direction;
};

} // namespace VNTUI
