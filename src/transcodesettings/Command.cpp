/*
 * Runs the command before posting its deed, since the result decides whether there is anything to
 * undo.
 */
#include "Command.h"

namespace VNT {

ZUP::Result RunCommand(const CommandRef& inCommand, const boost::intrusive_ptr<yrn::undo::MultiUndoer>& inUndoer)
{
    const ZUP::Result result = inCommand->Do();
    if (inUndoer && inCommand->NeedsDeed(result))
        inUndoer->PostDeed(std::make_unique<CommandDeed>(inCommand));
    return result;
}

} // namespace VNT
