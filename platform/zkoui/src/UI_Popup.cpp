/*
 * Wraps a QComboBox that holds the items, the selection and the open list, while the closed
 * control is painted here. No copy of the items or the selection is kept, so every getter asks the
 * box. Methods that change the list guard the selection, because Qt picks an item by itself when a
 * box gets its first item or loses the current one. Only a choice made by the user is reported as
 * a change.
 */
#include <zkoui/UI_Popup.h>

#include "Peer.h"
#include "ThemePainting.h"
#include "Toolkit.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace zkoui::controls {

namespace {

constexpr float kTextLeft = 6.0f;
constexpr float kArrowWidth = 18.0f;
constexpr float kHeight = 18.0f;
constexpr int kSeparatorHeight = 7;
constexpr int kMostVisibleItems = 24;
/// The open list is as wide as its widest item, but never wider than this or than the pop-up itself, whichever is
/// wider; a longer text is shortened as it is in the closed pop-up.
constexpr int kWidestList = 480;
// Marks the separators, so that the delegate and SetItemEnabled can recognise them from the model
// index alone.
constexpr int kSeparatorRole = Qt::UserRole + 1;

bool IsSeparator(const QModelIndex& inIndex)
{
    return inIndex.data(kSeparatorRole).toBool();
}

class ItemDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* ioPainter, const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override
    {
        const QRect& rect = inOption.rect;
        if (IsSeparator(inIndex))
            ioPainter->fillRect(rect.left(), rect.center().y(), rect.width(), 1, ui::ThemeColor(ui::kColor_Divider));
        else
            QStyledItemDelegate::paint(ioPainter, inOption, inIndex);
    }

    QSize sizeHint(const QStyleOptionViewItem& inOption, const QModelIndex& inIndex) const override
    {
        // Heights are fixed and do not follow the font: 18 for an item and 7 for a separator. The
        // added arrow width leaves the list wider than its bare texts, and showPopup builds on
        // that sum.
        return {QStyledItemDelegate::sizeHint(inOption, inIndex).width() + static_cast<int>(kArrowWidth),
                IsSeparator(inIndex) ? kSeparatorHeight : static_cast<int>(kHeight)};
    }
};

class PopupPeer : public ui::PeerOf<QComboBox> {
public:
    /// The list is dressed only when it is first needed; most pop-ups of a pane are never opened.
    void showPopup() override
    {
        // The delegate doubles as the sign that the list has been dressed, so this block runs once
        // for each pop-up.
        if (!dynamic_cast<ItemDelegate*>(itemDelegate())) {
            setItemDelegate(new ItemDelegate(this));
            setMaxVisibleItems(kMostVisibleItems);
            view()->setTextElideMode(Qt::ElideRight);
            Toolkit::Get().ApplyWindowTheme(*view()->window());
        }
        // For a widest item of 600, a pop-up 100 wide opens a list of at least min(600, max(100,
        // 480)) = 480, and one 520 wide a list of at least 520. This must precede the call to the
        // base, which works out the geometry of the list.
        view()->setMinimumWidth(std::min(view()->sizeHintForColumn(0), std::max(width(), kWidestList)));
        QComboBox::showPopup();
    }
};

QStandardItem* FindItem(const QComboBox& inBox, int inIndex)
{
    // The cast relies on the model that QComboBox creates for itself; giving the box a model of
    // another type would break it. An index out of range yields null, which the callers check.
    return static_cast<QStandardItemModel*>(inBox.model())->item(inIndex);
}

} // namespace

UI_Popup::UI_Popup() : UI_Control(ui::MakePeer<PopupPeer>)
{
    UI_SetWantsKeyboardFocus(true);
    // Qt emits activated for a choice by the user but not for setCurrentIndex, so SetValue and the
    // list methods report nothing.
    GetPeer().Connect(&GetComboBox(), &QComboBox::activated, [this] { ReportCompleteChange(); });
}

QComboBox& UI_Popup::GetComboBox() const
{
    return *static_cast<QComboBox*>(UI_GetPlatformView());
}

void UI_Popup::AppendItem(const UTF16String& inText)
{
    QComboBox& box = GetComboBox();
    const int selected = GetValue();
    box.addItem(ToQt(inText));
    // Qt selects the first item added to an empty box. Restoring the earlier index keeps a pop-up
    // without a selection as it was.
    box.setCurrentIndex(selected);
}

void UI_Popup::AppendSeparator()
{
    QComboBox& box = GetComboBox();
    const int selected = GetValue();
    box.insertSeparator(box.count());
    box.setItemData(box.count() - 1, true, kSeparatorRole);
    box.setCurrentIndex(selected);
}

void UI_Popup::SetItems(const std::vector<UTF16String>& inTexts, const std::vector<bool>& inSeparators)
{
    const int selected = GetValue();
    RemoveAllItems();
    for (std::size_t i = 0; i < inTexts.size(); ++i) {
        // A separator uses up its place in inTexts, whose text there is ignored, so indices match
        // the caller's. Entries missing at the end of inSeparators mean ordinary items.
        if (i < inSeparators.size() && inSeparators[i])
            AppendSeparator();
        else
            AppendItem(inTexts[i]);
    }
    // The selection returns by position, not by text. If index 4 was selected and only three items
    // remain, SetValue ignores it and nothing is selected.
    SetValue(selected);
}

void UI_Popup::RemoveItem(int inIndex)
{
    // Worked out before the removal, which shifts the indices. Qt would move the selection to a
    // neighbour of a removed current item; here it is cleared instead. With item 3 selected,
    // removing item 1 needs no help, as Qt itself moves the selection to 2.
    const bool losesSelection = inIndex == GetValue() || GetValue() == kNoSelection;
    GetComboBox().removeItem(inIndex);
    if (losesSelection)
        SetValue(kNoSelection);
}

void UI_Popup::RemoveAllItems()
{
    GetComboBox().clear();
}

std::vector<UTF16String> UI_Popup::GetItems() const
{
    std::vector<UTF16String> texts(static_cast<std::size_t>(GetComboBox().count()));
    for (std::size_t i = 0; i < texts.size(); ++i)
        texts[i] = GetComboBox().itemText(static_cast<int>(i)).toStdU16String();
    return texts;
}

void UI_Popup::SetItemEnabled(int inIndex, bool inEnabled)
{
    // Separators are skipped since Qt keeps them disabled, and enabling one would let it be chosen
    // like an item.
    if (QStandardItem* item = FindItem(GetComboBox(), inIndex); item && !IsSeparator(item->index()))
        item->setEnabled(inEnabled);
}

bool UI_Popup::IsItemEnabled(int inIndex) const
{
    const QStandardItem* item = FindItem(GetComboBox(), inIndex);
    return item && item->isEnabled();
}

void UI_Popup::SetValue(int inIndex)
{
    // Any other index is ignored and leaves the selection alone; kNoSelection is accepted and
    // clears it.
    if (inIndex >= kNoSelection && inIndex < GetComboBox().count())
        GetComboBox().setCurrentIndex(inIndex);
}

int UI_Popup::GetValue() const
{
    return GetComboBox().currentIndex();
}

UTF16String UI_Popup::UI_GetDisplayText() const
{
    return GetComboBox().currentText().toStdU16String();
}

void UI_Popup::UI_Draw(drawing::DrawContext& ioContext)
{
    const RectF bounds = UI_GetBoundsF();
    const std::uint32_t state = GetControlState();
    const drawing::ColorRGBA color = ui::TextColorFor(state);
    QPainter& painter = ui::PainterOf(ioContext);
    ui::PaintButtonFace(painter, ToQt(bounds), state);
    // In a pop-up 100 wide the arrow is centred at 100 - 9 - 1 = 90, and the text below ends at
    // 82, so the two never meet.
    ui::PaintStroke(painter, {bounds.width - kArrowWidth / 2 - 1, bounds.height / 2},
                    {{{-3.0, -1.5}, {0.0, 1.5}, {3.0, -1.5}}}, ToQt(color));
    ioContext.DrawTextInRect(GetFont(), color, UI_GetDisplayText(),
                             RectF::FromEdges(kTextLeft, 0, bounds.width - kArrowWidth, bounds.height));
}

bool UI_Popup::UI_DoMouseEvent(ui::UI_Node* inTarget, const ui::MouseEvent& inEvent)
{
    // Reported as not handled, so that turning the wheel over a closed pop-up does not change its
    // item.
    return !inEvent.IsAction(ui::kMouse_Wheel) && UI_Control::UI_DoMouseEvent(inTarget, inEvent);
}

bool UI_Popup::UI_DoKeyboardEvent(ui::UI_Node* inTarget, const ui::KeyboardEvent& inEvent)
{
    // Qt would take a shortcut of the window for a search among the items.
    return (inEvent.modifiers & ui::kModifier_Control) == 0 && UI_Control::UI_DoKeyboardEvent(inTarget, inEvent);
}

PointF UI_Popup::UI_GetRecommendedSize(const drawing::DrawContext&) const
{
    const drawing::FontP font = GetFont();
    float widest = 0.0f;
    // Measures all items, not just the current one, so the recommended width does not depend on
    // the selection.
    for (const UTF16String& text : GetItems())
        widest = std::max(widest, ui::MeasureText(text, font).x);
    return {kTextLeft + widest + kArrowWidth, kHeight};
}

} // namespace zkoui::controls
