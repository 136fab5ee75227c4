#pragma once

#include <yrn/Deed.h>
#include <zkocore/RefCountedObject.h>

#include <deque>
#include <memory>

namespace yrn::undo {

/// A stack of deeds. When it is full, the oldest deed makes room and its change stays for good.
class MultiUndoer : public zkocore::utility::RefCountedObject {
public:
    explicit MultiUndoer(std::size_t inLevels) : mLevels(inLevels) {}

    void PostDeed(std::unique_ptr<Deed> inDeed);
    std::size_t size() const { return mDeeds.size(); }

    /// Takes the latest deed off the stack and undoes it. Nothing happens on an empty stack.
    void Undo();

    /// Forgets every deed and keeps its change: no later Undo reaches back past this point.
    void Clear() { mDeeds.clear(); }

private:
    std::size_t mLevels;
    std::deque<std::unique_ptr<Deed>> mDeeds;
};

} // namespace yrn::undo
