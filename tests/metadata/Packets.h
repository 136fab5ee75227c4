#pragma once

#include "TXMPIterator.h"

#include <map>

namespace test {

using Values = std::map<std::string, std::string>;

/// A bare packet around the descriptions. They can use the prefixes rdf, dc and t.
inline std::string Rdf(const std::string& inDescriptions)
{
    return "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#' xmlns:t='urn:test/' "
           "xmlns:dc='http://purl.org/dc/elements/1.1/'>" +
           inDescriptions + "</rdf:RDF>";
}

inline std::string PacketWith(const std::string& inProperties)
{
    return Rdf("<rdf:Description>" + inProperties + "</rdf:Description>");
}

/// Every simple value of a packet by its path.
inline Values ValuesOf(const std::string& inPacket)
{
    Values values;
    TXMPIterator iterator{TXMPMeta(inPacket.data(), inPacket.size())};
    for (std::string path, value; iterator.Next(nullptr, &path, &value);)
        values[path] = value;
    return values;
}

} // namespace test
