#pragma once

#include "PanelFields.h"

#include <zkoui/Application.h>

#include <QDialog>

#include <functional>

class QLabel;
class QTabWidget;
class QTreeWidget;

namespace corvane::metafold {

/// The panel's window. It writes only the fields that the user changed, so the rest of the packet stays as it was.
class MetadataPanel : public QDialog {
public:
    MetadataPanel(CorvaneXMP::Packet inPacket, std::span<const PanelNumber> inPages, QWidget* inParent);

    bool IsEdited() const;
    CorvaneXMP::Packet GetEditedPacket() const;

    /// Stays open, on the field, while an edited value is incomplete or cannot be read.
    void accept() override;

private:
    struct Editor {
        const PanelField* field;
        QWidget* widget;
        std::function<QString()> text;
        QString initialText = {};

        bool IsEdited() const { return text() != initialText; }
    };

    Editor MakeEditor(const PanelField& inField, const QString& inText) const;
    QWidget* MakeFormPage(PanelNumber inPage);
    QWidget* MakeListPage();
    void FillList(QTreeWidget& ioList) const;

    const zkoui::Application mToolkit;
    CorvaneXMP::Packet mPacket;
    std::vector<Editor> mEditors;
    QTabWidget* mTabs;
    QLabel* mProblem;
};

} // namespace corvane::metafold
