#include "ControlWindow.h"
#include "StaticTextFont.h"
#include "WindowFactories.h"

#include <zkoui/UI_StaticText.h>

#include <cmath>

namespace VNT {
namespace {

using zkoui::drawing::FontP;

FontP gMeasuringFont;

class VNTStaticTextWindowImpl final : public ControlWindow<VNTStaticTextWindow, zkoui::controls::UI_StaticText> {
public:
    explicit VNTStaticTextWindowImpl(std::int32_t inID) : ControlWindow(inID) {}

    Result SetState(StateFlags inState) override { return ControlWindow::SetState(inState & ~kStateDisabled); }

    Result SetText(const zkocore::UTF16Char* inText) override { return SetControlText(inText); }
    const zkocore::UTF16Char* GetText() const override { return UI_StaticText::GetText().c_str(); }

    Result SetAlignment(std::int32_t inAlignment) override
    {
        mStoredAlignment = inAlignment;
        UI_StaticText::SetAlignment(inAlignment);
        return kSuccess;
    }

    std::int32_t GetAlignment() const override { return mStoredAlignment; }

    Result SetAlignment2(std::int32_t inAlignment) override
    {
        mAlignment2 = inAlignment;
        return kSuccess;
    }

    std::int32_t GetAlignment2() const override { return mAlignment2; }

    float GetPreferredWidth() const override
    {
        return std::ceil(GetMeasuringFont()->GetTextWidth(UI_StaticText::GetText()));
    }

    float GetPreferredHeight() const override
    {
        const FontP font = GetMeasuringFont();
        return std::ceil(font->GetAscent() + font->GetDescent());
    }

    Result SetMultiline(bool inMultiline) override
    {
        mStoredMultiline = inMultiline;
        UI_StaticText::SetMultiline(inMultiline);
        return kSuccess;
    }

    bool GetMultiline() const override { return mStoredMultiline; }

private:
    FontP GetMeasuringFont() const { return gMeasuringFont ? gMeasuringFont : GetFont(); }

    std::int32_t mStoredAlignment = kAlignLeft;
    std::int32_t mAlignment2 = kAlignCenter;
    bool mStoredMultiline = false;
};

} // namespace

void SetStaticTextFont(const FontP& inFont)
{
    gMeasuringFont = inFont;
}

void ClearStaticTextFont()
{
    gMeasuringFont.Reset();
}

Result CreateStaticTextWindow(VNTStaticTextWindow** outWindow, std::int32_t inID, zkoui::ui::UI_SubView* inParent)
{
    return CreateControlWindow<VNTStaticTextWindowImpl>(outWindow, inID, inParent);
}

} // namespace VNT
