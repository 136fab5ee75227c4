/*
 * Converts between a time and its written form in the chosen display format. NotationOf describes
 * a format as a row of fields, each with the number of labels that one unit counts, and both
 * directions work from that description. Parse goes from text to label to frame to time, and
 * GetString goes the opposite way. Label and frame number differ only in a notation that drops
 * labels. Both directions read the format and rate stored by SetFormat, which leaves the stored
 * time as it is.
 */
#include <ZUP/Timecode.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace ZUP {

namespace {

using zkocore::UTF16Char;
using zkocore::UTF16String;
using zkocore::UTF16View;

constexpr UTF16View kSeparators = u":;.,+ ";
constexpr std::int64_t kSixty = 60;
constexpr std::int64_t kFramesPerFoot16mm = 40;
constexpr std::int64_t kFramesPerFoot35mm = 16;

/// Bounds that keep every sum of fields within 64 bits.
constexpr std::size_t kMaxFieldDigits = 10;
// Ten digits of hours at this rate count about 9,999,999,999 * 200,000 * 3,600 = 7.2e18, and the
// shorter fields add little to that. The limit of a signed 64-bit number is about 9.2e18.
constexpr double kMaxFramesPerSecond = 200000;

/// One field of a written time. The leading field has no upper limit.
struct Field {
    std::int64_t frames; ///< What one unit of it counts.
    std::size_t digits;
    UTF16View separatorBefore;
};

struct Notation {
    std::vector<Field> fields;

    /// The labels skipped at the start of every minute but each tenth.
    std::int64_t droppedLabels = 0;

    // Valid for clock notations only, where the second field is the minutes.
    std::int64_t LabelsPerMinute() const { return fields[1].frames; }
};

Notation ClockNotation(const FrameRate& inRate, UTF16View inSeparator, UTF16View inLastSeparator)
{
    // Labels count whole numbers, so 29.97 becomes 30 labels a second. The lower bound keeps the
    // unit of every field above zero, as GetString divides by it. The last field is as wide as its
    // highest label: 30 gives "29" and two digits, 120 gives "119" and three.
    const std::int64_t second = std::llround(std::clamp(inRate.GetValue(), 1.0, kMaxFramesPerSecond));
    const std::size_t digits = std::max<std::size_t>(2, std::to_string(second - 1).size());
    return {{{second * kSixty * kSixty, 2, u""},
             {second * kSixty, 2, inSeparator},
             {second, 2, inSeparator},
             {1, digits, inLastSeparator}}};
}

Notation NotationOf(TimeDisplayCode inFormat, const FrameRate& inRate)
{
    switch (inFormat) {
    case kTimeDisplay_Frames:
        return {{{1, 1, u""}}};
    case kTimeDisplay_Feet16mm:
        return {{{kFramesPerFoot16mm, 1, u""}, {1, 2, u"+"}}};
    case kTimeDisplay_Feet35mm:
        return {{{kFramesPerFoot35mm, 1, u""}, {1, 2, u"+"}}};
    case kTimeDisplay_Milliseconds:
        return ClockNotation(inRate, u":", u".");
    case kTimeDisplay_2997Drop:
    case kTimeDisplay_5994Drop: {
        // Two labels in 1,800, or four in 3,600, make up for the rate being a thousandth slow.
        constexpr std::int64_t kLabelsPerDroppedLabel = 900;
        Notation notation = ClockNotation(inRate, u";", u";");
        notation.droppedLabels = notation.LabelsPerMinute() / kLabelsPerDroppedLabel;
        return notation;
    }
    default:
        return ClockNotation(inRate, u":", u":");
    }
}

std::int64_t LabelOfFrame(std::int64_t inFrame, const Notation& inNotation)
{
    const std::int64_t dropped = inNotation.droppedLabels;
    if (dropped == 0)
        return inFrame;
    const std::int64_t shortMinute = inNotation.LabelsPerMinute() - dropped;
    const std::int64_t tenMinutes = 10 * shortMinute + dropped;
    // The first of every ten minutes is longer by the dropped labels, hence the subtraction. At 30
    // labels a second a short minute has 1,798 frames and ten minutes have 17,982. Frame 1,799
    // keeps its label, frame 1,800 gets 1,802 (00;01;00;02), and frame 17,982 gets 18,000
    // (00;10;00;00).
    const std::int64_t shortMinutesBegun = std::max<std::int64_t>(inFrame % tenMinutes - dropped, 0) / shortMinute;
    return inFrame + dropped * (9 * (inFrame / tenMinutes) + shortMinutesBegun);
}

std::int64_t FrameOfLabel(std::int64_t inLabel, const Notation& inNotation)
{
    const std::int64_t dropped = inNotation.droppedLabels;
    if (dropped == 0)
        return inLabel;
    const std::int64_t minutes = inLabel / inNotation.LabelsPerMinute();
    // A label that is skipped in counting can still be typed, and is moved up to the first one its
    // minute has. 00;01;00;00 is label 1,800, is raised to 1,802 and gives frame 1,800, the same
    // as 00;01;00;02.
    const std::int64_t firstLabel = minutes * inNotation.LabelsPerMinute() + (minutes % 10 != 0 ? dropped : 0);
    return std::max(inLabel, firstLabel) - dropped * (minutes - minutes / 10);
}

/// The text of each field, the last field first.
std::vector<UTF16View> SplitFields(UTF16View inText, const Notation& inNotation)
{
    std::vector<UTF16View> parts;
    if (inText.find_first_of(kSeparators) == UTF16View::npos) {
        // Digits without separators are cut from the right by field width, so "12345" in two-digit
        // fields gives 45, 23 and 1. The leading field takes all that is left, whatever its
        // length.
        for (std::size_t i = inNotation.fields.size() - 1; i > 0 && inText.size() > inNotation.fields[i].digits; --i) {
            parts.push_back(inText.substr(inText.size() - inNotation.fields[i].digits));
            inText.remove_suffix(parts.back().size());
        }
    }
    for (std::size_t at = 0; (at = inText.find_last_of(kSeparators)) != UTF16View::npos; inText = inText.substr(0, at))
        parts.push_back(inText.substr(at + 1));
    parts.push_back(inText);
    return parts;
}

std::optional<std::int64_t> ParseLabel(UTF16View inText, const Notation& inNotation)
{
    const auto isDigit = [](UTF16Char inCharacter) { return inCharacter >= u'0' && inCharacter <= u'9'; };
    const std::vector<UTF16View> parts = SplitFields(inText, inNotation);
    // Fewer parts than fields are fine: the parts run from the last field backwards, so a lone "5"
    // counts units of the last field.
    if (parts.size() > inNotation.fields.size() || std::none_of(inText.begin(), inText.end(), isDigit))
        return std::nullopt;

    std::int64_t label = 0;
    auto field = inNotation.fields.rbegin();
    for (const UTF16View part : parts) {
        // Only the length is limited, not the value: 90 in the seconds field counts as a minute
        // and a half. An empty part, as between two adjacent separators, passes this check as
        // well.
        if (part.size() > kMaxFieldDigits || !std::all_of(part.begin(), part.end(), isDigit))
            return std::nullopt;
        UTF16String digits(part);
        // After a decimal point, "5" is five tenths.
        if (field->separatorBefore == u"." && inText.find(u'.') != UTF16View::npos)
            digits.resize(field->digits, u'0');
        label += zkocore::utility::ParseInteger(digits).value_or(0) * (field++)->frames;
    }
    return label;
}

} // namespace

void Timecode::SetFormat(TimeDisplayCode inFormat, const FrameRate& inRate)
{
    mFormat = inFormat;
    mRate = inRate;
}

Time Timecode::SetTime(UTF16View inText)
{
    const Time time = Parse(inText);
    if (time != kTime_Invalid)
        mTime = time;
    return time;
}

Time Timecode::Parse(UTF16View inText) const
{
    UTF16View text = zkocore::utility::Trim(inText);
    // The sign is taken off here and put back on the finished frame number, so that the label
    // arithmetic sees no negative values. GetString does likewise.
    const bool negative = text.starts_with(u'-');
    if (negative || text.starts_with(u'+'))
        text = zkocore::utility::Trim(text.substr(1));

    const Notation notation = NotationOf(mFormat, mRate);
    const std::optional<std::int64_t> label = ParseLabel(text, notation);
    if (!label)
        return kTime_Invalid;
    const std::int64_t frame = FrameOfLabel(*label, notation);
    return {negative ? -frame : frame, mRate};
}

UTF16String Timecode::GetString() const
{
    const Notation notation = NotationOf(mFormat, mRate);
    const bool negative = mTime < kTime_Zero;
    std::int64_t label = LabelOfFrame((negative ? kTime_Zero - mTime : mTime).ToFrame64(mRate), notation);

    UTF16String text = negative ? u"-" : u"";
    for (const Field& field : notation.fields) {
        const UTF16String digits = zkocore::utility::NumberToString(label / field.frames);
        text += field.separatorBefore;
        // The min keeps the unsigned subtraction from wrapping when a number is wider than its
        // field, such as 100 hours in two digits.
        text.append(field.digits - std::min(field.digits, digits.size()), u'0');
        text += digits;
        label %= field.frames;
    }
    return text;
}

} // namespace ZUP
