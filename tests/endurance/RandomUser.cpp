#include "RandomUser.h"

#include "Invariants.h"
#include "Screen.h"
#include "Transcoder.h"
#include "VNTDialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QThread>

namespace test {

using namespace zkoui::ui;
using zkocore::utility::UTF16to8;

namespace {

/// Lets posted calls, repaints and timers of a millisecond run between two actions.
constexpr int kTurnsOfRest = 4;

/// The toolkit's box for an exception or a broken contract, or the library's for an exception that it does not know.
bool ReportsDefect(const QMessageBox& inBox, const HostScript& inHost)
{
    // The box for a corrupt packet of the host's has the same caption as the toolkit's.
    if (inBox.text().startsWith(u"The metadata is not "))
        return false;
    // A preset that the host fails to delete has no text of its own.
    if (inBox.windowTitle() == u"Preset Error" && ZUP::Failed(inHost.deleteResult))
        return false;
    return inBox.windowTitle() == u"Error" || inBox.text().contains(u"Unknown Error");
}

} // namespace

RandomUser::RandomUser(RandomHost& ioHost, Dice& ioDice, Journal& ioJournal, int inActionCount)
    : mHost(ioHost), mDice(ioDice), mJournal(ioJournal), mActionCount(inActionCount)
{
    constexpr int kLongerThanAnyStep = 9000;
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // What Qt's lists make of a release or a letter must not depend on the speed of the machine.
    QApplication::setDoubleClickInterval(kLongerThanAnyStep);
    QApplication::setKeyboardInputInterval(-1);
    PostTurn();
}

void RandomUser::PostTurn()
{
    QMetaObject::invokeMethod(
        this, [this] { TakeTurn(); }, Qt::QueuedConnection);
}

void RandomUser::TakeTurn()
{
    // First, since a step that opens a modal window does not return until that closes.
    PostTurn();

    // There is no window manager to pass the keyboard on.
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && (!QGuiApplication::focusWindow() || (!modal->isActiveWindow() && !QApplication::activePopupWidget())))
        return modal->activateWindow();

    QWidget* front = GetFrontWindow();
    if (front != mWindow)
        mSteps.clear();
    if (!mSteps.empty()) {
        const Step step = std::move(mSteps.front());
        mSteps.pop_front();
        return step();
    }
    if (mInput.IsButtonHeld())
        return mInput.Release();

    mHost.AwaitEvent();
    if (front != mWindow) {
        mWindow = front;
        mRestingTurns = 0;
    }
    if (!front || ++mRestingTurns < kTurnsOfRest)
        return QThread::msleep(1);

    mRestingTurns = 0;
    CheckInvariants(*front);
    if (IsDone())
        front->close();
    else
        PlanAction(*front);
}

void RandomUser::CheckInvariants(QWidget& inFront)
{
    if (const auto* box = qobject_cast<QMessageBox*>(&inFront); box && ReportsDefect(*box, mHost.GetFailures()))
        mJournal.Fail("A message box says: " + box->text().toStdString());

    // While another window is up, the command that opened it is only half done.
    VNT::VNTDialog& window = *mHost.GetShown().GetDialog();
    if (&inFront != window.UI_GetPlatformView())
        return;
    VNT::Transcoder& model = *mHost.GetShown().GetModel();
    for (const std::string& fault : FindBrokenInvariants(window, model))
        mJournal.Fail(fault);

    mJournal.Count("Checks by format", UTF16to8(model.GetExporterModule()->GetDisplayName()));
    mJournal.Count("Checks by source", UTF16to8(model.GetCurrentSource().clip->GetName()));
    CountChanges(model);
}

void RandomUser::CountChanges(const VNT::Transcoder& inModel)
{
    const Kilnhouse::ExportSettings settings = inModel.GetCurrentPreset().GetPresetRef()->GetSettings();
    const VNT::SourceEntry source = inModel.GetCurrentSource();
    const State now{inModel.GetExporterModule().Get(),
                    inModel.GetCurrentSourceIndex(),
                    inModel.GetCurrentPreset().GetName(),
                    settings,
                    {source.in, source.out},
                    inModel.GetUndoer()->size(),
                    mHost.GetRunCount()};
    const State before = std::exchange(mState, now);
    if (now.run != before.run)
        return;

    // The first that applies, since each may bring the later ones with it.
    const std::pair<const char*, bool> changes[] = {
        {"format", now.format != before.format},
        {"source", now.source != before.source},
        {"preset", now.preset != before.preset && !inModel.GetCurrentPreset().IsCustom()},
        {"audiences", settings.targets.size() != before.settings.targets.size()},
        {"crop rectangle", settings.crop.insets != before.settings.crop.insets},
        {"crop switch or type", settings.crop != before.settings.crop},
        {"parameter or switch", settings != before.settings},
        {"cue points", now.deeds != before.deeds},
        {"work area", now.workArea != before.workArea},
    };
    for (const auto& [what, changed] : changes) {
        if (changed)
            return mJournal.Count("Changes", what);
    }
}

void RandomUser::PlanAction(QWidget& ioFront)
{
    mJournal.Count("Actions by window", Describe(ioFront));
    if (auto* box = qobject_cast<QMessageBox*>(&ioFront))
        AnswerMessageBox(*box);
    else if (auto* fileDialog = qobject_cast<QFileDialog*>(&ioFront))
        AnswerFileDialog(*fileDialog);
    else if (ioFront.windowType() == Qt::Popup)
        AnswerList(ioFront);
    else
        PlanWork();
}

void RandomUser::AnswerMessageBox(QMessageBox& ioBox)
{
    QAbstractButton& button = *mDice.Pick(ioBox.buttons());
    const bool escapes = mDice.OneIn(8);
    mJournal.Action("answer a message box", "\"" + ioBox.text().left(80).toStdString() +
                                                "\": " + (escapes ? "Escape" : button.text().toStdString()));
    if (escapes)
        return ThenKey(kKey_Escape);
    ThenMove(button.mapToGlobal(button.rect().center()));
    ThenClick();
}

/// Never with random input, which could lead out of the sandbox or delete a file.
void RandomUser::AnswerFileDialog(QFileDialog& ioDialog)
{
    const QString path = mDice.OneIn(5) ? QString() : QString::fromStdU16String(mHost.PickPath());
    mJournal.Action("answer a file dialog", Describe(ioDialog) + ": " + path.section(u'/', -1).toStdString());
    if (path.isEmpty())
        return Then([&ioDialog] { ioDialog.reject(); });
    Then([&ioDialog, path] {
        ioDialog.findChild<QAbstractItemView*>("listView")->clearSelection();
        ioDialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        static_cast<QDialog&>(ioDialog).accept();
    });
}

void RandomUser::AnswerList(QWidget& ioList)
{
    const auto* menu = qobject_cast<QMenu*>(&ioList);
    auto* view = ioList.findChild<QAbstractItemView*>();
    const int count = menu ? static_cast<int>(menu->actions().size()) : view ? view->model()->rowCount() : 0;
    if (count == 0 || mDice.OneIn(10)) {
        mJournal.Action("dismiss a list or menu", "");
        return ThenKey(kKey_Escape);
    }

    // The items that open dialogs are at the end of a menu.
    constexpr int kMenuEnd = 3;
    const int row = mDice.Between(menu && mDice.OneIn(2) ? std::max(count - kMenuEnd, 0) : 0, count - 1);
    if (menu) {
        QAction* item = menu->actions().at(row);
        mJournal.Action("choose from a menu", item->text().left(80).toStdString());
        ThenMove(menu->mapToGlobal(menu->actionGeometry(item).center()));
    } else {
        const QModelIndex item = view->model()->index(row, 0);
        mJournal.Action("choose from a list", item.data().toString().left(80).toStdString());
        view->scrollTo(item);
        ThenMove(view->viewport()->mapToGlobal((view->visualRect(item) & view->viewport()->rect()).center()));
    }
    ThenClick();
}

void RandomUser::ThenMove(const QPoint& inPoint)
{
    mPointer = inPoint;
    Then([this, inPoint] { mInput.MoveTo(*mWindow->windowHandle(), inPoint); });
}

void RandomUser::ThenClick(std::uint32_t inModifiers, bool inSecondClick)
{
    Then([=, this] { mInput.Press(inModifiers, inSecondClick); });
    Then([this] { mInput.Release(); });
}

void RandomUser::ThenKey(KeyCode inKey, std::uint32_t inModifiers)
{
    Then([=] { InputDevices::PressKey(inKey, inModifiers); });
}

} // namespace test
