#pragma once

#include <QApplication>
#include <QCursor>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTextCursor>
#include <QWidget>

#include <utility>

namespace zkoui::ui {

/// An edit of several lines, Qt's Edit (QPlainTextEdit or QTextEdit), whose pointer gestures and incoming data are
/// this toolkit's, not Qt's text handling's. Every edit of several lines that the toolkit or a window beside it shows
/// is one of these.
///
/// Gestures. Qt's edit starts a drag from inside its handling of a move, and once the pointer has left the text with
/// the button held it makes up moves of its own by a timer, as if the button were still held, also after the drag
/// has taken the release and while no button is held at all. A drag started by such a move waits for a release that
/// never comes, and the timer's next tick starts another. Here a press on the selection is this class's own: no move
/// reaches Qt's handling until the button goes up, so Qt's timer never starts, and a real move far enough starts the
/// one drag of the press. A press elsewhere selects by Qt's handling, timer included, but a tick that comes once the
/// button is up, or after the press has ended, goes no further and ends the timer. So one press starts at most one
/// drag, the pointer's own moves start it and its release ends it, and no timer outlives the gesture.
///
/// Data. A paste by key or menu, a middle-button paste and a drop all bring their data through insertFromMimeData.
/// Only plain text goes on to Qt's handling (InsertText): Qt would read the first of the data's formats without asking
/// whether there are any, which an empty clipboard has not, and would take a text offered as markup as markup.
template <typename Edit>
class OwnedTextEdit : public Edit {
public:
    using Edit::Edit;

protected:
    /// Puts in a text that came from outside, in place of the selection; never called with an empty text.
    virtual void InsertText(const QString& inText)
    {
        QMimeData plain;
        plain.setText(inText);
        Edit::insertFromMimeData(&plain);
    }

    void insertFromMimeData(const QMimeData* inSource) final
    {
        if (canInsertFromMimeData(inSource))
            InsertText(inSource->text());
    }

    bool canInsertFromMimeData(const QMimeData* inSource) const override
    {
        return inSource && inSource->hasText() && !inSource->text().isEmpty();
    }

    void mousePressEvent(QMouseEvent* ioEvent) override
    {
        if (ioEvent->button() != Qt::LeftButton)
            return Edit::mousePressEvent(ioEvent);
        const QTextCursor before = this->textCursor();
        Edit::mousePressEvent(ioEvent);
        // Qt keeps a selection that a plain press lands on, to drag it once the pointer has moved far enough.
        const QTextCursor after = this->textCursor();
        const bool kept = before.hasSelection() && after.anchor() == before.anchor() &&
                          after.position() == before.position() && ioEvent->modifiers() != Qt::ShiftModifier;
        mGesture = kept ? Gesture::MightDrag : Gesture::Selecting;
        mPressedAt = ioEvent->position();
    }

    void mouseDoubleClickEvent(QMouseEvent* ioEvent) override
    {
        // A double click selects words, which the moves that follow extend.
        if (ioEvent->button() == Qt::LeftButton)
            mGesture = Gesture::Selecting;
        Edit::mouseDoubleClickEvent(ioEvent);
    }

    void mouseMoveEvent(QMouseEvent* ioEvent) override
    {
        const bool held = ioEvent->buttons() & Qt::LeftButton;
        switch (mGesture) {
        case Gesture::Dragging: // delivered while the drag runs
            break;
        case Gesture::MightDrag:
            if (held && !mTicking &&
                (ioEvent->position() - mPressedAt).manhattanLength() > QApplication::startDragDistance())
                Drag();
            break;
        case Gesture::Selecting:
            // A tick tells of the button as held; the application knows whether it still is.
            if (!mTicking || (QGuiApplication::mouseButtons() & Qt::LeftButton))
                return Edit::mouseMoveEvent(ioEvent);
            mOutlived = true;
            break;
        case Gesture::None:
            if (!held)
                return Edit::mouseMoveEvent(ioEvent);
            mOutlived = mTicking;
            break;
        }
        ioEvent->accept();
    }

    void mouseReleaseEvent(QMouseEvent* ioEvent) override
    {
        if (ioEvent->button() == Qt::LeftButton)
            mGesture = Gesture::None;
        Edit::mouseReleaseEvent(ioEvent);
    }

    /// Qt's timer of the edit; its ticks make up moves.
    void timerEvent(QTimerEvent* ioEvent) override
    {
        const bool ticking = std::exchange(mTicking, true);
        Edit::timerEvent(ioEvent);
        mTicking = ticking;
        // Not from inside the tick, which would start the timer again once the made-up move has returned.
        if (std::exchange(mOutlived, false)) {
            mGesture = Gesture::None;
            EndPress();
        }
    }

private:
    enum class Gesture { None, Selecting, MightDrag, Dragging };

    /// The drag of the selection, as Qt's edit would run it: from the text area, so that a drop back into it moves
    /// the text there.
    void Drag()
    {
        mGesture = Gesture::Dragging;
        const QPointer<QWidget> area = this->viewport();
        auto* const drag = new QDrag(area.data());
        drag->setMimeData(this->createMimeDataFromSelection());
        const bool editable = !this->isReadOnly();
        const Qt::DropAction done = editable ? drag->exec(Qt::CopyAction | Qt::MoveAction, Qt::MoveAction)
                                             : drag->exec(Qt::CopyAction, Qt::CopyAction);
        if (!area)
            return; // the edit went while the drag ran
        if (done == Qt::MoveAction && drag->target() != area)
            this->textCursor().removeSelectedText();
        mGesture = Gesture::None;
        EndPress();
    }

    /// Qt's edit takes a press as over, and stops its timer, only on a release, which would also hand the selection
    /// to the window system and, after a press on the selection, put the cursor where it is let go. So it gets a
    /// release with nothing selected, and the cursor and the selection stay as they were.
    void EndPress()
    {
        const QTextCursor kept = this->textCursor();
        QTextCursor caret = kept;
        caret.clearSelection();
        this->setTextCursor(caret);
        const QPoint global = QCursor::pos();
        const QPointF at = this->viewport()->mapFromGlobal(global);
        QMouseEvent release(QEvent::MouseButtonRelease, at, this->viewport()->mapTo(this->window(), at), global,
                            Qt::LeftButton, Qt::NoButton, QGuiApplication::keyboardModifiers());
        Edit::mouseReleaseEvent(&release);
        this->setTextCursor(kept);
    }

    Gesture mGesture = Gesture::None;
    QPointF mPressedAt;     ///< in the text area
    bool mTicking = false;  ///< within a tick of Qt's timer
    bool mOutlived = false; ///< the tick came after its gesture
};

} // namespace zkoui::ui
