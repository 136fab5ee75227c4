#pragma once

#include <string>
#include <string_view>

namespace ZUP {

/// A name that never changes, compared by its text.
class ImmutableString {
public:
    ImmutableString() = default;
    explicit ImmutableString(std::string_view inText) : mText(inText) {}

    static ImmutableString CreateStatic(const char* inText) { return ImmutableString(inText); }

    const std::string& GetText() const { return mText; }
    bool operator==(const ImmutableString&) const = default;

private:
    std::string mText;
};

} // namespace ZUP
