#pragma once

#include "Clip.h"

#include <Kilnhouse/FrameBuffer.h>

namespace host {

/// The built-in clip. Each frame shows its number in a circle, over a square grid, with labelled colour bars and a
/// colour of its own in each corner, so that a wrong crop, aspect, colour order or orientation is plain to see.
class PatternClip : public Clip {
public:
    static constexpr Kilnhouse::Pixel kTopLeftColor = 0xFFFF0000;
    static constexpr Kilnhouse::Pixel kTopRightColor = 0xFF00FF00;
    static constexpr Kilnhouse::Pixel kBottomLeftColor = 0xFF0000FF;
    static constexpr Kilnhouse::Pixel kBottomRightColor = 0xFFFFFF00;

    /// "Test Pattern": a minute of 1280 x 720 at 25 frames a second.
    static ClipInfo GetStandardInfo();

    explicit PatternClip(ClipInfo inInfo = GetStandardInfo()) : Clip(std::move(inInfo)) {}

private:
    Kilnhouse::FrameRef MakeFrame(std::int64_t inNumber) override;
};

} // namespace host
