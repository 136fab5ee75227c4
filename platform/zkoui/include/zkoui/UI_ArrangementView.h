#pragma once

#include <zkoui/UI_SubView.h>

namespace zkocore::arrange {

enum ArrangementType : int { kArrangement_Row = 0, kArrangement_Column = 1 };

/// A group whose members can be put side by side or one above the other.
class DynamicGroup {
public:
    /// Takes effect at the next Arrange or change of size.
    virtual void SetArrangementType(int inType) = 0;
    virtual int GetArrangementType() const = 0;
    /// Gives the group this rectangle of its parent and shares it out among the members.
    virtual void Arrange(const geom::RectT<float>& inRect) = 0;

protected:
    ~DynamicGroup() = default;
};

} // namespace zkocore::arrange

namespace zkoui::ui {

/// Gives its shown children equal shares of its width or height, with a gap between them.
class UI_ArrangementView : public UI_SubView, public zkocore::arrange::DynamicGroup {
public:
    void SetSpacing(float inSpacing) { mSpacing = inSpacing; }

    void SetArrangementType(int inType) override { mType = inType; }
    int GetArrangementType() const override { return mType; }
    void Arrange(const RectF& inRect) override;

    void UI_SizeChanged(const RectF& inBounds) override;

private:
    void ArrangeChildren();

    int mType = zkocore::arrange::kArrangement_Column;
    float mSpacing = 0.0f;
};

} // namespace zkoui::ui
