/*
 * Keeps the input state shared by the whole user interface: the one current capture, the depth of
 * modal windows and the number of tool tip suspensions. The two scope types count up on
 * construction and down on destruction, so they may be nested.
 */
#include <zkoui/UI_NodeManager.h>

#include "InputDispatch.h"
#include "Toolkit.h"

#include <QToolTip>

namespace zkoui::ui {

namespace {

int sToolTipSuspensions = 0;

void HideToolTip()
{
    if (Toolkit::GetIfRunning())
        QToolTip::hideText();
}

} // namespace

UI_NodeManager& UI_NodeManager::Get()
{
    static UI_NodeManager manager;
    return manager;
}

void UI_NodeManager::BeginInputCapture(const InputCapturePtr& inCapture)
{
    EndInputCapture(true);
    mCapture = inCapture;
    inCapture->OnBegin();
    inCapture->OnCursor();
}

void UI_NodeManager::EndInputCapture(bool inCancelled)
{
    // The member is cleared before OnEnd runs, so a call back into this method from there finds no
    // capture and returns. The cancelled flag is set first because OnEnd may read it.
    const InputCapturePtr capture = std::exchange(mCapture, nullptr);
    if (!capture)
        return;
    DropPendingMove();
    mResourceManager.ShowCursor(utility::kCursor_Default);
    capture->mCancelled = inCancelled;
    capture->OnEnd();
}

ScopedModalWindowState::ScopedModalWindowState()
{
    UI_NodeManager& manager = UI_NodeManager::Get();
    CancelInputCapture();
    manager.GetResourceManager().ShowCursor(utility::kCursor_Default);
    HideToolTip();
    ++manager.mModalDepth;
}

ScopedModalWindowState::~ScopedModalWindowState()
{
    UI_NodeManager& manager = UI_NodeManager::Get();
    --manager.mModalDepth;
    manager.GetResourceManager().ShowCursor(utility::kCursor_Default);
}

UI_SuspendToolTips::UI_SuspendToolTips()
{
    ++sToolTipSuspensions;
    HideToolTip();
}

UI_SuspendToolTips::~UI_SuspendToolTips()
{
    --sToolTipSuspensions;
}

bool UI_SuspendToolTips::IsActive()
{
    return sToolTipSuspensions > 0;
}

} // namespace zkoui::ui
