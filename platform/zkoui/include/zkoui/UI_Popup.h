#pragma once

#include <zkoui/UI_Control.h>

class QComboBox;

namespace zkoui::controls {

/// A pop-up list. A separator is an item of its own kind, with an empty text; an item whose text is empty is still an
/// item that can be picked. Every pick is reported, also that of the selected item. An index out of range is ignored.
/// The wheel never changes the selection. A text too long for the control or the open list is shortened at its end.
class UI_Popup : public UI_Control {
public:
    static constexpr int kNoSelection = -1;

    UI_Popup();

    /// Each selects nothing by itself.
    void AppendItem(const UTF16String& inText);
    void AppendSeparator();
    /// Item i is a separator when inSeparators[i] is true; the list may be shorter than the texts. Keeps the selected
    /// index when it is still in range.
    void SetItems(const std::vector<UTF16String>& inTexts, const std::vector<bool>& inSeparators = {});
    /// The selection stays with its item; nothing is selected when that is the one removed.
    void RemoveItem(int inIndex);
    void RemoveAllItems();
    /// The texts of all items, as the list shows them.
    std::vector<UTF16String> GetItems() const;

    void SetItemEnabled(int inIndex, bool inEnabled);
    bool IsItemEnabled(int inIndex) const;

    /// The selected index, or kNoSelection.
    void SetValue(int inIndex);
    int GetValue() const;

    void UI_Draw(drawing::DrawContext& ioContext) override;
    bool UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent) override;
    bool UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent) override;
    bool UI_InvalidateOnMouseOverChange() const override { return true; }
    /// Wide enough for the widest item.
    PointF UI_GetRecommendedSize(const drawing::DrawContext& inContext) const override;
    UTF16String UI_GetDisplayText() const override;

private:
    QComboBox& GetComboBox() const;
};

} // namespace zkoui::controls
