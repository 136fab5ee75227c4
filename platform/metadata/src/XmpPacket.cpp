/*
 * Works on the tree of properties that makes up a packet: finding, removing and adding entries by
 * name, testing names, choosing namespace prefixes and listing the simple values with their paths.
 * ListLeaves asks AssignPrefixes for the prefixes first, then walks the tree with a LeafLister.
 * AssignPrefixes in turn relies on IsXmlName to turn down a prefix that could not be written.
 */
#include "XmpPacket.h"

#include <QSet>
#include <QXmlStreamReader>

#include <algorithm>

namespace CorvaneXMP {

namespace {

using Prefixes = QMap<QString, QString>;

// These take precedence over the prefixes that the source wished for.
constexpr std::pair<const char*, const char*> kUsualPrefixes[] = {
    {kXMP_NS_DC, "dc"}, {kXMP_NS_DM, "xmpDM"}, {kXMP_NS_Dimensions, "stDim"}};

// An empty prefix marks a namespace as still without one. Inserting overwrites, so this has to run
// before any prefix is set.
void CollectNamespaces(const std::vector<Property>& inProperties, Prefixes& ioPrefixes)
{
    for (const Property& property : inProperties) {
        ioPrefixes.insert(property.name.uri, {});
        CollectNamespaces(property.children, ioPrefixes);
        CollectNamespaces(property.qualifiers, ioPrefixes);
    }
}

struct LeafLister {
    Prefixes prefixes;
    std::vector<Leaf> leaves;

    QString StepOf(const Property& inProperty) const
    {
        return prefixes[inProperty.name.uri] + u':' + inProperty.name.local;
    }

    // The uri stays that of the top-level property all the way down. A title with one default
    // entry gives "dc:title[1]" for its text and "dc:title[1]/?xml:lang" for its language. Items
    // count from 1, and struct fields are joined with a slash.
    void Add(const Property& inProperty, const QString& inUri, const QString& inPath)
    {
        if (inProperty.IsSimple())
            leaves.push_back({inUri, inPath, inProperty.value});
        int number = 0;
        for (const Property& child : inProperty.children)
            Add(child, inUri, inPath + (inProperty.IsArray() ? QString("[%1]").arg(++number) : u'/' + StepOf(child)));
        for (const Property& qualifier : inProperty.qualifiers)
            Add(qualifier, inUri, inPath + "/?" + StepOf(qualifier));
    }
};

} // namespace

bool IsXmlName(const QString& inText)
{
    // The reader of packets decides, by its rule for an element's name (the tables of XML 1.0 up to its fourth
    // edition): it takes far fewer names there than in an attribute, not µ, ª or º, nor a letter newer than those
    // tables or outside the basic plane, and the writer writes every property as an element. The name is read as a
    // packet is, from UTF-8.
    if (inText.isEmpty() || inText.contains(u':'))
        return false;
    QXmlStreamReader reader((u'<' + inText + "/>").toUtf8());
    // The name read must equal the whole text, or else a text that carries an attribute after the
    // name would pass.
    if (!reader.readNextStartElement() || reader.qualifiedName() != inText)
        return false;
    while (!reader.atEnd())
        reader.readNext();
    return !reader.hasError();
}

// The pointer goes into the vector and holds only until that changes.
const Property* Find(const std::vector<Property>& inProperties, const Name& inName)
{
    const auto found = std::find_if(inProperties.begin(), inProperties.end(),
                                    [&](const Property& inProperty) { return inProperty.name == inName; });
    return found != inProperties.end() ? &*found : nullptr;
}

void Remove(std::vector<Property>& ioProperties, const Name& inName)
{
    std::erase_if(ioProperties, [&](const Property& inProperty) { return inProperty.name == inName; });
}

Property& Ensure(std::vector<Property>& ioProperties, const Name& inName, Property::Form inForm)
{
    const Property* found = Find(ioProperties, inName);
    if (found == nullptr)
        return ioProperties.emplace_back(Property{inName, inForm});
    // Find returns a const pointer, so its index is used to reach the same entry for writing.
    Property& property = ioProperties[found - ioProperties.data()];
    if (property.form != inForm)
        property = {inName, inForm};
    return property;
}

Prefixes Packet::AssignPrefixes() const
{
    Prefixes prefixes;
    CollectNamespaces(properties, prefixes);
    prefixes[kNamespaceRDF] = "rdf";
    prefixes[kNamespaceXML] = "xml";
    prefixes[kNamespaceMeta] = "x";

    Prefixes wishes = wishedPrefixes;
    for (const auto& [uri, prefix] : kUsualPrefixes)
        wishes[uri] = prefix;

    // Starts with the three fixed prefixes, so no other namespace can get them.
    QSet<QString> taken(prefixes.cbegin(), prefixes.cend());
    int number = 0;
    for (auto entry = prefixes.begin(); entry != prefixes.end(); ++entry) {
        if (!entry->isEmpty())
            continue;
        QString prefix = wishes.value(entry.key());
        // The map is ordered by URI, so of two namespaces that wish for the same prefix the first
        // in that order keeps it and the other becomes "ns1". The number is not reset, and a
        // generated name that is taken is skipped too.
        while (!IsXmlName(prefix) || taken.contains(prefix))
            prefix = QString("ns%1").arg(++number);
        taken.insert(prefix);
        *entry = prefix;
    }
    return prefixes;
}

std::vector<Leaf> Packet::ListLeaves() const
{
    // The prefixes are assigned once for the whole packet, so the same namespace reads the same in
    // every path.
    LeafLister lister{AssignPrefixes(), {}};
    for (const Property& property : properties)
        lister.Add(property, property.name.uri, lister.StepOf(property));
    return std::move(lister.leaves);
}

} // namespace CorvaneXMP
