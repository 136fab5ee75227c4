/*
 * Turns short calls into Kilnhouse parameter descriptions. The makers go through Describe for the
 * type, heading and default, then fill in what is special to them; the members of Param add flags,
 * limits and conditions in a chain. Param has no data of its own, so one placed in a list of
 * ParamDescription is cut down to its base without loss. A field added to Param would vanish
 * there.
 */
#include "Params.h"

namespace host {

namespace {

using Kilnhouse::Value;
using STQ::ParamType;

Param Describe(ParamType inType, const Heading& inHeading, Value inDefault = {})
{
    return {{inType, inHeading.identifier, inHeading.name, inHeading.description, std::move(inDefault)}};
}

// A value that is not a double, frame rate or ratio counts as an Integer, a bool or a text
// included.
ParamType TypeOfChoice(const Value& inValue)
{
    if (std::holds_alternative<double>(inValue))
        return ParamType::Floating;
    if (std::holds_alternative<ZUP::FrameRate>(inValue))
        return ParamType::FrameRate;
    return std::holds_alternative<STQ::Ratio>(inValue) ? ParamType::Ratio : ParamType::Integer;
}

} // namespace

// Adds to the flags already set, so calls can be repeated. Like the other members it works on a
// temporary and moves it on; a named Param would need std::move.
Param Param::With(std::uint32_t inFlags) &&
{
    flags |= inFlags;
    return std::move(*this);
}

Param Param::Between(Value inMinimum, Value inMaximum) &&
{
    minimum = std::move(inMinimum);
    maximum = std::move(inMaximum);
    return std::move(*this);
}

Param Param::ShownWhen(Condition inCondition) &&
{
    shownWhen = std::move(inCondition);
    return std::move(*this);
}

Param Param::EnabledWhen(Condition inCondition) &&
{
    enabledWhen = std::move(inCondition);
    return std::move(*this);
}

Param Param::NotBelow(const char16_t* inIdentifier) &&
{
    notBelow = inIdentifier;
    return std::move(*this);
}

Param Switch(const Heading& inHeading, bool inDefault)
{
    return Describe(ParamType::Bool, inHeading, inDefault);
}

Param Integer(const Heading& inHeading, std::int32_t inDefault)
{
    return Describe(ParamType::Integer, inHeading, inDefault);
}

Param Floating(const Heading& inHeading, double inDefault)
{
    return Describe(ParamType::Floating, inHeading, inDefault);
}

Param Rate(const Heading& inHeading, ZUP::FrameRate inDefault)
{
    return Describe(ParamType::FrameRate, inHeading, inDefault);
}

Param Text(const Heading& inHeading, const char16_t* inDefault)
{
    return Describe(ParamType::Text, inHeading, UTF16String(inDefault));
}

Param Button(const Heading& inHeading, Kilnhouse::ButtonAction inAction)
{
    Param button = Describe(ParamType::Button, inHeading);
    button.action = inAction;
    return button;
}

Param Group(const Heading& inHeading, std::vector<ParamDescription> inChildren)
{
    Param group = Describe(ParamType::Group, inHeading);
    group.children = std::move(inChildren);
    return group;
}

// A default written as 1 makes an Integer and 1.0 a Floating, so the choices have to hold the same
// kind of value.
Param OneOf(const Heading& inHeading, Value inDefault, std::vector<Choice> inChoices)
{
    Param param = Describe(TypeOfChoice(inDefault), inHeading, inDefault);
    param.choices = std::move(inChoices);
    return param;
}

std::vector<Choice> Amounts(const std::vector<std::int32_t>& inValues, const char16_t* inUnit)
{
    std::vector<Choice> choices;
    choices.reserve(inValues.size());
    for (const std::int32_t value : inValues)
        choices.push_back({zkocore::utility::NumberToString(value) + u' ' + inUnit, value});
    return choices;
}

} // namespace host
