#pragma once

#include "MediaParamsView.h"

namespace VNTUI {

/// The pane of any parameter group. One that is called "Video" or "Audio" follows that medium's switch.
class ParamsView : public MediaParamsView {
public:
    using MediaParamsView::MediaParamsView;

    VNT::MediaType GetMediaType() const override
    {
        const zkocore::UTF16String name = GetBoundGroup() ? GetBoundGroup()->GetDisplayName() : u"";
        if (name == u"Video")
            return VNT::kMediaVideo;
        return name == u"Audio" ? VNT::kMediaAudio : VNT::kMediaOther;
    }
};

} // namespace VNTUI
