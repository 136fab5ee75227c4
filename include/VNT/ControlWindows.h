#pragma once

#include <VNT/VNTWindow.h>

/// The eight kinds of control window. Their getters answer what was last set or what the user last committed,
/// not an edit that is still going on. An index outside a list answers kErrBadIndex, or null.
namespace VNT {

inline constexpr std::int32_t kAlignLeft = 0;
inline constexpr std::int32_t kAlignCenter = 1;
inline constexpr std::int32_t kAlignRight = 2;

/// What a field edits, as its GetKind says.
inline constexpr std::int32_t kEditKindNumber = 2;
inline constexpr std::int32_t kEditKindText = 3;

inline constexpr std::int32_t kNoSelection = -1;

struct ChoiceItem {
    zkocore::UTF16String text;
    std::int32_t value = 0;
};

struct PopUpItem {
    zkocore::UTF16String text;
    std::intptr_t value = 0;
    bool separator = false;
};

/// A text that measures itself. It is never disabled.
class VNTStaticTextWindow : public VNTWindow {
public:
    virtual ZUP::Result SetText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetText() const = 0;
    virtual ZUP::Result SetAlignment(std::int32_t inAlignment) = 0;
    virtual std::int32_t GetAlignment() const = 0;
    /// The second alignment is only stored.
    virtual ZUP::Result SetAlignment2(std::int32_t inAlignment) = 0;
    virtual std::int32_t GetAlignment2() const = 0;
    /// The size of the whole text as one line, rounded up.
    virtual float GetPreferredWidth() const = 0;
    virtual float GetPreferredHeight() const = 0;
    virtual ZUP::Result SetMultiline(bool inMultiline) = 0;
    virtual bool GetMultiline() const = 0;
};

/// The box is at most 14 high and sits at the top of its rectangle.
class VNTCheckBoxWindow : public VNTWindow {
public:
    virtual ZUP::Result SetValue(bool inValue) = 0;
    virtual bool GetValue() const = 0;
    virtual ZUP::Result SetText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetText() const = 0;
    virtual ZUP::Result SetChangeCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
};

/// A number that the user drags or types. It is at most 60 wide.
class VNTFloatEditWindow : public VNTWindow {
public:
    virtual ZUP::Result SetMin(double inMin) = 0;
    virtual double GetMin() const = 0;
    /// A maximum of 0 is stored, but the field keeps the limit that it had.
    virtual ZUP::Result SetMax(double inMax) = 0;
    virtual double GetMax() const = 0;
    virtual ZUP::Result SetValue(double inValue) = 0;
    virtual double GetValue() const = 0;
    virtual ZUP::Result SetDecimalPlaces(std::int32_t inPlaces) = 0;
    virtual std::int32_t GetDecimalPlaces() const = 0;
    virtual ZUP::Result SetIncrement(double inIncrement) = 0;
    virtual double GetIncrement() const = 0;
    /// "Changed" hears of values made final, "changing" of those on the way there.
    virtual ZUP::Result SetChangedCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
    virtual ZUP::Result SetChangingCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
    virtual ZUP::Result SetAlignment(std::int32_t inAlignment) = 0;
    virtual std::int32_t GetAlignment() const = 0;
};

class VNTEditWindow : public VNTWindow {
public:
    virtual ZUP::Result SetText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetText() const = 0;
    virtual bool IsMultiline() const = 0;
    virtual ZUP::Result SetPasswordMode(bool inPassword) = 0;
    virtual bool IsPasswordMode() const = 0;
    virtual std::int32_t GetKind() const = 0;
    virtual ZUP::Result SetTag(std::int32_t inTag) = 0;
    virtual std::int32_t GetTag() const = 0;
    /// Hears of a committed text that differs from the one before.
    virtual ZUP::Result SetChangeCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
};

/// A pop-up list. An item that a getter returns is valid until it is deleted.
class VNTPopUpWindow : public VNTWindow {
public:
    /// A separator needs no text.
    virtual ZUP::Result AddItem(const zkocore::UTF16Char* inText, std::intptr_t inValue, bool inSeparator) = 0;
    virtual ZUP::Result AddPopUpItem(const PopUpItem* inItem) = 0;
    /// An index at or past the end appends.
    virtual ZUP::Result InsertItem(const PopUpItem* inItem, std::int32_t inIndex) = 0;
    /// Leaves the selected index as it is.
    virtual ZUP::Result DeleteItem(std::int32_t inIndex) = 0;
    virtual std::int32_t GetItemCount() const = 0;
    virtual const PopUpItem* GetItem(std::int32_t inIndex) const = 0;
    virtual ZUP::Result DeleteAllItems() = 0;
    virtual ZUP::Result SetSelectedIndex(std::int32_t inIndex) = 0;
    /// Selects the first item with the value, or answers kErrNotFound.
    virtual ZUP::Result SelectByValue(std::intptr_t inValue) = 0;
    /// The menu shows the new text only once InsertItem has rebuilt it.
    virtual ZUP::Result SetItemText(std::int32_t inIndex, const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetItemText(std::int32_t inIndex) const = 0;
    virtual const PopUpItem* GetSelectedItem() const = 0;
    virtual std::int32_t GetSelectedIndex() const = 0;
    /// The index of the first item with the text, or -1.
    virtual std::int32_t FindItemByText(const zkocore::UTF16Char* inText) const = 0;
    /// Hears when the user picks another item than the selected one.
    virtual ZUP::Result SetSelectionCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
};

/// The slider is 14 high and centred in its rectangle.
class VNTSliderWindow : public VNTWindow {
public:
    virtual ZUP::Result SetMin(double inMin) = 0;
    virtual double GetMin() const = 0;
    virtual ZUP::Result SetMax(double inMax) = 0;
    virtual double GetMax() const = 0;
    /// The value is brought into the range.
    virtual ZUP::Result SetValue(double inValue) = 0;
    virtual double GetValue() const = 0;
    /// "Changed" hears of values made final, "changing" of those on the way there.
    virtual ZUP::Result SetChangedCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
    virtual ZUP::Result SetChangingCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
};

/// Radio buttons in two columns. An item that a getter returns is valid until DeleteAll.
class VNTRadioButtonGroupWindow : public VNTWindow {
public:
    virtual ZUP::Result AddRadio(const zkocore::UTF16Char* inText, std::int32_t inValue) = 0;
    virtual ZUP::Result AddRadioItem(const ChoiceItem* inItem) = 0;
    virtual std::int32_t GetCount() const = 0;
    virtual const ChoiceItem* GetItem(std::int32_t inIndex) const = 0;
    virtual ZUP::Result DeleteAll() = 0;
    virtual ZUP::Result SetSelectedIndex(std::int32_t inIndex) = 0;
    /// Selects the first choice with the value, or answers kErrNotFound.
    virtual ZUP::Result SelectByValue(std::int32_t inValue) = 0;
    virtual ZUP::Result SetRadioText(std::int32_t inIndex, const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetRadioText(std::int32_t inIndex) const = 0;
    virtual const ChoiceItem* GetSelectedItem() const = 0;
    virtual std::int32_t GetSelectedIndex() const = 0;
    virtual ZUP::Result SetSelectionCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
};

class VNTButtonWindow : public VNTWindow {
public:
    virtual ZUP::Result SetText(const zkocore::UTF16Char* inText) = 0;
    virtual const zkocore::UTF16Char* GetText() const = 0;
    /// The callback runs under the busy cursor.
    virtual ZUP::Result SetClickCallback(WindowChangeCallback inCallback, UserData inUserData) = 0;
};

} // namespace VNT
