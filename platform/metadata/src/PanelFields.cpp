/*
 * Maps single properties of a packet to plain text for editing and back. A constant table says
 * where each field is stored, what shape it has and what text it takes. Check judges a text
 * against the field's pattern, Read turns the stored property into text, and Write puts a text
 * back by way of one helper for each structured shape. Write does not check the pattern itself, so
 * a text should pass Check first. Check and Write both take the value through ValueOf, so they
 * agree on which blanks count.
 */
#include "PanelFields.h"

#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace corvane::metafold {

namespace {

using CorvaneXMP::Ensure;
using CorvaneXMP::Find;
using CorvaneXMP::Name;
using CorvaneXMP::Property;
using Form = Property::Form;
using Shape = PanelField::Shape;

constexpr char kDefaultLanguage[] = "x-default";
// Nine digits at most, so the largest value, 999999999, still fits a signed 32-bit integer.
constexpr char kWholeNumber[] = R"([0-9]{1,9})";

// Frame width and height are two entries on one property, told apart by side. The second number of
// the pixel aspect ratio must begin with 1 to 9, which rules out a zero denominator: "1/" is
// incomplete and "1/0" is unreadable.
constexpr PanelField kFields[] = {
    {kPanelDescription, "$$$/Metafold/Title=Title:", kXMP_NS_DC, "title", Shape::DefaultLanguage},
    {kPanelDescription, "$$$/Metafold/Creator=Creator:", kXMP_NS_DC, "creator", Shape::OrderedList, 2},
    {kPanelDescription, "$$$/Metafold/Description=Description:", kXMP_NS_DC, "description", Shape::DefaultLanguage, 4},
    {kPanelDescription, "$$$/Metafold/Keywords=Keywords:", kXMP_NS_DC, "subject", Shape::UnorderedList, 4},
    {kPanelDescription, "$$$/Metafold/Rights=Rights:", kXMP_NS_DC, "rights", Shape::DefaultLanguage, 2},
    {kPanelVideo, "$$$/Metafold/FrameWidth=Frame Width:", kXMP_NS_DM, kXMP_DM_FrameSize, Shape::Dimension, 1, "w",
     kWholeNumber},
    {kPanelVideo, "$$$/Metafold/FrameHeight=Frame Height:", kXMP_NS_DM, kXMP_DM_FrameSize, Shape::Dimension, 1, "h",
     kWholeNumber},
    {kPanelVideo, "$$$/Metafold/FrameRate=Frame Rate:", kXMP_NS_DM, kXMP_DM_FrameRate, Shape::Decimal, 1, "",
     R"([0-9]{1,6}([.,][0-9]+)?)"},
    {kPanelVideo, "$$$/Metafold/FieldOrder=Field Order:", kXMP_NS_DM, kXMP_DM_FieldOrder, Shape::Text, 1, "", "",
     "Progressive|Upper|Lower"},
    {kPanelVideo, "$$$/Metafold/PixelAspectRatio=Pixel Aspect Ratio:", kXMP_NS_DM, kXMP_DM_PixelAspectRatio,
     Shape::Text, 1, "", R"([0-9]{1,9}/[1-9][0-9]{0,8})"},
    {kPanelAudio, "$$$/Metafold/SampleRate=Sample Rate:", kXMP_NS_DM, kXMP_DM_SampleRate, Shape::Text, 1, "",
     kWholeNumber},
    {kPanelAudio, "$$$/Metafold/SampleType=Sample Type:", kXMP_NS_DM, kXMP_DM_SampleType, Shape::Text, 1, "", "",
     "8Int|16Int|24Int|32Int|32Float|Compressed|Packed|Other"},
    {kPanelAudio, "$$$/Metafold/ChannelType=Channels:", kXMP_NS_DM, kXMP_DM_ChannelType, Shape::Text, 1, "", "",
     "Mono|Stereo|5.1|7.1|16 Channel|Other"},
};

// An item without a language qualifier is not the default. Case is ignored, so "X-Default" counts
// as well.
bool IsDefaultLanguage(const Property& inItem)
{
    const Property* language = Find(inItem.qualifiers, CorvaneXMP::LanguageName());
    return language != nullptr && language->value.compare(kDefaultLanguage, Qt::CaseInsensitive) == 0;
}

/// The entry marked as the default, or else the first.
template <class Items>
auto FindDefault(Items& inItems)
{
    // For an empty list this gives the end iterator, so a caller must rule that out before using
    // the result.
    const auto found = std::find_if(inItems.begin(), inItems.end(), IsDefaultLanguage);
    return found != inItems.end() ? found : inItems.begin();
}

void WriteDefaultLanguage(std::vector<Property>& ioItems, const QString& inText)
{
    // This is the entry that Read shows. If it is only a translation standing in for a missing
    // default, new text must not overwrite it: a lone French entry stays, and the text goes in
    // front of it as a new default. Empty text removes the shown entry, whichever it is.
    const auto shown = FindDefault(ioItems);
    if (shown != ioItems.end() && (inText.isEmpty() || IsDefaultLanguage(*shown)))
        ioItems.erase(shown);
    if (inText.isEmpty())
        return;
    const Property language{CorvaneXMP::LanguageName(), Form::Text, kDefaultLanguage};
    ioItems.insert(ioItems.begin(), {CorvaneXMP::RdfName("li"), Form::Text, inText, {}, {language}});
}

/// An item that is still there keeps its qualifiers.
void WriteList(std::vector<Property>& ioItems, const QString& inText)
{
    // The new list is built apart because the old items are searched for every line. With "sky"
    // and "sea" stored, the text "sea", blank line, "sand" gives the old "sea" with its qualifiers
    // and a new "sand"; "sky" is dropped.
    std::vector<Property> items;
    for (const QString& line : inText.split(u'\n')) {
        const QString value = line.trimmed();
        if (value.isEmpty())
            continue;
        const auto kept = std::find_if(ioItems.begin(), ioItems.end(),
                                       [&](const Property& inItem) { return inItem.value.trimmed() == value; });
        items.push_back(kept != ioItems.end() ? *kept : Property{CorvaneXMP::RdfName("li"), Form::Text, value});
    }
    ioItems = std::move(items);
}

void WriteDimension(std::vector<Property>& ioFields, const char* inSide, const QString& inText)
{
    const Name side{kXMP_NS_Dimensions, inSide};
    const Name unit{kXMP_NS_Dimensions, "unit"};
    if (inText.isEmpty())
        CorvaneXMP::Remove(ioFields, side);
    else
        Ensure(ioFields, side, Form::Text).value = inText;

    // An existing unit is kept. As the unit is present from here on, a size of 1 below means that
    // neither side is left, and a unit alone says nothing. Clearing the width of a frame that
    // still has a height leaves two fields, so the struct stays.
    if (Find(ioFields, unit) == nullptr)
        ioFields.push_back({unit, Form::Text, "pixel"});
    if (ioFields.size() == 1)
        ioFields.clear();
}

// Free text keeps its outer blanks; only a field with a pattern is trimmed.
QString ValueOf(const PanelField& inField, const QString& inText)
{
    return *inField.pattern == '\0' ? inText : inText.trimmed();
}

} // namespace

// The table is constant and lives as long as the program, so pointers to its entries may be kept.
std::span<const PanelField> GetPanelFields()
{
    return kFields;
}

PanelField::Reading PanelField::Check(const QString& inText) const
{
    const QString value = ValueOf(*this, inText);
    if (*pattern == '\0' || value.isEmpty())
        return Reading::Accepted;
    // The pattern has to cover the whole value. A complete match is preferred because "29" already
    // fits the frame rate, though more digits could follow; "29." is incomplete, and "29.9.7" is
    // unreadable.
    const QRegularExpression expression(QRegularExpression::anchoredPattern(pattern));
    const QRegularExpressionMatch match = expression.match(value, 0, QRegularExpression::PartialPreferCompleteMatch);
    if (match.hasMatch())
        return Reading::Accepted;
    return match.hasPartialMatch() ? Reading::Incomplete : Reading::Unreadable;
}

QString PanelField::Read(const CorvaneXMP::Packet& inPacket) const
{
    const Property* found = Find(inPacket.properties, {uri, property});
    if (found != nullptr && shape == Shape::Dimension)
        found = Find(found->children, {kXMP_NS_Dimensions, side});
    if (found == nullptr)
        return {};
    // A property stored in a simpler form than the field expects is still shown, such as a title
    // written as plain text. Past this line there is at least one item, which FindDefault needs.
    if (!found->IsArray() || found->children.empty())
        return found->value;
    if (shape == Shape::DefaultLanguage)
        return FindDefault(found->children)->value;

    // One item to a line, the same separator at which WriteList splits.
    QStringList items;
    for (const Property& item : found->children)
        items.append(item.value);
    return items.join(u'\n');
}

void PanelField::Write(CorvaneXMP::Packet& ioPacket, const QString& inText) const
{
    const QString value = ValueOf(*this, inText);
    const Name name{uri, property};
    // Ensure empties a property of another form, so its old value and qualifiers are lost. The
    // reference is used at once, before the list can change again.
    const auto ensure = [&](Form inForm) -> Property& { return Ensure(ioPacket.properties, name, inForm); };
    switch (shape) {
    case Shape::Text:
        ensure(Form::Text).value = value;
        break;
    case Shape::Decimal:
        // "29,97" is stored as "29.97".
        ensure(Form::Text).value = QString(value).replace(u',', u'.');
        break;
    case Shape::Dimension:
        WriteDimension(ensure(Form::Struct).children, side, value);
        break;
    case Shape::DefaultLanguage:
        WriteDefaultLanguage(ensure(Form::Alt).children, value);
        break;
    case Shape::OrderedList:
        WriteList(ensure(Form::Seq).children, value);
        break;
    case Shape::UnorderedList:
        WriteList(ensure(Form::Bag).children, value);
        break;
    }

    // Each shape above has called ensure, so the property is found here. One left without value
    // and children is removed, even if it has qualifiers.
    const Property& written = *Find(ioPacket.properties, name);
    if (written.value.isEmpty() && written.children.empty())
        CorvaneXMP::Remove(ioPacket.properties, name);
}

} // namespace corvane::metafold
