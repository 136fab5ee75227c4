#pragma once

#include "ConstrainedLinkButton.h"
#include "OwnedControl.h"
#include "PropertyItem.h"

namespace VNT {

/// Holds the width row and the height row, joined by a bracket and the link button. When it is made, and each time the
/// button is clicked, the model remembers the frame size whose proportions the link keeps.
class ConstrainedGroupPropertyItem : public PropertyItem {
public:
    static IVUnknownRef<ConstrainedGroupPropertyItem> Create(std::int32_t inID, zkoui::ui::UI_SubView& ioParent,
                                                             const boost::shared_ptr<Transcoder>& inTranscoder);

    /// Shows the link as the model has it.
    void UpdateLinkButton();

    Kind GetItemKind() const override { return Kind::kConstrained; }
    void Layout(unsigned inIndent, float inTop, float inWidth) override;
    float GetHeight() const override { return GetChildrenHeight(); }
    bool IsExpanded() const override { return true; }
    void Show() override;
    void Hide() override;
    /// These two reach the link button only. It is also disabled while both rows are.
    void Enable() override;
    void Disable() override;
    void Draw(zkoui::drawing::DrawContext& ioContext) override;

private:
    ConstrainedGroupPropertyItem(std::int32_t inID, zkoui::ui::UI_SubView& ioParent,
                                 const boost::shared_ptr<Transcoder>& inTranscoder);

    void RememberFrameSize();
    void OnLinkClicked();

    boost::shared_ptr<Transcoder> mTranscoder;
    OwnedControl<ConstrainedLinkButton> mLinkButton;
    zkoui::RectF mBracket; ///< Open at its left side.
    bool mDisabled = false;
};

} // namespace VNT
