#include "FrameRateFromCode.h"

#include <utility>

namespace VNT {

ZUP::FrameRate FrameRateFromCode(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate)
{
    using namespace ZUP;
    constexpr FrameRate kMilliseconds = FrameRate::FromRatio(1000, 1);
    const std::pair<TimeDisplayCode, FrameRate> rates[] = {
        {kTimeDisplay_24, kFrameRate_Film24},
        {kTimeDisplay_25, kFrameRate_VideoPAL},
        {kTimeDisplay_2997Drop, kFrameRate_VideoNTSC},
        {kTimeDisplay_2997NonDrop, kFrameRate_VideoNTSC},
        {kTimeDisplay_30, kFrameRate_Video30},
        {kTimeDisplay_50, kFrameRate_VideoPAL_HD},
        {kTimeDisplay_5994Drop, kFrameRate_VideoNTSC_HD},
        {kTimeDisplay_5994NonDrop, kFrameRate_VideoNTSC_HD},
        {kTimeDisplay_60, kFrameRate_Video60},
        {kTimeDisplay_23976, kFrameRate_23976},
        {kTimeDisplay_Milliseconds, kMilliseconds},
        {kTimeDisplay_Frames, inRate},
        {kTimeDisplay_Feet16mm, inRate},
        {kTimeDisplay_Feet35mm, inRate},
        {kTimeDisplay_Samples, inRate},
    };
    for (const auto& [code, rate] : rates) {
        if (code == inCode)
            return rate;
    }
    return {};
}

} // namespace VNT
