#pragma once

#include <functional>
#include <memory>

class QPlainTextEdit;
class QString;
class QWidget;

namespace zkoui {

namespace ui {
class OS_Dialog;
}

class Toolkit;

/// Keeps the toolkit running. The first holder starts it, on the thread that becomes the UI thread, and the last one
/// stops it. Nodes and the suppliers of NewOSSupplier are holders too, so none of them may be left in a static
/// variable at exit. A Qt application that already exists is used as it is and must outlive every holder.
class Application {
public:
    Application();

    /// Delivers the events, timers and repaints that are due, without waiting for more.
    void ProcessEvents() const;

    /// Calls inAction once, from inside the modal loop of the next dialog that runs, when that dialog is painted.
    void WhenNextDialogIsUp(std::function<void(ui::OS_Dialog&)> inAction) const;

    /// Gives a finished window that was made outside the toolkit the toolkit's look.
    void ApplyTheme(QWidget& ioWindow) const;

    /// An edit of several lines for a window made outside the toolkit, whose gestures and pastes the toolkit owns as it
    /// owns those of its own edits. The caller owns it, or the widget it is put in.
    QPlainTextEdit* NewTextEdit(const QString& inText) const;

private:
    std::shared_ptr<Toolkit> mToolkit;
};

} // namespace zkoui
