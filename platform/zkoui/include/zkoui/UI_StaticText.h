#pragma once

#include <zkoui/UI_Control.h>

namespace zkoui::controls {

/// A label: one line, vertically centred and cut with an ellipsis at its end, or wrapped from the top when multi-line.
class UI_StaticText : public UI_Control {
public:
    explicit UI_StaticText(UTF16String inText = {});

    void SetText(const UTF16String& inText);
    const UTF16String& GetText() const { return mText; }
    void SetAlignment(int inAlignment);
    void SetTextTruncation(int inTruncation);
    void SetMultiline(bool inMultiline);

    void UI_Draw(drawing::DrawContext& ioContext) override;
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;
    UTF16String UI_GetDisplayText() const override { return mText; }

protected:
    UTF16String GetDefaultAccessibleName() const override { return mText; }

private:
    UTF16String mText;
    int mAlignment = kAlign_Left;
    int mTruncation = kTruncate_End;
    bool mMultiline = false;
};

} // namespace zkoui::controls
