#pragma once

#include <zkoui/Drawing.h>

namespace zkoui::ui {

/// The numbered UI colours.
enum ColorID : int {
    kColor_FooterShadeTop = 14,
    kColor_FooterShadeBottom = 15,
    kColor_EdgeShadeEnd = 29,
    kColor_EdgeShadeStart = 30,
    kColor_Window = 270,
    kColor_Field = 271, ///< behind editable text and list rows
    kColor_FieldAlternate = 272,
    kColor_Border = 273,
    kColor_Track = 274,
    kColor_TrackFill = 275,
    kColor_Accent = 276,
    kColor_Selection = 277,
    kColor_SelectedText = 278,
    kColor_HotText = 279,
    kColor_Divider = 280,
    kColor_SecondaryText = 281,
    kColor_Text = 282,
    kColor_DisabledText = 283,
    kColor_Button = 290,
    kColor_ButtonHover = 291,
    kColor_ButtonPressed = 292,
    kColor_HeaderBar = 293,
    kColor_Outline = 294, ///< round check boxes and radio buttons
    kColor_PanelCaption = 301,
    kColor_Panel = 302,
};

/// An unknown number gives the text colour.
drawing::ColorRGBA GetColor(int inColorID);

enum TextKind : int { kTextKind_Regular = 0, kTextKind_Caption = 1 };

/// The standard size: it fits a row 14 high.
inline constexpr float kUIFontSize = 11.0f;
inline constexpr const char16_t* kBoldStyle = u"Bold";

UTF16String GetFontName(int inTextKind);

/// The UI font; inStyle is null or kBoldStyle.
drawing::FontP MakeUIFont(const drawing::SupplierInterface* inSupplier, float inSize = kUIFontSize,
                          const char16_t* inStyle = nullptr);

/// kIconType_Dark asks for the images drawn for a dark background, whose names end in "_D".
enum IconType : int { kIconType_Light = 0, kIconType_Dark = 1 };

IconType GetIconType();

} // namespace zkoui::ui
