#pragma once

#include <Kilnhouse/ParamValue.h>
#include <ZUP/Unknown.h>

namespace STQ {

/// The writable side of a parameter: param.Query<ParamWriter>(). Other parameters follow a change only once the
/// exporter's ParamChanged is called.
class ParamWriter : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"96DAE3BF-1373-42CD-9F4E-43C87942E745"};

    /// A number is brought into the parameter's range. A value of another type, or one that a fixed list does not
    /// offer, is refused.
    virtual ZUP::Result SetParamValue(const ParamValueBase& inValue) = 0;
    virtual void SetOptionOn(bool inOn) = 0;
    virtual void SetDisabled(bool inDisabled) = 0;

    virtual void SetDisplayName(zkocore::UTF16View inName) = 0;
    virtual void SetIdentifier(zkocore::UTF16View inIdentifier) = 0;
    virtual void SetTargetNumber(std::int32_t inNumber) = 0;
};

} // namespace STQ
