/*
 * Builds the JSON report from the dialog after it has closed. MakeReport first asks for the
 * current preset, on which the format, the preset name and the settings depend, then gathers the
 * other parts from the dialog through the Describe functions. Texts go from UTF-16 to QString, and
 * times are given in seconds. QJsonObject sorts its keys, so the order in which they are written
 * here does not show in the output.
 */
#include "Report.h"

#include "FormatChoice.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace host {

namespace {

QString ToQt(const zkocore::UTF16String& inText)
{
    return QString::fromStdU16String(inText);
}

// A visitor with one overload for each type a setting's value can have; std::visit does not
// compile if a type has none. A setting without a value becomes JSON null, a frame rate a number,
// and a ratio of 16 to 9 the text "16:9".
struct ValueToJson {
    QJsonValue operator()(std::monostate) const { return {}; }
    QJsonValue operator()(bool inValue) const { return inValue; }
    QJsonValue operator()(std::int32_t inValue) const { return inValue; }
    QJsonValue operator()(double inValue) const { return inValue; }
    QJsonValue operator()(const ZUP::FrameRate& inRate) const { return inRate.GetValue(); }
    QJsonValue operator()(const zkocore::UTF16String& inText) const { return ToQt(inText); }
    QJsonValue operator()(const STQ::Ratio& inRatio) const { return QString("%1:%2").arg(inRatio.x).arg(inRatio.y); }
};

QJsonObject DescribeSettings(const Kilnhouse::IPreset& inPreset)
{
    QJsonObject settings;
    // Setting names become keys, so if two settings shared a name, the later would replace the
    // earlier.
    for (const Kilnhouse::NamedValue& setting : Kilnhouse::ListSettings(inPreset))
        settings.insert(ToQt(setting.name), std::visit(ValueToJson(), setting.value));
    return settings;
}

QJsonArray DescribeSources(VNT::IVNTSettingsDlg& inDialog, const std::vector<ClipRef>& inClips)
{
    QJsonArray sources;
    for (const ClipRef& clip : inClips) {
        ZUP::Time in;
        ZUP::Time out;
        // The number of sources described so far is the index of this one in the dialog. That is
        // why the clips must come in the dialog's order and none may be skipped.
        inDialog.GetWorkArea(static_cast<std::int32_t>(sources.size()), in, out);
        sources.append(
            QJsonObject{{"name", ToQt(clip->GetName())}, {"in", in.GetSeconds()}, {"out", out.GetSeconds()}});
    }
    return sources;
}

QJsonArray DescribeCuePoints(VNT::IVNTSettingsDlg& inDialog)
{
    QJsonArray points;
    for (const Kilnhouse::CuePoint& point : inDialog.GetCuePoints()) {
        QJsonArray parameters;
        for (const VNT::CuePointParam& parameter : point.parameters)
            parameters.append(QJsonObject{{"name", ToQt(parameter.name)}, {"value", ToQt(parameter.value)}});
        // Each type other than Event is reported as "navigation".
        points.append(QJsonObject{{"name", ToQt(point.name)},
                                  {"time", point.time.GetSeconds()},
                                  {"type", point.type == Kilnhouse::CuePointType::Event ? "event" : "navigation"},
                                  {"parameters", parameters}});
    }
    return points;
}

} // namespace

std::string MakeReport(VNT::IVNTSettingsDlg& inDialog, const std::vector<ClipRef>& inClips, bool inConfirmed)
{
    std::int32_t index = 0;
    VNT::PresetType type = VNT::kPresetNone;
    Kilnhouse::PresetRef preset;
    // This must come before the report is put together, since the preset is dereferenced there.
    if (ZUP::Failed(inDialog.GetCurrentPreset(index, type, preset)))
        throw std::runtime_error("The dialog closed without settings.");

    // The packet comes as bytes with a separate size, so it is read by that size rather than up to
    // a terminating zero.
    const auto* packet = reinterpret_cast<const char*>(inDialog.GetMetadataPacket());
    const QJsonObject report{{"confirmed", inConfirmed},
                             {"output", ToQt(inDialog.GetOutputFileName())},
                             {"format", ToQt(GetFormatName(*preset))},
                             {"preset", ToQt(preset->GetName())},
                             {"settings", DescribeSettings(*preset)},
                             {"sources", DescribeSources(inDialog, inClips)},
                             {"cuePoints", DescribeCuePoints(inDialog)},
                             {"metadata", QString::fromUtf8(packet, inDialog.GetMetadataPacketSize())}};
    // toJson() gives indented UTF-8 text that ends in a line break.
    return QJsonDocument(report).toJson().toStdString();
}

} // namespace host
