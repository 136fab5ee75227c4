/*
 * Checks a format's description before it is used and throws at the first fault. CheckFormat looks
 * at the outline first, then builds one GroupChecker for each of the three top groups; building it
 * already checks the group's parameters and their defaults. After that the finished checkers test
 * what refers to those parameters: summaries, data rates, file extensions, target templates and
 * system presets. Each checker collects its identifiers in mKnown while it walks the group, so the
 * order in which parameters are described matters.
 */
#include "CheckFormat.h"

#include "Phrases.h"
#include "SettingsTree.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <stdexcept>

namespace Kilnhouse {

namespace {

using STQ::ParamType;

// Looks at the four bytes, lowest first. 0x61726762 passes, since 0x62, 0x67, 0x72 and 0x61 all
// lie between space (0x20) and tilde (0x7E); a code with a zero byte fails.
bool IsPrintable(std::uint32_t inCode)
{
    for (int shift = 0; shift < 32; shift += 8) {
        const std::uint32_t character = inCode >> shift & 0xFF;
        if (character < ' ' || character > '~')
            return false;
    }
    return true;
}

/// The kinds that get a row. The format makes the top groups itself.
bool IsShownKind(ParamType inType)
{
    constexpr ParamType kShown[] = {ParamType::Bool, ParamType::Integer, ParamType::Floating, ParamType::FrameRate,
                                    ParamType::Text, ParamType::Button,  ParamType::Group,    ParamType::Ratio};
    return std::find(std::begin(kShown), std::end(kShown), inType) != std::end(kShown);
}

// Gives a sample value whose index() tells which alternative of Value a parameter of this type
// must hold; the value itself does not matter. Kinds that carry no value, such as buttons and
// groups, get a default-constructed Value. A new kind that has a value needs a case here, or its
// defaults will be rejected.
Value ZeroOf(ParamType inType)
{
    switch (inType) {
    case ParamType::Bool:
        return false;
    case ParamType::Integer:
        return 0;
    case ParamType::Floating:
        return 0.0;
    case ParamType::FrameRate:
        return ZUP::FrameRate();
    case ParamType::Text:
        return UTF16String();
    case ParamType::Ratio:
        return STQ::Ratio();
    default:
        return {};
    }
}

/// Checks one top group, and what refers to its parameters.
class GroupChecker {
public:
    // CheckDefaults comes last because it loads the whole group, which makes sense once the types
    // of all its parameters have been checked. The top group itself is not checked and its
    // identifier does not enter mKnown.
    GroupChecker(const FormatRef& inFormat, const ParamDescription& inTopGroup)
        : mFormat(inFormat), mTopGroup(inTopGroup)
    {
        for (const ParamDescription& child : inTopGroup.children)
            CheckParam(child);
        CheckDefaults();
    }

    void CheckKnown(const UTF16String& inIdentifier) const
    {
        Require(mKnown.contains(inIdentifier), inIdentifier, u"is named before it is described");
    }

    void CheckCondition(const Condition& inCondition) const
    {
        // An empty identifier means that there is no condition.
        if (!inCondition.param.empty())
            CheckKnown(inCondition.param);
    }

    void CheckPhrases(const std::vector<UTF16String>& inPhrases) const
    {
        // The filled text is thrown away. FillPhrases is called for its callback, which checks
        // each identifier that it is asked to fill in.
        FillPhrases(inPhrases, [this](UTF16View inIdentifier) {
            CheckKnown(UTF16String(inIdentifier));
            return UTF16String();
        });
    }

    void CheckMedium(const std::optional<MediumDescription>& inMedium) const
    {
        // A missing medium is fine here, since CheckOutline has made sure that the format has at
        // least one.
        if (!inMedium)
            return;
        CheckPhrases(inMedium->summary);
        for (const RateTerm& term : inMedium->dataRate) {
            CheckCondition(term.when);
            for (const UTF16String& factor : term.factors)
                CheckKnown(factor);
        }
    }

    void CheckSettings(const std::vector<Setting>& inSettings, const UTF16String& inOwner) const
    {
        // Loads the settings into a fresh group and reads each one back. An unknown identifier
        // shows up as a null Param, and a value that was not taken as a difference. A setting
        // listed twice with different values is rejected too, since the parameter can equal just
        // one of them.
        const auto group = ZUP::Make<Param>(mFormat, mTopGroup);
        group->Load(inSettings);
        for (const Setting& setting : inSettings) {
            const Param* param = group->Find(setting.identifier);
            Require(param != nullptr && param->GetValue() == setting.value, setting.identifier,
                    u"cannot take the value given in \"" + inOwner + u"\"");
        }
    }

private:
    // The fault text continues a sentence that begins with the quoted identifier, as in "x" cannot
    // be optional.
    void Require(bool inHolds, const UTF16String& inIdentifier, const UTF16String& inFault) const
    {
        if (!inHolds)
            RejectFormat(*mFormat, u"\"" + inIdentifier + u"\" " + inFault);
    }

    void CheckParam(const ParamDescription& inParam)
    {
        const UTF16String& name = inParam.identifier;
        // The format makes the top groups itself; one inside a description would get no row and no setting.
        Require(inParam.type != ParamType::TopGroup, name,
                u"is described as a top group, which the dialog never shows");
        // Any other kind would be installed with no row, and its settings lost as silently.
        Require(IsShownKind(inParam.type), name, u"is of a kind that the dialog never shows");
        // Compares the alternatives that the two values hold, not the values: for an integer
        // parameter 5 passes and 5.0 does not.
        const auto hasType = [&](const Value& inValue) { return inValue.index() == ZeroOf(inParam.type).index(); };
        Require(hasType(inParam.defaultValue), name, u"has a default of another type");
        // Two default-constructed values stand for no range. Otherwise both limits must have the
        // parameter's own type, so a minimum of 1 with a maximum of 10.0 is rejected.
        Require(inParam.minimum.index() == inParam.maximum.index() &&
                    (inParam.minimum == Value() || hasType(inParam.minimum)),
                name, u"has a range of another type");

        // The sides of the picture need a minimum of at least 1, so a range that starts at 0 is
        // rejected.
        const bool isSide = name == kVideoWidthParam || name == kVideoHeightParam;
        Require(!isSide || ToNumber(inParam.minimum) >= 1, name, u"needs a range of positive values");

        const bool isNumber = inParam.type == ParamType::Integer || inParam.type == ParamType::Floating;
        Require(isNumber || (inParam.flags & kParamOptional) == 0, name, u"cannot be optional");
        Require(isNumber || inParam.type == ParamType::Ratio || (inParam.flags & kParamCustomValue) == 0, name,
                u"cannot have an editable list");

        for (const Choice& choice : inParam.choices) {
            Require(hasType(choice.value), name, u"has a choice of another type");
            CheckCondition(choice.offeredWhen);
        }
        CheckCondition(inParam.shownWhen);
        CheckCondition(inParam.enabledWhen);
        if (!inParam.notBelow.empty())
            CheckKnown(inParam.notBelow);

        // The name is entered after the parameter's own references were checked and before its
        // children are. So a child may depend on its parent or on anything described earlier, but
        // a parameter can depend neither on itself nor on its children. A failed insert reveals a
        // duplicate within this top group; other top groups have their own mKnown.
        Require(!name.empty() && mKnown.insert(name).second, name, u"is no unique identifier");
        for (const ParamDescription& child : inParam.children)
            CheckParam(child);
    }

    // Loads no settings at all, so that each parameter falls back to its default, and then
    // compares. A default that the parameter does not keep, for example because of its own limits,
    // is found this way.
    void CheckDefaults() const
    {
        const auto group = ZUP::Make<Param>(mFormat, mTopGroup);
        group->Load({});
        group->Visit([this](const Param& inParam) {
            Require(inParam.GetValue() == inParam.Describe().defaultValue, inParam.GetIdentifier(),
                    u"cannot take its default");
        });
    }

    FormatRef mFormat;
    // Just a reference, so the description must outlive the checker.
    const ParamDescription& mTopGroup;
    std::set<UTF16String> mKnown;
};

void CheckOutline(const Format& inFormat)
{
    const FormatDescription& description = inFormat.GetDescription();
    if (!IsPrintable(description.classCode) || !IsPrintable(description.fileType))
        RejectFormat(inFormat, u"its codes must be four printable characters each");
    if (!description.video && !description.audio)
        RejectFormat(inFormat, u"it has neither video nor audio");
    // The last extension has no condition, so there is one left to use when none of the others
    // applies.
    if (description.extensions.empty() || !description.extensions.back().when.param.empty())
        RejectFormat(inFormat, u"its last file extension must be one without a condition");
    // A limit of 1 passes and 0 fails; kNoTargetLimit is let through whatever its number.
    if (description.maxTargetCount < 1 && description.maxTargetCount != KXR::kNoTargetLimit)
        RejectFormat(inFormat, u"it allows no target");
}

} // namespace

void CheckFormat(const FormatRef& inFormat)
{
    CheckOutline(*inFormat);

    const FormatDescription& description = inFormat->GetDescription();
    // The three constructors throw on a faulty group, so the checks below can rely on complete
    // sets of identifiers.
    const GroupChecker target(inFormat, inFormat->GetTargetGroup());
    const GroupChecker filters(inFormat, inFormat->GetFilterGroup());
    const GroupChecker tasks(inFormat, inFormat->GetPostEncodeGroup());

    target.CheckMedium(description.video);
    target.CheckMedium(description.audio);
    target.CheckPhrases(description.bitRateSummary);
    for (const FileExtension& extension : description.extensions)
        target.CheckCondition(extension.when);
    for (const TargetSettings& settings : description.targetTemplates)
        target.CheckSettings(settings.settings, settings.name);
    // Each part of a preset is checked against its own top group. An identifier known to the
    // filters alone is therefore rejected among a target's settings.
    for (const PresetDescription& preset : description.systemPresets) {
        for (const TargetSettings& settings : preset.settings.targets)
            target.CheckSettings(settings.settings, preset.name);
        filters.CheckSettings(preset.settings.filters, preset.name);
        tasks.CheckSettings(preset.settings.postEncodeTasks, preset.name);
    }
}

void RejectFormat(const Format& inFormat, const UTF16String& inFault)
{
    throw std::invalid_argument(
        zkocore::utility::UTF16to8(u"Format \"" + inFormat.GetDisplayName() + u"\": " + inFault));
}

} // namespace Kilnhouse
