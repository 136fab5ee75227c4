#pragma once

#include "Command.h"

#include <Kilnhouse/CuePointStore.h>

namespace VNT {

/// Base of the commands on a cue-point store. One without a store raises ZUP::NullInterfaceException when it runs.
class CuePointCommand : public Command {
public:
    bool CanUndo() const override { return true; }
    bool CanRedo() const override { return true; }

protected:
    explicit CuePointCommand(Kilnhouse::CuePointStoreRef inStore) : mStore(std::move(inStore)) {}

    Kilnhouse::ICuePointStore& GetStore() const { return *mStore; }

private:
    Kilnhouse::CuePointStoreRef mStore;
};

class AddCuePointCommand : public CuePointCommand {
public:
    AddCuePointCommand(Kilnhouse::CuePointStoreRef inStore, Kilnhouse::CuePoint inPoint);

    ZUP::Result Do() override { return GetStore().AddCuePoint(mPoint); }
    ZUP::Result Undo() override { return GetStore().RemoveCuePoint(mPoint.identity); }

    /// After Do, the identity that the store gave the point.
    ZUP::Guid GetCuePointID() const { return mPoint.identity; }

private:
    Kilnhouse::CuePoint mPoint;
};

class RemoveCuePointCommand : public CuePointCommand {
public:
    RemoveCuePointCommand(Kilnhouse::CuePointStoreRef inStore, Kilnhouse::CuePoint inPoint);

    ZUP::Result Do() override { return GetStore().RemoveCuePoint(mPoint.identity); }
    ZUP::Result Undo() override { return GetStore().AddCuePoint(mPoint); }

private:
    Kilnhouse::CuePoint mPoint;
};

class UpdateCuePointCommand : public CuePointCommand {
public:
    UpdateCuePointCommand(Kilnhouse::CuePointStoreRef inStore, Kilnhouse::CuePoint inOld, Kilnhouse::CuePoint inNew);

    ZUP::Result Do() override { return GetStore().UpdateCuePoint(mNew.identity, mNew); }
    ZUP::Result Undo() override { return GetStore().UpdateCuePoint(mOld.identity, mOld); }

private:
    Kilnhouse::CuePoint mOld;
    Kilnhouse::CuePoint mNew;
};

/// Replaces the store's points by those of a file. Undo restores exactly the earlier ones, whatever the read did.
class ReadCuePointsFromFileCommand : public CuePointCommand {
public:
    ReadCuePointsFromFileCommand(Kilnhouse::CuePointStoreRef inStore, zkocore::UTF16String inPath,
                                 std::vector<Kilnhouse::CuePoint> inPointsBefore);

    ZUP::Result Do() override;
    ZUP::Result Undo() override;
    bool NeedsDeed(ZUP::Result) const override { return true; }

private:
    zkocore::UTF16String mPath;
    std::vector<Kilnhouse::CuePoint> mPointsBefore;
};

} // namespace VNT
