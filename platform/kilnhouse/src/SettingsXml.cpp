#include "SettingsXml.h"

#include "Values.h"

#include <ZUP/PathUtils.h>
#include <ZUP/Result.h>

#include <algorithm>
#include <array>

namespace Kilnhouse {

namespace {

using zkocore::xml::Element;

constexpr std::int32_t kVersion = 1;
constexpr std::size_t kCodeLength = 4;
constexpr std::size_t kLongestHeadingText = 4096;

UTF16String CodeToText(std::uint32_t inCode)
{
    UTF16String text;
    for (int shift = 24; shift >= 0; shift -= 8)
        text += static_cast<char16_t>(inCode >> shift & 0xFF);
    return text;
}

std::optional<std::uint32_t> ReadCode(const Element& inElement, std::string_view inAttribute)
{
    const std::string text = zkocore::utility::UTF16to8(inElement.Get(inAttribute).value_or(u""));
    if (text.size() != kCodeLength)
        return std::nullopt;
    return ZUP::FourCC({text[0], text[1], text[2], text[3], '\0'});
}

UTF16String ReadHeadingText(const Element& inRoot, std::string_view inAttribute)
{
    return zkocore::utility::Truncate(inRoot.Get(inAttribute).value_or(u""), kLongestHeadingText);
}

template <class T>
std::optional<Value> AsValue(const std::optional<T>& inValue)
{
    return inValue ? std::optional<Value>(*inValue) : std::nullopt;
}

std::optional<Value> ReadFrameRate(const Element& inElement)
{
    const std::int64_t ticks = inElement.GetInt64("value").value_or(0);
    return ticks > 0 ? std::optional<Value>(ZUP::FrameRate::Create(ticks)) : std::nullopt;
}

std::optional<Value> ReadRatio(const Element& inElement)
{
    const UTF16String text = inElement.Get("value").value_or(u"");
    const std::size_t colon = text.find(u':');
    if (colon == UTF16String::npos)
        return std::nullopt;
    const auto x = zkocore::utility::ParseInteger(text.substr(0, colon));
    const auto y = zkocore::utility::ParseInteger(text.substr(colon + 1));
    if (!x || !y || !std::in_range<std::int32_t>(*x) || !std::in_range<std::int32_t>(*y))
        return std::nullopt;
    return STQ::Ratio(static_cast<std::int32_t>(*x), static_cast<std::int32_t>(*y));
}

struct ValueKind {
    const char* elementName;
    std::optional<Value> (*read)(const Element&);
};

/// In the order of Value's alternatives.
constexpr std::array<ValueKind, std::variant_size_v<Value>> kValueKinds{{
    {"Group", [](const Element&) { return std::optional<Value>(std::in_place); }},
    {"Bool", [](const Element& inElement) { return AsValue(inElement.GetBool("value")); }},
    {"Integer", [](const Element& inElement) { return AsValue(inElement.GetInt("value")); }},
    {"Float", [](const Element& inElement) { return AsValue(inElement.GetDouble("value")); }},
    {"FrameRate", ReadFrameRate},
    {"Text", [](const Element& inElement) { return AsValue(inElement.Get("value")); }},
    {"Ratio", ReadRatio},
}};

void WriteValue(const Value& inValue, Element& ioElement)
{
    if (const auto* flag = std::get_if<bool>(&inValue))
        ioElement.SetBool("value", *flag);
    else if (const auto* floating = std::get_if<double>(&inValue))
        ioElement.SetDouble("value", *floating);
    else if (const auto* rate = std::get_if<ZUP::FrameRate>(&inValue))
        ioElement.SetInt("value", rate->GetTicksPerFrame());
    else if (inValue != Value())
        ioElement.Set("value", ToDisplayText(inValue));
}

} // namespace

std::optional<SettingsDocument> ReadSettingsDocument(UTF16View inPath, std::string_view inRootName)
{
    std::optional<Element> root = zkocore::xml::ReadFile(inPath);
    if (!root || root->name != inRootName || root->GetInt("version") != kVersion)
        return std::nullopt;
    const std::optional<std::uint32_t> classCode = ReadCode(*root, "classCode");
    const std::optional<std::uint32_t> fileType = ReadCode(*root, "fileType");
    if (!classCode || !fileType)
        return std::nullopt;

    SettingsDocument document{std::move(*root), *classCode, *fileType};
    document.name = ReadHeadingText(document.root, "name");
    document.description = ReadHeadingText(document.root, "description");
    if (document.name.empty())
        document.name = ZUP::PathUtils::GetFilePart(inPath);
    return document;
}

void WriteHeading(SettingsDocument& ioDocument)
{
    ioDocument.root.SetInt("version", kVersion)
        .Set("classCode", CodeToText(ioDocument.classCode))
        .Set("fileType", CodeToText(ioDocument.fileType))
        .Set("name", ioDocument.name)
        .Set("description", ioDocument.description);
}

void WriteSettings(const std::vector<Setting>& inSettings, Element& ioParent)
{
    for (const Setting& setting : inSettings) {
        if (setting.secret)
            continue;
        Element& element = ioParent.AddChild(kValueKinds[setting.value.index()].elementName);
        WriteValue(setting.value, element.Set("id", setting.identifier));
        if (!setting.on)
            element.SetBool("on", false);
    }
}

std::vector<Setting> ReadSettings(const Element& inParent)
{
    std::vector<Setting> settings;
    for (const Element& element : inParent.children) {
        const auto* kind = std::find_if(kValueKinds.begin(), kValueKinds.end(),
                                        [&](const ValueKind& inKind) { return element.name == inKind.elementName; });
        const std::optional<Value> value = kind != kValueKinds.end() ? kind->read(element) : std::nullopt;
        const std::optional<UTF16String> identifier = element.Get("id");
        if (value && identifier)
            settings.push_back({*identifier, *value, element.GetBool("on").value_or(true)});
    }
    return settings;
}

} // namespace Kilnhouse
