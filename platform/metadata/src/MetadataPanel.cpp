/*
 * Shows an XMP packet in a tabbed dialog and gathers the user's edits from its widgets. Each form
 * field becomes an Editor, which joins the field to its widget, a function that reads the text and
 * the text it started with. mPacket keeps the original; an edited packet is made on demand by
 * writing the changed fields into a copy. Confirming checks those fields first, and the property
 * list is refilled when its page is shown, so it includes edits not yet confirmed.
 */
#include "MetadataPanel.h"

#include <zkocore/Localizer.h>

#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>

#include <algorithm>

namespace corvane::metafold {

namespace {

using Reading = PanelField::Reading;

constexpr QSize kWindowSize(560, 420);
constexpr QSize kButtonSize(90, 22);
constexpr int kMargin = 15;
constexpr int kSpacing = 10;
constexpr int kPathColumnWidth = 240;

/// By panel number.
constexpr const char* kPageNames[] = {"$$$/Metafold/DescriptionPage=Description", "$$$/Metafold/AudioPage=Audio",
                                      "$$$/Metafold/VideoPage=Video", "$$$/Metafold/AllPage=All Properties"};

QString Text(const char* inKey)
{
    return QString::fromStdU16String(zkocore::Localize(inKey));
}

QPushButton* AddButton(QBoxLayout& ioRow, const char* inKey)
{
    auto* button = new QPushButton(Text(inKey));
    button->setFixedSize(kButtonSize);
    ioRow.addWidget(button);
    return button;
}

} // namespace

MetadataPanel::MetadataPanel(CorvaneXMP::Packet inPacket, std::span<const PanelNumber> inPages, QWidget* inParent)
    : QDialog(inParent), mPacket(std::move(inPacket)), mTabs(new QTabWidget), mProblem(new QLabel)
{
    setWindowTitle(Text("$$$/Metafold/Caption=Metafold"));
    mTabs->setAccessibleName(windowTitle());
    mTabs->setDocumentMode(true);
    // Building the form pages also fills mEditors, in page order, which the choice of the first
    // focus below depends on. A page number must be a valid index of kPageNames.
    for (const PanelNumber page : inPages)
        mTabs->addTab(page == kPanelAllProperties ? MakeListPage() : MakeFormPage(page), Text(kPageNames[page]));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    column->setSpacing(kSpacing);
    column->addWidget(mTabs);

    auto* buttons = new QHBoxLayout;
    column->addLayout(buttons);
    buttons->addWidget(mProblem, 1);
    QPushButton* ok = AddButton(*buttons, "$$$/Metafold/OK=OK");
    ok->setDefault(true);
    // accept is virtual, so the click runs the override with its checks rather than closing at
    // once.
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(AddButton(*buttons, "$$$/Metafold/Cancel=Cancel"), &QPushButton::clicked, this, &QDialog::reject);

    resize(kWindowSize);
    // There is no editor when the dialog has only the list page.
    if (!mEditors.empty())
        mEditors.front().widget->setFocus();
}

bool MetadataPanel::IsEdited() const
{
    return std::any_of(mEditors.begin(), mEditors.end(), std::mem_fn(&Editor::IsEdited));
}

// Fields that were not edited are not written, so what the packet holds for them stays as it was.
// The list page calls this before accept has checked anything, so Write can receive a text that
// Check would refuse.
CorvaneXMP::Packet MetadataPanel::GetEditedPacket() const
{
    CorvaneXMP::Packet packet = mPacket;
    for (const Editor& editor : mEditors) {
        if (editor.IsEdited())
            editor.field->Write(packet, editor.text());
    }
    return packet;
}

void MetadataPanel::accept()
{
    for (const Editor& editor : mEditors) {
        // An untouched field passes without a check, so an odd value that came with the packet
        // does not stop the user from confirming.
        const Reading reading = editor.IsEdited() ? editor.field->Check(editor.text()) : Reading::Accepted;
        if (reading == Reading::Accepted)
            continue;
        // The form layout makes the page the parent of the editor, and that page is what the tabs
        // hold. An editor nested deeper would not lead to its tab.
        mTabs->setCurrentWidget(editor.widget->parentWidget());
        editor.widget->setFocus();
        mProblem->setText(editor.widget->accessibleName() + u' ' +
                          Text(reading == Reading::Incomplete ? "$$$/Metafold/Incomplete=this value is incomplete."
                                                              : "$$$/Metafold/Unreadable=this value cannot be read."));
        return;
    }
    QDialog::accept();
}

// Leaves initialText to MakeFormPage. The returned reader holds a plain pointer to the widget, so
// it may be used only while the widget lives.
MetadataPanel::Editor MetadataPanel::MakeEditor(const PanelField& inField, const QString& inText) const
{
    if (*inField.choices != '\0') {
        auto* choice = new QComboBox;
        // The blank entry lets the user clear the value.
        choice->addItem({});
        choice->addItems(QString(inField.choices).split(u'|'));
        // A value outside the choices gets its own entry: with "A|B" and a packet that says C, the
        // box offers blank, A, B and C, and shows C. Without it the box could not show what the
        // packet holds.
        if (choice->findText(inText) < 0)
            choice->addItem(inText);
        choice->setCurrentText(inText);
        return {&inField, choice, [choice] { return choice->currentText(); }};
    }

    if (inField.lines > 1) {
        // The toolkit's edit: Qt's own can be set dragging without end, and dies of a paste from an empty clipboard.
        QPlainTextEdit* box = mToolkit.NewTextEdit(inText);
        // Tab goes on to the next field instead of typing a tab character.
        box->setTabChangesFocus(true);
        // The box's own size hint is ignored. Spare height is shared by the number of lines, and
        // the minimum below keeps room for one line more than that, so three for a field of two.
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Ignored);
        policy.setVerticalStretch(inField.lines);
        box->setSizePolicy(policy);
        box->setMinimumHeight((inField.lines + 1) * box->fontMetrics().lineSpacing());
        if (inField.shape != PanelField::Shape::DefaultLanguage)
            box->setPlaceholderText(Text("$$$/Metafold/OnePerLine=One per line"));
        return {&inField, box, [box] { return box->toPlainText(); }};
    }

    // No validator: it would drop a stray character as it is typed and leave another number standing. What the
    // field cannot read is refused when the panel is confirmed.
    auto* line = new QLineEdit(inText);
    return {&inField, line, [line] { return line->text(); }};
}

QWidget* MetadataPanel::MakeFormPage(PanelNumber inPage)
{
    auto* page = new QWidget;
    auto* form = new QFormLayout(page);
    form->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    form->setSpacing(kSpacing);
    form->setLabelAlignment(Qt::AlignRight);
    // The editor stores the address of the field, so the table must outlive the dialog.
    for (const PanelField& field : GetPanelFields()) {
        if (field.page != inPage)
            continue;
        // Read back from the widget, so that what it does to a text (line ends, length) does not count as an edit.
        Editor& editor = mEditors.emplace_back(MakeEditor(field, field.Read(mPacket)));
        // The reference is good only until the next field is added to mEditors, so the editor is
        // completed within this round.
        editor.initialText = editor.text();
        editor.widget->setAccessibleName(Text(field.labelKey));
        form->addRow(Text(field.labelKey), editor.widget);
    }
    return page;
}

QWidget* MetadataPanel::MakeListPage()
{
    auto* list = new QTreeWidget;
    list->setAccessibleName(Text(kPageNames[kPanelAllProperties]));
    list->setHeaderLabels({Text("$$$/Metafold/Property=Property"), Text("$$$/Metafold/Value=Value")});
    list->header()->resizeSection(0, kPathColumnWidth);
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    // Connected before the constructor adds the page to the tabs, so the list is also filled when
    // it is the first page and becomes current by being added.
    connect(mTabs, &QTabWidget::currentChanged, list, [this, list] {
        if (mTabs->currentWidget() == list)
            FillList(*list);
    });
    return list;
}

void MetadataPanel::FillList(QTreeWidget& ioList) const
{
    QList<QTreeWidgetItem*> rows;
    // simplified turns line breaks and runs of blanks into single blanks, since the rows share one
    // height. This affects the display only.
    for (const CorvaneXMP::Leaf& leaf : GetEditedPacket().ListLeaves())
        rows.append(new QTreeWidgetItem(QStringList{leaf.path, leaf.value.simplified()}));
    // clear deletes the old rows, and the tree takes ownership of the new ones.
    ioList.clear();
    ioList.addTopLevelItems(rows);
}

} // namespace corvane::metafold
