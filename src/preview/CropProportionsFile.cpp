/*
 * Reads the list of crop proportions from a tagged section of a text file. ParseCropProportions
 * takes the text line by line, looks for the opening tag and hands the lines after it to ParsePair
 * until the closing tag or the end of the text. The helpers shorten the view they are given, so
 * each one carries on where the last stopped.
 */
#include "CropProportionsFile.h"

#include <zkocore/File.h>

#include <charconv>
#include <optional>
#include <set>

namespace VNTUI {

namespace {

constexpr std::string_view kOpeningTag = "<CropProportions>";
constexpr std::string_view kClosingTag = "</CropProportions>";
constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
constexpr std::string_view kDigits = "0123456789";

/// A longer line counts as several.
constexpr std::size_t kMaxLineLength = 999;

std::string_view TakeLine(std::string_view& ioText)
{
    std::string_view line = ioText.substr(0, kMaxLineLength);
    if (const std::size_t lineEnd = line.find('\n'); lineEnd != std::string_view::npos)
        line = line.substr(0, lineEnd + 1);
    ioText.remove_prefix(line.size());
    return line;
}

// A failed search returns npos, which drops the whole text, so callers can pass the result of a
// find directly.
void SkipTo(std::string_view& ioText, std::size_t inPosition)
{
    ioText.remove_prefix(std::min(inPosition, ioText.size()));
}

/// 0 when the text does not begin with a number that fits an int.
int TakeNumber(std::string_view& ioText)
{
    int number = 0;
    // On overflow from_chars leaves the number at 0 but still moves past the digits.
    const char* end = std::from_chars(ioText.data(), ioText.data() + ioText.size(), number).ptr;
    SkipTo(ioText, end - ioText.data());
    return number;
}

/// Nothing for a blank line, a comment, or any other line that does not begin with a positive number.
std::optional<CropProportions> ParsePair(std::string_view inLine)
{
    SkipTo(inLine, inLine.find_first_not_of(kWhiteSpace));
    // from_chars accepts a minus sign but no plus sign.
    if (inLine.starts_with('+'))
        inLine.remove_prefix(1);
    const int width = TakeNumber(inLine);
    // Whatever stands between the numbers is skipped, so "4:3" and "4 x 3" give the same pair.
    SkipTo(inLine, inLine.find_first_of(kDigits));
    const int height = TakeNumber(inLine);
    if (width <= 0 || height <= 0)
        return std::nullopt;
    return CropProportions{width, height};
}

} // namespace

std::vector<CropProportions> ParseCropProportions(std::string_view inText)
{
    // Sorted by width, then height, so 4:3 comes before 16:9. Pairs are not reduced: 8:6 stays a
    // separate entry.
    std::set<CropProportions> proportions{{4, 3}, {16, 9}};
    bool insideSection = false;
    while (!inText.empty()) {
        const std::string_view line = TakeLine(inText);
        // The rest of the opening tag's line is not parsed.
        if (!insideSection)
            insideSection = line.find(kOpeningTag) != std::string_view::npos;
        else if (line.find(kClosingTag) != std::string_view::npos)
            break;
        else if (const std::optional<CropProportions> pair = ParsePair(line))
            proportions.insert(*pair);
    }
    return {proportions.begin(), proportions.end()};
}

std::vector<CropProportions> LoadCropProportions()
{
    const zkocore::UTF16String path = zkocore::file::GetApplicationFolder() + u"/vntconfig.txt";
    // An unreadable file is no error, as the parser still returns its two built-in pairs.
    return ParseCropProportions(zkocore::file::ReadFile(path).value_or(""));
}

} // namespace VNTUI
