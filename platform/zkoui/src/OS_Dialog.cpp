#include <zkoui/OS_Dialog.h>

#include "Delivery.h"
#include "Toolkit.h"

#include <zkoui/UI_NodeManager.h>

#include <QEventLoop>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace zkoui::ui {

namespace {

/// Lets ioTimer call inAction once, as soon as the dialog is exposed. Qt paints a window while exposing it.
void CallWhenPainted(QTimer& ioTimer, OS_Dialog& ioDialog, Toolkit::DialogAction inAction)
{
    constexpr int kPollInterval = 5;
    QObject::connect(&ioTimer, &QTimer::timeout, [&ioTimer, &ioDialog, action = std::move(inAction)] {
        if (!ioDialog.UI_GetPlatformView()->windowHandle()->isExposed()) {
            ioTimer.setInterval(kPollInterval);
            return;
        }
        ioTimer.stop();
        Deliver(ioDialog, [&] { action(ioDialog); });
    });
    ioTimer.start(0);
}

} // namespace

int OS_Dialog::RunModal()
{
    ZKO_REQUIRE(!mLoop, "the dialog is not running");
    const UI_NodePtr hold = Hold(this);
    const ScopedModalWindowState modalState;
    QEventLoop loop;
    const QScopedValueRollback<QEventLoop*> running(mLoop, &loop);

    mResponse = kResponse_Cancel;
    UI_GetPlatformView()->setWindowModality(Qt::ApplicationModal);
    ShowWindow(true);

    QTimer timer;
    if (Toolkit::DialogAction action = Toolkit::Get().TakeNextDialogAction())
        CallWhenPainted(timer, *this, std::move(action));
    // A hook may have closed the dialog while it was being shown.
    if (IsOnScreen())
        loop.exec(QEventLoop::DialogExec);
    ShowWindow(false);
    return mResponse;
}

void OS_Dialog::Close(int inResponse)
{
    if (mClosing)
        return;
    const UI_NodePtr hold = Hold(this);
    const QScopedValueRollback<bool> closing(mClosing, true);

    if (inResponse != kResponse_Cancel)
        UI_SetKeyboardFocus();
    if (mPostCloseCallback && PostCloseCallback(mPostCloseCallback)(inResponse))
        return;

    mResponse = inResponse;
    ShowWindow(false);
    if (mLoop)
        mLoop->quit();
}

bool OS_Dialog::UI_DoKeyboardEvent(UI_Node*, const KeyboardEvent& inEvent)
{
    // Holding Escape down to cancel an edit must not go on to throw the whole dialog away.
    if (!inEvent.IsKeyDown(kKey_Escape) || inEvent.isRepeat)
        return false;
    Close(kResponse_Cancel);
    return true;
}

void OS_Dialog::UI_CloseRequested()
{
    Close(kResponse_Cancel);
}

} // namespace zkoui::ui
