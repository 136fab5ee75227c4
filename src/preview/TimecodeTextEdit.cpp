/*
 * Steps a time code inside its text field. Wheel and arrow keys both end in Step, which moves
 * mFrame and rewrites the text from it; other key events go to the base class.
 */
#include "TimecodeTextEdit.h"

namespace VNTUI {

using namespace zkoui;

TimecodeTextEdit::TimecodeTextEdit(const ZUP::Timecode& inTimecode, std::int64_t inFrame, std::int64_t inFirstFrame,
                                   std::int64_t inLastFrame)
    : UI_TextEdit(kStyle_InPlace), mTimecode(inTimecode), mFrame(inFrame), mFirstFrame(inFirstFrame),
      mLastFrame(inLastFrame)
{
}

bool TimecodeTextEdit::UI_DoMouseEvent(ui::UI_Node*, const ui::MouseEvent& inEvent)
{
    if (UI_IsDisabled() || !inEvent.IsAction(ui::kMouse_Wheel) || inEvent.wheelDelta == 0)
        return false;
    Step(inEvent.wheelDelta);
    return true;
}

bool TimecodeTextEdit::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    if (UI_IsDisabled())
        return false;
    if (inEvent.type != ui::kKeyEvent_Down || (inEvent.key != ui::kKey_Up && inEvent.key != ui::kKey_Down))
        return UI_TextEdit::UI_DoKeyboardEvent(inTarget, inEvent);
    Step(inEvent.key == ui::kKey_Up ? 1 : -1);
    return true;
}

void TimecodeTextEdit::Step(int inFrames)
{
    // A step that would leave the range is dropped whole, not shortened: with last frame 99, a
    // step of 3 from 98 stays at 98.
    if (const std::int64_t frame = mFrame + inFrames; frame >= mFirstFrame && frame <= mLastFrame) {
        mFrame = frame;
        mTimecode.SetTime(ZUP::Time(frame, mTimecode.GetFrameRate()));
        SetText(mTimecode.GetString());
    }
    // Done even when the step was dropped, so the whole text is selected after every step.
    SelectAll();
}

} // namespace VNTUI
