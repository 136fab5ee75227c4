#include "ParamList.h"

#include "Param.h"

#include <Kilnhouse/Results.h>

#include <algorithm>

namespace Kilnhouse {

ParamList::ParamList() = default;
ParamList::~ParamList() = default;

std::vector<STQ::ParamRef> ParamList::GetParams() const
{
    return {mEntries.begin(), mEntries.end()};
}

STQ::ParamRef ParamList::GetParam(std::int32_t inIndex) const
{
    return STQ::ParamRef(At(inIndex));
}

STQ::ParamRef ParamList::FindParam(UTF16View inIdentifier) const
{
    return STQ::ParamRef(Find(inIdentifier));
}

ZUP::Result ParamList::RemoveParam(UTF16View inIdentifier)
{
    const auto found = Locate(inIdentifier);
    if (found == mEntries.end())
        return kErrNoSuchItem;
    Remove(found - mEntries.begin());
    return ZUP::kSuccess;
}

Param& ParamList::Append(const ZUP::InterfaceRef<Param>& inParam)
{
    return *mEntries.emplace_back(inParam);
}

void ParamList::Remove(std::size_t inIndex)
{
    mEntries[inIndex]->ForgetParent();
    mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(inIndex));
}

Param* ParamList::At(std::int32_t inIndex) const
{
    return inIndex >= 0 && inIndex < GetCount() ? mEntries[inIndex].Get() : nullptr;
}

Param* ParamList::Find(UTF16View inIdentifier) const
{
    for (const auto& entry : mEntries) {
        Param* found = entry->HasIdentifier(inIdentifier) ? entry.Get() : entry->Find(inIdentifier);
        if (found != nullptr)
            return found;
    }
    return nullptr;
}

Param* ParamList::FindEntry(UTF16View inIdentifier) const
{
    const auto found = Locate(inIdentifier);
    return found != mEntries.end() ? found->Get() : nullptr;
}

ParamList::Entries::const_iterator ParamList::Locate(UTF16View inIdentifier) const
{
    return std::find_if(mEntries.begin(), mEntries.end(),
                        [&](const auto& inEntry) { return inEntry->HasIdentifier(inIdentifier); });
}

} // namespace Kilnhouse
