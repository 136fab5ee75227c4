/*
 * Runs the settings tabs over a model with a scripted exporter, in a window of their own, and
 * records what comes out. Open builds model, tabs and listeners afresh; after that a test edits
 * controls or calls Announce, while the script's callback collects the commits and Hear the
 * messages. Posted calls run only when the window gets their event, so a test settles the driver
 * before it looks at their result. The tabs have to go before the model they show, which is why
 * Open closes them first.
 */
#include "PaneFixture.h"

#include "ParamAccess.h"

#include <Kilnhouse/Preferences.h>

namespace test {

using namespace zkoui::ui;
using zkocore::utility::UTF16to8;

namespace {

class Window : public OS_Window {
public:
    explicit Window(const PointF& inSize) : OS_Window(nullptr, u"Panes", inSize) {}

    // The event carries the number of a posted call in wParam. Running it here is what makes the
    // waiting refreshes of the panes happen.
    bool UI_HandleOSEvent(const OSEvent& inEvent) override
    {
        VNT::RunPostedCall(static_cast<std::uint32_t>(inEvent.wParam));
        return true;
    }
};

} // namespace

Kilnhouse::FormatDescription FormatWith(std::vector<Kilnhouse::ParamDescription> inVideoParams)
{
    return {.name = u"Format",
            .classCode = ZUP::FourCC("VNT "),
            .fileType = ZUP::FourCC("TEST"),
            .extensions = {{u"test"}},
            .video = Kilnhouse::MediumDescription{std::move(inVideoParams)},
            .systemPresets = {{u"First"}}};
}

PaneFixture::PaneFixture() : mWindow(new Window({kWindowWidth, kWindowHeight}))
{
    mWindow->GetContentView()->SetLayoutChildren(true);
    mWindow->ShowWindow(true);
    mPostedCalls = VNT::SetPostedCallTarget(*mWindow);
}

PaneFixture::~PaneFixture()
{
    CloseTabs();
}

void PaneFixture::Open(Kilnhouse::FormatDescription inFormat,
                       std::unique_ptr<VNT::AbstractOptiboardCallbacks> inCallbacks)
{
    CloseTabs();
    mModel.reset();
    VNT::foundation::CPreferences::GetInstance().ClearPreferences();

    // Copied first, because the format is moved away before Start asks for it by name.
    const UTF16String name = inFormat.name;
    Kilnhouse::InstallFormats({std::move(inFormat)});
    mScript = InstallScriptedHost();
    mScript->onParamChanged = [this](UTF16View inParam) {
        mCommitted.push_back(UTF16to8(inParam));
        return inParam == mRefreshesAll;
    };
    Start(name, std::move(inCallbacks));
    RebuildTabs();
    mTabs->SelectTabByID(VNTUI::kTab_Video);
    // Attached after the tabs are built, so the messages sent until then are not among those a
    // test compares.
    mTap.emplace(mModel->GetStationID(), [this](const ZUP::Message& inMessage) { Hear(inMessage); });
    mDriver.Settle();
}

void PaneFixture::RebuildTabs()
{
    CloseTabs();
    mTabs = mWindow->GetContentView()->AddChild<VNTUI::TabbedSettingsView>(mModel, mWindow->UI_GetDrawSupplier());
    mTabs->BuildPanes();
    mTabs->UI_SetLocalRectF(mWindow->GetContentView()->UI_GetBoundsF());
    mTabs->UI_SetLayoutBinding(kBind_Fill);
}

void PaneFixture::CloseTabs()
{
    mWindow->GetContentView()->DeleteChildren();
    mTabs.reset();
}

STQ::ParamRef PaneFixture::Param(UTF16View inIdentifier) const
{
    const STQ::ParamRef param = VNT::FindParamByID(mModel->GetCurrentParamGroup(), inIdentifier);
    return param ? param : mModel->GetEncoder()->GetFilterGroup()->FindParam(inIdentifier);
}

Texts PaneFixture::ListControls() const
{
    Texts names;
    for (UI_Node* node : UIDriver::FindAll(*Pane().GetContentView())) {
        using namespace zkoui::controls;
        // A row with two controls gives its name twice: an optional number that is switched off
        // appears as "Number" for its check box and "Number (off)" for its field.
        if (dynamic_cast<UI_Button*>(node) || dynamic_cast<UI_HotTextNumber*>(node) || dynamic_cast<UI_Popup*>(node))
            names.push_back(UTF16to8(node->UI_GetAccessibleName()) + (node->UI_IsDisabled() ? " (off)" : ""));
    }
    return names;
}

void PaneFixture::Announce(const ZUP::Message& inMessage)
{
    mModel->Broadcast(inMessage);
    mDriver.Settle();
}

void PaneFixture::Hear(const ZUP::Message& inMessage)
{
    if (inMessage.Is<VNT::SettingsChanged>())
        mHeard.emplace_back("settings");
    else if (inMessage.Is<VNT::RefreshPropertyVault>())
        mHeard.emplace_back("refresh");
    else if (inMessage.Is<VNT::PreviewSettingsUpdated>())
        mHeard.emplace_back("preview");
    else if (inMessage.Is<VNT::PropertyChanged>())
        mHeard.emplace_back("property");
    else if (const auto* codec = inMessage.As<VNT::CodecChanged>())
        mHeard.push_back("codec " + std::to_string(codec->value));
    else if (const auto* description = inMessage.As<VNT::UpdateStatusBarDescription>())
        mDescription = description->text;
}

} // namespace test
