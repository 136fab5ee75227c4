#pragma once

#include "Dice.h"
#include "Interest.h"
#include "Journal.h"
#include "ScriptedCallbacks.h"
#include "ScriptedHost.h"
#include "VNTSettingsDlg.h"

#include <array>
#include <thread>

namespace test {

/// The encoder's part in a random run. It keeps two dialog objects and shows either, set up anew each time.
class RandomHost {
public:
    RandomHost(Dice& ioDice, Journal& ioJournal);
    ~RandomHost() { AwaitEvent(); }

    /// Returns when the user has closed the window.
    void ShowDialog();
    /// The object whose window is open.
    VNT::VNTSettingsDlg& GetShown() const { return *mShown; }

    const Interest& GetInterest() const { return *mInterest; }
    int GetRunCount() const { return mRunCount; }

    /// Has a second thread raise an event while the caller goes on.
    void RaiseEvent();
    void AwaitEvent();

    /// Makes one of the host's services fail, or all work again; answers which.
    std::string ChangeFailures();
    const HostScript& GetFailures() const { return *mScript; }

    /// In the sandbox: a sound or corrupt file of some kind, a folder, or nothing yet.
    zkocore::UTF16String PickPath();

private:
    using DialogRef = ZUP::InterfaceRef<VNT::VNTSettingsDlg>;

    void WriteFiles();
    DialogRef MakeDialog();
    void AddSource(VNT::VNTSettingsDlg& ioDialog);
    void SetUpWindow();
    void SelectCroppedPreset();
    void SetUpJob();

    Dice& mDice;
    Journal& mJournal;
    std::shared_ptr<HostScript> mScript;
    std::shared_ptr<CallbackScript> mCallbacks = std::make_shared<CallbackScript>();
    std::array<DialogRef, 2> mDialogs;
    VNT::VNTSettingsDlg* mShown = nullptr;
    const Interest* mInterest = nullptr;
    int mRunCount = 0;
    std::thread mEventThread;
};

} // namespace test
