#pragma once

#include <Kilnhouse/ExporterParam.h>
#include <ZUP/Message.h>

/// What travels on a parameter list's own station.
namespace VNT {

/// The user expanded or collapsed a group.
struct DisclosureStateChanged : ZUP::MessageImpl<DisclosureStateChanged> {};

/// The user switched a group on or off; its parameter already holds the new state.
struct GroupPropertyCheckedStateChanged : ZUP::MessageImpl<GroupPropertyCheckedStateChanged> {
    GroupPropertyCheckedStateChanged(STQ::ParamRef inGroup, bool inChecked)
        : group(std::move(inGroup)), checked(inChecked)
    {
    }
    STQ::ParamRef group;
    bool checked;
};

/// Asks the list to expand or collapse its more-options groups.
struct ShowHideMoreOptionsModeChanged : ZUP::MessageImpl<ShowHideMoreOptionsModeChanged> {
    explicit ShowHideMoreOptionsModeChanged(bool inShow) : show(inShow) {}
    bool show;
};

} // namespace VNT
