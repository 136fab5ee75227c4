/*
 * Reads the command line into an Options value and holds the help text. The arguments, widened
 * byte by byte to QString, pass through FindMistake first, which words its errors with the options
 * as the user typed them. Only then does Qt's parser read the same list, and its values go back to
 * bytes. Both passes use the same definitions and must agree on which argument is an option and
 * which is a value. A mistake in either pass ends in Refuse, which throws.
 */
#include "Options.h"

#include <QCommandLineParser>

#include <algorithm>
#include <stdexcept>

namespace host {

namespace {

// Ties each option that takes a value to the field it fills. Both the definitions and the copying
// of results loop over this table, so a new option of this kind needs an entry here, a field in
// Options and a line in the help text.
constexpr std::pair<const char*, std::string Options::*> kValueOptions[] = {
    {"output", &Options::output},     {"format", &Options::format},         {"preset", &Options::preset},
    {"metadata", &Options::metadata}, {"screenshot", &Options::screenshot},
};

// Latin-1 carries any bytes through the parser unchanged, and a file name need not be UTF-8.
QString FromBytes(const std::string& inBytes)
{
    return QString::fromLatin1(inBytes.c_str());
}

// Undoes FromBytes: the text holds only characters up to 255, so each becomes one byte again.
std::string ToBytes(const QString& inText)
{
    return inText.toLatin1().toStdString();
}

[[noreturn]] void Refuse(const std::string& inReason)
{
    throw std::runtime_error(inReason + " See --help.");
}

/// A switch is an option without a value name.
QList<QCommandLineOption> DefineOptions()
{
    QList<QCommandLineOption> options{QCommandLineOption("settings-only"),
                                      QCommandLineOption(QStringList{"help", "h"})};
    // The value name is what marks these as taking a value, and FindMistake tests for it; its
    // wording is never shown, since the help text is written by hand.
    for (const auto& [name, member] : kValueOptions)
        options.append(QCommandLineOption(name, QString(), "value"));
    return options;
}

/// The first mistake in the options, or empty. The parser names an option as it reads it, "take" where the user typed
/// "-take=2.mov", so this reads the arguments as it does in its single-dash mode and quotes them as typed. An option
/// that takes a value and has no "=" takes the next argument, whatever it looks like.
std::string FindMistake(const QStringList& inArguments, const QList<QCommandLineOption>& inOptions)
{
    // Starts behind the program's name, so the list must not be empty. Everything after "--" is a
    // clip and needs no check.
    for (auto argument = inArguments.begin() + 1; argument != inArguments.end() && *argument != "--"; ++argument) {
        // A lone dash counts as a clip, not as an option.
        if (!argument->startsWith('-') || *argument == "-")
            continue;
        const qsizetype assignment = argument->indexOf('=');
        // Without "=" the position is -1, for which left() returns the whole argument. So
        // "-format=AVI" gives "-format" here and "format" below, and "--help" gives "--help" and
        // "help".
        const QString typedName = argument->left(assignment);
        const QString name = typedName.sliced(typedName.startsWith("--") ? 2 : 1);
        const auto option = std::ranges::find_if(
            inOptions, [&](const QCommandLineOption& inOption) { return inOption.names().contains(name); });
        if (option == inOptions.end())
            return "Unknown option '" + ToBytes(*argument) + "'.";
        if (option->valueName().isEmpty()) {
            if (assignment >= 0)
                return "Unexpected value in '" + ToBytes(*argument) + "'.";
            continue;
        }
        // For "--output a.mov" the iterator moves on to "a.mov", so that the loop does not take
        // the value for an argument of its own. At the end of the list the value stays empty.
        QString value;
        if (assignment >= 0)
            value = argument->sliced(assignment + 1);
        else if (argument + 1 != inArguments.end())
            value = *++argument;
        // Refusing "--output=" as well lets an empty field in Options mean that the option was not
        // given.
        if (value.isEmpty())
            return "Missing value after '" + ToBytes(typedName) + "'.";
    }
    return {};
}

} // namespace

Options ParseOptions(const std::vector<std::string>& inArguments)
{
    QStringList arguments;
    for (const std::string& argument : inArguments)
        arguments << FromBytes(argument);
    const QList<QCommandLineOption> definitions = DefineOptions();
    if (const std::string mistake = FindMistake(arguments, definitions); !mistake.empty())
        Refuse(mistake);

    QCommandLineParser parser;
    // Makes "-format" one long option; by default Qt would read it as a row of one-letter options.
    // FindMistake accepts one dash or two on the same assumption.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOptions(definitions);
    if (!parser.parse(arguments))
        Refuse(ToBytes(parser.errorText()));

    Options options;
    options.settingsOnly = parser.isSet("settings-only");
    options.help = parser.isSet("help");
    // For an option given twice, value() returns the last one; for one not given, an empty text.
    for (const auto& [name, member] : kValueOptions)
        options.*member = ToBytes(parser.value(name));
    for (const QString& clip : parser.positionalArguments())
        options.clips.push_back(ToBytes(clip));
    return options;
}

// The raw string is printed as it stands, line breaks and indentation included. Its exit statuses
// repeat the constants in Failure.h, so change both together.
std::string GetHelpText()
{
    return R"(Usage: vnt-host [CLIP...] [--output PATH] [--format NAME] [--preset NAME]
                [--metadata FILE] [--settings-only] [--screenshot FILE] [--help]

Opens the Export Settings dialog as an encoder application would, and prints
what the user chose. It does not encode.

  CLIP...            local video or audio files (default: a built-in clip)
  --output PATH      the output name to propose; its extension follows the format
  --format NAME      the format to start with (default: the one last used;
                     the first time, AVI)
  --preset NAME      the preset to start with; alone, it picks the only format
                     that has it; if several do, the one last used must have it
  --metadata FILE    an XMP packet to start the output's metadata from
  --settings-only    leave out the preview side
  --screenshot FILE  save a PNG of the window, then press OK
  --help             show this text
  --                 ends the options: what follows are clips, even a name that
                     starts with a dash, such as -- -take1.mov

When the dialog closes, standard output gets one JSON object: confirmed, output,
format, preset, settings, sources, cuePoints and metadata.

Exit status: 0 for OK, 1 for Cancel, 2 for an error.
)";
}

} // namespace host
