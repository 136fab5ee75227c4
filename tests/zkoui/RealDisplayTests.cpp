// The edits on a real X server with a window manager, driven from outside with the window system's own events: drag
// and drop and the window system's selection exist only there.
#include "RealDisplay.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>

#include <map>

namespace test {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kAnswerMs = 10'000;

/// The window of three edits, started on the display and followed through what it writes.
class EditWindow {
public:
    explicit EditWindow(const RealDisplay& inDisplay) : mDisplay(inDisplay)
    {
        mProcess.setProcessEnvironment(inDisplay.GetEnvironment());
        mProcess.start(VNT_EDIT_WINDOW_PROGRAM, QStringList());
        for (const char* name : {"Notes", "Secret", "Line"}) {
            const QStringList words = NextLine().split(' ');
            if (words.size() != 5 || words[0] != QLatin1String(name))
                throw std::runtime_error("the window did not come up");
            mAreas[name] = QRect(words[1].toInt(), words[2].toInt(), words[3].toInt(), words[4].toInt());
        }
        mWindow = inDisplay.Xdotool({"search", "--sync", "--onlyvisible", "--name", "^Edits$"}).trimmed();
        // xdotool's own account of the window's position counts the decoration twice.
        const QStringList shell =
            inDisplay.Xdotool({"mousemove", "--sync", "--window", mWindow, "0", "0", "getmouselocation", "--shell"})
                .split('\n');
        mOrigin = {shell.filter(QRegularExpression("^X=")).value(0).mid(2).toInt(),
                   shell.filter(QRegularExpression("^Y=")).value(0).mid(2).toInt()};
    }

    ~EditWindow()
    {
        mProcess.kill();
        mProcess.waitForFinished();
    }

    EditWindow(const EditWindow&) = delete;
    EditWindow& operator=(const EditWindow&) = delete;

    /// A point of an edit's text area, on the screen.
    QPoint At(const char* inEdit, int inX, int inY) const
    {
        return mOrigin + mAreas.at(inEdit).topLeft() + QPoint(inX, inY);
    }
    QPoint Middle(const char* inEdit) const { return mOrigin + mAreas.at(inEdit).center(); }

    /// Runs xdotool's commands, one after the other.
    void Drive(const QStringList& inCommands) const { mDisplay.Xdotool(inCommands); }

    /// Waits until the window writes inLine, and answers whether it did; what it wrote meanwhile is kept.
    bool WaitFor(const QString& inLine)
    {
        for (const QDeadlineTimer deadline(kAnswerMs); !deadline.hasExpired();) {
            if (!mProcess.canReadLine() && !mProcess.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                break;
            while (mProcess.canReadLine())
                if (Take() == inLine)
                    return true;
        }
        return false;
    }

    /// What Qt and the toolkit remarked on standard error.
    std::string TakeRemarks() { return mProcess.readAllStandardError().toStdString(); }

    /// What the window wrote since the last call.
    std::vector<std::string> TakeLines()
    {
        while (mProcess.canReadLine())
            Take();
        std::vector<std::string> lines;
        for (const QString& line : std::exchange(mLines, {}))
            lines.push_back(line.toStdString());
        return lines;
    }

private:
    QString NextLine()
    {
        while (!mProcess.canReadLine() && mProcess.waitForReadyRead(kAnswerMs)) {
        }
        return QString::fromUtf8(mProcess.readLine()).chopped(1);
    }

    const QString& Take() { return mLines.emplace_back(QString::fromUtf8(mProcess.readLine()).chopped(1)); }

    const RealDisplay& mDisplay;
    QProcess mProcess;
    std::map<std::string, QRect> mAreas;
    QString mWindow;
    QPoint mOrigin;
    QStringList mLines;
};

/// xdotool's "type" takes all that follows as text, so letters and digits go one key each.
QStringList Type(const QString& inText)
{
    QStringList commands{"key"};
    for (const QChar character : inText)
        commands << character;
    return commands;
}

QStringList MoveTo(const QPoint& inPoint)
{
    return {"mousemove", QString::number(inPoint.x()), QString::number(inPoint.y())};
}

/// Moves from inFrom to inTo in inSteps equal steps, inGap seconds apart. Without a gap, the window system may hand
/// the window only the last of them.
QStringList Glide(const QPoint& inFrom, const QPoint& inTo, int inSteps, double inGap)
{
    QStringList commands;
    for (int step = 1; step <= inSteps; ++step)
        commands << MoveTo(inFrom + (inTo - inFrom) * step / inSteps) << "sleep" << QString::number(inGap);
    return commands;
}

/// After a click in Line and a key, Line finishes a change with what was typed: the window answers.
void ExpectAnswer(EditWindow& ioWindow, const QString& inTyped, const std::string& inRoute)
{
    const QPoint line = ioWindow.Middle("Line");
    ioWindow.Drive(MoveTo(line) + QStringList{"click", "1"} + Type(inTyped) + QStringList{"key", "Return"});
    EXPECT_TRUE(ioWindow.WaitFor("Line=" + inTyped)) << inRoute << ": the window no longer answers";
}

TEST(RealDisplay, ADragOutOfAnEditOfSeveralLinesEndsWhereTheButtonIsLetGo)
{
    const RealDisplay display;
    struct Route {
        const char* name;
        QPoint first;  ///< where the pointer goes before it pauses, from the press
        double pause;  ///< seconds
        bool outside;  ///< whether the button is let go outside the window, or else over Secret
        QPoint target; ///< where over Secret, from its middle
        int steps;
        double gap;  ///< seconds between steps
        bool cancel; ///< Escape before the button is let go, and some more moves
    };
    // The first line of Notes is a few pixels below the top of its text area, so the pointer can leave the area
    // before it has moved far enough to start a drag: the edit then scrolls by a timer of its own, as if to extend a
    // selection, while the button is held.
    const Route routes[] = {
        {"over Secret after a pause above the text", {0, -8}, 0.3, false, {}, 5, 0, false},
        {"outside the window after a pause above the text", {0, -8}, 0.3, true, {}, 5, 0.03, false},
        {"over Secret without a pause", {0, -8}, 0, false, {}, 5, 0, false},
        {"slowly and nearly straight down to Secret", {0, -8}, 0.1, false, {-130, 0}, 20, 0.05, false},
        {"over Secret, the first move past the drag distance", {0, 30}, 0, false, {}, 5, 0.03, false},
        {"cancelled over Secret, then let go there", {0, -8}, 0.3, false, {}, 5, 0.03, true},
    };
    for (const Route& route : routes) {
        EditWindow window(display);
        const QPoint press = window.At("Notes", 8, 7);
        const QPoint first = press + route.first;
        const QPoint target = route.outside
                                  ? QPoint(1200, 1000) // the screen is 1280 x 1024, the window at its top left
                                  : window.Middle("Secret") + route.target;
        window.Drive(MoveTo(window.Middle("Notes")) + QStringList{"click", "1", "key", "ctrl+a"} + Type("ab") +
                     QStringList{"key", "ctrl+a", "sleep", "0.1"} + MoveTo(press) +
                     QStringList{"mousedown", "1", "sleep", "0.1"} + MoveTo(first) +
                     QStringList{"sleep", QString::number(route.pause)} + Glide(first, target, route.steps, route.gap) +
                     (route.cancel ? QStringList{"key", "Escape"} + Glide(target, target + QPoint(40, 0), 3, 0.03)
                                   : QStringList()) +
                     QStringList{"sleep", "0.1", "mouseup", "1", "sleep", "0.3"});
        ExpectAnswer(window, "ok", route.name);
        const std::vector<std::string> lines = window.TakeLines();
        if (route.outside || route.cancel)
            EXPECT_THAT(lines, Not(Contains(testing::StartsWith("Secret=")))) << route.name;
        else
            EXPECT_THAT(lines, Contains("Secret=ab")) << route.name;
        EXPECT_THAT(window.TakeRemarks(), Not(testing::HasSubstr("QDragManager::drag"))) << route.name;
    }
}

TEST(RealDisplay, SelectingInAMaskedEditLeavesTheWindowSystemsSelectionAlone)
{
    const RealDisplay display;
    EditWindow window(display);
    // What the plain edit selects is the window system's selection, so the window's account of it can be seen.
    window.Drive(MoveTo(window.Middle("Notes")) + QStringList{"click", "1"} + Type("held") +
                 QStringList{"key", "ctrl+a"});
    ASSERT_TRUE(window.WaitFor("selection=held"));
    window.TakeLines();

    // Each route selects in "ab\ncd", and "z" is typed over what it selected: Secret's text then shows both that the
    // route reached Secret and what it selected there. The line break is a bullet like any other character, so the
    // bullets stand on one line; the pointer aims before the first or past the last, never at a bullet's width.
    const QPoint before = window.At("Secret", 2, 10);
    const QPoint past = window.At("Secret", 250, 10);
    struct Route {
        const char* name;
        QStringList commands; ///< from the end of the text
        const char* text;     ///< as the window writes it
    };
    const Route routes[] = {
        {"Ctrl+A", {"key", "ctrl+a"}, "z"},
        {"Shift+Left", {"key", "shift+Left"}, "ab\\ncz"},
        {"Shift+Home", {"key", "Left", "Left", "shift+Home"}, "zcd"},
        {"Shift+End", {"key", "Home", "Right", "shift+End"}, "az"},
        {"Shift+Right", {"key", "Home", "shift+Right"}, "zb\\ncd"},
        {"Ctrl+Shift+End", {"key", "Left", "Left", "Left", "ctrl+shift+End"}, "abz"},
        {"Ctrl+Shift+Home", {"key", "Left", "ctrl+shift+Home"}, "zd"},
        {"a drag",
         MoveTo(before) + QStringList{"mousedown", "1"} + Glide(before, past, 3, 0.05) + QStringList{"mouseup", "1"},
         "z"},
        // The bullets have no words or lines: a double and a triple click select the whole text.
        {"a double click", MoveTo(before) + QStringList{"click", "--repeat", "2", "1"}, "z"},
        {"a triple click", MoveTo(before) + QStringList{"click", "--repeat", "3", "1"}, "z"},
        {"Shift+click",
         QStringList{"key", "Left", "Left"} + MoveTo(before) +
             QStringList{"keydown", "shift", "click", "1", "keyup", "shift"},
         "zcd"},
    };
    for (const Route& route : routes) {
        // The pause keeps the click that gives Secret the focus from making a double click with the route's first.
        // Secret finishes its change as Line takes the focus.
        window.Drive(MoveTo(window.Middle("Secret")) + QStringList{"click", "1", "key", "ctrl+a"} + Type("ab") +
                     QStringList{"key", "Return"} + Type("cd") + QStringList{"sleep", "0.6"} + route.commands +
                     Type("z") + MoveTo(window.Middle("Line")) + QStringList{"click", "1"});
        const std::string finished = std::string("Secret=") + route.text;
        window.WaitFor(QString::fromStdString(finished));
        const std::vector<std::string> lines = window.TakeLines();
        EXPECT_THAT(lines, Contains(finished)) << route.name;
        EXPECT_THAT(lines, Not(Contains(testing::StartsWith("selection")))) << route.name;
    }
}

} // namespace
} // namespace test
