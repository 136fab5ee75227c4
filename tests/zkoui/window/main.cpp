// Shows "Notes" (several lines), "Secret" (several lines, masked), "Line" (one line) and "Panel" (several lines, the
// edit that a window made beside the toolkit gets) in a window named "Edits".
// Writes to standard output, a line each:
// - once the window is up, "NAME X Y WIDTH HEIGHT" for the text area of each edit, in the window's coordinates;
// - "NAME=TEXT" each time the user has finished a change of an edit, and for Panel after every change (a line break
//   in the text shows as \n);
// - "selection=TEXT" each time the window system's selection changes, "selection lost" when nobody holds it.
// Answers what it reads on standard input, a line each:
// - "texts": "text NAME=TEXT" for every edit, as it holds it now;
// - "near NAME EDGE DEPTH" (EDGE top, bottom, left or right): "near X Y", a point of the edit's text area, in the
//   window's coordinates, DEPTH pixels inside that edge or as close to that as there is, on a selected character that
//   shows there; "near none" if there is none.
#include <zkoui/Application.h>
#include <zkoui/OS_Window.h>
#include <zkoui/UI_TextEdit.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSocketNotifier>
#include <QTextBlock>
#include <QTimer>

#include <cstdio>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

using namespace zkoui;
using namespace zkoui::controls;
using namespace zkoui::ui;

void Say(const QString& inLine)
{
    std::printf("%s\n", inLine.toUtf8().constData());
    std::fflush(stdout);
}

QString Escaped(QString inText)
{
    return inText.replace(u'\n', QStringLiteral("\\n"));
}

QString Escaped(const UTF16String& inText)
{
    return Escaped(QString::fromStdU16String(inText));
}

struct Field {
    const char16_t* name;
    std::uint32_t style;
    bool masked;
    RectF rect;
};

/// How far from an edge a pressed point may lie: a move of twice as much still starts no drag.
constexpr int kNearEdge = 7;

/// Whether inPoint of the edit's text area lies on a selected character, as a press there would find it.
bool OnSelectedCharacter(const QPlainTextEdit& inEdit, const QPoint& inPoint)
{
    const QTextCursor selection = inEdit.textCursor();
    QTextCursor at = inEdit.cursorForPosition(inPoint);
    for (const int position : {at.position() - 1, at.position()}) {
        if (position < selection.selectionStart() || position >= selection.selectionEnd())
            continue;
        at.setPosition(position);
        const QRect before = inEdit.cursorRect(at);
        const int width = inEdit.fontMetrics().horizontalAdvance(inEdit.document()->characterAt(position));
        if (inPoint.x() > before.left() && inPoint.x() < before.left() + width && inPoint.y() > before.top() &&
            inPoint.y() < before.bottom())
            return true;
    }
    return false;
}

/// A point of the text area inDepth pixels inside inEdge, on a selected character; else one as close to that depth as
/// there is, at most kNearEdge pixels inside; none when there is no such point.
std::optional<QPoint> NearEdge(const QPlainTextEdit& inEdit, const QString& inEdge, int inDepth)
{
    const QRect area = inEdit.viewport()->rect();
    const bool across = inEdge == u"top" || inEdge == u"bottom";
    for (int step = 0; step < 2 * kNearEdge; ++step) {
        const int depth = inDepth + (step % 2 == 0 ? step / 2 : -(step + 1) / 2);
        if (depth < 1 || depth > kNearEdge)
            continue;
        const int inset = inEdge == u"top"      ? depth
                          : inEdge == u"bottom" ? area.height() - 1 - depth
                          : inEdge == u"left"   ? depth
                                                : area.width() - 1 - depth;
        for (int along = kNearEdge; along < (across ? area.width() : area.height()) - kNearEdge; ++along) {
            const QPoint point = across ? QPoint(along, inset) : QPoint(inset, along);
            if (OnSelectedCharacter(inEdit, point))
                return point;
        }
    }
    return std::nullopt;
}

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const zkoui::Application toolkit;
    const boost::intrusive_ptr<OS_Window> window(new OS_Window(nullptr, u"Edits", {640, 200}));
    const Field fields[] = {
        {u"Notes", UI_TextEdit::kStyle_Multiline, false, {10, 10, 300, 60}},
        {u"Secret", UI_TextEdit::kStyle_Multiline, true, {10, 90, 300, 60}},
        {u"Line", 0, false, {10, 166, 300, 22}},
    };
    std::vector<const QWidget*> areas;
    std::vector<std::pair<QString, std::function<QString()>>> texts;
    std::map<QString, const QPlainTextEdit*> editsOfLines;
    for (const Field& field : fields) {
        const auto edit = window->GetContentView()->AddChild<UI_TextEdit>(field.style);
        edit->UI_SetLocalRectF(field.rect);
        edit->UI_SetAccessibleName(field.name);
        edit->SetPasswordMode(field.masked);
        edit->NotifyWhenChanged([edit = edit.get(), name = QString::fromStdU16String(field.name)](
                                    const UI_ControlChangedMessage&) { Say(name + "=" + Escaped(edit->GetText())); });
        QWidget* widget = edit->UI_GetPlatformView();
        const auto* scrollArea = qobject_cast<QAbstractScrollArea*>(widget);
        areas.push_back(scrollArea ? scrollArea->viewport() : widget);
        texts.emplace_back(QString::fromStdU16String(field.name),
                           [edit = edit.get()] { return Escaped(edit->GetText()); });
        if (const auto* lines = qobject_cast<const QPlainTextEdit*>(widget))
            editsOfLines[texts.back().first] = lines;
    }
    QPlainTextEdit* const panel = toolkit.NewTextEdit({});
    panel->setParent(window->GetContentView()->UI_GetPlatformView());
    panel->setGeometry(330, 10, 300, 60);
    panel->setAccessibleName(QStringLiteral("Panel"));
    const auto panelText = [panel] { return Escaped(panel->toPlainText()); };
    QObject::connect(panel, &QPlainTextEdit::textChanged, [panelText] { Say("Panel=" + panelText()); });
    areas.push_back(panel->viewport());
    texts.emplace_back(QStringLiteral("Panel"), panelText);
    editsOfLines[QStringLiteral("Panel")] = panel;

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    std::string pending;
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[256];
        const ssize_t count = read(STDIN_FILENO, buffer, sizeof buffer);
        if (count <= 0) {
            input.setEnabled(false);
            return;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            const QStringList words = QString::fromStdString(pending.substr(0, end)).split(u' ');
            if (words.value(0) == u"texts") {
                for (const auto& [name, text] : texts)
                    Say("text " + name + "=" + text());
            } else if (words.value(0) == u"near" && editsOfLines.count(words.value(1)) != 0) {
                const QPlainTextEdit& edit = *editsOfLines.at(words.value(1));
                const std::optional<QPoint> point = NearEdge(edit, words.value(2), words.value(3).toInt());
                const QPoint inWindow = point ? edit.viewport()->mapTo(edit.window(), *point) : QPoint();
                Say(point ? QStringLiteral("near %1 %2").arg(inWindow.x()).arg(inWindow.y())
                          : QStringLiteral("near none"));
            }
        }
    });
    QClipboard& clipboard = *QApplication::clipboard();
    QObject::connect(&clipboard, &QClipboard::selectionChanged, [&clipboard] {
        const QMimeData* held = clipboard.mimeData(QClipboard::Selection);
        Say(held && held->hasText() ? "selection=" + held->text() : QStringLiteral("selection lost"));
    });
    window->ShowWindow(true);
    QTimer::singleShot(0, [&] {
        for (std::size_t i = 0; i < areas.size(); ++i) {
            const QRect area(areas[i]->mapTo(areas[i]->window(), QPoint()), areas[i]->size());
            Say(QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(texts[i].first)
                    .arg(area.x())
                    .arg(area.y())
                    .arg(area.width())
                    .arg(area.height()));
        }
    });
    return QApplication::exec();
}
