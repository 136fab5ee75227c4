#pragma once

#include <ZUP/Station.h>
#include <ZUP/Timecode.h>
#include <zkoui/UI_HotTextNumber.h>

namespace VNTUI {

struct TimecodeChanged : ZUP::MessageImpl<TimecodeChanged> {};

/// The longest text that the format gives for a time within a day, the longest clip provided for. The fields of
/// samples and frames grow with the rate.
zkocore::UTF16String GetLongestTimecodeText(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate);

/// A hot text whose value is a frame number and whose text is that frame's time code. A typed time code may be
/// absolute or, with a sign, relative; it is kept inside the control's range.
///
/// Every step of a user's change is announced with TimecodeChanged on the bar's station, and its end with
/// PreviewTimeChanged on the model's.
class TimecodeCtrl : public zkoui::controls::UI_HotTextNumber {
public:
    TimecodeCtrl(ZUP::StationID inBarStation, ZUP::StationID inModelStation);

    /// The frame number stays.
    void SetFormat(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate);
    const ZUP::Timecode& GetTimecode() const { return mTimecode; }
    /// How wide the control must be to show every time of that format in full.
    float GetWidthForFormat(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate) const;

    void BeginInPlaceEdit() override;
    void UpdateStringFromValue() override;
    void UpdateValueFromEdit() override;
    void UpdateEditFromValue() override;

private:
    void UpdateTimecodeFromValue();
    void OnTimecodeValueChanged(zkoui::controls::ChangeKind inKind);

    ZUP::Timecode mTimecode;
    ZUP::StationID mBarStation;
    ZUP::StationID mModelStation;
};

} // namespace VNTUI
