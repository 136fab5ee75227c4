#pragma once

#include <zkoui/InputCapture.h>
#include <zkoui/OS_ResourceManager.h>

namespace zkoui::ui {

/// What all nodes of the process share. UI thread only.
class UI_NodeManager {
public:
    static UI_NodeManager& Get();

    /// Never one of the small numbers that controls use for their own timers.
    TimerID GetUniqueTimerID() { return mNextTimerID++; }

    /// Shows the toolkit's own cursors.
    const utility::OS_ResourceManager& GetResourceManager() const { return mResourceManager; }

    /// A capture that is under way is cancelled first.
    void BeginInputCapture(const InputCapturePtr& inCapture);
    void EndInputCapture(bool inCancelled);
    InputCapture* GetInputCapture() const { return mCapture.get(); }

    /// See ScopedModalWindowState.
    bool IsInModalWindowState() const { return mModalDepth > 0; }

private:
    friend class ScopedModalWindowState;

    static constexpr TimerID kFirstUniqueTimerID = 1000;

    UI_NodeManager() = default;

    utility::OS_ResourceManager mResourceManager;
    InputCapturePtr mCapture;
    TimerID mNextTimerID = kFirstUniqueTimerID;
    int mModalDepth = 0;
};

/// Marks the time in which a modal window runs: it cancels a drag, hides a tool tip and brings the default cursor back.
/// The toolkit's own dialogs, boxes and menus do this themselves.
class ScopedModalWindowState {
public:
    ScopedModalWindowState();
    ScopedModalWindowState(const ScopedModalWindowState&) = delete;
    ScopedModalWindowState& operator=(const ScopedModalWindowState&) = delete;
    ~ScopedModalWindowState();
};

/// No tool tip appears while one of these lives.
class UI_SuspendToolTips {
public:
    UI_SuspendToolTips();
    UI_SuspendToolTips(const UI_SuspendToolTips&) = delete;
    UI_SuspendToolTips& operator=(const UI_SuspendToolTips&) = delete;
    ~UI_SuspendToolTips();

    static bool IsActive();
};

} // namespace zkoui::ui
