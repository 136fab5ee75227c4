#include "FrameSizeLink.h"

#include "Messages.h"
#include "ParamAccess.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>

namespace VNT {

using Kilnhouse::kVideoHeightParam;
using Kilnhouse::kVideoWidthParam;

namespace {

/// Tells the exporter of one side and shows the outcome. False when the exporter rejects it.
bool OfferSide(const Transcoder& inTranscoder, const STQ::ParamRef& inSide)
{
    const ParamEffect effect = NotifyExporter(inTranscoder, inSide);
    if (effect == ParamEffect::kEverything)
        return false;
    AnnounceEffect(inTranscoder, inSide, effect);
    inTranscoder.Broadcast(PropertyChanged(inSide->GetParamID()));
    return true;
}

void RestoreSide(const Transcoder& inTranscoder, zkocore::UTF16View inIdentifier, std::int32_t inValue)
{
    // The exporter may have replaced its parameters.
    if (const STQ::ParamRef side = FindParamByID(inTranscoder.GetCurrentParamGroup(), inIdentifier)) {
        WriteParam(side, inValue);
        NotifyExporter(inTranscoder, side);
    }
    inTranscoder.Broadcast(RefreshPropertyVault());
}

} // namespace

bool IsLinkedSide(const Transcoder& inTranscoder, const STQ::ParamRef& inParam)
{
    const zkocore::UTF16String identifier = inParam->GetIdentifier();
    return inTranscoder.IsWidthHeightConstrained() &&
           (identifier == kVideoWidthParam || identifier == kVideoHeightParam);
}

bool ScaleOtherSide(const Transcoder& inTranscoder, const STQ::ParamRef& inSide, std::int32_t inOldValue)
{
    const zkocore::UTF16String identifier = inSide->GetIdentifier();
    const bool isWidth = identifier == kVideoWidthParam;
    const STQ::ParamRef other = FindParamByID(FindTopGroup(inSide), isWidth ? kVideoHeightParam : kVideoWidthParam);
    const std::int64_t width = inTranscoder.GetConstrainedWidth();
    const std::int64_t height = inTranscoder.GetConstrainedHeight();
    if (!other || width == 0 || height == 0)
        return true;

    // In whole numbers: through a rounded ratio, an exact result could come out one short.
    const std::int64_t value = inSide->Read<std::int32_t>();
    const std::int64_t scaled = isWidth ? value * height / width : value * width / height;

    if (OfferSide(inTranscoder, inSide)) {
        WriteParam(other, static_cast<std::int32_t>(scaled));
        if (OfferSide(inTranscoder, other))
            return true;
    }
    RestoreSide(inTranscoder, identifier, inOldValue);
    return false;
}

} // namespace VNT
