/*
 * Wraps the library's iterator handle and steps through it, with failures raised as XMP_Error by
 * Call.
 */
#include "TXMPIterator.h"

using CorvaneXMP::Call;

TXMPIterator::TXMPIterator()
{
    throw XMP_Error(CorvaneXMP::kErrorBadParameter, "No default construction for XMP iterators");
}

// Passing false adopts the new handle's reference; adding another would leak the iterator.
TXMPIterator::TXMPIterator(const TXMPMeta& inPacket)
    : mHandle(Call(CorvaneXMP::NewIterator, inPacket.mHandle.get()), false)
{
}

bool TXMPIterator::Next(std::string* outNamespace, std::string* outPath, std::string* outValue)
{
    return Call(CorvaneXMP::Next, mHandle.get(), outNamespace, outPath, outValue, CorvaneXMP::SetClientString);
}
