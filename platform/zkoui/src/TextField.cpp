#include "TextField.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>

#include <optional>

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
    QString GetDisplayText() const override { return displayText(); }
    void SetText(const QString& inText) override { setText(inText); }
    void SetPasswordMode(bool inOn) override { setEchoMode(inOn ? QLineEdit::Password : QLineEdit::Normal); }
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

/// Qt has no password mode for several lines. While the text is masked, the document holds only bullets and the
/// text itself is kept here: typing and pasting put bullets in the document, and each change of the document is
/// carried over to the text. So neither the screen, nor undo, nor a screen reader ever sees a character of it.
class MultilineField final : public FieldPeer<QPlainTextEdit> {
public:
    MultilineField()
    {
        viewport()->setMouseTracking(true);
        connect(document(), &QTextDocument::contentsChange, this, [this](int inPosition, int inRemoved, int inAdded) {
            OnContentsChange(inPosition, inRemoved, inAdded);
        });
    }

    void WhenEdited(std::function<void()> inHandler) override
    {
        Connect(static_cast<QPlainTextEdit*>(this), &QPlainTextEdit::textChanged, std::move(inHandler));
    }

    QString GetText() const override { return mSecret.value_or(toPlainText()); }
    QString GetDisplayText() const override { return toPlainText(); }
    void SetAlignment(Qt::Alignment inAlignment) override { document()->setDefaultTextOption({inAlignment}); }
    int GetCaretPosition() const override { return textCursor().position(); }

    QString GetSelectedText() const override
    {
        const QTextCursor selection = textCursor();
        if (mSecret)
            return mSecret->mid(selection.selectionStart(), selection.selectionEnd() - selection.selectionStart());
        return selection.selectedText().replace(QChar::ParagraphSeparator, u'\n');
    }

    void SetText(const QString& inText) override
    {
        if (mSecret)
            mSecret = inText;
        Show(inText);
    }

    void SetPasswordMode(bool inOn) override
    {
        if (inOn == mSecret.has_value())
            return;
        const QString text = GetText();
        mSecret = inOn ? std::optional(text) : std::nullopt;
        // Undoing a deletion would bring back bullets in place of the characters, and an input method would show
        // what is being composed.
        setUndoRedoEnabled(!inOn);
        setAttribute(Qt::WA_InputMethodEnabled, !inOn);
        setInputMethodHints(inOn ? Qt::ImhHiddenText | Qt::ImhSensitiveData | Qt::ImhNoPredictiveText : Qt::ImhNone);
        Show(text);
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

    void keyPressEvent(QKeyEvent* ioEvent) override
    {
        if (const QString typed = GetTypedText(*ioEvent); mSecret && !typed.isEmpty() && !isReadOnly()) {
            Type(typed);
            ioEvent->accept();
        } else {
            QPlainTextEdit::keyPressEvent(ioEvent);
        }
    }

    /// Pasting and dropping.
    void insertFromMimeData(const QMimeData* inSource) override
    {
        if (mSecret)
            Type(inSource->text());
        else
            QPlainTextEdit::insertFromMimeData(inSource);
    }

    /// Copying, cutting, dragging and the window system's selection. While masked nothing leaves: not the text, and
    /// not the bullets either, which pasted or dropped back would replace characters of the text unseen.
    QMimeData* createMimeDataFromSelection() const override
    {
        return mSecret ? new QMimeData : QPlainTextEdit::createMimeDataFromSelection();
    }

private:
    static constexpr QChar kBullet = u'\u2022';

    static bool IsPointerInput(const QEvent& inEvent)
    {
        return inEvent.type() == QEvent::Wheel || dynamic_cast<const QMouseEvent*>(&inEvent);
    }

    /// What the key would put in the document.
    QString GetTypedText(const QKeyEvent& inEvent) const
    {
        if (inEvent.matches(QKeySequence::InsertParagraphSeparator) ||
            inEvent.matches(QKeySequence::InsertLineSeparator))
            return QStringLiteral("\n");
        const QString text = inEvent.text();
        const bool inserts = !text.isEmpty() && (text.front().isPrint() || text.front().isHighSurrogate() ||
                                                 (text.front() == u'\t' && !tabChangesFocus()));
        return inserts ? text : QString();
    }

    void Show(const QString& inText)
    {
        const QSignalBlocker blocker(this);
        mShowing = true;
        setPlainText(mSecret ? QString(inText.size(), kBullet) : inText);
        mShowing = false;
    }

    /// Puts the text in place of the selection, as bullets.
    void Type(const QString& inText)
    {
        if (inText.isEmpty())
            return;
        mTyped = inText;
        QTextCursor cursor = textCursor();
        cursor.insertText(QString(inText.size(), kBullet));
        mTyped.reset();
        setTextCursor(cursor);
    }

    /// Carries a change of the masked document over to the text. The counts that Qt reports may include the end of
    /// the document, so the change is measured by the lengths instead: what was typed came in at inPosition, and as
    /// much was removed there as makes up the new length.
    void OnContentsChange(int inPosition, int, int)
    {
        if (!mSecret || mShowing)
            return;
        const auto length = static_cast<int>(mSecret->size());
        const int shown = document()->characterCount() - 1;
        const int position = std::clamp(inPosition, 0, length);
        // Anything that came in by another way than typing is kept as it shows, so that text and display agree.
        const QString added = mTyped.value_or(toPlainText().mid(position, std::max(0, shown - length)));
        const int removed = std::clamp(length + static_cast<int>(added.size()) - shown, 0, length - position);
        mSecret->replace(position, removed, added);
    }

    std::optional<QString> mSecret; ///< the text while it is masked
    std::optional<QString> mTyped;  ///< what the edit under way puts in
    bool mShowing = false;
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
