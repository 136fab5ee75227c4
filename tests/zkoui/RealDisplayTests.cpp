// The edits on a real X server with a window manager, driven from outside with the window system's own events: drag
// and drop and the window system's selection exist only there.
#include "RealDisplay.h"

#include <gmock/gmock.h>

#include <QDeadlineTimer>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QThread>

#include <functional>
#include <map>
#include <optional>

namespace test {
namespace {

using testing::Contains;
using testing::Not;

constexpr int kAnswerMs = 10'000;
constexpr int kSettleMs = 3'000;
constexpr int kPollMs = 50;

/// The window of four edits, started on the display and followed through what it writes.
class EditWindow {
public:
    explicit EditWindow(const RealDisplay& inDisplay) : mDisplay(inDisplay)
    {
        mProcess.setProcessEnvironment(inDisplay.GetEnvironment());
        mProcess.start(VNT_EDIT_WINDOW_PROGRAM, QStringList());
        for (const char* name : {"Notes", "Secret", "Line", "Panel"}) {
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
        return NextLineThat([&](const QString& inWritten) { return inWritten == inLine; }).has_value();
    }

    /// Every edit's text as the window holds it now, by name, with a line break as \n; none when it does not answer.
    std::map<std::string, std::string> GetTexts()
    {
        mProcess.write("texts\n");
        std::map<std::string, std::string> texts;
        while (texts.size() < mAreas.size()) {
            const std::optional<QString> line =
                NextLineThat([](const QString& inLine) { return inLine.startsWith(u"text "); });
            if (!line)
                break;
            texts[line->mid(5).section(u'=', 0, 0).toStdString()] = line->section(u'=', 1).toStdString();
        }
        return texts;
    }

    /// The texts once they are as expected, or as they are when the window has had time enough to get there: what
    /// the window system delivers may still be on its way when the window reads the question.
    std::map<std::string, std::string> GetTexts(const std::map<std::string, std::string>& inExpected)
    {
        std::map<std::string, std::string> texts = GetTexts();
        for (const QDeadlineTimer deadline(kSettleMs); texts != inExpected && !deadline.hasExpired();
             QThread::msleep(kPollMs))
            texts = GetTexts();
        return texts;
    }

    /// A point on the screen inDepth pixels inside an edge of the edit's text area, or as close to that as there is,
    /// on a selected character, once there is one.
    std::optional<QPoint> NearEdge(const char* inEdit, const char* inEdge, int inDepth)
    {
        for (const QDeadlineTimer deadline(kSettleMs); !deadline.hasExpired(); QThread::msleep(kPollMs)) {
            mProcess.write(QByteArray("near ") + inEdit + ' ' + inEdge + ' ' + QByteArray::number(inDepth) + '\n');
            const QStringList words = NextLineThat([](const QString& inLine) { return inLine.startsWith(u"near "); })
                                          .value_or(QString())
                                          .split(u' ');
            if (words.size() == 3)
                return mOrigin + QPoint(words[1].toInt(), words[2].toInt());
        }
        return std::nullopt;
    }

    /// The edit's text area on the screen.
    QRect Area(const char* inEdit) const { return mAreas.at(inEdit).translated(mOrigin); }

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
    /// Waits for the next line that the window writes and inWanted takes; what it wrote meanwhile is kept.
    std::optional<QString> NextLineThat(const std::function<bool(const QString&)>& inWanted)
    {
        for (const QDeadlineTimer deadline(kAnswerMs); !deadline.hasExpired();) {
            if (!mProcess.canReadLine() && !mProcess.waitForReadyRead(static_cast<int>(deadline.remainingTime())))
                break;
            while (mProcess.canReadLine())
                if (const QString& line = Take(); inWanted(line))
                    return line;
        }
        return std::nullopt;
    }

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

/// After a click in Line and keys that replace its text, Line finishes a change with what was typed: the window
/// answers.
void ExpectAnswer(EditWindow& ioWindow, const QString& inTyped, const std::string& inRoute)
{
    const QPoint line = ioWindow.Middle("Line");
    ioWindow.Drive(MoveTo(line) + QStringList{"click", "1", "key", "ctrl+a"} + Type(inTyped) +
                   QStringList{"key", "Return"});
    EXPECT_TRUE(ioWindow.WaitFor("Line=" + inTyped)) << inRoute << ": the window no longer answers";
}

/// Lines of text, joined by line breaks.
QString Lines(int inCount, const QString& inLine)
{
    QStringList lines;
    for (int line = 1; line <= inCount; ++line)
        lines << inLine + QString::number(line);
    return lines.join(u'\n');
}

/// A text as the window writes it.
std::string Written(const QString& inText)
{
    return QString(inText).replace(u'\n', QStringLiteral("\\n")).toStdString();
}

/// An edge of an edit's text area, and two texts that reach it: one that shows whole or nearly, and one that scrolls
/// far past the edit.
struct Edge {
    const char* name;
    QPoint out; ///< the way out through it
    QString shown;
    QString scrolling;
};

const Edge kEdges[] = {
    {"top", {0, -1}, QStringLiteral("ab"), Lines(25, QStringLiteral("ab"))},
    {"bottom", {0, 1}, QStringLiteral("ab\ncd\nef\ngh"), Lines(25, QStringLiteral("ab"))},
    {"left", {-1, 0}, QStringLiteral("ab"), Lines(25, QStringLiteral("ab"))},
    // A line that wraps ends short of the edge by as much as a character: narrow ones reach it.
    {"right", {1, 0}, QString(150, u'l'), Lines(12, QString(150, u'l'))},
};

/// An edit of several lines that a drag starts from, with the edits beside it that a drag may end on.
struct Source {
    const char* edit;
    bool drags; ///< false for a masked edit, from which nothing may leave
    const char* neighbours[2];
};

const Source kSources[] = {
    {"Notes", true, {"Line", "Secret"}},
    {"Panel", true, {"Line", "Secret"}},
    {"Secret", false, {"Line", "Notes"}},
};

void PrintTo(const Edge& inEdge, std::ostream* outStream)
{
    *outStream << inEdge.name;
}

void PrintTo(const Source& inSource, std::ostream* outStream)
{
    *outStream << inSource.edit;
}

class DragOut : public testing::TestWithParam<std::tuple<Source, Edge>> {};

TEST_P(DragOut, EndsWhereTheButtonIsLetGoAndTheWindowAnswers)
{
    const auto& [source, edge] = GetParam();
    // Pressed on the selection a few pixels from the edge, the pointer leaves the text area before it has moved far
    // enough to start a drag, and waits there: Qt's edit would scroll by a timer of its own, as if to extend a
    // selection, while the button is held.
    struct Route {
        bool scrolling; ///< the text scrolls far past the edit
        int depth;      ///< how far inside the edge the press is, in pixels; the pointer stops two pixels past it
        double pause;   ///< seconds, just outside the text
        int target;     ///< a neighbour's index, or -1 for outside the window
    };
    const Route routes[] = {
        {false, 6, 0.3, 0}, {false, 6, 0.1, -1}, {false, 2, 0.3, -1},
        {true, 6, 0.3, 1},  {true, 2, 0.1, -1},  {false, 6, 0, 1},
    };
    const RealDisplay display;
    for (const Route& route : routes) {
        const QString text = route.scrolling ? edge.scrolling : edge.shown;
        const std::string name = std::string(source.edit) + " through the " + edge.name + ", from " +
                                 std::to_string(route.depth) + " px inside" + (route.scrolling ? ", scrolling" : "") +
                                 ", pause " + std::to_string(route.pause) + " s, to " +
                                 (route.target < 0 ? "outside" : source.neighbours[route.target]);
        EditWindow window(display);
        window.Drive(MoveTo(window.Middle(source.edit)) + QStringList{"click", "1"});
        // xdotool's "type" takes all that follows as its text, so each line goes on its own.
        const QStringList lines = text.split(u'\n');
        for (qsizetype line = 0; line < lines.size(); ++line) {
            if (line > 0)
                window.Drive({"key", "Return"});
            window.Drive({"type", "--delay", "1", lines[line]});
        }
        window.Drive({"key", "ctrl+a", "sleep", "0.2"});
        const QRect area = window.Area(source.edit);
        // A masked edit has one line of bullets, which need not reach the edge; a press just inside it selects there.
        const QPoint inside =
            area.center() + QPoint(edge.out.x() * (area.width() / 2 - 4), edge.out.y() * (area.height() / 2 - 4));
        const std::optional<QPoint> found = window.NearEdge(source.edit, edge.name, route.depth);
        const std::optional<QPoint> press = source.drags ? found : found.value_or(inside);
        ASSERT_TRUE(press) << name << ": no selected text near the edge";
        // Two pixels past the edge: at most nine from the press, where a drag starts past ten.
        const QPoint outside = edge.out.y() < 0   ? QPoint(press->x(), area.top() - 2)
                               : edge.out.y() > 0 ? QPoint(press->x(), area.bottom() + 2)
                               : edge.out.x() < 0 ? QPoint(area.left() - 2, press->y())
                                                  : QPoint(area.right() + 2, press->y());
        const QPoint target = route.target < 0
                                  ? QPoint(1200, 1000) // the screen is 1280 x 1024, the window at its top left
                                  : window.Middle(source.neighbours[route.target]);
        window.Drive(MoveTo(*press) + QStringList{"mousedown", "1", "sleep", "0.1"} + MoveTo(outside) +
                     QStringList{"sleep", QString::number(route.pause)} + Glide(outside, target, 5, 0.03) +
                     QStringList{"sleep", "0.1", "mouseup", "1", "sleep", "0.3"});

        std::map<std::string, std::string> expected{{"Notes", ""}, {"Secret", ""}, {"Line", ""}, {"Panel", ""}};
        const bool moves = source.drags && route.target >= 0;
        expected[source.edit] = moves ? "" : Written(text);
        if (moves)
            expected[source.neighbours[route.target]] = Written(text);
        EXPECT_EQ(window.GetTexts(expected), expected) << name;
        ExpectAnswer(window, "ok", name);
        EXPECT_THAT(window.TakeRemarks(), Not(testing::HasSubstr("QDragManager::drag"))) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(RealDisplay, DragOut, testing::Combine(testing::ValuesIn(kSources), testing::ValuesIn(kEdges)),
                         [](const testing::TestParamInfo<DragOut::ParamType>& inInfo) {
                             return std::string(std::get<0>(inInfo.param).edit) + "_" + std::get<1>(inInfo.param).name;
                         });

TEST(RealDisplay, APasteWithNothingToPasteLeavesTheEditAsItWasAndTheWindowLivesOn)
{
    // The display is new, so nobody holds its clipboard or its selection; each window goes before the next starts.
    const RealDisplay display;
    struct Way {
        const char* name;
        QStringList commands;
    };
    const Way ways[] = {
        {"Ctrl+V", {"key", "ctrl+v"}},
        {"Shift+Insert", {"key", "shift+Insert"}},
        {"the middle button", {"click", "2"}},
    };
    for (const char* edit : {"Notes", "Secret", "Panel", "Line"}) {
        for (const Way& way : ways) {
            const std::string name = std::string(edit) + ", " + way.name;
            EditWindow window(display);
            window.Drive(MoveTo(window.Middle(edit)) + QStringList{"click", "1"} + Type("hello") + way.commands +
                         QStringList{"sleep", "0.2"});
            std::map<std::string, std::string> expected{{"Notes", ""}, {"Secret", ""}, {"Line", ""}, {"Panel", ""}};
            expected[edit] = "hello";
            EXPECT_EQ(window.GetTexts(expected), expected) << name;
            ExpectAnswer(window, "ok", name);
        }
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
