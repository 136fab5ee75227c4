#pragma once

#include <zkoui/UI_StaticImage.h>
#include <zkoui/UI_StaticText.h>

namespace VNTUI {

/// The line under the parameter panes that describes the parameter under the pointer. Without a text it is blank.
class PropertyDescriptionBar : public zkoui::ui::UI_SubView {
public:
    PropertyDescriptionBar();

    void SetText(const zkocore::UTF16String& inText);
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;

private:
    boost::intrusive_ptr<zkoui::controls::UI_StaticImage> mIcon;
    boost::intrusive_ptr<zkoui::controls::UI_StaticText> mText;
};

} // namespace VNTUI
