#pragma once

#include <Kilnhouse/SourceClip.h>
#include <ZUP/Timecode.h>

namespace VNT {

/// One clip to export, with its work area. The clip is never empty; the media object may be.
struct SourceEntry {
    Kilnhouse::MediaRef media;
    Kilnhouse::ClipRef clip;
    ZUP::TimeDisplayCode timeDisplay = ZUP::kTimeDisplay_2997NonDrop;
    ZUP::Time in;
    ZUP::Time out;
};

} // namespace VNT
