#pragma once

#include "Peer.h"

namespace zkoui::controls {

/// What UI_TextEdit needs of its widget, which is one of two unrelated Qt classes.
class TextField {
public:
    static ui::Peer* MakeSingleLine();
    static ui::Peer* MakeMultiline();

    /// Not called for SetText.
    virtual void WhenEdited(std::function<void()> inHandler) = 0;
    /// The text as typed, also while it is masked.
    virtual QString GetText() const = 0;
    /// The text as it shows.
    virtual QString GetDisplayText() const = 0;
    virtual void SetText(const QString& inText) = 0;
    /// Every character shows as U+2022 while it is on.
    virtual void SetPasswordMode(bool inOn) = 0;
    virtual void SetAlignment(Qt::Alignment inAlignment) = 0;
    virtual void SetMargins(int inHorizontal, int inVertical) = 0;
    virtual void SetSelection(int inStart, int inEnd) = 0;
    virtual QString GetSelectedText() const = 0;
    virtual int GetCaretPosition() const = 0;

protected:
    ~TextField() = default;
};

} // namespace zkoui::controls
