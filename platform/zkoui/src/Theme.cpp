/*
 * Supplies the dark look's colours, font and icon variant. GetColor searches one table for the ID
 * and unpacks its 0xRRGGBB value into an opaque float colour, so giving a new colour ID its own
 * shade takes one more row.
 */
#include <zkoui/Theme.h>

namespace zkoui::ui {

namespace {

constexpr std::uint32_t kTextRGB = 0xe2e2e2;

constexpr std::pair<int, std::uint32_t> kColors[] = {
    {kColor_FooterShadeTop, 0x222222}, {kColor_FooterShadeBottom, 0x333333},
    {kColor_EdgeShadeEnd, 0x2e2e2e},   {kColor_EdgeShadeStart, 0x232323},
    {kColor_Window, 0x333333},         {kColor_Field, 0x232323},
    {kColor_FieldAlternate, 0x292929}, {kColor_Border, 0x1b1b1b},
    {kColor_Track, 0x1b1b1b},          {kColor_TrackFill, 0x3b82d6},
    {kColor_Accent, 0x4a9bf5},         {kColor_Selection, 0x2a6bb8},
    {kColor_SelectedText, 0xffffff},   {kColor_HotText, 0x78b7ff},
    {kColor_Divider, 0x4c4c4c},        {kColor_SecondaryText, 0xababab},
    {kColor_Text, kTextRGB},           {kColor_DisabledText, 0x808080},
    {kColor_Button, 0x4d4d4d},         {kColor_ButtonHover, 0x5b5b5b},
    {kColor_ButtonPressed, 0x272727},  {kColor_HeaderBar, 0x424242},
    {kColor_Outline, 0x8e8e8e},        {kColor_PanelCaption, 0x484848},
    {kColor_Panel, 0x3b3b3b},
};

drawing::ColorRGBA FromRGB(std::uint32_t inRGB)
{
    // Shifts one byte down and scales it to 0..1: for 0x3b82d6, a shift of 16 leaves 0x3b, which
    // is 59, and 59 / 255 gives about 0.231.
    const auto channel = [&](int inShift) { return static_cast<float>((inRGB >> inShift) & 0xff) / 255.0f; };
    return {channel(16), channel(8), channel(0), 1.0f};
}

} // namespace

drawing::ColorRGBA GetColor(int inColorID)
{
    for (const auto& [id, rgb] : kColors) {
        if (id == inColorID)
            return FromRGB(rgb);
    }
    // An ID without a row gets the text colour, so a gap in the table shows as light grey and not
    // as a failure.
    return FromRGB(kTextRGB);
}

UTF16String GetFontName(int)
{
    return u"Liberation Sans";
}

drawing::FontP MakeUIFont(const drawing::SupplierInterface* inSupplier, float inSize, const char16_t* inStyle)
{
    return {inSupplier, GetFontName(kTextKind_Regular), inStyle, inSize};
}

IconType GetIconType()
{
    return kIconType_Dark;
}

} // namespace zkoui::ui
