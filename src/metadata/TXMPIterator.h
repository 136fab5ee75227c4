#pragma once

#include "TXMPMeta.h"

/// A walk over the simple values that a packet holds when the walk begins. Copies share their position.
class TXMPIterator {
public:
    /// Raises XMP_Error: an iterator needs a packet.
    TXMPIterator();
    explicit TXMPIterator(const TXMPMeta& inPacket);

    /// False at the end. An output that is not wanted may be null.
    bool Next(std::string* outNamespace, std::string* outPath, std::string* outValue);

private:
    boost::intrusive_ptr<CorvaneXMP::Iterator> mHandle;
};
