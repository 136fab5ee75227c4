#pragma once

#include <zkoui/UI_Container.h>

#include <typeinfo>

namespace VNTUI {

/// Notes which control of a view has the keyboard focus, so that its successor can have it once the controls were
/// replaced. A control is known by its class, its accessible name and its place among those that share the two.
class FocusBookmark {
public:
    explicit FocusBookmark(zkoui::ui::UI_Container& inView);

    /// Does nothing when the focus was elsewhere, or the control has no successor.
    void Restore() const;

private:
    bool Resembles(const zkoui::ui::UI_Node& inControl) const;

    zkoui::ui::UI_Container& mView;
    const std::type_info* mClass = nullptr; ///< Null when the focus was elsewhere.
    zkoui::UTF16String mName;
    std::ptrdiff_t mPlace = 0;
};

} // namespace VNTUI
