#include "XmpPacket.h"

#include <algorithm>

namespace CorvaneXMP {

namespace {

using Form = Property::Form;

constexpr char16_t kHeader[] = u"<?xpacket begin=\"\uFEFF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>";
constexpr char kTrailer[] = "<?xpacket end=\"w\"?>";
constexpr char kAsStruct[] = " rdf:parseType=\"Resource\"";

/// Fit for text and for attributes. A character that XML cannot hold becomes a blank.
QString Escape(const QString& inText)
{
    QString escaped;
    for (const QChar character : inText.toHtmlEscaped()) {
        if (character == u'\t' || character == u'\n' || character == u'\r')
            escaped += QString("&#x%1;").arg(static_cast<int>(character.unicode()), 0, 16);
        else
            escaped += character < u' ' || character >= u'\uFFFE' ? QChar(u' ') : character;
    }
    return escaped;
}

QString Attribute(const QString& inName, const QString& inValue)
{
    return u' ' + inName + "=\"" + Escape(inValue) + u'"';
}

class Serializer {
public:
    Serializer(const Packet& inPacket, const SerializeFormat& inFormat)
        : mPrefixes(inPacket.AssignPrefixes()), mNewline(*inFormat.newline != '\0' ? inFormat.newline : "\n"),
          mIndent(*inFormat.indent != '\0' ? inFormat.indent : " "), mBaseDepth(inFormat.baseIndent),
          mDepth(inFormat.baseIndent)
    {
        Line(QString::fromUtf16(kHeader));
        Element("x:xmpmeta", Attribute("xmlns:x", kNamespaceMeta), [&] {
            Element("rdf:RDF", Attribute("xmlns:rdf", kNamespaceRDF), [&] {
                Element("rdf:Description", Attribute("rdf:about", inPacket.about) + Declarations(),
                        [&] { WriteAll(inPacket.properties); });
            });
        });
        mText += QString(static_cast<qsizetype>(inFormat.padding), u' ') + kTrailer;
    }

    const QString& GetText() const { return mText; }
    int GetDeepest() const { return mDeepest; }

private:
    /// Every element starts a line of its own.
    void Line(const QString& inText)
    {
        mText += mIndent.repeated(mDepth) + inText + mNewline;
        mDeepest = std::max(mDeepest, mDepth - mBaseDepth + 1);
    }

    /// An element with no content closes itself: a line break between its tags would be read as its text.
    template <class Content>
    void Element(const QString& inTag, const QString& inAttributes, const Content& inContent)
    {
        const qsizetype start = mText.size();
        Line(u'<' + inTag + inAttributes + u'>');
        const qsizetype opened = mText.size();
        ++mDepth;
        inContent();
        --mDepth;
        if (mText.size() != opened) {
            Line("</" + inTag + u'>');
            return;
        }
        mText.truncate(start);
        Line(u'<' + inTag + inAttributes + "/>");
    }

    QString Declarations() const
    {
        QString declarations;
        for (auto entry = mPrefixes.begin(); entry != mPrefixes.end(); ++entry) {
            if (*entry != "rdf" && *entry != "xml" && *entry != "x")
                declarations += mNewline + mIndent.repeated(mDepth + 2) + Attribute("xmlns:" + *entry, entry.key());
        }
        return declarations;
    }

    void WriteAll(const std::vector<Property>& inProperties)
    {
        for (const Property& property : inProperties)
            Write(property);
    }

    void Write(const Property& inProperty)
    {
        const QString tag = mPrefixes.value(inProperty.name.uri) + u':' + inProperty.name.local;
        const Property* language = Find(inProperty.qualifiers, LanguageName());
        const QString attributes = language != nullptr ? Attribute("xml:lang", language->value) : QString();

        std::vector<Property> qualifiers = inProperty.qualifiers;
        Remove(qualifiers, LanguageName());
        if (qualifiers.empty()) {
            WriteValue(inProperty, tag, attributes);
            return;
        }
        Element(tag, kAsStruct, [&] {
            WriteValue(inProperty, "rdf:value", attributes);
            WriteAll(qualifiers);
        });
    }

    void WriteValue(const Property& inProperty, const QString& inTag, const QString& inAttributes)
    {
        const auto writeChildren = [&] { WriteAll(inProperty.children); };
        if (inProperty.form == Form::Text)
            Line(u'<' + inTag + inAttributes + u'>' + Escape(inProperty.value) + "</" + inTag + u'>');
        else if (inProperty.form == Form::Uri)
            Line(u'<' + inTag + inAttributes + Attribute("rdf:resource", inProperty.value) + "/>");
        else if (inProperty.form == Form::Struct)
            Element(inTag, inAttributes + kAsStruct, writeChildren);

        for (const auto& array : kArrayElements) {
            if (array.first == inProperty.form)
                Element(inTag, inAttributes, [&] { Element(QString("rdf:") + array.second, {}, writeChildren); });
        }
    }

    QMap<QString, QString> mPrefixes;
    QString mNewline;
    QString mIndent;
    int mBaseDepth;
    int mDepth;
    int mDeepest = 0;
    QString mText;
};

} // namespace

std::string Packet::Serialize(const SerializeFormat& inFormat) const
{
    return Serializer(*this, inFormat).GetText().toStdString();
}

int Packet::WrittenDepth() const
{
    return Serializer(*this, {}).GetDeepest();
}

} // namespace CorvaneXMP
