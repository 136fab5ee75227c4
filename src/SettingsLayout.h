#pragma once

#include <zkocore/Geometry.h>

#include <cstdint>

/// Where the controls of the main settings view go, as arithmetic over values.
namespace VNTUI::SettingsLayout {

using zkocore::geom::PointF;
using zkocore::geom::RectF;

inline constexpr float kCaptionTop = 15;
inline constexpr float kCaptionHeight = 17;

/// The widths of the texts that decide how wide their controls are.
struct TextWidths {
    float widestLabel = 0;
    float exportVideo = 0;
    float exportAudio = 0;
    float openInHandsetry = 0;
};

struct LabelledRow {
    RectF label;
    RectF control;
};

/// The frames of the controls above the summary; that of an absent control is empty.
struct TopControls {
    LabelledRow format;
    LabelledRow preset;
    LabelledRow comments;
    LabelledRow outputName;
    RectF savePreset;
    RectF importPreset;
    RectF deletePreset;
    RectF saveMarker;
    RectF importMarker;
    RectF exportVideo;
    RectF exportAudio;
    RectF openInHandsetry;
    RectF modeToggle;
    float bottom = 0;
};

/// The frames of everything from the summary down, and of what the view draws itself.
struct LowerArea {
    RectF panel;
    RectF summary;
    RectF tabs;
    RectF shadow;
    RectF descriptionBar;
    RectF estimatedSizeLabel;
    RectF estimatedSizeValue;
    RectF ok;
    RectF cancel;
};

/// inElements is the dialog-element flag word. No two frames overlap, whatever it is.
TopControls PlaceTopControls(std::uint32_t inElements, float inViewWidth, const TextWidths& inTextWidths);

LowerArea PlaceLowerArea(const PointF& inViewSize, float inTopAreaBottom, float inSummaryHeight);

} // namespace VNTUI::SettingsLayout
