#include "TextField.h"

#include "OwnedTextEdit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QValidator>

#include <algorithm>
#include <optional>

namespace zkoui::controls {

namespace {

/// A character outside the basic plane begins at the offset: its two halves are the text's there.
bool StartsPair(const QString& inText, qsizetype inOffset)
{
    return inOffset >= 0 && inOffset + 1 < inText.size() && inText.at(inOffset).isHighSurrogate() &&
           inText.at(inOffset + 1).isLowSurrogate();
}

template <typename Widget>
class FieldPeer : public ui::PeerOf<Widget>, public TextField {
protected:
    FieldPeer()
    {
        this->mPaintsNatively = true;
        this->mOwnsPointer = true;
    }
};

/// In password mode Qt shows a bullet for each UTF-16 unit and moves over the bullets one at a time, so the cursor or
/// an end of the selection could stop between the halves of a character outside the basic plane, where typing or
/// deleting splits it. Every move that stops there is carried on past the character. Some of Qt's edits take one
/// bullet all the same, whatever the cursor, so every change of the text is made whole before anyone hears of it.
class SingleLineField final : public FieldPeer<QLineEdit> {
public:
    SingleLineField()
    {
        connect(this, &QLineEdit::cursorPositionChanged, this, [this] { KeepCharactersWhole(); });
        connect(this, &QLineEdit::selectionChanged, this, [this] { KeepCharactersWhole(); });
    }

    void WhenEdited(std::function<void()> inHandler) override
    {
        Connect(static_cast<QLineEdit*>(this), &QLineEdit::textEdited, std::move(inHandler));
    }

    QString GetText() const override { return text(); }
    QString GetDisplayText() const override { return displayText(); }

    void SetText(const QString& inText) override
    {
        mWhole.Take(inText);
        setText(inText);
    }

    void SetPasswordMode(bool inOn) override
    {
        setEchoMode(inOn ? QLineEdit::Password : QLineEdit::Normal);
        mWhole.Take(text());
        setValidator(inOn ? &mWhole : nullptr);
    }

    void SetAlignment(Qt::Alignment inAlignment) override { setAlignment(inAlignment | Qt::AlignVCenter); }
    QString GetSelectedText() const override { return selectedText(); }
    int GetCaretPosition() const override { return cursorPosition(); }

    void SetMargins(int inHorizontal, int inVertical) override
    {
        setTextMargins(inHorizontal, inVertical, inHorizontal, inVertical);
    }

    void SetSelection(int inStart, int inEnd) override
    {
        // An end inside a character goes past it, as in the edit of several lines.
        if (echoMode() == Password) {
            inStart = Whole(inStart, 1);
            inEnd = Whole(inEnd, 1);
        }
        setCursorPosition(inStart);
        if (inEnd != inStart)
            setSelection(inStart, inEnd - inStart);
    }

protected:
    void inputMethodEvent(QInputMethodEvent* ioEvent) override
    {
        if (echoMode() != Password)
            return QLineEdit::inputMethodEvent(ioEvent);
        if (const auto range = WholeReplacement(*ioEvent)) {
            // A commit that replaces something takes the selection away first; one that no longer does would not.
            if (ioEvent->replacementLength() > 0 && range->second == 0 && ioEvent->commitString().isEmpty() &&
                hasSelectedText())
                del();
            QInputMethodEvent whole(ioEvent->preeditString(), ioEvent->attributes());
            whole.setCommitString(ioEvent->commitString(), range->first, range->second);
            QLineEdit::inputMethodEvent(&whole);
            ioEvent->setAccepted(whole.isAccepted());
        } else {
            QLineEdit::inputMethodEvent(ioEvent);
        }
        // Qt may leave a selection that the commit made, or the cursor, inside a character without telling of a move.
        if (hasSelectedText() && (Splits(selectionStart()) || Splits(selectionEnd()))) {
            const int from = Whole(selectionStart(), -1);
            setSelection(from, Whole(selectionEnd(), 1) - from);
        }
        KeepCharactersWhole();
    }

private:
    /// Qt's line edit hands every change of its text here before it tells of the change, and takes the text and the
    /// cursor back as they are left; so Qt's own edits, whatever their route, come out whole, and are told of once.
    class WholeCharacters final : public QValidator {
    public:
        /// The host's text, taken as it is.
        void Take(const QString& inText) { mText = inText; }

        State validate(QString& ioText, int& ioCursor) const override
        {
            // Qt puts a mended text in and hands it back here at once; it is then taken as it is, lest it be mended
            // again without end.
            const QString mended = std::exchange(mMended, {});
            if (ioText != mended)
                if (const auto whole = Mended(mText, ioText, ioCursor)) {
                    std::tie(ioText, ioCursor) = *whole;
                    mMended = ioText;
                    return Acceptable;
                }
            mText = ioText;
            return Acceptable;
        }

    private:
        /// The change from inBefore to inAfter, made so that it splits no character of inBefore: a removed range that
        /// starts or ends inside a character takes in all of it, and an insertion there goes after it. Answers the
        /// text and the cursor, or none where the change splits nothing.
        static std::optional<std::pair<QString, int>> Mended(const QString& inBefore, const QString& inAfter,
                                                             int inCursor)
        {
            const auto shorter = std::min(inBefore.size(), inAfter.size());
            qsizetype prefix = 0;
            while (prefix < shorter && inBefore.at(prefix) == inAfter.at(prefix))
                ++prefix;
            qsizetype suffix = 0;
            while (suffix < shorter &&
                   inBefore.at(inBefore.size() - 1 - suffix) == inAfter.at(inAfter.size() - 1 - suffix))
                ++suffix;
            // Where units repeat, the change could have been made at any of several places; it splits a character only
            // if every one of them does.
            const qsizetype first = prefix + suffix >= shorter ? shorter - suffix : prefix;
            const auto kept = [&](qsizetype inStart) { return std::min(suffix, shorter - inStart); };
            for (qsizetype start = first; start <= prefix; ++start)
                if (!Splits(inBefore, start) && !Splits(inBefore, inBefore.size() - kept(start)))
                    return std::nullopt;

            const qsizetype start = prefix;
            const qsizetype end = inBefore.size() - kept(start);
            const qsizetype insertedEnd = inAfter.size() - kept(start);
            qsizetype from = Splits(inBefore, start) ? start - 1 : start;
            qsizetype to = Splits(inBefore, end) ? end + 1 : end;
            if (start == end && Splits(inBefore, start))
                from = to = start + 1;
            const QString whole = inBefore.left(from) + inAfter.mid(start, insertedEnd - start) + inBefore.mid(to);
            // The cursor keeps its place among the units that stay or were inserted; one left where units went stands
            // where they were.
            qsizetype cursor = inCursor;
            if (cursor > insertedEnd)
                cursor += whole.size() - inAfter.size();
            else if (cursor >= start)
                cursor += from - start;
            else
                cursor = std::min(cursor, from);
            if (Splits(whole, cursor))
                ++cursor;
            return std::pair(whole, static_cast<int>(cursor));
        }

        mutable QString mText;   ///< as it was after the last change, or as the host set it
        mutable QString mMended; ///< handed back to Qt, which is to put it in
    };

    /// A commit replaces a range counted in UTF-16 units from the cursor, after the selection has gone. Where an end of
    /// it lies inside a character, the range that takes in the whole character, as a start and a length; else none.
    /// A range that runs beyond the text replaces nothing, and one that starts beyond it puts the commit at the cursor,
    /// as Qt's line edit takes them as far as the text goes; but it would leave such a range selected beyond the text,
    /// where no later move can be kept off the middle of a character, and pad a start beyond the text with spaces.
    std::optional<std::pair<int, int>> WholeReplacement(const QInputMethodEvent& inEvent) const
    {
        const int length = inEvent.replacementLength();
        if (inEvent.replacementStart() == 0 && length == 0)
            return std::nullopt;
        QString rest = text();
        int base = cursorPosition();
        if (hasSelectedText() &&
            (!inEvent.commitString().isEmpty() || length > 0 || !inEvent.preeditString().isEmpty())) {
            base = selectionStart();
            rest.remove(base, selectionLength());
        }
        const int size = static_cast<int>(rest.size());
        const int asked = std::max(0, base + inEvent.replacementStart()); // where Qt would start
        const int start = asked > size ? base : asked;
        const int end = asked > size || start + length > size ? start : start + length;
        const int from = Splits(rest, start) ? start - 1 : start;
        const int to = end == start ? from : Splits(rest, end) ? end + 1 : end;
        if (from == asked && to == asked + length)
            return std::nullopt;
        return std::pair(from - base, to - from);
    }

    /// The offset lies between the halves of a character of the text.
    static bool Splits(const QString& inText, qsizetype inOffset) { return StartsPair(inText, inOffset - 1); }

    bool Splits(int inOffset) const { return Splits(text(), inOffset); }

    /// The offset, or the one past the character it splits on the side of inWay.
    int Whole(int inOffset, int inWay) const { return Splits(inOffset) ? inOffset + inWay : inOffset; }

    /// The cursor goes on the way it was moving; the other end of a selection takes in the whole character.
    void KeepCharactersWhole()
    {
        const int moved = cursorPosition();
        const int previous = std::exchange(mCaret, moved);
        if (echoMode() != Password)
            return;
        const bool selects = hasSelectedText();
        const int held = !selects ? moved : moved == selectionStart() ? selectionEnd() : selectionStart();
        const int caret = Whole(moved, moved < previous ? -1 : 1);
        const int anchor = selects ? Whole(held, held < caret ? -1 : 1) : caret;
        if (caret == moved && anchor == held)
            return;
        mCaret = caret;
        if (anchor == caret)
            setCursorPosition(caret);
        else
            setSelection(anchor, caret - anchor);
    }

    int mCaret = 0; ///< where the cursor was after the last move
    WholeCharacters mWhole;
};

/// Qt has no password mode for several lines. While the text is masked, the document holds one bullet for each
/// character and the text itself is kept here. Every way of putting text in (typing, pasting, dropping, an input
/// method) is caught at its source and applied to the text; the bullets are then drawn from it. A removal that Qt
/// makes on its own (Backspace, Delete, a menu's Delete) is read from where it happened. Any other change of the
/// document cannot be read without taking characters from the bullets, so it is refused: the text stays as it was and
/// the bullets are drawn again. Nothing leaves the edit: not the text, and not the bullets either, which pasted or
/// dropped back would replace characters of the text unseen. So copy, cut, a drag out and the window system's
/// selection are left as they were, as a one-line password edit leaves them.
class MultilineField final : public FieldPeer<ui::OwnedTextEdit<QPlainTextEdit>> {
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

    int GetCaretPosition() const override
    {
        const int caret = textCursor().position();
        return mSecret ? static_cast<int>(OffsetOfCharacter(*mSecret, caret)) : caret;
    }

    QString GetSelectedText() const override
    {
        const QTextCursor selection = textCursor();
        if (mSecret)
            return SecretBetween(selection.selectionStart(), selection.selectionEnd());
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
        // Undoing a deletion would bring back bullets in place of the characters. An input method still commits
        // through inputMethodEvent, but is told to hide what it composes.
        setUndoRedoEnabled(!inOn);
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
        if (mSecret) {
            inStart = CharacterCount(mSecret->left(inStart));
            inEnd = CharacterCount(mSecret->left(inEnd));
        }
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
        return HandlePointer(ioEvent) && ioEvent.isAccepted();
    }

protected:
    /// The pointer's events go to the viewport, not to the widget that is the peer.
    bool viewportEvent(QEvent* ioEvent) override
    {
        if (!IsPointerInput(*ioEvent))
            return QPlainTextEdit::viewportEvent(ioEvent);
        return Intercept(*ioEvent) || HandlePointer(*ioEvent);
    }

    void keyPressEvent(QKeyEvent* ioEvent) override
    {
        if (mSecret && HandleMaskedKey(*ioEvent)) {
            ioEvent->accept();
            return;
        }
        QPlainTextEdit::keyPressEvent(ioEvent);
        Settle();
    }

    void inputMethodEvent(QInputMethodEvent* ioEvent) override
    {
        if (!mSecret)
            return QPlainTextEdit::inputMethodEvent(ioEvent);
        // What is being composed is not shown. What the input method commits is taken as Qt's own edit takes it: the
        // selection goes first, then the range moves to each of its ends only where that lies within the text.
        ioEvent->accept();
        const QString& commit = ioEvent->commitString();
        const int length = ioEvent->replacementLength();
        if (isReadOnly() || (commit.isEmpty() && length == 0))
            return;
        QTextCursor caret = textCursor();
        // One edit of the document, so that the change is reported once, with its outcome. The caret follows the
        // edit as Qt's own does.
        caret.beginEditBlock();
        if (!commit.isEmpty() || length > 0)
            Put(caret, {});
        const auto within = [count = CharacterCount(*mSecret)](int inPosition) {
            return inPosition >= 0 && inPosition <= count;
        };
        QTextCursor range = caret;
        if (within(range.position() + ioEvent->replacementStart()))
            range.setPosition(range.position() + ioEvent->replacementStart());
        if (within(range.position() + length))
            range.setPosition(range.position() + length, QTextCursor::KeepAnchor);
        Put(range, commit);
        caret.endEditBlock();
        setTextCursor(caret);
        ensureCursorVisible();
        Settle();
    }

    /// Pasting, also with the middle button.
    void InsertText(const QString& inText) override
    {
        if (!mSecret)
            return OwnedTextEdit::InsertText(inText);
        const QTextCursor cursor = textCursor();
        Replace(cursor.selectionStart(), cursor.selectionEnd(), inText);
    }

    void dropEvent(QDropEvent* ioEvent) override
    {
        if (!mSecret)
            return QPlainTextEdit::dropEvent(ioEvent);
        // Qt's own drop would insert inside an edit block of its own, where the change could no longer be told
        // apart from the bullets. The drop is ended as a leave, which takes away the drop caret and the scrolling.
        QDragLeaveEvent leave;
        QPlainTextEdit::dragLeaveEvent(&leave);
        if (isReadOnly() || !canInsertFromMimeData(ioEvent->mimeData())) {
            ioEvent->ignore();
            return;
        }
        const int at = cursorForPosition(ioEvent->position().toPoint()).position();
        QTextCursor caret = textCursor();
        caret.setPosition(at);
        setTextCursor(caret);
        Replace(at, at, ioEvent->mimeData()->text());
        ioEvent->acceptProposedAction();
    }

    void contextMenuEvent(QContextMenuEvent* ioEvent) override
    {
        if (!mSecret)
            return QPlainTextEdit::contextMenuEvent(ioEvent);
        // As in Qt's own edits, the menu is the edit's child and goes when it closes, or with the edit.
        QMenu* const menu = createStandardContextMenu(ioEvent->pos());
        menu->setAttribute(Qt::WA_DeleteOnClose);
        for (QAction* action : menu->actions())
            if (action->objectName() == u"edit-cut" || action->objectName() == u"edit-copy")
                action->setEnabled(false);
        // A change that the item made and that cannot be read is refused as soon as the item has run.
        connect(menu, &QMenu::triggered, this, [this] { Settle(); });
        menu->popup(ioEvent->globalPos());
    }

    /// Copying, cutting and dragging are caught before they get here; this is a last guard.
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

    /// The pointer's events while masked. Qt would hand the selection to the window system when a press ends and
    /// on a double click, and start a drag on a press inside the selection.
    bool HandlePointer(QEvent& ioEvent)
    {
        const auto* mouse = dynamic_cast<const QMouseEvent*>(&ioEvent);
        if (!mSecret || !mouse || mouse->button() != Qt::LeftButton) {
            const bool handled = QPlainTextEdit::viewportEvent(&ioEvent);
            Settle();
            return handled;
        }
        // The bullets have no words or lines: a double click selects the whole text, and so does a third click.
        const bool thirdClick =
            ioEvent.type() == QEvent::MouseButtonPress && mDoubleClick &&
            mouse->timestamp() - mDoubleClick->first < static_cast<quint64>(QApplication::doubleClickInterval()) &&
            (mouse->position() - mDoubleClick->second).manhattanLength() < QApplication::startDragDistance();
        if (ioEvent.type() == QEvent::MouseButtonPress)
            mDoubleClick.reset();
        if (ioEvent.type() == QEvent::MouseButtonDblClick || thirdClick) {
            if (!thirdClick)
                mDoubleClick.emplace(mouse->timestamp(), mouse->position());
            selectAll();
            ioEvent.accept();
            return true;
        }
        const QTextCursor held = textCursor();
        if (held.hasSelection() &&
            (ioEvent.type() == QEvent::MouseButtonRelease ||
             (ioEvent.type() == QEvent::MouseButtonPress && mouse->modifiers() != Qt::ShiftModifier))) {
            QTextCursor caret = held;
            caret.clearSelection();
            setTextCursor(caret);
        }
        const bool handled = QPlainTextEdit::viewportEvent(&ioEvent);
        if (ioEvent.type() == QEvent::MouseButtonRelease && held.hasSelection())
            setTextCursor(held);
        return handled;
    }

    /// Answers whether the key was dealt with here.
    bool HandleMaskedKey(const QKeyEvent& inEvent)
    {
        // Nothing leaves, and undo would bring bullets back as characters.
        for (const auto refused : {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Undo, QKeySequence::Redo})
            if (inEvent.matches(refused))
                return true;
        if (inEvent.key() == Qt::Key_Direction_L || inEvent.key() == Qt::Key_Direction_R)
            return true;
        // Qt would hand a selection made by keys to the window system.
        if (inEvent.matches(QKeySequence::SelectAll)) {
            selectAll();
            return true;
        }
        if (const auto move = SelectingMove(inEvent)) {
            const int lines =
                inEvent.matches(QKeySequence::SelectNextPage) || inEvent.matches(QKeySequence::SelectPreviousPage)
                    ? std::max(1, viewport()->height() / std::max(1, fontMetrics().lineSpacing()))
                    : 1;
            QTextCursor cursor = textCursor();
            cursor.movePosition(*move, QTextCursor::KeepAnchor, lines);
            setTextCursor(cursor);
            ensureCursorVisible();
            return true;
        }
        const QString typed = GetTypedText(inEvent);
        if (typed.isEmpty() || isReadOnly())
            return false;
        const QTextCursor cursor = textCursor();
        Replace(cursor.selectionStart(), cursor.selectionEnd(), typed);
        return true;
    }

    static std::optional<QTextCursor::MoveOperation> SelectingMove(const QKeyEvent& inEvent)
    {
        static const std::pair<QKeySequence::StandardKey, QTextCursor::MoveOperation> kMoves[] = {
            {QKeySequence::SelectNextChar, QTextCursor::Right},
            {QKeySequence::SelectPreviousChar, QTextCursor::Left},
            {QKeySequence::SelectNextWord, QTextCursor::WordRight},
            {QKeySequence::SelectPreviousWord, QTextCursor::WordLeft},
            {QKeySequence::SelectStartOfLine, QTextCursor::StartOfLine},
            {QKeySequence::SelectEndOfLine, QTextCursor::EndOfLine},
            {QKeySequence::SelectStartOfBlock, QTextCursor::StartOfBlock},
            {QKeySequence::SelectEndOfBlock, QTextCursor::EndOfBlock},
            {QKeySequence::SelectStartOfDocument, QTextCursor::Start},
            {QKeySequence::SelectEndOfDocument, QTextCursor::End},
            {QKeySequence::SelectNextLine, QTextCursor::Down},
            {QKeySequence::SelectPreviousLine, QTextCursor::Up},
            {QKeySequence::SelectNextPage, QTextCursor::Down},
            {QKeySequence::SelectPreviousPage, QTextCursor::Up},
        };
        for (const auto& [sequence, operation] : kMoves)
            if (inEvent.matches(sequence))
                return operation;
        return std::nullopt;
    }

    /// What the key puts in the text, by the rules of Qt's own text edits.
    QString GetTypedText(const QKeyEvent& inEvent) const
    {
        if (inEvent.matches(QKeySequence::InsertParagraphSeparator) ||
            inEvent.matches(QKeySequence::InsertLineSeparator))
            return QStringLiteral("\n");
        QString text = inEvent.text();
        if (text.isEmpty())
            return {};
        const QChar first = text.front();
        if (first.category() == QChar::Other_Format)
            return text;
        // Ctrl and Ctrl+Shift are shortcuts; AltGr, which some keyboards report as Ctrl+Alt, types.
        const Qt::KeyboardModifiers modifiers = inEvent.modifiers();
        if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
            return {};
        const bool types = first.isPrint() || first.category() == QChar::Other_PrivateUse || StartsPair(text, 0) ||
                           (first == u'\t' && !tabChangesFocus());
        return types ? text : QString();
    }

    static int CharacterCount(const QString& inText)
    {
        int count = 0;
        for (qsizetype at = 0; at < inText.size(); ++count)
            at += StartsPair(inText, at) ? 2 : 1;
        return count;
    }

    /// Where the character that a bullet stands for begins in the text; the text's end past the last one.
    static qsizetype OffsetOfCharacter(const QString& inText, int inCharacter)
    {
        qsizetype at = 0;
        for (int count = 0; count < inCharacter && at < inText.size(); ++count)
            at += StartsPair(inText, at) ? 2 : 1;
        return at;
    }

    QString SecretBetween(int inFrom, int inTo) const
    {
        const qsizetype from = OffsetOfCharacter(*mSecret, inFrom);
        return mSecret->mid(from, OffsetOfCharacter(*mSecret, inTo) - from);
    }

    static QString Bullets(const QString& inText) { return QString(CharacterCount(inText), kBullet); }

    /// Line breaks come in as a plain text edit takes them.
    static QString Normalised(QString inText)
    {
        return inText.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    }

    void Show(const QString& inText)
    {
        const QSignalBlocker blocker(this);
        const bool applying = std::exchange(mApplying, true);
        setPlainText(mSecret ? Bullets(inText) : inText);
        mApplying = applying;
        mStale = false;
    }

    /// Puts the text in place of the bullets from inFrom to inTo, and the caret after it.
    void Replace(int inFrom, int inTo, const QString& inText)
    {
        QTextCursor cursor = textCursor();
        cursor.setPosition(inFrom);
        cursor.setPosition(inTo, QTextCursor::KeepAnchor);
        Put(cursor, inText);
        setTextCursor(cursor);
        ensureCursorVisible();
        Settle();
    }

    /// Puts the text in place of the bullets that ioRange selects; the range then follows it.
    void Put(QTextCursor& ioRange, const QString& inText)
    {
        const QString added = Normalised(inText);
        const qsizetype from = OffsetOfCharacter(*mSecret, ioRange.selectionStart());
        mSecret->replace(from, OffsetOfCharacter(*mSecret, ioRange.selectionEnd()) - from, added);
        const bool applying = std::exchange(mApplying, true);
        ioRange.insertText(Bullets(added));
        mApplying = applying;
    }

    /// Carries a removal of bullets over to the text; any other change that did not come from Put is refused.
    /// The counts must tell exactly which bullets went: Qt sometimes reports a larger stretch, up to the end of the
    /// document, and then the removal cannot be placed.
    void OnContentsChange(int inPosition, int inRemoved, int inAdded)
    {
        if (!mSecret || mApplying)
            return;
        const QString shown = toPlainText();
        const int expected = CharacterCount(*mSecret);
        const bool onlyBullets = std::all_of(shown.begin(), shown.end(), [](QChar c) { return c == kBullet; });
        if (onlyBullets && shown.size() == expected)
            return; // a change of ours, told late because it was made inside an edit block of Qt's
        const auto removed = expected - static_cast<int>(shown.size());
        if (onlyBullets && inAdded == 0 && inRemoved == removed && removed > 0 && inPosition >= 0 &&
            inPosition + removed <= expected) {
            const qsizetype from = OffsetOfCharacter(*mSecret, inPosition);
            mSecret->remove(from, OffsetOfCharacter(*mSecret, inPosition + removed) - from);
            return;
        }
        mStale = true;
        // Also when the change came by a way that never reaches Settle.
        QMetaObject::invokeMethod(
            this, [this] { Settle(); }, Qt::QueuedConnection);
    }

    /// Draws the bullets again from the text after a change that was refused, keeping the caret where it was.
    void Settle()
    {
        if (!mSecret || !mStale)
            return;
        const int caret = std::min(textCursor().position(), CharacterCount(*mSecret));
        Show(*mSecret);
        QTextCursor cursor = textCursor();
        cursor.setPosition(caret);
        setTextCursor(cursor);
    }

    std::optional<QString> mSecret;                          ///< the text while it is masked
    bool mApplying = false;                                  ///< the document is being changed here, from the text
    bool mStale = false;                                     ///< the bullets no longer stand for the text
    std::optional<std::pair<quint64, QPointF>> mDoubleClick; ///< when and where the last press was a double click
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
