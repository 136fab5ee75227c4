#pragma once

#include <zkocore/String.h>

#include <utility>
#include <vector>

namespace zkocore::xml {

/// An element of one of our own XML formats, which keep all their data in attributes and child elements.
struct Element {
    std::string name;
    std::vector<std::pair<std::string, UTF16String>> attributes = {};
    std::vector<Element> children = {};

    /// Nothing for a missing attribute, or one that does not hold a value of the type.
    std::optional<UTF16String> Get(std::string_view inAttribute) const;
    std::optional<std::int64_t> GetInt64(std::string_view inAttribute) const;
    std::optional<std::int32_t> GetInt(std::string_view inAttribute) const;
    std::optional<double> GetDouble(std::string_view inAttribute) const;
    std::optional<bool> GetBool(std::string_view inAttribute) const;

    Element& Set(std::string_view inAttribute, UTF16View inValue);
    Element& SetInt(std::string_view inAttribute, std::int64_t inValue);
    Element& SetDouble(std::string_view inAttribute, double inValue);
    Element& SetBool(std::string_view inAttribute, bool inValue);

    /// The reference holds until the next child is added.
    Element& AddChild(std::string inName);
};

/// The root element. Nothing for a document that is malformed, has a DTD or is nested absurdly deep.
std::optional<Element> Parse(std::string_view inDocument);

/// UTF-8. A character that XML cannot hold is written as U+FFFD, so the result always parses.
std::string Serialize(const Element& inRoot);

std::optional<Element> ReadFile(UTF16View inPath);

/// Atomic, as file::WriteFileAtomically.
[[nodiscard]] bool WriteFile(UTF16View inPath, const Element& inRoot);

} // namespace zkocore::xml
