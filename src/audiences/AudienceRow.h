#pragma once

#include <Kilnhouse/ExporterParam.h>
#include <yrn/UIMultiTreeList.h>

namespace VNT {
class Targets;
}

namespace VNTUI {

/// An audience, or a system audience, as a row: its name and its bit rate.
class AudienceRow : public yrn::UIMultiTreeListNode {
public:
    static constexpr std::size_t kNameColumn = 0;

    /// Raises VNT::VNTNullArgumentException without a target.
    AudienceRow(const VNT::Targets& inTargets, STQ::ParamRef inTarget);

    STQ::ParamRef GetTarget() const { return mTarget; }
    const zkocore::UTF16String& GetName() const { return mName; }
    zkocore::UTF16String GetColumnText(std::size_t inColumn) const override;

protected:
    void SetName(const zkocore::UTF16String& inName) { mName = inName; }

private:
    STQ::ParamRef mTarget;
    zkocore::UTF16String mName;
    zkocore::UTF16String mBitRateText;
};

} // namespace VNTUI
