#pragma once

#include "ModelFixture.h"
#include "ParamListView.h"
#include "Params.h"
#include "PostedCalls.h"
#include "TabbedSettingsView.h"
#include "UIDriver.h"

#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_HotTextNumber.h>
#include <zkoui/UI_Popup.h>

namespace test {

using zkocore::UTF16View;
using zkoui::controls::UI_Checkbox;
using zkoui::controls::UI_HotTextNumber;
using zkoui::controls::UI_Popup;
using Texts = std::vector<std::string>;

/// A parameter whose identifier is its label too.
inline host::Heading Named(const char16_t* inName, const char16_t* inHelp = u"")
{
    return {inName, inName, inHelp};
}

/// A format with these video parameters.
Kilnhouse::FormatDescription FormatWith(std::vector<Kilnhouse::ParamDescription> inVideoParams);

/// The settings tabs of a format of the test's own, in a window that runs posted calls.
class PaneFixture : public ModelFixture {
protected:
    static constexpr float kWindowWidth = 500;
    static constexpr float kWindowHeight = 600;

    PaneFixture();
    ~PaneFixture() override;

    /// Starts a model with the format and no preferences, and opens its tabs at the video tab, if there is one.
    void
    Open(Kilnhouse::FormatDescription inFormat,
         std::unique_ptr<VNT::AbstractOptiboardCallbacks> inCallbacks = std::make_unique<VNT::OptiboardCallbacks>());
    /// Replaces the tabs, as a new window over the same model would.
    void RebuildTabs();
    void CloseTabs();

    /// The pane that is showing.
    VNTUI::ParamListView& Pane() const { return UIDriver::Find<VNTUI::ParamListView>(*mTabs); }
    /// A parameter of the current target, a filter or a task.
    STQ::ParamRef Param(UTF16View inIdentifier) const;
    VNT::PropertyItemRef Row(UTF16View inIdentifier) const
    {
        return Pane().FindItem(Param(inIdentifier)->GetParamID());
    }
    std::int32_t Number(UTF16View inIdentifier) const { return Param(inIdentifier)->Read<std::int32_t>(); }

    /// The control of that class and accessible name; throws when there is none.
    template <class T = UI_HotTextNumber>
    T& Control(const UTF16String& inName) const
    {
        return UIDriver::FindByAccessibleName<T>(*mTabs, inName);
    }

    /// The names of the controls that the Tab key would visit or skip as disabled, in its order.
    Texts ListControls() const;
    void Announce(const ZUP::Message& inMessage);

    UIDriver mDriver;
    boost::intrusive_ptr<zkoui::ui::OS_Window> mWindow;
    boost::intrusive_ptr<VNTUI::TabbedSettingsView> mTabs;
    Texts mHeard;              ///< The messages about edits, by name.
    Texts mCommitted;          ///< The parameters that the exporter was told of.
    UTF16String mRefreshesAll; ///< The parameter whose edit the exporter answers with a change of everything.
    UTF16String mDescription;

private:
    void Hear(const ZUP::Message& inMessage);

    VNT::PostedCallRegistration mPostedCalls;
    std::optional<MessageTap> mTap;
};

} // namespace test
