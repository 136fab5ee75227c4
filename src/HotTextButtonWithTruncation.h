#pragma once

#include <zkoui/UI_HotTextButton.h>

namespace VNT {

/// A hot-text button whose text, when it is too wide, is cut where a zkoui::Truncation says.
class HotTextButtonWithTruncation : public zkoui::controls::UI_HotTextButton {
public:
    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override
    {
        zkoui::controls::UI_HotText::Draw(ioContext, UI_GetBoundsF(), GetText(), GetFont(), GetControlState(),
                                          zkoui::kAlign_Left, mTruncation);
    }

    void SetTextTruncation(int inTruncation) { mTruncation = inTruncation; }
    int GetTextTruncation() const { return mTruncation; }

private:
    int mTruncation = zkoui::kTruncate_End;
};

} // namespace VNT
