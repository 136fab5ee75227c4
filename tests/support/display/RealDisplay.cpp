/*
 * Brings up a virtual X server and then a window manager on it, and runs small X tools against the
 * pair. The server picks the display name that the environment of each later process carries, so
 * it has to start first. The constructor blocks until both answer or throws, and the destructor
 * stops them in reverse order.
 */
#include "RealDisplay.h"

#include <QDeadlineTimer>
#include <QThread>

#include <stdexcept>

namespace test {

namespace {

constexpr int kPatienceMs = 60'000;
constexpr int kPollMs = 20;

// Asks the process to end and kills it only when the patience runs out. The last wait collects a
// killed process and returns at once for one that has already ended.
void Stop(QProcess& ioProcess)
{
    if (ioProcess.state() == QProcess::NotRunning)
        return;
    ioProcess.terminate();
    if (!ioProcess.waitForFinished(kPatienceMs))
        ioProcess.kill();
    ioProcess.waitForFinished();
}

} // namespace

RealDisplay::RealDisplay()
{
    mServer.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // With -displayfd the server picks a free number itself and writes it to descriptor 1, the
    // pipe that is read below.
    mServer.start("Xvfb", {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "1280x1024x24"});
    // It writes the number once it takes connections.
    while (!mServer.canReadLine() && mServer.waitForReadyRead(kPatienceMs)) {
    }
    if (!mServer.canReadLine())
        throw std::runtime_error("Xvfb did not start");
    // A line "99\n" becomes ":99".
    mName = ":" + QString::fromLatin1(mServer.readLine().trimmed());

    // Its remarks on a missing session manager and menu files are of no interest here.
    mWindowManager.setStandardOutputFile(QProcess::nullDevice());
    mWindowManager.setStandardErrorFile(QProcess::nullDevice());
    mWindowManager.setProcessEnvironment(GetEnvironment());
    mWindowManager.start("openbox", {"--sm-disable"});
    if (!mWindowManager.waitForStarted(kPatienceMs)) {
        // The destructor does not run for an object whose constructor throws, so each failure from
        // here on stops what was started.
        Stop(mServer);
        throw std::runtime_error("openbox did not start");
    }
    // A window manager that has taken the display names its check window on the root window.
    for (const QDeadlineTimer deadline(kPatienceMs);
         !Run("xprop", {"-root", "-notype", "_NET_SUPPORTING_WM_CHECK"}).contains(u"window id");
         QThread::msleep(kPollMs)) {
        if (deadline.hasExpired() || mWindowManager.state() == QProcess::NotRunning) {
            Stop(mWindowManager);
            Stop(mServer);
            throw std::runtime_error("openbox did not take the display");
        }
    }
}

RealDisplay::~RealDisplay()
{
    Stop(mWindowManager);
    Stop(mServer);
}

QProcessEnvironment RealDisplay::GetEnvironment(QProcessEnvironment inBase) const
{
    inBase.remove("WAYLAND_DISPLAY");
    inBase.insert("DISPLAY", mName);
    inBase.insert("QT_QPA_PLATFORM", "xcb");
    return inBase;
}

QString RealDisplay::Xdotool(const QStringList& inArguments) const
{
    return Run("xdotool", inArguments);
}

QString RealDisplay::Run(const QString& inProgram, const QStringList& inArguments) const
{
    QProcess process;
    process.setProcessEnvironment(GetEnvironment());
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start(inProgram, inArguments);
    if (!process.waitForFinished(kPatienceMs) || process.exitStatus() != QProcess::NormalExit)
        throw std::runtime_error(inProgram.toStdString() + " did not finish");
    // xprop may exit with an error while the constructor polls; its output then lacks the window
    // id and the polling goes on.
    if (process.exitCode() != 0 && inProgram == u"xdotool")
        throw std::runtime_error("xdotool failed: " + inArguments.join(' ').toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace test
