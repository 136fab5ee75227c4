/*
 * Shows a fixed-size Qt window with 40 labelled line edits, as a baseline for the start-up time of
 * the dialog. Painting it sets off a timer that reports and ends the process, so the event loop
 * does not return by itself.
 */
#include "ReportPainted.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QTimer>

namespace {

constexpr int kRows = 40;
constexpr QSize kDialogSize(892, 622);

class BareWindow : public QWidget {
    // The rows are painted in the same pass, before the timer fires.
    void paintEvent(QPaintEvent*) override { QTimer::singleShot(0, ReportPainted); }
};

} // namespace

int main(int argc, char** argv)
{
    const QApplication application(argc, argv);
    BareWindow window;
    auto* layout = new QFormLayout(&window);
    for (int row = 1; row <= kRows; ++row)
        layout->addRow(QString("Setting %1:").arg(row), new QLineEdit(QString::number(row)));
    window.setFixedSize(kDialogSize);
    window.show();
    return QApplication::exec();
}
