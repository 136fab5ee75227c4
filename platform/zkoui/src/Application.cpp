/*
 * Each Application holds the toolkit it acquired on construction, and its members forward to that
 * or to Qt.
 */
#include <zkoui/Application.h>

#include "OwnedTextEdit.h"
#include "Toolkit.h"

#include <QCoreApplication>
#include <QPlainTextEdit>

namespace zkoui {

Application::Application() : mToolkit(Toolkit::Acquire()) {}

void Application::ProcessEvents() const
{
    QCoreApplication::processEvents();
    // processEvents can leave objects passed to deleteLater waiting, so their deletion is forced
    // here; the null receiver means every object.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Application::WhenNextDialogIsUp(std::function<void(ui::OS_Dialog&)> inAction) const
{
    mToolkit->SetNextDialogAction(std::move(inAction));
}

void Application::ApplyTheme(QWidget& ioWindow) const
{
    mToolkit->ApplyWindowTheme(ioWindow);
}

QPlainTextEdit* Application::NewTextEdit(const QString& inText) const
{
    return new ui::OwnedTextEdit<QPlainTextEdit>(inText);
}

} // namespace zkoui
