#pragma once

#include <CorvaneXMP/CorvaneXMP.h>

#include <QMap>
#include <QString>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace CorvaneXMP {

inline constexpr char kNamespaceRDF[] = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
inline constexpr char kNamespaceXML[] = "http://www.w3.org/XML/1998/namespace";
inline constexpr char kNamespaceMeta[] = "adobe:ns:meta/";

class Failure : public std::runtime_error {
public:
    Failure(ErrorID inID, const std::string& inMessage) : std::runtime_error(inMessage), id(inID) {}

    ErrorID id;
};

struct Name {
    QString uri;
    QString local;

    bool operator==(const Name&) const = default;
};

/// Whether the text can be a prefix or a local name of an element, which the reader of packets allows fewer of than of
/// an attribute. Every name that a packet is read with, and so written with, passes.
bool IsXmlName(const QString& inText);

inline Name RdfName(const char* inLocal)
{
    return {kNamespaceRDF, inLocal};
}

inline Name LanguageName()
{
    return {kNamespaceXML, "lang"};
}

/// A property, a struct field, an array item (named rdf:li) or a qualifier.
struct Property {
    enum class Form { Text, Uri, Struct, Bag, Seq, Alt };

    Name name;
    Form form = Form::Text;
    QString value = {};
    std::vector<Property> children = {};
    std::vector<Property> qualifiers = {};

    bool IsSimple() const { return form == Form::Text || form == Form::Uri; }
    bool IsArray() const { return !IsSimple() && form != Form::Struct; }
};

inline constexpr std::pair<Property::Form, const char*> kArrayElements[] = {
    {Property::Form::Bag, "Bag"}, {Property::Form::Seq, "Seq"}, {Property::Form::Alt, "Alt"}};

const Property* Find(const std::vector<Property>& inProperties, const Name& inName);
void Remove(std::vector<Property>& ioProperties, const Name& inName);

/// The property of that name, added when it is missing and emptied when it has another form.
Property& Ensure(std::vector<Property>& ioProperties, const Name& inName, Property::Form inForm);

/// One simple value of a packet.
struct Leaf {
    QString uri; ///< Of the top-level property.
    QString path;
    QString value;
};

/// The meaning of a packet, whichever of the equivalent RDF forms it was written in.
struct Packet {
    QString about;
    std::vector<Property> properties;

    /// The prefix that the source had for each namespace: a wish, kept unless two of them collide.
    QMap<QString, QString> wishedPrefixes;

    /// Throws Failure.
    static Packet Parse(std::string_view inBytes);
    std::string Serialize(const SerializeFormat& inFormat = {}) const;
    /// How many elements deep the written packet nests, which may be more than it did as it was read: a field read
    /// as an attribute is written as an element, and the outermost element is written whether it was there or not.
    int WrittenDepth() const;

    /// A distinct prefix for every namespace in use.
    QMap<QString, QString> AssignPrefixes() const;
    std::vector<Leaf> ListLeaves() const;
};

} // namespace CorvaneXMP
