/*
 * Answers modal windows and menus from inside the nested event loops that they run, following a
 * script queued beforehand. An application-wide event filter notices a window being shown and
 * posts a zero-delay timer; when that fires, the window's kind is compared with the front of the
 * queue and the matching answer runs on it. The answers for message boxes and file dialogs, and
 * for menus picked from by text, first copy what is shown into a record that the test already
 * refers to, then act. A failure is thrown, caught in one place, reported, and followed by closing
 * the window, so that the call blocked on it can return.
 */
#include "ModalResponder.h"

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

namespace test {

using namespace zkoui::dialogs::messagebox;
using zkoui::ui::OS_Dialog;

namespace {

// These are both the key that an expectation is matched by and the words used in failure messages.
// They view string literals, so an Expectation can keep one without owning it.
constexpr std::string_view kDialog = "dialog";
constexpr std::string_view kPlatformDialog = "platform dialog";
constexpr std::string_view kMessageBox = "message box";
constexpr std::string_view kMenu = "menu";
constexpr std::string_view kFileDialog = "file dialog";

OS_Dialog* AsDialog(const QWidget& inWindow)
{
    return dynamic_cast<OS_Dialog*>(UI_Node::FromPlatformView(&inWindow));
}

// The Qt classes are tested first, as a message box or file dialog is also a QDialog. Whatever
// matches nothing else counts as a platform dialog, even a modal window that is no dialog at all.
std::string_view KindOf(const QWidget& inWindow)
{
    if (qobject_cast<const QMessageBox*>(&inWindow))
        return kMessageBox;
    if (qobject_cast<const QMenu*>(&inWindow))
        return kMenu;
    if (qobject_cast<const QFileDialog*>(&inWindow))
        return kFileDialog;
    return AsDialog(inWindow) ? kDialog : kPlatformDialog;
}

std::string Describe(const QWidget& inWindow)
{
    const auto* box = qobject_cast<const QMessageBox*>(&inWindow);
    return std::string(KindOf(inWindow)) + " \"" + inWindow.windowTitle().toStdString() + "\" " +
           (box ? box->text().toStdString() : "");
}

void Dismiss(QWidget& ioWindow)
{
    if (OS_Dialog* dialog = AsDialog(ioWindow)) {
        // The callback goes first, so that closing a dialog after a failure does not set off its
        // follow-up work.
        dialog->SetPostCloseCallback(nullptr);
        dialog->Close(zkoui::ui::kResponse_Cancel);
    } else if (auto* platformDialog = qobject_cast<QDialog*>(&ioWindow)) {
        // The qualified call bypasses overrides of done(), so a subclass cannot refuse to close or
        // ask a further question here.
        platformDialog->QDialog::done(QDialog::Rejected);
    } else {
        ioWindow.close();
    }
}

/// The toolkit's box shows its text in a text view: no line may be wider than the view, nor the text taller than the
/// view and what its scroll bar reaches.
bool ShowsWholeText(const QMessageBox& inBox)
{
    const auto* text = inBox.findChild<const QTextEdit*>();
    if (text == nullptr || !text->isVisible() || text->toPlainText() != inBox.text())
        return false;
    const QWidget& shown = *text->viewport();
    const QSizeF needed = text->document()->documentLayout()->documentSize();
    const QScrollBar& bar = *text->verticalScrollBar();
    // The bar's maximum is how far the view can scroll: a view 100 high with a maximum of 50
    // reaches 150, so a document 160 high fails.
    const int reach = shown.height() + (bar.isVisible() ? bar.maximum() : 0);
    // The viewport is mapped into the box, because text that fits its view is still cut off when
    // the view sticks out of the box.
    return inBox.rect().contains(QRect(shown.mapTo(&inBox, QPoint()), shown.size())) &&
           needed.width() <= shown.width() && needed.height() <= reach;
}

void AnswerMessageBox(QMessageBox& ioBox, int inAnswer, SeenMessageBox& outSeen)
{
    // Question and Warning both map to the warning icon, so the record cannot tell them apart. An
    // icon absent from the map makes at() throw, which Respond reports.
    static const std::map<QMessageBox::Icon, Icon> kIcons = {
        {QMessageBox::NoIcon, kIcon_None},      {QMessageBox::Critical, kIcon_Error},
        {QMessageBox::Warning, kIcon_Warning},  {QMessageBox::Information, kIcon_Information},
        {QMessageBox::Question, kIcon_Warning},
    };
    static constexpr std::pair<Button, QMessageBox::StandardButton> kButtons[] = {
        {kButton_OK, QMessageBox::Ok},
        {kButton_Yes, QMessageBox::Yes},
        {kButton_No, QMessageBox::No},
        {kButton_Cancel, QMessageBox::Cancel},
    };

    // The record is filled before the click, which closes the box.
    outSeen = {ioBox.windowTitle().toStdU16String(),
               ioBox.text().toStdU16String(),
               0,
               0,
               kIcons.at(ioBox.icon()),
               ioBox.width(),
               ioBox.height(),
               ShowsWholeText(ioBox)};
    QAbstractButton* answer = nullptr;
    for (const auto& [flag, qtButton] : kButtons) {
        if (QAbstractButton* button = ioBox.button(qtButton)) {
            outSeen.buttons |= flag;
            outSeen.defaultButton |= button == ioBox.defaultButton() ? flag : 0;
            // The comparison is for equality, so inAnswer must be one flag and not a combination.
            answer = flag == inAnswer ? button : answer;
        }
    }
    if (!answer)
        throw std::runtime_error("there is no button " + std::to_string(inAnswer));
    answer->click();
}

void AnswerMenu(QMenu& ioMenu, const UTF16String& inItemText, SeenMenu& outSeen)
{
    QAction* choice = nullptr;
    for (QAction* action : ioMenu.actions()) {
        // Qt writes a literal ampersand as two, so an action "Cut && Paste" is recorded and
        // matched as "Cut & Paste".
        const UTF16String text = action->text().replace("&&", "&").toStdU16String();
        outSeen.items.push_back({text, action->isChecked(), action->isEnabled()});
        // The first enabled match wins; a disabled item of the same text is passed over.
        if (!choice && text == inItemText && action->isEnabled())
            choice = action;
    }
    // This comes before choice is looked at, since an empty text also matches a separator. The
    // items are recorded by now, even for a menu that is only dismissed.
    if (inItemText.empty())
        return QTest::keyClick(&ioMenu, Qt::Key_Escape);
    if (!choice)
        throw std::runtime_error("there is no enabled item " + zkocore::utility::UTF16to8(inItemText));
    ioMenu.setActiveAction(choice);
    QTest::keyClick(&ioMenu, Qt::Key_Return);
}

void AnswerFileDialog(QFileDialog& ioDialog, const UTF16String& inPath, SeenFileDialog& outSeen)
{
    using Kind = SeenFileDialog::Kind;
    // This is the object name inside Qt's own file dialog, which is why the constructor turns
    // native dialogs off.
    auto* nameField = ioDialog.findChild<QLineEdit*>("fileNameEdit");
    outSeen.kind = ioDialog.acceptMode() == QFileDialog::AcceptSave ? Kind::kSave
                   : ioDialog.fileMode() == QFileDialog::Directory  ? Kind::kFolder
                                                                    : Kind::kOpen;
    outSeen.title = ioDialog.windowTitle().toStdU16String();
    outSeen.directory = ioDialog.directory().absolutePath().toStdU16String();
    outSeen.fileName = nameField->text().toStdU16String();
    outSeen.selectedFilter = ioDialog.selectedNameFilter().toStdU16String();
    for (const QString& filter : ioDialog.nameFilters())
        outSeen.filters.push_back(filter.toStdU16String());

    if (!inPath.empty()) {
        // Clearing the selection before the name is set leaves the typed path as the dialog's only
        // answer.
        ioDialog.findChild<QAbstractItemView*>("listView")->clearSelection();
        nameField->setText(QString::fromStdU16String(inPath));
        // accept() is protected in QFileDialog but public in QDialog; being virtual, it still runs
        // the file dialog's version, including the question before overwriting.
        static_cast<QDialog&>(ioDialog).accept();
    }
    // The dialog stays when overwriting was declined.
    if (ioDialog.isVisible())
        ioDialog.reject();
}

} // namespace

ModalResponder::ModalResponder(std::function<void()> inSettle) : mSettle(std::move(inSettle))
{
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // A filter on the application object sees the events of every widget, so the application must
    // exist before the responder does.
    qApp->installEventFilter(this);
}

ModalResponder::~ModalResponder()
{
    for (const Expectation& expectation : mExpectations)
        ADD_FAILURE() << "An expected " << expectation.kind << " never appeared";
}

void ModalResponder::ExpectDialog(std::function<void(OS_Dialog&)> inScript)
{
    // The dereference holds because Respond runs this only for a window whose kind is kDialog,
    // which requires AsDialog to be non-null.
    mExpectations.push_back(
        {kDialog, [script = std::move(inScript)](QWidget& ioWindow) { script(*AsDialog(ioWindow)); }});
}

void ModalResponder::ExpectPlatformDialog(std::function<void(QWidget&)> inScript)
{
    mExpectations.push_back({kPlatformDialog, std::move(inScript)});
}

const SeenMessageBox& ModalResponder::ExpectMessageBox(int inAnswer)
{
    // Adding to the end of a deque leaves references to its elements valid, so the test and the
    // stored answer can both keep this one. Until the box appears it holds defaults.
    SeenMessageBox& seen = mMessageBoxes.emplace_back();
    mExpectations.push_back({kMessageBox, [inAnswer, &seen](QWidget& ioWindow) {
                                 AnswerMessageBox(static_cast<QMessageBox&>(ioWindow), inAnswer, seen);
                             }});
    return seen;
}

const SeenMenu& ModalResponder::ExpectMenu(const UTF16String& inItemText)
{
    SeenMenu& seen = mMenus.emplace_back();
    mExpectations.push_back({kMenu, [inItemText, &seen](QWidget& ioWindow) {
                                 AnswerMenu(static_cast<QMenu&>(ioWindow), inItemText, seen);
                             }});
    return seen;
}

void ModalResponder::ExpectMenu(std::function<void(QWidget&)> inScript)
{
    mExpectations.push_back({kMenu, std::move(inScript)});
}

const SeenFileDialog& ModalResponder::ExpectFileDialog(const UTF16String& inPath)
{
    SeenFileDialog& seen = mFileDialogs.emplace_back();
    mExpectations.push_back({kFileDialog, [inPath, &seen](QWidget& ioWindow) {
                                 AnswerFileDialog(static_cast<QFileDialog&>(ioWindow), inPath, seen);
                             }});
    return seen;
}

bool ModalResponder::eventFilter(QObject* inObject, QEvent* inEvent)
{
    auto* window = inEvent->type() == QEvent::Show ? qobject_cast<QWidget*>(inObject) : nullptr;
    // Spontaneous show events come from the window system, as on restoring a window, and must not
    // use up an expectation. Menus are named separately because they are popups and not modal.
    if (window && !inEvent->spontaneous() && window->isWindow() && (window->isModal() || KindOf(*window) == kMenu)) {
        // At the show event the window's own loop has yet to start; the timer fires inside it. The
        // QPointer covers a window deleted in the meantime.
        QTimer::singleShot(0, this, [this, shown = QPointer(window)] {
            mSettle();
            if (shown && shown->isVisible())
                Respond(*shown);
        });
    }
    return false;
}

void ModalResponder::Respond(QWidget& ioWindow)
{
    const QPointer window(&ioWindow);
    // This is taken now because the answer may destroy the window before a failure is reported.
    const std::string description = Describe(ioWindow);
    try {
        // A mismatch leaves the queue alone: if a menu appears while a message box is awaited, the
        // menu fails the test and the box is still expected next.
        if (mExpectations.empty() || mExpectations.front().kind != KindOf(ioWindow))
            throw std::runtime_error("it was not expected");
        // The entry leaves the queue before it runs, because an answer can open another window
        // whose Respond is nested in this one. Accepting a save dialog, for example, may raise the
        // overwrite question, which must find its own expectation in front.
        const Expectation expectation = std::move(mExpectations.front());
        mExpectations.pop_front();
        expectation.answer(ioWindow);
        if (window && window->isVisible())
            throw std::runtime_error("it was left open");
    } catch (const std::exception& exception) {
        ADD_FAILURE() << "In the " << description << ": " << exception.what();
        if (window)
            Dismiss(*window);
    }
}

} // namespace test
