#pragma once

#include <Kilnhouse/ExporterParam.h>

namespace Kilnhouse {

class Param;

/// Owns its parameters.
class ParamList : public ZUP::Implements<STQ::IExporterParamList> {
public:
    using Entries = std::vector<ZUP::InterfaceRef<Param>>;

    ParamList();
    ~ParamList() override;

    std::vector<STQ::ParamRef> GetParams() const override;
    std::int32_t GetCount() const override { return static_cast<std::int32_t>(mEntries.size()); }
    STQ::ParamRef GetParam(std::int32_t inIndex) const override;
    STQ::ParamRef FindParam(zkocore::UTF16View inIdentifier) const override;
    ZUP::Result RemoveParam(zkocore::UTF16View inIdentifier) override;

    const Entries& GetEntries() const { return mEntries; }
    Param& Append(const ZUP::InterfaceRef<Param>& inParam);
    void Remove(std::size_t inIndex);

    /// Null when there is none. Find looks at any depth, FindEntry only at this list.
    Param* At(std::int32_t inIndex) const;
    Param* Find(zkocore::UTF16View inIdentifier) const;
    Param* FindEntry(zkocore::UTF16View inIdentifier) const;

private:
    Entries::const_iterator Locate(zkocore::UTF16View inIdentifier) const;

    Entries mEntries;
};

} // namespace Kilnhouse
