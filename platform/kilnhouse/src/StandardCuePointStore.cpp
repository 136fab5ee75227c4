/*
 * Keeps cue points in time order and reads and writes them as XML. mPoints holds the points under
 * their times, and mByIdentity maps each identity to its place in mPoints, so the two must change
 * together; Insert does this for additions and moves. ReadCuePointsFromFile replaces the whole
 * content, while the other changes concern one point.
 */
#include <Kilnhouse/StandardCuePointStore.h>

#include <zkocore/Xml.h>

namespace Kilnhouse {

namespace {

using zkocore::xml::Element;

constexpr std::int32_t kVersion = 1;
constexpr char16_t kEventName[] = u"event";
constexpr char16_t kNavigationName[] = u"navigation";

bool IsAcceptable(const CuePoint& inPoint)
{
    return inPoint.time >= ZUP::kTime_Zero &&
           (inPoint.type == CuePointType::Event || inPoint.type == CuePointType::Navigation);
}

std::optional<CuePoint> ReadPoint(const Element& inElement)
{
    const auto name = inElement.Get("name");
    const auto ticks = inElement.GetInt64("time");
    const auto type = inElement.Get("type");
    // A missing type is an empty optional, which equals neither name, so it is refused here too.
    if (inElement.name != "CuePoint" || !name || !ticks || (type != kEventName && type != kNavigationName))
        return std::nullopt;

    CuePoint point{*name, ZUP::Time::FromTicks(*ticks),
                   type == kEventName ? CuePointType::Event : CuePointType::Navigation};
    for (const Element& child : inElement.children) {
        const auto parameterName = child.Get("name");
        if (child.name != "Parameter" || !parameterName)
            return std::nullopt;
        // A parameter without a value is kept with empty text; one without a name spoils its
        // point.
        point.parameters.push_back({*parameterName, child.Get("value").value_or(u"")});
    }
    return point;
}

std::optional<std::vector<CuePoint>> ReadPoints(zkocore::UTF16View inPath)
{
    const std::optional<Element> root = zkocore::xml::ReadFile(inPath);
    if (!root || root->name != "CuePoints" || root->GetInt("version") != kVersion)
        return std::nullopt;
    std::vector<CuePoint> points;
    for (const Element& element : root->children) {
        // One malformed element refuses the whole file, whereas a well-formed point with an
        // unacceptable time is left for ReadCuePointsFromFile to drop alone.
        std::optional<CuePoint> point = ReadPoint(element);
        if (!point)
            return std::nullopt;
        points.push_back(std::move(*point));
    }
    return points;
}

} // namespace

std::vector<CuePoint> StandardCuePointStore::GetCuePoints() const
{
    std::vector<CuePoint> points;
    points.reserve(mPoints.size());
    for (const auto& [time, point] : mPoints)
        points.push_back(point);
    return points;
}

void StandardCuePointStore::Insert(const CuePoint& inPoint)
{
    // Assigning through the index serves both cases: a new identity gets an entry, and a moved
    // point's entry gets its new place.
    mByIdentity[inPoint.identity] = mPoints.emplace(inPoint.time, inPoint);
}

ZUP::Result StandardCuePointStore::AddCuePoint(CuePoint& ioPoint)
{
    if (!IsAcceptable(ioPoint) || mByIdentity.contains(ioPoint.identity))
        return kErrInvalidArgument;
    // The new identity goes back to the caller in ioPoint, ready for later updates and removal.
    if (ioPoint.identity.IsNull())
        ioPoint.identity = ZUP::Guid::Create();
    Insert(ioPoint);
    return ZUP::kSuccess;
}

ZUP::Result StandardCuePointStore::RemoveCuePoint(ZUP::Guid inIdentity)
{
    const auto found = mByIdentity.find(inIdentity);
    if (found == mByIdentity.end())
        return kErrNoSuchItem;
    mPoints.erase(found->second);
    mByIdentity.erase(found);
    return ZUP::kSuccess;
}

ZUP::Result StandardCuePointStore::UpdateCuePoint(ZUP::Guid inIdentity, const CuePoint& inPoint)
{
    const auto found = mByIdentity.find(inIdentity);
    if (found == mByIdentity.end())
        return kErrNoSuchItem;
    if (!IsAcceptable(inPoint))
        return kErrInvalidArgument;

    CuePoint point = inPoint;
    point.identity = inIdentity;
    if (point.time == found->second->first) {
        // It keeps its place among the points of the same time.
        found->second->second = std::move(point);
    } else {
        // The key of a stored point cannot change in place, so a new time means erasing and
        // inserting. Until Insert runs, mByIdentity holds an iterator that is no longer valid.
        mPoints.erase(found->second);
        Insert(point);
    }
    return ZUP::kSuccess;
}

ZUP::Result StandardCuePointStore::ReadCuePointsFromFile(zkocore::UTF16String inPath, std::vector<CuePoint>& outPoints)
{
    outPoints.clear();
    std::optional<std::vector<CuePoint>> points = ReadPoints(inPath);
    if (!points)
        return kErrInvalidFile;

    // The old content is dropped only now that the file is fully parsed, so an unreadable file
    // leaves the store as it was.
    mPoints.clear();
    mByIdentity.clear();
    for (CuePoint& point : *points) {
        // A point at exactly the clip's duration stays, and without a clip there is no upper
        // limit. Identities are not written to files, so each point gets a new one.
        if (IsAcceptable(point) && (!mClip || point.time <= mClip->GetDuration())) {
            point.identity = ZUP::Guid::Create();
            Insert(point);
        }
    }
    outPoints = GetCuePoints();
    // With five points in the file and one at a negative time, four are stored; 4 differs from 5,
    // and the caller gets CuePointsDiscarded.
    return mPoints.size() == points->size() ? ZUP::kSuccess : CuePointsDiscarded;
}

ZUP::Result StandardCuePointStore::WriteCuePointsToFile(zkocore::UTF16View inPath) const
{
    Element root{"CuePoints"};
    root.SetInt("version", kVersion);
    for (const auto& [time, point] : mPoints) {
        Element& element = root.AddChild("CuePoint");
        element.Set("name", point.name)
            .SetInt("time", time.GetTicks())
            .Set("type", point.type == CuePointType::Event ? kEventName : kNavigationName);
        for (const VNT::CuePointParam& parameter : point.parameters)
            element.AddChild("Parameter").Set("name", parameter.name).Set("value", parameter.value);
    }
    return zkocore::xml::WriteFile(inPath, root) ? ZUP::kSuccess : kErrWriteFailed;
}

} // namespace Kilnhouse
