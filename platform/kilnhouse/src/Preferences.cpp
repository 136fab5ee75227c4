#include <Kilnhouse/Preferences.h>

#include <zkocore/File.h>
#include <zkocore/Xml.h>

#include <algorithm>

namespace VNT::foundation {

namespace {

using zkocore::UTF16String;
using zkocore::xml::Element;

constexpr char kRootName[] = "Preferences";
constexpr char kSectionName[] = "VNT";
constexpr char kWindowName[] = "SettingsWindow";

UTF16String GetFolder()
{
    return zkocore::file::GetUserConfigFolder() + u"/vnt";
}

UTF16String GetPath()
{
    return GetFolder() + u"/preferences.xml";
}

Element Load()
{
    std::optional<Element> root = zkocore::xml::ReadFile(GetPath());
    return root && root->name == kRootName ? std::move(*root) : Element{kRootName};
}

/// Changes the file's content, and writes it back unless nothing became different.
template <class Change>
bool Update(std::mutex& ioLock, const Change& inChange)
{
    const std::lock_guard lock(ioLock);
    Element root = Load();
    const std::string before = zkocore::xml::Serialize(root);
    inChange(root);
    const std::string after = zkocore::xml::Serialize(root);
    return after == before ||
           (zkocore::file::CreateFolders(GetFolder()) && zkocore::file::WriteFileAtomically(GetPath(), after));
}

Element& FindOrAddChild(Element& ioParent, const char* inName)
{
    const auto found = std::find_if(ioParent.children.begin(), ioParent.children.end(),
                                    [&](const Element& inChild) { return inChild.name == inName; });
    return found != ioParent.children.end() ? *found : ioParent.AddChild(inName);
}

std::vector<Element>::iterator FindEntry(Element& ioSection, std::string_view inKey)
{
    const UTF16String key = zkocore::utility::UTF8to16(inKey);
    return std::find_if(ioSection.children.begin(), ioSection.children.end(),
                        [&](const Element& inEntry) { return inEntry.Get("key") == key; });
}

/// An entry is an element named after its type: <Int key="Aspect" value="-254"/>.
template <class T>
bool Read(std::string_view inKey, const char* inType, std::optional<T> (Element::*inGetter)(std::string_view) const,
          T& outValue)
{
    Element root = Load();
    Element& section = FindOrAddChild(root, kSectionName);
    const auto entry = FindEntry(section, inKey);
    const std::optional<T> value =
        entry != section.children.end() && entry->name == inType ? (*entry.*inGetter)("value") : std::nullopt;
    if (value)
        outValue = *value;
    return value.has_value();
}

Element& MakeEntry(Element& ioRoot, std::string_view inKey, const char* inType)
{
    Element& section = FindOrAddChild(ioRoot, kSectionName);
    const auto found = FindEntry(section, inKey);
    Element& entry = found != section.children.end() ? *found : section.AddChild(inType);
    entry.name = inType;
    return entry.Set("key", zkocore::utility::UTF8to16(inKey));
}

} // namespace

CPreferences& CPreferences::GetInstance()
{
    static CPreferences sInstance;
    return sInstance;
}

bool CPreferences::GetInt(std::string_view inKey, std::int32_t& outValue) const
{
    return Read(inKey, "Int", &Element::GetInt, outValue);
}

bool CPreferences::GetBool(std::string_view inKey, bool& outValue) const
{
    return Read(inKey, "Bool", &Element::GetBool, outValue);
}

bool CPreferences::GetString(std::string_view inKey, UTF16String& outValue) const
{
    return Read(inKey, "String", &Element::Get, outValue);
}

bool CPreferences::SetInt(std::string_view inKey, std::int32_t inValue)
{
    return Update(mWriteLock, [&](Element& ioRoot) { MakeEntry(ioRoot, inKey, "Int").SetInt("value", inValue); });
}

bool CPreferences::SetBool(std::string_view inKey, bool inValue)
{
    return Update(mWriteLock, [&](Element& ioRoot) { MakeEntry(ioRoot, inKey, "Bool").SetBool("value", inValue); });
}

bool CPreferences::SetString(std::string_view inKey, zkocore::UTF16View inValue)
{
    return Update(mWriteLock, [&](Element& ioRoot) { MakeEntry(ioRoot, inKey, "String").Set("value", inValue); });
}

bool CPreferences::GetSettingsWindowPos(std::int32_t& outLeft, std::int32_t& outTop, std::int32_t& outRight,
                                        std::int32_t& outBottom) const
{
    Element root = Load();
    const Element& window = FindOrAddChild(root, kWindowName);
    const auto left = window.GetInt("left");
    const auto top = window.GetInt("top");
    const auto right = window.GetInt("right");
    const auto bottom = window.GetInt("bottom");
    if (!left || !top || !right || !bottom)
        return false;
    outLeft = *left;
    outTop = *top;
    outRight = *right;
    outBottom = *bottom;
    return true;
}

bool CPreferences::SetSettingsWindowPos(std::int32_t inLeft, std::int32_t inTop, std::int32_t inRight,
                                        std::int32_t inBottom)
{
    return Update(mWriteLock, [&](Element& ioRoot) {
        FindOrAddChild(ioRoot, kWindowName)
            .SetInt("left", inLeft)
            .SetInt("top", inTop)
            .SetInt("right", inRight)
            .SetInt("bottom", inBottom);
    });
}

bool CPreferences::ClearPreferences()
{
    return Update(mWriteLock, [](Element& ioRoot) { ioRoot.children.clear(); });
}

} // namespace VNT::foundation
