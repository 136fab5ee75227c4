/*
 * Shows a frame number as time code and turns typed time code back into a frame number. The
 * control's value is the master: mTimecode is set from it whenever the text is rebuilt, and both
 * the in-place editor and the messages take their time from mTimecode. A format must therefore be
 * set before the text or a typed entry can be converted with the right rate.
 */
#include "TimecodeCtrl.h"

#include "Messages.h"
#include "TimecodeTextEdit.h"

#include <algorithm>
#include <cmath>

namespace VNTUI {

using namespace zkoui;

namespace {

constexpr float kFontSize = 14;
/// Beyond the text on either side: the focus tint, and in the in-place editor its inner margin and the caret.
constexpr float kTextMargin = 3;

constexpr std::int64_t kSecondsPerDay = std::int64_t{24} * 60 * 60;
constexpr ZUP::Time kOneDay = ZUP::Time::FromTicks(kSecondsPerDay * ZUP::kTicksPerSecond);

} // namespace

UTF16String GetLongestTimecodeText(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate)
{
    ZUP::Timecode timecode;
    timecode.SetFormat(inCode, inRate);
    // The day's last frame, number 2159999 at 25 frames per second. The lower bound keeps the
    // number from going negative when a day yields no frames.
    timecode.SetTime(ZUP::Time(std::max<std::int64_t>(kOneDay.ToFrame64(inRate) - 1, 0), inRate));
    return timecode.GetString();
}

TimecodeCtrl::TimecodeCtrl(ZUP::StationID inBarStation, ZUP::StationID inModelStation)
    : mBarStation(std::move(inBarStation)), mModelStation(std::move(inModelStation))
{
    SetFontSize(kFontSize);
    SetFontStyleName(ui::kBoldStyle);
    SetMinValue(0);
    SetMaxValue(0);
    NotifyWhenChangedInteractively([this](const controls::UI_InteractiveControlChangedMessage& inMessage) {
        OnTimecodeValueChanged(inMessage.GetChangeMessage());
    });
}

void TimecodeCtrl::SetFormat(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate)
{
    // The same frame number means another time at another rate: frame 50 is at 2 s with 25 frames
    // per second, but at 1 s with 50. So the time and the text are both rebuilt.
    mTimecode.SetFormat(inCode, inRate);
    UpdateStringFromValue();
}

float TimecodeCtrl::GetWidthForFormat(ZUP::TimeDisplayCode inCode, const ZUP::FrameRate& inRate) const
{
    return std::ceil(GetFont()->GetTextWidth(GetLongestTimecodeText(inCode, inRate))) + 2 * kTextMargin;
}

void TimecodeCtrl::BeginInPlaceEdit()
{
    // The editor steps its own copy of the time code. This control's value follows only when
    // UpdateValueFromEdit reads the text.
    OpenInPlaceEditor(new TimecodeTextEdit(mTimecode, std::llround(GetValue()), std::llround(GetMinValue()),
                                           std::llround(GetMaxValue())));
}

void TimecodeCtrl::UpdateStringFromValue()
{
    // An unknown value has no frame to convert, so the base class supplies the text and mTimecode
    // keeps its last time.
    if (IsValueUnknown()) {
        UI_HotTextNumber::UpdateStringFromValue();
        return;
    }
    UpdateTimecodeFromValue();
    SetText(mTimecode.GetString());
}

void TimecodeCtrl::UpdateValueFromEdit()
{
    const UTF16String text(zkocore::utility::Trim(GetInPlaceEditor().GetText()));
    ZUP::Time time = mTimecode.Parse(text);
    // Text that is no time code leaves the value as it was.
    if (time == ZUP::kTime_Invalid)
        return;
    // A signed entry is an offset from the current time: ten frames forward from frame 100 gives
    // 110, before the range is applied.
    if (text.starts_with(u'+') || text.starts_with(u'-'))
        time = mTimecode.GetTime() + time;
    SetValue(Constrain(static_cast<double>(time.ToFrame64(mTimecode.GetFrameRate()))));
}

void TimecodeCtrl::UpdateEditFromValue()
{
    GetInPlaceEditor().SetText(mTimecode.GetString());
}

void TimecodeCtrl::UpdateTimecodeFromValue()
{
    mTimecode.SetTime(ZUP::Time(std::llround(GetValue()), mTimecode.GetFrameRate()));
}

void TimecodeCtrl::OnTimecodeValueChanged(controls::ChangeKind inKind)
{
    const bool finished = inKind == controls::kChange_Finish;
    // The start of a change carries nothing new, and during in-place editing only the finished
    // value is announced.
    if (inKind == controls::kChange_Begin || (IsEditingInPlace() && !finished))
        return;

    ZUP::StationUtils::BroadcastMessage(mBarStation, TimecodeChanged());
    if (finished)
        ZUP::StationUtils::BroadcastMessage(mModelStation, VNT::PreviewTimeChanged(mTimecode.GetTime()));
}

} // namespace VNTUI
