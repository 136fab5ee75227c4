#pragma once

#include <VNT/IVUnknown.h>
#include <zkoui/DrawContext.h>

#include <boost/noncopyable.hpp>

#include <vector>

namespace VNT {

class PropertyItem;
using PropertyItemRef = IVUnknownRef<PropertyItem>;

/// Rows in display order.
using PropertyItems = std::vector<PropertyItemRef>;

/// Places in a list of rows, to be given where the ID of the row to follow is asked for.
inline constexpr std::int32_t kAfterLastItem = -1;
inline constexpr std::int32_t kBeforeFirstItem = 0;

/// Inserts the row after the one with that ID, or at the front when there is none.
void InsertItem(PropertyItems& ioItems, const PropertyItemRef& inItem, std::int32_t inAfterID);
/// Both look at any depth. Empty, or false, when no row has the ID. A removed row is hidden.
PropertyItemRef FindItem(const PropertyItems& inItems, std::int32_t inID);
bool RemoveItem(PropertyItems& ioItems, std::int32_t inID);

/// A row of a parameter list, which may hold further rows. Its controls lie in the list's content view and go with the
/// row's last reference.
class PropertyItem : public IVUnknown, boost::noncopyable {
public:
    enum class Kind { kWidget = 0, kGroup = 2, kConstrained = 3 };

    /// The space between two rows.
    static constexpr float kRowGap = 10.0f;
    /// The space to the left and right of a top-level row.
    static constexpr float kMargin = 15.0f;

    /// A row has no further interfaces: this always answers 1.
    ZUP::Result QueryInterface(const ZUP::Guid& inInterfaceID, void** outInterface) override;
    std::int32_t AddRef() override { return ++mReferenceCount; }
    std::int32_t Release() override;

    virtual Kind GetItemKind() const = 0;
    /// By default these two stand for all child rows.
    virtual float GetLabelPreferredWidth() const;
    virtual void SetLabelWidth(float inWidth);

    std::int32_t GetID() const { return mID; }
    /// This row or a descendant.
    PropertyItemRef FindItem(std::int32_t inID);
    virtual void AddChild(const PropertyItemRef& inItem, std::int32_t inAfterID);
    bool RemoveChildByID(std::int32_t inID);
    const PropertyItems& GetChildren() const { return mChildren; }
    bool HasChildren() const { return !mChildren.empty(); }

    virtual void Layout(unsigned inIndent, float inTop, float inWidth) = 0;
    virtual float GetHeight() const = 0;
    /// The right edge of an integer row's control; 0 for any other row.
    virtual float GetControlRight() const { return 0.0f; }

    virtual bool IsGroup() const { return false; }
    virtual bool IsExpanded() const { return false; }
    virtual bool IsMoreOptionsGroup() const { return false; }
    /// Does nothing for a row that cannot collapse.
    virtual void SetExpanded(bool /*inExpanded*/) {}

    bool IsShown() const { return mShown; }
    virtual void Show() { mShown = true; }
    virtual void Hide() { mShown = false; }

    /// Enable only undoes Disable: a row stays disabled while its parameter is.
    virtual bool IsDisabled() const { return false; }
    virtual void Enable() = 0;
    virtual void Disable() = 0;

    /// Draws what is no control, in the content view's coordinates.
    virtual void Draw(zkoui::drawing::DrawContext& /*ioContext*/) {}

protected:
    /// Child rows are inset by this on both sides.
    static constexpr float kIndentWidth = 10.0f;

    explicit PropertyItem(std::int32_t inID) : mID(inID) {}
    virtual ~PropertyItem() = default;

    static float GetIndentedLeft(unsigned inIndent) { return static_cast<float>(inIndent) * kIndentWidth + kMargin; }
    /// The heights of the child rows, each with its gap.
    float GetChildrenHeight() const;
    virtual void OnChildRemoved() {}

private:
    PropertyItems mChildren;
    std::int32_t mID;
    std::int32_t mReferenceCount = 0;
    bool mShown = false;
};

} // namespace VNT
