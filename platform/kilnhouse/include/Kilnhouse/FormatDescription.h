#pragma once

#include <Kilnhouse/ExportSettings.h>
#include <Kilnhouse/ExporterParam.h>
#include <Kilnhouse/ParamIdentifiers.h>

#include <optional>

/// An application describes its formats with these types and hands them to InstallFormats. Exporters, presets,
/// summaries and data rates all follow from the description.
namespace Kilnhouse {

/// Holds while an integer or bool (0, 1) parameter of the same top group has one of the values. The default one
/// always holds. In a parameter's description it names a parameter that comes earlier.
struct Condition {
    zkocore::UTF16String param = {};
    std::vector<std::int32_t> values = {};
};

struct Choice {
    zkocore::UTF16String name;
    Value value;
    Condition offeredWhen = {};
};

enum ParamFlags : std::uint32_t {
    kParamSlider = 1U << 0,
    kParamCustomValue = 1U << 1, ///< takes values besides its choices; for integer, floating and ratio parameters
    kParamFolderPath = 1U << 2,
    kParamMultiline = 1U << 3,
    kParamPassword = 1U << 4,
    kParamOptional = 1U << 5, ///< has a switch, which starts off; for integer and floating parameters
    kParamHidden = 1U << 6,
    kParamDisabled = 1U << 7,
    kParamRequired = 1U << 8, ///< a text that must be filled in while it is in effect
};

enum class ButtonAction {
    RestoreDefaults, ///< of the parameters in the button's group
    MatchSource,     ///< frame size, frame rate and pixel aspect, as far as the format can take them
};

/// A parameter or a group. Identifiers are unique within a top group; all values have the type of the parameter.
struct ParamDescription {
    STQ::ParamType type = STQ::ParamType::Group;
    zkocore::UTF16String identifier = {};
    zkocore::UTF16String name = {};
    zkocore::UTF16String description = {};
    Value defaultValue = {};

    /// Both or neither. For a frame rate, the slowest and the fastest.
    Value minimum = {};
    Value maximum = {};
    std::vector<Choice> choices = {};
    std::uint32_t flags = 0;
    Condition shownWhen = {};
    Condition enabledWhen = {};

    /// An earlier parameter of the same type, below whose value this one never lies.
    zkocore::UTF16String notBelow = {};
    ButtonAction action = ButtonAction::RestoreDefaults;
    std::vector<ParamDescription> children = {};
};

/// A share of a data rate: bitsPerSecond times the values of the factor parameters.
struct RateTerm {
    double bitsPerSecond = 0;
    std::vector<zkocore::UTF16String> factors = {};
    Condition when = {};
};

/// The video or the audio of a format.
struct MediumDescription {
    std::vector<ParamDescription> params = {};

    /// Phrases such as "{CRVNVideoWidth}x{CRVNVideoHeight}", joined by commas. One that names a parameter which is
    /// hidden, disabled by its condition or switched off is left out.
    std::vector<zkocore::UTF16String> summary = {};
    std::vector<RateTerm> dataRate = {};
};

struct FileExtension {
    zkocore::UTF16String text;
    Condition when = {};
};

struct PresetDescription {
    zkocore::UTF16String name;
    zkocore::UTF16String description = {};
    ExportSettings settings = {};
};

struct FormatDescription {
    zkocore::UTF16String name;
    std::uint32_t classCode = 0;
    std::uint32_t fileType = 0;

    /// Without the dot. The first whose condition holds for the first target is used.
    std::vector<FileExtension> extensions = {};
    std::optional<MediumDescription> video = {};
    std::optional<MediumDescription> audio = {};

    /// Groups that get a tab each, besides Video and Audio.
    std::vector<ParamDescription> otherTabs = {};

    /// Phrases for the bit-rate line of the summary, as in MediumDescription. The total rate follows them.
    std::vector<zkocore::UTF16String> bitRateSummary = {};

    /// Groups that the user switches on one by one.
    std::vector<ParamDescription> filters = {};
    std::vector<ParamDescription> postEncodeTasks = {};

    bool still = false;
    bool unlisted = false;

    /// A format with more than one is a multiplexer; -1 is no limit.
    std::int32_t maxTargetCount = 1;
    std::vector<TargetSettings> targetTemplates = {};
    std::vector<zkocore::UTF16String> legacyPresetExtensions = {};
    std::vector<PresetDescription> systemPresets = {};
};

/// Makes these the process's formats, in place of any earlier ones, and registers the exporter host and the
/// preset-manager factory with the class factory. Exporters and presets that exist keep their descriptions.
/// Throws std::invalid_argument, naming the fault, for a description that contradicts itself.
void InstallFormats(std::vector<FormatDescription> inFormats);

} // namespace Kilnhouse
