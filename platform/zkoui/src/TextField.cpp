#include "TextField.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace zkoui::controls {

namespace {

template <typename Widget>
class FieldPeer : public ui::PeerOf<Widget>, public TextField {
protected:
    FieldPeer()
    {
        this->mPaintsNatively = true;
        this->mOwnsPointer = true;
    }
};

class SingleLineField final : public FieldPeer<QLineEdit> {
public:
    void WhenEdited(std::function<void()> inHandler) override
    {
        Connect(static_cast<QLineEdit*>(this), &QLineEdit::textEdited, std::move(inHandler));
    }

    QString GetText() const override { return text(); }
    void SetText(const QString& inText) override { setText(inText); }
    void SetAlignment(Qt::Alignment inAlignment) override { setAlignment(inAlignment | Qt::AlignVCenter); }
    QString GetSelectedText() const override { return selectedText(); }
    int GetCaretPosition() const override { return cursorPosition(); }

    void SetMargins(int inHorizontal, int inVertical) override
    {
        setTextMargins(inHorizontal, inVertical, inHorizontal, inVertical);
    }

    void SetSelection(int inStart, int inEnd) override
    {
        setCursorPosition(inStart);
        if (inEnd != inStart)
            setSelection(inStart, inEnd - inStart);
    }
};

class MultilineField final : public FieldPeer<QPlainTextEdit> {
public:
    MultilineField() { viewport()->setMouseTracking(true); }

    void WhenEdited(std::function<void()> inHandler) override
    {
        Connect(static_cast<QPlainTextEdit*>(this), &QPlainTextEdit::textChanged, std::move(inHandler));
    }

    QString GetText() const override { return toPlainText(); }
    void SetAlignment(Qt::Alignment inAlignment) override { document()->setDefaultTextOption({inAlignment}); }
    QString GetSelectedText() const override
    {
        return textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }
    int GetCaretPosition() const override { return textCursor().position(); }

    void SetText(const QString& inText) override
    {
        const QSignalBlocker blocker(this);
        setPlainText(inText);
    }

    void SetMargins(int inHorizontal, int inVertical) override
    {
        // Qt has one margin for all four sides, and reports a new one as a change of the text.
        const QSignalBlocker blocker(this);
        document()->setDocumentMargin(std::max(inHorizontal, inVertical));
    }

    void SetSelection(int inStart, int inEnd) override
    {
        QTextCursor selection = textCursor();
        selection.setPosition(inStart);
        selection.setPosition(inEnd, QTextCursor::KeepAnchor);
        setTextCursor(selection);
    }

    bool HandleNatively(QEvent& ioEvent) override
    {
        if (!IsPointerInput(ioEvent))
            return FieldPeer::HandleNatively(ioEvent);
        ioEvent.accept();
        return QPlainTextEdit::viewportEvent(&ioEvent) && ioEvent.isAccepted();
    }

protected:
    /// The pointer's events go to the viewport, not to the widget that is the peer.
    bool viewportEvent(QEvent* ioEvent) override
    {
        return (IsPointerInput(*ioEvent) && Intercept(*ioEvent)) || QPlainTextEdit::viewportEvent(ioEvent);
    }

private:
    static bool IsPointerInput(const QEvent& inEvent)
    {
        return inEvent.type() == QEvent::Wheel || dynamic_cast<const QMouseEvent*>(&inEvent);
    }
};

} // namespace

ui::Peer* TextField::MakeSingleLine()
{
    return new SingleLineField;
}

ui::Peer* TextField::MakeMultiline()
{
    return new MultilineField;
}

} // namespace zkoui::controls
