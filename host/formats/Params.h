#pragma once

#include <Kilnhouse/FormatDescription.h>

/// Shorthand for describing parameters.
namespace host {

using Kilnhouse::Choice;
using Kilnhouse::Condition;
using Kilnhouse::ParamDescription;
using zkocore::UTF16String;

/// What every parameter has: an identifier, a label and the help that shows while the pointer is over it.
struct Heading {
    const char16_t* identifier;
    const char16_t* name;
    const char16_t* description;
};

/// A description with its rarer properties at hand: Switch(...).ShownWhen(...).
struct Param : ParamDescription {
    Param With(std::uint32_t inFlags) &&;
    Param Between(Kilnhouse::Value inMinimum, Kilnhouse::Value inMaximum) &&;
    Param ShownWhen(Condition inCondition) &&;
    Param EnabledWhen(Condition inCondition) &&;
    Param NotBelow(const char16_t* inIdentifier) &&;
};

Param Switch(const Heading& inHeading, bool inDefault);
Param Integer(const Heading& inHeading, std::int32_t inDefault);
Param Floating(const Heading& inHeading, double inDefault);
Param Rate(const Heading& inHeading, ZUP::FrameRate inDefault);
Param Text(const Heading& inHeading, const char16_t* inDefault = u"");
Param Button(const Heading& inHeading, Kilnhouse::ButtonAction inAction);
Param Group(const Heading& inHeading, std::vector<ParamDescription> inChildren);

/// The type of the default is the type of the parameter: an integer, a double, a frame rate or a ratio.
Param OneOf(const Heading& inHeading, Kilnhouse::Value inDefault, std::vector<Choice> inChoices);

/// Choices named by their value and a unit: "128 kbps".
std::vector<Choice> Amounts(const std::vector<std::int32_t>& inValues, const char16_t* inUnit);

} // namespace host
