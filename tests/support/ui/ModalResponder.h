#pragma once

#include "UIDriver.h"

#include <QObject>

#include <deque>

namespace test {

/// Watches for modal windows and menus, and gives each to the next expectation or fails the test.
class ModalResponder : public QObject {
public:
    /// inSettle is called before a window is answered.
    explicit ModalResponder(std::function<void()> inSettle);
    ~ModalResponder() override;

    void ExpectDialog(std::function<void(zkoui::ui::OS_Dialog&)> inScript);
    void ExpectPlatformDialog(std::function<void(QWidget&)> inScript);
    const SeenMessageBox& ExpectMessageBox(int inAnswer);
    const SeenMenu& ExpectMenu(const UTF16String& inItemText);
    void ExpectMenu(std::function<void(QWidget&)> inScript);
    const SeenFileDialog& ExpectFileDialog(const UTF16String& inPath);

protected:
    bool eventFilter(QObject* inObject, QEvent* inEvent) override;

private:
    struct Expectation {
        std::string_view kind;
        std::function<void(QWidget&)> answer;
    };

    void Respond(QWidget& ioWindow);

    std::function<void()> mSettle;
    std::deque<Expectation> mExpectations;
    std::deque<SeenMessageBox> mMessageBoxes;
    std::deque<SeenMenu> mMenus;
    std::deque<SeenFileDialog> mFileDialogs;
};

} // namespace test
