/*
 * Reads XML into a tree of Element values and writes such a tree back. Parse keeps elements and
 * their attributes but drops character data and comments. Typed getters convert the text that Get
 * finds, and typed setters format theirs and pass it to Set. ReadFile and WriteFile add file
 * access around Parse and Serialize.
 */
#include <zkocore/Xml.h>

#include "QtStrings.h"

#include <zkocore/File.h>

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>

namespace zkocore::xml {

namespace {

// Counts the entries of Parse's stack, where the placeholder document takes one. So 63 nested
// elements pass, and the token after a 64th start tag fails the parse.
constexpr std::size_t kMaxDepth = 64;
constexpr int kIndent = 2;

// Control characters other than tab, line feed and carriage return cannot appear in XML 1.0, not
// even escaped.
bool IsXmlCharacter(char32_t inCharacter)
{
    if (inCharacter < u' ')
        return inCharacter == u'\t' || inCharacter == u'\n' || inCharacter == u'\r';
    return inCharacter != 0xFFFE && inCharacter != 0xFFFF;
}

QString WritableText(UTF16View inText)
{
    // The conversion turns unpaired surrogates into the replacement character.
    QString text;
    // Going through UCS-4 tests a surrogate pair as one character. A forbidden character becomes
    // U+FFFD, so the document stays readable at the cost of that character.
    for (const char32_t character : ToQt(inText).toUcs4())
        text += QStringView(QChar::fromUcs4(IsXmlCharacter(character) ? character : U'\uFFFD'));
    return text;
}

void Write(QXmlStreamWriter& ioWriter, const Element& inElement)
{
    // Names are written as they are, unlike values, so they must already be valid XML names.
    ioWriter.writeStartElement(QString::fromStdString(inElement.name));
    for (const auto& [name, value] : inElement.attributes)
        ioWriter.writeAttribute(QString::fromStdString(name), WritableText(value));
    for (const Element& child : inElement.children)
        Write(ioWriter, child);
    ioWriter.writeEndElement();
}

Element ReadStartTag(const QXmlStreamReader& inReader)
{
    Element element{inReader.qualifiedName().toString().toStdString()};
    for (const QXmlStreamAttribute& attribute : inReader.attributes()) {
        element.attributes.emplace_back(attribute.qualifiedName().toString().toStdString(),
                                        attribute.value().toString().toStdU16String());
    }
    return element;
}

} // namespace

std::optional<UTF16String> Element::Get(std::string_view inAttribute) const
{
    for (const auto& [key, value] : attributes) {
        if (key == inAttribute)
            return value;
    }
    return std::nullopt;
}

std::optional<std::int64_t> Element::GetInt64(std::string_view inAttribute) const
{
    return utility::ParseInteger(Get(inAttribute).value_or(u""));
}

std::optional<std::int32_t> Element::GetInt(std::string_view inAttribute) const
{
    const std::optional<std::int64_t> value = GetInt64(inAttribute);
    // 3000000000 parses as 64 bits but does not fit 32, so it gives nullopt instead of wrapping.
    if (!value || !std::in_range<std::int32_t>(*value))
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::optional<double> Element::GetDouble(std::string_view inAttribute) const
{
    return utility::ParseDouble(Get(inAttribute).value_or(u""));
}

std::optional<bool> Element::GetBool(std::string_view inAttribute) const
{
    const std::optional<UTF16String> text = Get(inAttribute);
    // An empty optional differs from both words, so an absent attribute ends here as well. The
    // match is exact: "1", "True" and " true" are refused.
    if (text != u"true" && text != u"false")
        return std::nullopt;
    return text == u"true";
}

Element& Element::Set(std::string_view inAttribute, UTF16View inValue)
{
    // Overwriting in place keeps the attribute's position and avoids a duplicate name, which would
    // make the document malformed.
    const auto found = std::find_if(attributes.begin(), attributes.end(),
                                    [&](const auto& inEntry) { return inEntry.first == inAttribute; });
    if (found != attributes.end())
        found->second = inValue;
    else
        attributes.emplace_back(inAttribute, inValue);
    return *this;
}

Element& Element::SetInt(std::string_view inAttribute, std::int64_t inValue)
{
    return Set(inAttribute, utility::NumberToString(inValue));
}

Element& Element::SetDouble(std::string_view inAttribute, double inValue)
{
    return Set(inAttribute, utility::FormatDouble(inValue));
}

Element& Element::SetBool(std::string_view inAttribute, bool inValue)
{
    return Set(inAttribute, inValue ? u"true" : u"false");
}

Element& Element::AddChild(std::string inName)
{
    children.push_back({std::move(inName)});
    return children.back();
}

std::optional<Element> Parse(std::string_view inDocument)
{
    QXmlStreamReader reader(QByteArray(inDocument.data(), static_cast<qsizetype>(inDocument.size())));
    // A nameless parent for the root, so the root is added like every other element.
    Element document;
    std::vector<Element*> open{&document};
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        // Refusing a DTD also keeps out entities that a document declares for itself.
        if (token == QXmlStreamReader::DTD || open.size() > kMaxDepth)
            return std::nullopt;
        // Even if adding a child moves its earlier siblings, those left the stack at their end
        // tags, so the pointers in open stay valid.
        if (token == QXmlStreamReader::StartElement)
            open.push_back(&open.back()->children.emplace_back(ReadStartTag(reader)));
        else if (token == QXmlStreamReader::EndElement)
            open.pop_back();
    }
    // The loop also ends at an error, with a partial tree: "<a><b/>" has filled document by then
    // but lacks its last end tag.
    if (reader.hasError() || document.children.empty())
        return std::nullopt;
    return std::move(document.children.front());
}

std::string Serialize(const Element& inRoot)
{
    QByteArray document;
    QXmlStreamWriter writer(&document);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(kIndent);
    writer.writeStartDocument();
    Write(writer, inRoot);
    writer.writeEndDocument();
    return document.toStdString();
}

std::optional<Element> ReadFile(UTF16View inPath)
{
    const std::optional<std::string> document = file::ReadFile(inPath);
    // Gives nullopt both when the file yields no text and when that text does not parse.
    return document ? Parse(*document) : std::nullopt;
}

bool WriteFile(UTF16View inPath, const Element& inRoot)
{
    return file::WriteFileAtomically(inPath, Serialize(inRoot));
}

} // namespace zkocore::xml
