/*
 * Builds the two preview pages and keeps their aspect mode the same. The mode is read from the
 * preferences on construction, handed to each page as it is added, and later changed by the panel
 * menu, which updates both previews and stores the choice.
 */
#include "PreviewTab.h"

#include "Transcoder.h"

#include <zkocore/Localizer.h>
#include <zkoui/OS_Menu.h>

namespace VNTUI {

using namespace zkoui;
using zkocore::Localize;

namespace {

constexpr int kCorrectedItem = 1;
constexpr int kOneToOneItem = 2;

} // namespace

PreviewTab::PreviewTab(boost::shared_ptr<VNT::Transcoder> inTranscoder)
    : VNTTabView(true), mTranscoder(std::move(inTranscoder))
{
    std::int32_t stored = 0;
    // A failed read or any other stored number leaves the default, kAspectCorrected.
    if (!ZUP::Failed(mTranscoder->GetUIPreferences().GetAspect(stored)) && stored == kAspectOneToOne)
        mAspectMode = stored;
}

void PreviewTab::CreateChildren()
{
    mSourceWindow = new VNTSourceWindow(mTranscoder);
    AddPage(*mSourceWindow, "$$$/VNTOptiboard/Source=Source", kSourceTabID);
    mOutputWindow = new VNTOutputWindow(mTranscoder);
    AddPage(*mOutputWindow, "$$$/VNTOptiboard/Output=Output", kOutputTabID);
}

void PreviewTab::OnPanelMenu(const PointF& inPoint)
{
    const auto menu = zkocore::utility::MakeCounted<ui::OS_Menu>();
    menu->AppendItem(kCorrectedItem,
                     Localize("$$$/VNTOptiboard/AspectCorrectedPreview=Aspect Ratio Corrected Preview"));
    menu->AppendItem(kOneToOneItem, Localize("$$$/VNTOptiboard/_1_1_PixelPreview=1:1 Pixel Preview"));
    menu->SetItemChecked(mAspectMode == kAspectCorrected ? kCorrectedItem : kOneToOneItem, true);

    const std::optional<int> choice = menu->RunContextMenu(this, inPoint);
    // A menu closed without a choice changes neither the previews nor the preferences.
    if (!choice)
        return;
    mAspectMode = choice == kCorrectedItem ? kAspectCorrected : kAspectOneToOne;
    mSourceWindow->GetPreview().SetAspectMode(mAspectMode);
    mOutputWindow->GetPreview().SetAspectMode(mAspectMode);
    mTranscoder->GetUIPreferences().SetAspect(mAspectMode);
}

void PreviewTab::AddPage(PreviewPage& ioPage, const char* inNameKey, int inTabID)
{
    const UTF16String name = Localize(inNameKey);
    // This has to come first: it creates the preview that GetPreview dereferences in the next
    // lines.
    ioPage.CreateChildren();
    ioPage.GetPreview().SetAspectMode(mAspectMode);
    ioPage.GetPreview().UI_SetAccessibleName(name);
    AddTab(&ioPage, name, inTabID, kAppend);
}

} // namespace VNTUI
