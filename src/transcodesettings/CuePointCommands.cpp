/*
 * Cue point edits as commands that keep what they need to be run or taken back later. Reading a
 * file may replace many points, so that command holds the whole earlier list.
 */
#include "CuePointCommands.h"

namespace VNT {

using Kilnhouse::CuePoint;
using Kilnhouse::CuePointStoreRef;

AddCuePointCommand::AddCuePointCommand(CuePointStoreRef inStore, CuePoint inPoint)
    : CuePointCommand(std::move(inStore)), mPoint(std::move(inPoint))
{
}

RemoveCuePointCommand::RemoveCuePointCommand(CuePointStoreRef inStore, CuePoint inPoint)
    : CuePointCommand(std::move(inStore)), mPoint(std::move(inPoint))
{
}

UpdateCuePointCommand::UpdateCuePointCommand(CuePointStoreRef inStore, CuePoint inOld, CuePoint inNew)
    : CuePointCommand(std::move(inStore)), mOld(std::move(inOld)), mNew(std::move(inNew))
{
}

// The caller has to take the earlier points before the command runs, as Do does not save them.
ReadCuePointsFromFileCommand::ReadCuePointsFromFileCommand(CuePointStoreRef inStore, zkocore::UTF16String inPath,
                                                           std::vector<CuePoint> inPointsBefore)
    : CuePointCommand(std::move(inStore)), mPath(std::move(inPath)), mPointsBefore(std::move(inPointsBefore))
{
}

ZUP::Result ReadCuePointsFromFileCommand::Do()
{
    // The list read is dropped, as only the result matters here. A redo comes through Do as well
    // and reads the file again.
    std::vector<CuePoint> pointsRead;
    return GetStore().ReadCuePointsFromFile(mPath, pointsRead);
}

ZUP::Result ReadCuePointsFromFileCommand::Undo()
{
    // What the store holds, not what was read: after a failed read it may still hold the earlier points.
    const std::vector<CuePoint> held = GetStore().GetCuePoints();
    // Walks a copy, so removing points from the store does not disturb the loop.
    for (auto point = held.rbegin(); point != held.rend(); ++point)
        GetStore().RemoveCuePoint(point->identity);
    for (CuePoint& point : mPointsBefore)
        GetStore().AddCuePoint(point);
    return ZUP::kSuccess;
}

} // namespace VNT
