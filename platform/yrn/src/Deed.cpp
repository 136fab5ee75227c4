#include <yrn/Deed.h>

#include <zkocore/Localizer.h>

#include <utility>

namespace yrn::undo {

Deed::Deed(bool inUndoable, bool inRedoable, zkocore::UTF16String inDescription)
    : mUndoable(inUndoable), mRedoable(inRedoable), mDescription(std::move(inDescription))
{
}

zkocore::UTF16String Deed::GetUndoDescription() const
{
    return zkocore::Localize("$$$/yrn/undo/UndoAction=Undo @0", {GetActionString()});
}

zkocore::UTF16String Deed::GetRedoDescription() const
{
    return zkocore::Localize("$$$/yrn/undo/RedoAction=Redo @0", {GetActionString()});
}

void Deed::Undo()
{
    if (mUndoable && DoStillViable() && DoCanUndo())
        DoUndo();
}

void Deed::Redo()
{
    if (mRedoable && DoStillViable() && DoCanRedo())
        DoRedo();
}

} // namespace yrn::undo
