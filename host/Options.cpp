#include "Options.h"

#include <QCommandLineParser>

#include <stdexcept>

namespace host {

namespace {

constexpr std::pair<const char*, std::string Options::*> kValueOptions[] = {
    {"output", &Options::output},     {"format", &Options::format},         {"preset", &Options::preset},
    {"metadata", &Options::metadata}, {"screenshot", &Options::screenshot},
};

// Latin-1 carries any bytes through the parser unchanged, and a file name need not be UTF-8.
QString FromBytes(const std::string& inBytes)
{
    return QString::fromLatin1(inBytes.c_str());
}

std::string ToBytes(const QString& inText)
{
    return inText.toLatin1().toStdString();
}

[[noreturn]] void Refuse(const std::string& inReason)
{
    throw std::runtime_error(inReason + " See --help.");
}

/// The argument that the parser's option name came from, as the user typed it: "-take=2.mov" where the parser
/// speaks of "take".
QString FindArgument(const QStringList& inArguments, const QString& inName)
{
    for (const QString& argument : inArguments.sliced(1)) {
        if (argument == "--")
            break;
        const QString option = argument.section('=', 0, 0);
        const qsizetype dashes = option.startsWith("--") ? 2 : 1;
        if (option.startsWith('-') && QStringView(option).sliced(dashes) == inName)
            return argument;
    }
    return "--" + inName;
}

} // namespace

Options ParseOptions(const std::vector<std::string>& inArguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(QCommandLineOption("settings-only"));
    parser.addOption(QCommandLineOption(QStringList{"help", "h"}));
    for (const auto& [name, member] : kValueOptions)
        parser.addOption(QCommandLineOption(name, QString(), "value"));

    QStringList arguments;
    for (const std::string& argument : inArguments)
        arguments << FromBytes(argument);
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        Refuse(unknown.isEmpty() ? ToBytes(parser.errorText())
                                 : "Unknown option '" + ToBytes(FindArgument(arguments, unknown.front())) + "'.");
    }

    Options options;
    options.settingsOnly = parser.isSet("settings-only");
    options.help = parser.isSet("help");
    for (const auto& [name, member] : kValueOptions) {
        options.*member = ToBytes(parser.value(name));
        if (parser.isSet(name) && (options.*member).empty())
            Refuse("Missing value after '" + ToBytes(FindArgument(arguments, name).section('=', 0, 0)) + "'.");
    }
    for (const QString& clip : parser.positionalArguments())
        options.clips.push_back(ToBytes(clip));
    return options;
}

std::string GetHelpText()
{
    return R"(Usage: vnt-host [CLIP...] [--output PATH] [--format NAME] [--preset NAME]
                [--metadata FILE] [--settings-only] [--screenshot FILE] [--help]

Opens the Export Settings dialog as an encoder application would, and prints
what the user chose. It does not encode.

  CLIP...            local video or audio files (default: a built-in clip)
  --output PATH      the output name to propose; its extension follows the format
  --format NAME      the format to start with (default: the one last used)
  --preset NAME      the preset to start with; by itself it also picks its format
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
