#pragma once

#include <zkoui/OS_Window.h>

class QEventLoop;

namespace zkoui::ui {

enum DialogResponse : int { kResponse_Cancel = 0, kResponse_OK = 1 };

/// A window that runs modally. Escape and the close box close it with kResponse_Cancel.
class OS_Dialog : public OS_Window {
public:
    /// Gets the response with which the dialog is about to close; true keeps it open, and so does an exception.
    using PostCloseCallback = std::function<bool(int inResponse)>;

    using OS_Window::OS_Window;

    /// Shows the dialog and returns the response once it has closed.
    virtual int RunModal();
    int GetResponse() const { return mResponse; }

    /// Commits a text that is being typed, asks the post-close callback and, unless that objects, ends RunModal.
    void Close(int inResponse);
    void SetPostCloseCallback(PostCloseCallback inCallback) { mPostCloseCallback = std::move(inCallback); }

    bool UI_DoKeyboardEvent(UI_Node* inTarget, const KeyboardEvent& inEvent) override;
    void UI_CloseRequested() override;

private:
    PostCloseCallback mPostCloseCallback;
    QEventLoop* mLoop = nullptr;
    int mResponse = kResponse_Cancel;
    bool mClosing = false;
};

} // namespace zkoui::ui
