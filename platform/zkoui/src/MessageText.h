#pragma once

#include "OwnedTextEdit.h"

#include <QTextEdit>

namespace zkoui::dialogs {

/// The text of a message box, all of which can be read: a word longer than a line breaks anywhere rather than running
/// past the box's edge, and a text taller than most of the screen scrolls. It asks for the size of its text, wrapped
/// to a width that is easy to read and leaves the box within the screen.
class MessageText : public ui::OwnedTextEdit<QTextEdit> {
public:
    MessageText(const QString& inText, QWidget* inParent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
};

} // namespace zkoui::dialogs
