// Shows "Notes" (several lines), "Secret" (several lines, masked) and "Line" (one line) in a window named "Edits".
// Writes to standard output, a line each:
// - once the window is up, "NAME X Y WIDTH HEIGHT" for the text area of each edit, in the window's coordinates;
// - "NAME=TEXT" each time the user has finished a change of an edit (a line break in the text shows as \n);
// - "selection=TEXT" each time the window system's selection changes, "selection lost" when nobody holds it.
#include <zkoui/Application.h>
#include <zkoui/OS_Window.h>
#include <zkoui/UI_TextEdit.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTimer>

#include <cstdio>

namespace {

using namespace zkoui;
using namespace zkoui::controls;
using namespace zkoui::ui;

void Say(const QString& inLine)
{
    std::printf("%s\n", inLine.toUtf8().constData());
    std::fflush(stdout);
}

QString Escaped(const UTF16String& inText)
{
    return QString::fromStdU16String(inText).replace(u'\n', QStringLiteral("\\n"));
}

struct Field {
    const char16_t* name;
    std::uint32_t style;
    bool masked;
    RectF rect;
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    const zkoui::Application toolkit;
    const boost::intrusive_ptr<OS_Window> window(new OS_Window(nullptr, u"Edits", {320, 200}));
    const Field fields[] = {
        {u"Notes", UI_TextEdit::kStyle_Multiline, false, {10, 10, 300, 60}},
        {u"Secret", UI_TextEdit::kStyle_Multiline, true, {10, 90, 300, 60}},
        {u"Line", 0, false, {10, 166, 300, 22}},
    };
    std::vector<const QWidget*> areas;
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
    }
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
                    .arg(QString::fromStdU16String(fields[i].name))
                    .arg(area.x())
                    .arg(area.y())
                    .arg(area.width())
                    .arg(area.height()));
        }
    });
    return QApplication::exec();
}
