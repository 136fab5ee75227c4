#include <yrn/MultiUndoer.h>

namespace yrn::undo {

void MultiUndoer::PostDeed(std::unique_ptr<Deed> inDeed)
{
    mDeeds.push_back(std::move(inDeed));
    if (mDeeds.size() > mLevels)
        mDeeds.pop_front();
}

void MultiUndoer::Undo()
{
    if (mDeeds.empty())
        return;
    const std::unique_ptr<Deed> deed = std::move(mDeeds.back());
    mDeeds.pop_back();
    deed->Undo();
}

} // namespace yrn::undo
