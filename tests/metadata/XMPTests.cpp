/*
 * Tests reading and writing of XMP packets without any user interface. Most tests parse a text,
 * serialize it, parse the result again and compare the simple values by path, so that reader and
 * writer are checked against each other. Where a map of values cannot show a difference, the
 * written text itself is examined. The rest concerns packets that must be refused, with the packet
 * object left as it was, and the sharing of data between copies.
 */
#include "Packets.h"

#include <QXmlStreamReader>

#include <gmock/gmock.h>

#include <optional>

using namespace test;

namespace {

// The toolkit has to be initialized before a TXMPMeta is made, so it is started and ended around
// each test.
struct XMP : testing::Test {
    XMP() { TXMPMeta::Initialize(); }
    ~XMP() override { TXMPMeta::Terminate(); }

    static std::string Serialized(const TXMPMeta& inPacket)
    {
        std::string text;
        inPacket.SerializeToBuffer(&text);
        return text;
    }

    static TXMPMeta Parsed(const std::string& inText) { return {inText.data(), inText.size()}; }
};

// Puts a byte order mark in front and returns the units as raw bytes in the machine's own order,
// from which the reader has to detect the encoding. Each char becomes one unit, so the input must
// be ASCII: "ab" as char16_t gives three units, six bytes.
template <class Unit>
std::string Widened(const std::string& inAscii)
{
    std::basic_string<Unit> text(1, 0xFEFF);
    text.append(inAscii.begin(), inAscii.end());
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(Unit)};
}

} // namespace

TEST_F(XMP, EveryFormKeepsItsMeaningThroughParseAndSerialize)
{
    const Values simple{{"t:a", "1"}};
    // A structure has no entry of its own, only its fields do. A property with a qualifier keeps
    // its value under its own path, and the qualifier follows after "/?".
    const Values fields{{"t:s/t:a", "1"}, {"t:s/t:b", "2"}};
    const Values qualified{{"t:a", "1"}, {"t:a/?t:q", "2"}};
    // Different spellings of the same content share one expected map. Where a prefix is already
    // bound to another namespace, or there is none, a new one is assigned: the second "p" becomes
    // ns1 and the default namespace ns2.
    const std::pair<std::string, Values> cases[] = {
        {Rdf("<rdf:Description t:a='1'/>"), simple},
        {PacketWith("<t:a>1</t:a>") + '\0', simple},
        {Widened<char16_t>(PacketWith("<t:a>1</t:a>")), simple},
        {Widened<char32_t>(PacketWith("<t:a>1</t:a>")), simple},
        {"<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?><m:xmpmeta xmlns:m='adobe:ns:meta/'>" +
             Rdf("<rdf:Description t:a='1'/><rdf:Description><t:b/></rdf:Description>") +
             "</m:xmpmeta>  <?xpacket end='w'?>",
         {{"t:a", "1"}, {"t:b", ""}}},
        {PacketWith("<t:a> &lt;x&amp;<![CDATA[\"y\"]]>&#xD;\n名 </t:a>"), {{"t:a", " <x&\"y\"\r\n名 "}}},
        {PacketWith("<t:s t:a='1' t:b='2'/>"), fields},
        {PacketWith("<t:s rdf:parseType='Resource'><t:a>1</t:a><t:b>2</t:b></t:s>"), fields},
        {PacketWith("<t:s><rdf:Description t:a='1'><t:b>2</t:b></rdf:Description></t:s>"), fields},
        {PacketWith("<t:s><t:Kind t:a='1'/></t:s>"), {{"t:s/t:a", "1"}, {"t:s/rdf:type", "urn:test/Kind"}}},
        {PacketWith("<t:a rdf:value='1' t:q='2'/>"), qualified},
        {PacketWith("<t:a rdf:parseType='Resource'><rdf:value>1</rdf:value><t:q>2</t:q></t:a>"), qualified},
        {PacketWith("<dc:title><rdf:Alt><rdf:li xml:lang='de'>A</rdf:li></rdf:Alt></dc:title>"),
         {{"dc:title[1]", "A"}, {"dc:title[1]/?xml:lang", "de"}}},
        {PacketWith("<t:l><rdf:Seq><rdf:li t:a='1'/><rdf:li><rdf:Bag><rdf:li>2</rdf:li></rdf:Bag></rdf:li>"
                    "</rdf:Seq></t:l>"),
         {{"t:l[1]/t:a", "1"}, {"t:l[2][1]", "2"}}},
        {PacketWith("<p:a xmlns:p='urn:1'>1</p:a><p:a xmlns:p='urn:2'>2</p:a><a xmlns='urn:3'>3</a>"),
         {{"p:a", "1"}, {"ns1:a", "2"}, {"ns2:a", "3"}}},
        {PacketWithAttribute("t:Ωé·1", "1"), {{"t:Ωé·1", "1"}}},
        // A name can have characters that are not letters or digits of today's Unicode (U+3007, U+3021).
        {PacketWithAttribute("t:〇", "1"), {{"t:〇", "1"}}},
        {PacketWith("<t:a〡>1</t:a〡>"), {{"t:a〡", "1"}}},
        // A prefix that no element can have is not written.
        {Rdf("<rdf:Description xmlns:µ='urn:4' µ:a='1'/>"), {{"ns1:a", "1"}}},
    };
    for (const auto& [packet, values] : cases) {
        EXPECT_EQ(ValuesOf(packet), values) << packet;
        // The second pass through the parser shows that the writer loses nothing, whichever form
        // it chooses.
        EXPECT_EQ(ValuesOf(Serialized(Parsed(packet))), values) << packet;
    }
}

TEST_F(XMP, WhatHasNoValueOfItsOwnSurvivesToo)
{
    const std::string text = Serialized(Parsed(Rdf("<rdf:Description rdf:about='uuid:1'><t:u rdf:resource='urn:x'/>"
                                                   "<t:b><rdf:Bag/></t:b><t:s><rdf:Seq/></t:s></rdf:Description>")));
    // Looked for in the text, because a map of values could not tell a Bag from a Seq or a
    // resource from plain text.
    for (const char* piece : {"rdf:about=\"uuid:1\"", "<t:u rdf:resource=\"urn:x\"/>", "<rdf:Bag/>", "<rdf:Seq/>"})
        EXPECT_THAT(text, testing::HasSubstr(piece));
}

TEST_F(XMP, AnEmptyValueIsWrittenWithNothingInIt)
{
    const std::string text = Serialized(Parsed(PacketWith(
        "<t:s rdf:parseType='Resource'/><t:b><rdf:Bag/></t:b><t:q><rdf:Seq>\n</rdf:Seq></t:q><t:e/>"
        "<t:l><rdf:Alt><rdf:li xml:lang='x-default'/></rdf:Alt></t:l><t:n><rdf:Seq><rdf:li rdf:parseType='Resource'/></rdf:Seq></t:n>")));

    // A reader takes the text of an element that holds no element as its value, blanks and line breaks included.
    std::vector<std::pair<std::string, std::string>> leaves;
    QXmlStreamReader reader(QByteArray::fromStdString(text));
    bool isLeaf = false;
    QString value;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::Characters)
            value += reader.text();
        // An element is a leaf if its end follows its start with no other tag between. For a t:b
        // around an empty rdf:Bag, the end of the Bag is recorded and clears isLeaf, so the end of
        // t:b is passed over.
        if (token == QXmlStreamReader::EndElement && isLeaf)
            leaves.emplace_back(reader.qualifiedName().toString().toStdString(), value.toStdString());
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement) {
            isLeaf = token == QXmlStreamReader::StartElement;
            value.clear();
        }
    }
    ASSERT_FALSE(reader.hasError()) << text;

    using testing::Pair;
    EXPECT_THAT(leaves, testing::UnorderedElementsAre(Pair("t:s", ""), Pair("rdf:Bag", ""), Pair("rdf:Seq", ""),
                                                      Pair("t:e", ""), Pair("rdf:li", ""), Pair("rdf:li", "")))
        << text;
}

TEST_F(XMP, ABadPacketRaisesAndLeavesTheOldOne)
{
    std::string deep;
    // Each round wraps what is there in one more element, which gives 5000 levels. The reader has
    // to refuse this with an exception rather than exhaust the stack.
    for (int i = 0; i < 5000; ++i)
        deep.insert(0, "<t:s rdf:parseType='Resource'>").append("</t:s>");
    const std::string packets[] = {
        "",
        "not XML",
        "<html/>",
        PacketWith("<t:a>"),
        "<!DOCTYPE r [<!ENTITY e 'x'>]>" + PacketWith("<t:a>&e;</t:a>"),
        PacketWith(deep),
        PacketWith("<a>no namespace</a>"),
        PacketWith("<t:s t:-='1'/>"),
        PacketWith("<t:a>1</t:a><t:a>2</t:a>"),
        PacketWith("<t:a>text<rdf:Bag/></t:a>"),
        PacketWith("<t:a><rdf:Bag><t:b/></rdf:Bag></t:a>"),
        PacketWith("<t:a rdf:parseType='Literal'><t:b/></t:a>"),
        PacketWith("<t:s t:µ='1'/>"),
    };
    std::vector<std::string> all(std::begin(packets), std::end(packets));
    for (const std::string& name : kNamesNoElementCanHave)
        all.push_back(PacketWithAttribute(name));
    // One object takes all the bad packets in turn. Its value is checked at the end, so a single
    // failed parse that changed or emptied it would show.
    TXMPMeta packet = Parsed(PacketWith("<t:kept>1</t:kept>"));
    for (const std::string& bad : all)
        EXPECT_THROW(packet.ParseFromBuffer(bad.data(), bad.size()), XMP_Error) << bad.substr(0, 300);
    EXPECT_EQ(ValuesOf(Serialized(packet)), (Values{{"t:kept", "1"}}));
}

TEST_F(XMP, ANameThatNoElementCanHaveIsRefusedByName)
{
    for (const std::string& name : kNamesNoElementCanHave) {
        try {
            Parsed(PacketWithAttribute(name));
            // Reached only if the name was accepted. The message is part of what is tested, so the
            // exception is caught here and its text examined.
            ADD_FAILURE() << name << " was read";
        } catch (const XMP_Error& error) {
            EXPECT_THAT(error.what(), testing::StartsWith("The metadata is not valid XMP: ")) << name;
            EXPECT_THAT(error.what(), testing::HasSubstr('"' + name + '"')) << name;
        }
    }
}

TEST_F(XMP, AnyNameThatIsReadIsReadAgainOnceWritten)
{
    // Every character of the basic plane and the first of every other plane, first in a name and after a letter.
    constexpr char32_t kPlaneSize = 0x10000;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    std::vector<std::string> lost;
    // Counts up to U+FFFF and then jumps from plane to plane: 0xFFFF leads to 0x10000, that to
    // 0x20000, and after 0x100000 the next step passes the last character and ends the loop.
    for (char32_t code = 1; code <= kLastCharacter;
         code = code < kPlaneSize - 1 ? code + 1 : (code / kPlaneSize + 1) * kPlaneSize) {
        if (QChar::isSurrogate(code))
            continue;
        const std::string character = QStringView(QChar::fromUcs4(code)).toString().toStdString();
        for (const std::string& name : {"t:" + character + 'a', "t:a" + character}) {
            std::optional<TXMPMeta> packet;
            try {
                packet.emplace(Parsed(PacketWithAttribute(name)));
            } catch (const XMP_Error&) {
                // A refused name is no failure here. Only names that the reader accepts have to
                // survive being written.
                continue;
            }
            std::optional<Values> again;
            try {
                again = ValuesOf(Serialized(*packet));
            } catch (const XMP_Error&) {
            }
            // If the written text could not be read, again is empty and differs from any map. The
            // comparison is with the values first read, not with the name, because a character
            // need not become part of it: a blank after "t:a" is just space before the equals
            // sign.
            if (again != ValuesOf(*packet))
                lost.push_back(name);
        }
    }
    const std::size_t count = lost.size();
    // The message shows at most ten names, but the full count is kept for it.
    lost.resize(std::min<std::size_t>(count, 10));
    EXPECT_THAT(lost, testing::IsEmpty()) << count << " names in all";
}

TEST_F(XMP, WhatIsReadAtTheLimitOfNestingIsReadAgainOnceWritten)
{
    // A field read as an attribute is written as an element, one deeper; a packet read without the outermost element
    // is written with it. Near the limit, a packet is either refused or read again as it was.
    for (int depth = 90; depth <= 100; ++depth) {
        std::string nested = "<t:s t:f='1'/>";
        for (int level = 0; level < depth; ++level)
            nested = "<t:s rdf:parseType='Resource'>" + nested + "</t:s>";
        for (const std::string& text :
             {PacketWith(nested), "<m:xmpmeta xmlns:m='adobe:ns:meta/'>" + PacketWith(nested) + "</m:xmpmeta>"}) {
            std::optional<TXMPMeta> packet;
            try {
                packet.emplace(Parsed(text));
            } catch (const XMP_Error& error) {
                // Near the limit, depth is the only acceptable reason for a refusal.
                EXPECT_THAT(error.what(), testing::HasSubstr("nested too deeply")) << depth;
                continue;
            }
            std::optional<Values> again;
            try {
                again = ValuesOf(Serialized(*packet));
            } catch (const XMP_Error&) {
            }
            // An empty again means that the written packet was refused, which fails here. The
            // second character tells the two texts apart in the message: "m" of m:xmpmeta or "r"
            // of rdf:RDF.
            EXPECT_EQ(again, ValuesOf(*packet)) << depth << (text.front() == '<' && text[1] == 'm' ? " wrapped" : "");
        }
    }
}

TEST_F(XMP, EditsReachCopiesButNotClones)
{
    TXMPMeta packet = Parsed(PacketWith("<t:s>was simple</t:s><t:gone>1</t:gone>"));
    // Copying shares the data, so even this const copy shows later edits. The clone has its own
    // data and keeps the state from before them.
    const TXMPMeta copy = packet;
    TXMPMeta clone;
    packet.Clone(&clone);

    // Setting a field turns the simple property into a structure and drops its old text. XML
    // cannot hold the bell character, so it is written as a blank.
    packet.SetStructField("urn:test/", "s", "urn:test/", "a", "bell\a");
    // 30000 / 1001 is 29.97002997..., written with six decimals as 29.970030.
    packet.SetFloatProperty(kXMP_NS_DM, "videoFrameRate", 30000.0 / 1001);
    packet.DeleteProperty("urn:test/", "gone");
    EXPECT_THROW(packet.SetProperty("urn:test/", "a><b", "1"), XMP_Error);

    EXPECT_EQ(ValuesOf(Serialized(copy)), (Values{{"t:s/t:a", "bell "}, {"xmpDM:videoFrameRate", "29.970030"}}));
    EXPECT_EQ(ValuesOf(Serialized(clone)), (Values{{"t:s", "was simple"}, {"t:gone", "1"}}));
}
