#pragma once

#include "InputDevices.h"
#include "RandomHost.h"
#include "Screen.h"

#include <QPointer>
#include <QWidget>

#include <deque>
#include <functional>

class QFileDialog;
class QMessageBox;

namespace test {

/// Works whichever window is in front with random input, and checks the invariants after each action.
///
/// An action is a few steps, such as a press, some moves and a release. Each step comes from the event loop, as a
/// user's input does, so one that opens a modal window is simply followed by steps inside that window's loop.
class RandomUser : QObject {
public:
    RandomUser(RandomHost& ioHost, Dice& ioDice, Journal& ioJournal, int inActionCount);

    /// After the last action, or a failure, the user closes all windows.
    bool IsDone() const { return mJournal.GetRoundActions() >= mActionCount || mJournal.HasRoundFailed(); }

private:
    using Step = std::function<void()>;

    /// What the tally tells changes by.
    struct State {
        const void* format = nullptr;
        std::int32_t source = 0;
        zkocore::UTF16String preset;
        Kilnhouse::ExportSettings settings;
        std::pair<ZUP::Time, ZUP::Time> workArea;
        std::size_t deeds = 0;
        int run = 0;
    };

    // RandomUser.cpp
    void PostTurn();
    void TakeTurn();
    void CheckInvariants(QWidget& inFront);
    void CountChanges(const VNT::Transcoder& inModel);
    void PlanAction(QWidget& ioFront);
    void AnswerMessageBox(QMessageBox& ioBox);
    void AnswerFileDialog(QFileDialog& ioDialog);
    void AnswerList(QWidget& ioList);

    void Then(Step inStep) { mSteps.push_back(std::move(inStep)); }
    void ThenMove(const QPoint& inPoint);
    void ThenClick(std::uint32_t inModifiers = 0, bool inSecondClick = false);
    void ThenKey(zkoui::ui::KeyCode inKey, std::uint32_t inModifiers = 0);

    // RandomUserActions.cpp. Each plans the steps of an action in mWindow, and describes it.
    void PlanWork();
    QWidget& PickTarget(const WidgetTest& inSuits = {});
    std::string Aim(QWidget& inWidget);
    std::uint32_t PickModifiers();
    std::string Click();
    std::string DoubleClick();
    std::string RightClick();
    std::string OpenList();
    std::string ClickTab();
    std::string Drag();
    std::string DragHandle();
    std::string DragFromPointer();
    std::string Wheel();
    std::string PressKeys();
    std::string Type();
    std::string EnterText();
    std::string Resize();
    std::string Close();
    std::string RaiseHostEvent();
    std::string ChangeHostFailures() { return mHost.ChangeFailures(); }

    RandomHost& mHost;
    Dice& mDice;
    Journal& mJournal;
    const int mActionCount;
    InputDevices mInput;
    QPoint mPointer;
    QPointer<QWidget> mWindow; ///< Of the action under way.
    std::deque<Step> mSteps;
    int mRestingTurns = 0;
    State mState;
};

} // namespace test
