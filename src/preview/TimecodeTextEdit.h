#pragma once

#include <ZUP/Timecode.h>
#include <zkoui/UI_TextEdit.h>

namespace VNTUI {

/// The in-place editor of a time code. The up and down keys and the wheel step it by frames, within a range.
class TimecodeTextEdit : public zkoui::controls::UI_TextEdit {
public:
    TimecodeTextEdit(const ZUP::Timecode& inTimecode, std::int64_t inFrame, std::int64_t inFirstFrame,
                     std::int64_t inLastFrame);

    bool UI_DoMouseEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(zkoui::ui::UI_Node* inTarget, const zkoui::ui::KeyboardEvent& inEvent) override;

private:
    void Step(int inFrames);

    ZUP::Timecode mTimecode;
    std::int64_t mFrame;
    std::int64_t mFirstFrame;
    std::int64_t mLastFrame;
};

} // namespace VNTUI
