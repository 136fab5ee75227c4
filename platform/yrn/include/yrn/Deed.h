#pragma once

#include <zkocore/String.h>

#include <boost/noncopyable.hpp>

namespace yrn::undo {

/// A change that has been carried out and can be taken back.
class Deed : boost::noncopyable {
public:
    virtual ~Deed() = default;

    virtual zkocore::UTF16String GetActionString() const { return mDescription; }
    virtual zkocore::UTF16String GetUndoDescription() const;
    virtual zkocore::UTF16String GetRedoDescription() const;

    /// Both do nothing for a deed that cannot go that way.
    virtual void Undo();
    virtual void Redo();

    /// False once the thing that the deed changed is gone.
    virtual bool DoStillViable() const { return true; }

protected:
    /// The flags hold for the deed's life; DoCanUndo and DoCanRedo are asked each time.
    Deed(bool inUndoable, bool inRedoable, zkocore::UTF16String inDescription);

    virtual void DoRedo() = 0;
    virtual void DoUndo() = 0;
    virtual bool DoCanUndo() const = 0;
    virtual bool DoCanRedo() const = 0;

private:
    bool mUndoable;
    bool mRedoable;
    zkocore::UTF16String mDescription;
};

} // namespace yrn::undo
