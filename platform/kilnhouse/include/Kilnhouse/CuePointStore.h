#pragma once

#include <Kilnhouse/Results.h>
#include <Kilnhouse/SourceClip.h>

#include <vector>

namespace VNT {

struct CuePointParam {
    zkocore::UTF16String name;
    zkocore::UTF16String value;

    bool operator==(const CuePointParam&) const = default;
};

} // namespace VNT

namespace Kilnhouse {

enum class CuePointType : std::int32_t { Event = 0, Navigation = 1 };

/// A named position in the source that the format embeds in its output.
struct CuePoint {
    zkocore::UTF16String name = {};
    ZUP::Time time = {};
    CuePointType type = CuePointType::Event;
    std::vector<VNT::CuePointParam> parameters = {};
    ZUP::Guid identity = {};

    bool operator==(const CuePoint&) const = default;
};

/// Keeps cue points in time order, those of equal time in the order they came. What fails changes nothing.
class ICuePointStore : public ZUP::ZUPUnknown {
public:
    static constexpr ZUP::Guid kIID{"A3C81F64-70B2-4D5E-B61A-2F9E4D08C735"};

    /// The clip whose duration limits the points read from a file. The points held stay.
    virtual void SetClip(const ClipRef& inClip) = 0;

    virtual std::vector<CuePoint> GetCuePoints() const = 0;

    /// Keeps the identity that the point brings, and gives it a fresh one when that is null. Refuses an identity
    /// that is in use, a negative time and an unknown type.
    virtual ZUP::Result AddCuePoint(CuePoint& ioPoint) = 0;
    virtual ZUP::Result RemoveCuePoint(ZUP::Guid inIdentity) = 0;
    virtual ZUP::Result UpdateCuePoint(ZUP::Guid inIdentity, const CuePoint& inPoint) = 0;

    /// On 0 and on CuePointsDiscarded the points read, with fresh identities, replace those held. Any other answer
    /// means an invalid file, and outPoints is empty.
    virtual ZUP::Result ReadCuePointsFromFile(zkocore::UTF16String inPath, std::vector<CuePoint>& outPoints) = 0;
    virtual ZUP::Result WriteCuePointsToFile(zkocore::UTF16View inPath) const = 0;
};

using CuePointStoreRef = ZUP::InterfaceRef<ICuePointStore>;

} // namespace Kilnhouse
