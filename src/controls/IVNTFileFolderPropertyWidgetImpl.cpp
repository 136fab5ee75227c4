#include "ButtonPropertyWidget.h"
#include "VNTFileDialog.h"

namespace VNT {
namespace {

class IVNTFileFolderPropertyWidgetImpl final : public ButtonPropertyWidget<IVNTFileFolderPropertyWidget> {
public:
    IVNTFileFolderPropertyWidgetImpl(const WidgetSetup& inSetup, bool inFolderMode)
        : ButtonPropertyWidget(inSetup), mEdit(AddWindow(CreateEditWindow, inSetup, false)), mFolderMode(inFolderMode)
    {
        mEdit->SetChangeCallback(ForwardChangeEvent, Self());
        AddButton(inSetup);
        AddRow(*mEdit, inSetup);
    }

    Result SetPath(const zkocore::UTF16Char* inPath) override { return mEdit->SetText(inPath); }
    const zkocore::UTF16Char* GetPath() const override { return mEdit->GetText(); }
    bool IsFileMode() const override { return !mFolderMode; }
    bool IsFolderMode() const override { return mFolderMode; }

private:
    static constexpr float kHeight = 20.0f;
    static constexpr float kButtonGap = 5.0f;
    static constexpr float kMinWidthBesideButton = 10.0f;

    float GetFixedHeight(float) const override { return kHeight; }

    Result Layout(const WidgetRect& inRect) override
    {
        const float width = GetButtonWidth();
        if (width + kMinWidthBesideButton > inRect.Width())
            return kErrNotFound;
        const WidgetRect button{inRect.right - width, inRect.top, inRect.right, inRect.bottom};
        mButton->SetRect(&button);
        return mRow->Layout({inRect.left, inRect.top, button.left - kButtonGap, inRect.bottom});
    }

    void OnWindowChanged(VNTWindow& inWindow) override
    {
        if (&inWindow == mButton.Get() && mFolderMode) {
            if (const zkocore::UTF16String folder = BrowseForFolder(GetPath(), *mButton); !folder.empty())
                SetPath(folder.c_str());
        }
        NotifyChanged();
    }

    const IVUnknownRef<VNTEditWindow> mEdit;
    const bool mFolderMode;
};

} // namespace
} // namespace VNT

ZUP::Result CreateFileFolderPropertyWidget(VNT::IVNTFileFolderPropertyWidget** outWidget,
                                           zkoui::ui::UI_SubView* inParent, VNT::WidgetRect* ioRect, std::int32_t inID,
                                           bool inFixedHeight, const zkocore::UTF16Char* inLabel,
                                           const zkocore::UTF16Char* inTooltip,
                                           VNT::IVNTPropertyWidgetNotification* inNotification,
                                           VNT::UserData inUserData, bool inFolderMode)
{
    return VNT::CreatePropertyWidget<VNT::IVNTFileFolderPropertyWidgetImpl>(
        outWidget, {inParent, ioRect, inID, inFixedHeight, inLabel, inTooltip, inNotification, inUserData},
        inFolderMode);
}
