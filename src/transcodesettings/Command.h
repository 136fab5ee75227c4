#pragma once

#include <ZUP/Result.h>
#include <yrn/MultiUndoer.h>
#include <zkocore/RefCountedObject.h>

namespace VNT {

/// A change that can be taken back.
class Command : public zkocore::utility::RefCountedObject {
public:
    virtual ZUP::Result Do() = 0;
    virtual ZUP::Result Undo() { return ZUP::kSuccess; }
    virtual bool CanUndo() const { return false; }
    virtual bool CanRedo() const { return false; }

    /// Whether a Do with that result may have changed something.
    virtual bool NeedsDeed(ZUP::Result inResult) const { return !ZUP::Failed(inResult); }
};

using CommandRef = boost::intrusive_ptr<Command>;

/// A command that has run, as an entry of the undo stack.
class CommandDeed : public yrn::undo::Deed {
public:
    explicit CommandDeed(CommandRef inCommand) : Deed(true, true, u" "), mCommand(std::move(inCommand)) {}

protected:
    void DoRedo() override { mCommand->Do(); }
    void DoUndo() override { mCommand->Undo(); }
    bool DoCanUndo() const override { return mCommand->CanUndo(); }
    bool DoCanRedo() const override { return mCommand->CanRedo(); }

private:
    CommandRef mCommand;
};

/// Runs the command and gives its result. Its deed goes onto the stack, if there is one, unless it was refused.
ZUP::Result RunCommand(const CommandRef& inCommand, const boost::intrusive_ptr<yrn::undo::MultiUndoer>& inUndoer);

} // namespace VNT
