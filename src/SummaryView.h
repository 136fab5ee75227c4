#pragma once

#include "SuperSettingsView.h"

#include <zkoui/UI_DisclosureTriangleButton.h>
#include <zkoui/UI_StaticImage.h>

#include <array>

namespace VNTUI {

/// What the exporter will produce, in a video, an audio and a bit-rate line that the user can fold away.
class SuperSettingsView::SummaryView : public ZUP::Listener, public zkoui::ui::UI_SubView {
public:
    explicit SummaryView(SuperSettingsView& inOwner) : mOwner(inOwner) {}

    /// Call once, right after construction.
    void Init();

    void SetExpanded(bool inExpanded);
    bool IsExpanded() const { return mDisclosure->GetValue(); }
    float GetHeight() const;

    void UI_Draw(zkoui::drawing::DrawContext& ioContext) override;
    void UI_SizeChanged(const zkoui::RectF& inBounds) override;
    void OnMessage(const ZUP::Message& inMessage) override;

private:
    struct Line {
        boost::intrusive_ptr<zkoui::controls::UI_StaticImage> icon;
        StaticTextPtr text;
    };

    Line AddLine(const std::string& inImageName);
    void BuildSummaryText();

    SuperSettingsView& mOwner;
    boost::intrusive_ptr<zkoui::controls::UI_DisclosureTriangleButton> mDisclosure;
    std::array<Line, 3> mLines;
    ZUP::Subscription mSubscription;
};

} // namespace VNTUI
