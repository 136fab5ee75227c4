#pragma once

#include <QProcess>
#include <QStringList>

namespace test {

/// An X server of its own with a window manager on it, for as long as this lives, for what only a real display has:
/// drag and drop, the window system's selection, a window manager's placement and the system services that Qt
/// reaches on X11. Throws std::runtime_error when either does not come up.
class RealDisplay {
public:
    RealDisplay();
    ~RealDisplay();

    RealDisplay(const RealDisplay&) = delete;
    RealDisplay& operator=(const RealDisplay&) = delete;

    /// ":N"
    const QString& GetName() const { return mName; }

    /// inBase with this display, and Qt told to use it.
    QProcessEnvironment GetEnvironment(QProcessEnvironment inBase = QProcessEnvironment::systemEnvironment()) const;

    /// Runs xdotool on this display to its end and answers what it printed; throws when it fails.
    QString Xdotool(const QStringList& inArguments) const;

private:
    QString Run(const QString& inProgram, const QStringList& inArguments) const;

    QProcess mServer;
    QProcess mWindowManager;
    QString mName;
};

} // namespace test
