#include "XmpPacket.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <set>

namespace CorvaneXMP {

namespace {

using Form = Property::Form;

/// Real packets nest about ten elements deep. The limit also bounds every recursion over a packet, and holds for the
/// packet as it is read and as it is written, so that what is read can be read again once written.
constexpr int kMaxDepth = 100;

struct XmlElement {
    Name name;
    std::vector<Property> attributes;
    std::vector<XmlElement> children;
    QString text;
};

[[noreturn]] void Refuse(const std::string& inReason)
{
    throw Failure(kErrorBadRDF, "The metadata is not valid XMP: " + inReason);
}

template <class Token>
Name NameOf(const Token& inToken)
{
    // The reader takes names in an attribute that it refuses in an element, where the writer puts every property.
    Name name{inToken.namespaceUri().toString(), inToken.name().toString()};
    if (!IsXmlName(name.local))
        Refuse("it has the name \"" + inToken.qualifiedName().toString().toStdString() +
               "\", which no element can have.");
    return name;
}

/// Reads the content of the element, or of the document, that the reader has just entered.
void ReadContent(QXmlStreamReader& ioReader, XmlElement& ioParent, Packet& ioPacket, int inDepth)
{
    if (inDepth > kMaxDepth)
        Refuse("it is nested too deeply.");
    while (!ioReader.atEnd() && ioReader.readNext() != QXmlStreamReader::EndElement) {
        if (ioReader.isDTD())
            Refuse("it has a document type declaration.");
        if (ioReader.isCharacters())
            ioParent.text += ioReader.text();
        if (!ioReader.isStartElement())
            continue;

        for (const QXmlStreamNamespaceDeclaration& declaration : ioReader.namespaceDeclarations())
            ioPacket.wishedPrefixes.insert(declaration.namespaceUri().toString(), declaration.prefix().toString());
        XmlElement& element = ioParent.children.emplace_back();
        element.name = NameOf(ioReader);
        for (const QXmlStreamAttribute& attribute : ioReader.attributes())
            element.attributes.push_back({NameOf(attribute), Form::Text, attribute.value().toString()});
        ReadContent(ioReader, element, ioPacket, inDepth + 1);
    }
}

/// Whether the name can be a property's, as opposed to RDF's own syntax.
bool IsPropertyName(const Name& inName)
{
    if (inName.uri == kNamespaceRDF)
        return inName.local == "type" || inName.local == "value";
    return !inName.uri.isEmpty() && inName.uri != kNamespaceXML;
}

void RequireNoText(const XmlElement& inElement)
{
    if (!inElement.text.trimmed().isEmpty())
        Refuse("it has text where properties belong.");
}

void RequireDistinctNames(const std::vector<Property>& inProperties)
{
    std::set<std::pair<QString, QString>> seen;
    for (const Property& property : inProperties) {
        if (!seen.insert({property.name.uri, property.name.local}).second)
            Refuse("a property occurs twice.");
    }
}

Property ReadProperty(const XmlElement& inElement);

/// A field may be written as an attribute or as an element.
void ReadFields(const XmlElement& inElement, std::vector<Property>& ioFields)
{
    RequireNoText(inElement);
    std::copy_if(inElement.attributes.begin(), inElement.attributes.end(), std::back_inserter(ioFields),
                 [](const Property& inAttribute) { return IsPropertyName(inAttribute.name); });
    for (const XmlElement& child : inElement.children) {
        if (!IsPropertyName(child.name))
            Refuse("an element is not a property.");
        ioFields.push_back(ReadProperty(child));
    }
}

/// The one element inside a property: an array or a struct.
void ReadNode(const XmlElement& inNode, Property& ioProperty)
{
    for (const auto& [form, local] : kArrayElements) {
        if (inNode.name != RdfName(local))
            continue;
        RequireNoText(inNode);
        ioProperty.form = form;
        for (const XmlElement& item : inNode.children) {
            if (item.name != RdfName("li"))
                Refuse("an array holds something other than items.");
            ioProperty.children.push_back(ReadProperty(item));
        }
        return;
    }

    ioProperty.form = Form::Struct;
    if (inNode.name != RdfName("Description"))
        ioProperty.children.push_back({RdfName("type"), Form::Uri, inNode.name.uri + inNode.name.local});
    ReadFields(inNode, ioProperty.children);
}

/// A struct with the field rdf:value stands for that value, qualified by the other fields.
void ResolveQualifiedValue(Property& ioProperty)
{
    const Property* field = Find(ioProperty.children, RdfName("value"));
    if (field == nullptr)
        return;
    Property value = *field;
    Remove(ioProperty.children, value.name);
    for (const auto* qualifiers : {&ioProperty.qualifiers, &ioProperty.children})
        value.qualifiers.insert(value.qualifiers.end(), qualifiers->begin(), qualifiers->end());
    RequireDistinctNames(value.qualifiers);
    value.name = ioProperty.name;
    ioProperty = std::move(value);
}

Property ReadProperty(const XmlElement& inElement)
{
    Property property{inElement.name};
    if (const Property* language = Find(inElement.attributes, LanguageName()))
        property.qualifiers.push_back(*language);

    const Property* parseType = Find(inElement.attributes, RdfName("parseType"));
    const Property* resource = Find(inElement.attributes, RdfName("resource"));
    const bool hasFields = std::any_of(inElement.attributes.begin(), inElement.attributes.end(),
                                       [](const Property& inAttribute) { return IsPropertyName(inAttribute.name); });
    if (parseType != nullptr && parseType->value != "Resource")
        Refuse("it uses a parse type that XMP does not allow.");

    if (parseType == nullptr && !inElement.children.empty()) {
        RequireNoText(inElement);
        if (inElement.children.size() > 1 || resource != nullptr || hasFields)
            Refuse("a property has more than one value.");
        ReadNode(inElement.children.front(), property);
    } else if (parseType != nullptr || resource != nullptr || hasFields) {
        property.form = Form::Struct;
        if (resource != nullptr)
            property.children.push_back({RdfName("value"), Form::Uri, resource->value});
        ReadFields(inElement, property.children);
    } else {
        property.value = inElement.text;
    }

    if (property.form == Form::Struct) {
        RequireDistinctNames(property.children);
        ResolveQualifiedValue(property);
    }
    return property;
}

void ReadDescriptions(const XmlElement& inRdf, Packet& ioPacket)
{
    if (inRdf.name != RdfName("RDF"))
        Refuse("it has no rdf:RDF element.");
    RequireNoText(inRdf);
    for (const XmlElement& description : inRdf.children) {
        if (description.name != RdfName("Description"))
            Refuse("rdf:RDF holds something other than descriptions.");
        // Early packets leave the prefix off this attribute.
        for (const Name& name : {RdfName("about"), Name{{}, "about"}}) {
            const Property* about = Find(description.attributes, name);
            if (about == nullptr || about->value.isEmpty())
                continue;
            if (!ioPacket.about.isEmpty() && ioPacket.about != about->value)
                Refuse("its descriptions are about different resources.");
            ioPacket.about = about->value;
        }
        ReadFields(description, ioPacket.properties);
    }
    RequireDistinctNames(ioPacket.properties);
}

/// A host may count a C string's terminator. In UTF-16 and UTF-32, which start with a byte-order mark or have a zero
/// among their first two bytes, zeros belong to the text.
std::string_view WithoutTerminator(std::string_view inBytes)
{
    const bool wide = inBytes.substr(0, 2).find_first_of(std::string_view("\0\xFF", 2)) != std::string_view::npos;
    return wide ? inBytes : inBytes.substr(0, inBytes.find_last_not_of('\0') + 1);
}

} // namespace

Packet Packet::Parse(std::string_view inBytes)
{
    const std::string_view bytes = WithoutTerminator(inBytes);
    QXmlStreamReader reader(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    Packet packet;
    XmlElement document;
    ReadContent(reader, document, packet, 0);
    if (reader.hasError() || document.children.empty())
        throw Failure(kErrorBadXML, "The metadata is not well-formed XML: " + reader.errorString().toStdString());

    const XmlElement& root = document.children.front();
    if (root.name.uri != kNamespaceMeta)
        ReadDescriptions(root, packet);
    else
        for (const XmlElement& child : root.children)
            ReadDescriptions(child, packet);
    if (packet.WrittenDepth() > kMaxDepth)
        Refuse("it is nested too deeply.");
    return packet;
}

} // namespace CorvaneXMP
