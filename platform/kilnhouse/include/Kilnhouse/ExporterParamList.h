#pragma once

#include <ZUP/Unknown.h>
#include <zkocore/String.h>

#include <vector>

namespace STQ {

class IExporterParam;
using ParamRef = ZUP::InterfaceRef<IExporterParam>;

/// A live list of parameters: an exporter's root, filter or post-encode group, or the children of a parameter.
class IExporterParamList : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"3E8A61C7-92D4-4B05-A7F3-1C5D08E4B96A"};

    virtual std::vector<ParamRef> GetParams() const = 0;
    virtual std::int32_t GetCount() const = 0;

    /// Empty for an index out of range.
    virtual ParamRef GetParam(std::int32_t inIndex) const = 0;

    /// The first parameter with the identifier, at any depth, depth first; empty when there is none.
    virtual ParamRef FindParam(zkocore::UTF16View inIdentifier) const = 0;

    /// Removes the first entry of this list that has the identifier.
    virtual ZUP::Result RemoveParam(zkocore::UTF16View inIdentifier) = 0;
};

using ParamListRef = ZUP::InterfaceRef<IExporterParamList>;

} // namespace STQ
