#pragma once

#include "OwnedControl.h"
#include "PropertyItem.h"

#include <Kilnhouse/ExporterParam.h>
#include <ZUP/Station.h>
#include <zkoui/UI_Checkbox.h>
#include <zkoui/UI_DisclosureTriangleButton.h>

#include <optional>

namespace VNT {

/// A header with a disclosure triangle above a group's rows, and with a check box when the whole group can be switched
/// off. It takes no space while it has no rows. It reports on its list's station (GroupMessages.h).
class GroupPropertyItem : public PropertyItem {
public:
    struct Options {
        bool isMoreOptions = false;
        bool hasCheckBox = false;
        bool checked = true;
    };

    /// The row takes the parameter's ID and display name, and starts expanded.
    static IVUnknownRef<GroupPropertyItem> Create(const STQ::ParamRef& inGroup, zkoui::ui::UI_SubView& ioParent,
                                                  const ZUP::StationID& inStation, const Options& inOptions);

    const STQ::ParamRef& GetParam() const { return mGroup; }

    Kind GetItemKind() const override { return Kind::kGroup; }
    void SetLabelWidth(float inWidth) override;
    void AddChild(const PropertyItemRef& inItem, std::int32_t inAfterID) override;
    void Layout(unsigned inIndent, float inTop, float inWidth) override;
    float GetHeight() const override;
    bool IsGroup() const override { return true; }
    bool IsExpanded() const override { return mExpanded; }
    bool IsMoreOptionsGroup() const override { return mIsMoreOptions; }
    void SetExpanded(bool inExpanded) override;
    void Show() override;
    void Hide() override;
    void Enable() override { SetDisabled(false); }
    void Disable() override { SetDisabled(true); }
    void Draw(zkoui::drawing::DrawContext& ioContext) override;

private:
    GroupPropertyItem(const STQ::ParamRef& inGroup, zkoui::ui::UI_SubView& ioParent, ZUP::StationID inStation,
                      const Options& inOptions);

    void OnChildRemoved() override { UpdateHeader(); }
    void SetDisabled(bool inDisabled);
    void UpdateHeader();
    void UpdateChild(PropertyItem& ioChild) const;
    void UpdateChildren() const;
    void OnDisclosureClicked();
    void OnCheckBoxClicked();

    STQ::ParamRef mGroup;
    zkocore::UTF16String mName;
    ZUP::StationID mStation;
    OwnedControl<zkoui::controls::UI_DisclosureTriangleButton> mTriangle;
    std::optional<OwnedControl<zkoui::controls::UI_Checkbox>> mCheckBox;
    zkoui::RectF mRect; ///< The header and the rows.
    bool mIsMoreOptions;
    bool mChecked;
    bool mExpanded = true;
    bool mConcealed = false; ///< By an enclosing group, as is the next.
    bool mDisabled = false;
};

} // namespace VNT
