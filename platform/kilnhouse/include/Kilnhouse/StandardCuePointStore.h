#pragma once

#include <Kilnhouse/CuePointStore.h>

#include <map>

namespace Kilnhouse {

/// The exporter host's store. Its files look like this, with times in ticks:
///
///     <CuePoints version="1">
///       <CuePoint name="Intro" time="254016000000" type="navigation">
///         <Parameter name="chapter" value="1"/>
///       </CuePoint>
///     </CuePoints>
class StandardCuePointStore : public ZUP::Implements<ICuePointStore> {
public:
    void SetClip(const ClipRef& inClip) override { mClip = inClip; }
    std::vector<CuePoint> GetCuePoints() const override;
    ZUP::Result AddCuePoint(CuePoint& ioPoint) override;
    ZUP::Result RemoveCuePoint(ZUP::Guid inIdentity) override;
    ZUP::Result UpdateCuePoint(ZUP::Guid inIdentity, const CuePoint& inPoint) override;
    ZUP::Result ReadCuePointsFromFile(zkocore::UTF16String inPath, std::vector<CuePoint>& outPoints) override;
    ZUP::Result WriteCuePointsToFile(zkocore::UTF16View inPath) const override;

private:
    using Points = std::multimap<ZUP::Time, CuePoint>;

    void Insert(const CuePoint& inPoint);

    ClipRef mClip;
    Points mPoints;
    std::map<ZUP::Guid, Points::iterator> mByIdentity;
};

} // namespace Kilnhouse
