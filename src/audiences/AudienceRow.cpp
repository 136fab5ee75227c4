/*
 * Reads name and bit rate from the target once, on construction, and serves them as column texts.
 * A later rename has to update the stored name as well.
 */
#include "AudienceRow.h"

#include "Exceptions.h"
#include "Targets.h"

#include <zkocore/Localizer.h>

namespace VNTUI {

AudienceRow::AudienceRow(const VNT::Targets& inTargets, STQ::ParamRef inTarget) : mTarget(std::move(inTarget))
{
    if (!mTarget)
        throw VNT::VNTNullArgumentException();

    std::int32_t number = 0;
    std::int32_t bitRate = 0;
    VNT::GetTargetInfo(mTarget, mName, number, bitRate);
    if (inTargets.ShowsBitRates()) {
        // A rate of 128 reads "128 Kbps" with the default unit text.
        mBitRateText = zkocore::utility::NumberToString(bitRate) + u' ' +
                       zkocore::Localize("$$$/VNTOptiboard/AudienceBitrateUnit=Kbps");
    }
}

zkocore::UTF16String AudienceRow::GetColumnText(std::size_t inColumn) const
{
    return inColumn == kNameColumn ? mName : mBitRateText;
}

} // namespace VNTUI
