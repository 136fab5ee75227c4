#include <zkoui/UI_MessageBox.h>

#include "MessageText.h"
#include "ModalRun.h"
#include "QtConversions.h"

#include <zkocore/Localizer.h>

#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

namespace zkoui::dialogs {

using namespace messagebox;

namespace {

struct ButtonKind {
    Button flag;
    QMessageBox::StandardButton qtButton;
    const char* text;
};

/// The last of a box's buttons is the one that Escape presses.
constexpr ButtonKind kButtonKinds[] = {
    {kButton_Yes, QMessageBox::Yes, "$$$/zko/ui/Yes=Yes"},
    {kButton_OK, QMessageBox::Ok, "$$$/zko/ui/OK=OK"},
    {kButton_No, QMessageBox::No, "$$$/zko/ui/No=No"},
    {kButton_Cancel, QMessageBox::Cancel, "$$$/zko/ui/Cancel=Cancel"},
};

QMessageBox::Icon ToQtIcon(int inIcon)
{
    switch (inIcon) {
    case kIcon_Error:
        return QMessageBox::Critical;
    case kIcon_Warning:
        return QMessageBox::Warning;
    case kIcon_Information:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

/// The window's icon and buttons that share the title bar with the caption, in most window managers.
constexpr int kTitleBarDecorations = 120;

/// Qt sizes a message box for its text and buttons alone, so a short message would cut its caption short.
void MakeRoomForCaption(QMessageBox& ioBox)
{
    QFont font = ioBox.font();
    font.setBold(true);
    const int available = ioBox.screen()->availableGeometry().width();
    const int width =
        std::min(QFontMetrics(font).horizontalAdvance(ioBox.windowTitle()) + kTitleBarDecorations, available);
    auto& grid = static_cast<QGridLayout&>(*ioBox.layout());
    grid.addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Minimum), grid.rowCount(), 0, 1,
                 grid.columnCount());
}

/// Qt's label cannot break a word that is longer than a line, and cuts it at the box's edge. A MessageText in its place
/// shows the text; the label, hidden, keeps it, as the box copies and reports the label's text.
void ShowWholeText(QMessageBox& ioBox)
{
    auto* label = ioBox.findChild<QLabel*>("qt_msgbox_label");
    auto* grid = qobject_cast<QGridLayout*>(ioBox.layout());
    if (label == nullptr || grid == nullptr)
        return;
    int row = 0;
    int column = 0;
    int rows = 0;
    int columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    label->hide();
    grid->addWidget(new MessageText(label->text(), &ioBox), row, column, rows, columns, Qt::AlignLeft | Qt::AlignTop);
}

int OfferedButtons(int inButtons)
{
    const int known = inButtons & (kButton_OK | kButton_Yes | kButton_No | kButton_Cancel);
    return known != 0 ? known : kButton_OK;
}

} // namespace

UI_MessageBox::UI_MessageBox(const drawing::SupplierInterface*, UTF16String inCaption, UTF16String inText,
                             int inButtons, int inDefaultButton, int inIcon, ui::UI_Node* inParent)
    : mCaption(std::move(inCaption)), mText(std::move(inText)), mButtons(OfferedButtons(inButtons)),
      mDefaultButton(inDefaultButton), mIcon(inIcon), mParent(inParent)
{
}

int UI_MessageBox::RunModal()
{
    const ui::ModalRun run(mParent);
    QMessageBox box(ToQtIcon(mIcon), ToQt(mCaption), {}, QMessageBox::NoButton, run.GetParent());
    box.setAttribute(Qt::WA_QuitOnClose, false);
    box.setTextFormat(Qt::PlainText);
    box.setText(ToQt(mText));

    int response = kButton_Cancel;
    for (const ButtonKind& kind : kButtonKinds) {
        if ((mButtons & kind.flag) == 0)
            continue;
        QPushButton* button = box.addButton(kind.qtButton);
        button->setText(ToQtCaption(zkocore::Localize(kind.text)));
        if (kind.flag == mDefaultButton)
            box.setDefaultButton(button);
        box.setEscapeButton(button);
        response = kind.flag;
    }
    ShowWholeText(box);
    Toolkit::Get().ApplyWindowTheme(box);
    MakeRoomForCaption(box);

    box.exec();
    for (const ButtonKind& kind : kButtonKinds) {
        if (box.standardButton(box.clickedButton()) == kind.qtButton)
            response = kind.flag;
    }
    return response;
}

int messagebox::Messagebox(const drawing::SupplierInterface* inSupplier, const UTF16String& inCaption,
                           const UTF16String& inText, int inButtons, int inDefaultButton, int inIcon,
                           ui::UI_Node* inParent)
{
    return UI_MessageBox(inSupplier, inCaption, inText, inButtons, inDefaultButton, inIcon, inParent).RunModal();
}

} // namespace zkoui::dialogs
