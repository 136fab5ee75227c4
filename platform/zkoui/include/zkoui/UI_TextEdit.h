#pragma once

#include <zkoui/UI_Control.h>

namespace zkoui::controls {

class TextField;

/// Editable text. The first keystroke begins a change and each continues it; Enter (in a single line) or the loss of
/// the focus finishes it, and Escape cancels it. Text dropped on an edit that does not have the focus is a change
/// finished at once. When that ends a change that somebody follows interactively, the key
/// goes no further; otherwise it reaches the dialog. Mouse events that the hook leaves unhandled place the caret and
/// select as usual.
class UI_TextEdit : public UI_Control {
public:
    enum StyleFlags : std::uint32_t {
        kStyle_Multiline = 0x1,
        kStyle_WordWrap = 0x4,
        /// An editor laid over something else for one edit. Whether or not anything was typed, it reports exactly one
        /// finish or cancel, and Enter and Escape never reach the dialog.
        kStyle_InPlace = 0x100,
    };

    explicit UI_TextEdit(std::uint32_t inStyleFlags = 0, int inAlignment = kAlign_Left);

    /// The text that it already has is left alone, with its caret and undo history.
    void SetText(const UTF16String& inText);
    UTF16String GetText() const;
    void SetAlignment(int inAlignment);
    void SetMargins(float inHorizontal, float inVertical);
    /// Shows U+2022 for each character, in one line or several; GetText still answers the text itself. Meanwhile
    /// copying, cutting and dragging out hand out nothing, and the window system's selection is left alone.
    void SetPasswordMode(bool inOn);

    /// Positions count UTF-16 units; the caret goes to inEnd.
    void SetSelection(int inStart, int inEnd);
    void SelectAll();
    UTF16String GetSelectedText() const;
    /// In UTF-16 units.
    int GetCaretPosition() const;

    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    void UI_NodeChanged(ui::NodeChange inChange) override;
    UTF16String UI_GetDisplayText() const override;

private:
    TextField& GetField() const;
    void TextEdited();
    /// Answers whether there was a change to end.
    bool EndChange(ChangeKind inKind);

    std::uint32_t mStyleFlags;
    UTF16String mTextBeforeChange;
    bool mInPlaceEditEnded = false;
};

/// The single-line text edit of the layouts.
class UI_TextEdit_S : public UI_TextEdit {};

} // namespace zkoui::controls
