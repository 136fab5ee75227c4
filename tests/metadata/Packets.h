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

/// Property names that the XML reader takes in an attribute but not in an element, the form that the writer gives
/// every property, as the fuzzer found them: µ, ª and º, a letter newer than the reader's tables (U+0620), a letter
/// outside the basic plane (U+10000), and µ after a first character that is fine.
inline const std::string kNamesNoElementCanHave[] = {"t:µs", "t:ªs", "t:ºs", "t:ؠs", "t:𐀀s", "t:sµ"};

/// The property in attribute form, the form in which the reader takes any of those names.
inline std::string PacketWithAttribute(const std::string& inName, const std::string& inValue = "12")
{
    return Rdf("<rdf:Description " + inName + "='" + inValue + "'/>");
}

/// Every simple value of a packet by its path.
inline Values ValuesOf(const TXMPMeta& inPacket)
{
    Values values;
    TXMPIterator iterator{inPacket};
    for (std::string path, value; iterator.Next(nullptr, &path, &value);)
        values[path] = value;
    return values;
}

inline Values ValuesOf(const std::string& inPacket)
{
    return ValuesOf(TXMPMeta(inPacket.data(), inPacket.size()));
}

} // namespace test
