#pragma once

#include "VNTPreviewWindow.h"

#include <zkoui/UI_PictureButton.h>

namespace VNTUI {

/// What the Source and Output tabs share: a toolbar, whose last button switches to the other tab, above a frame
/// display. The creator calls CreateChildren right after construction.
class PreviewPage : public zkoui::ui::UI_SubView {
public:
    virtual void CreateChildren() = 0;
    /// The least width at which the toolbar's controls fit.
    virtual float GetPreferredWidth() const = 0;

    VNTPreviewWindow& GetPreview() const { return *mPreview; }

    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

protected:
    static constexpr float kToolbarMargin = 15;
    static constexpr float kControlTop = 4;
    static constexpr float kControlHeight = 18;
    static constexpr float kButtonTop = 2;
    static constexpr zkoui::PointF kButtonSize{27, 22};

    /// Call it after the toolbar's other controls were added, which the Tab key then reaches first.
    void AddSwitchButtonAndPreview(const std::string& inImageName, const zkoui::UTF16String& inToolTip,
                                   zkoui::controls::UI_Control::ChangeHandler inOnSwitch,
                                   const boost::intrusive_ptr<VNTPreviewWindow>& inPreview);

    /// Places the controls left of the switch button.
    virtual void LayOutToolbar(float inWidth) = 0;
    static void DrawDivider(zkoui::drawing::DrawContext& ioContext, float inX);

private:
    boost::intrusive_ptr<zkoui::controls::UI_PictureButton> mSwitchButton;
    boost::intrusive_ptr<VNTPreviewWindow> mPreview;
};

} // namespace VNTUI
