#pragma once

#include <Kilnhouse/CropSettings.h>
#include <Kilnhouse/ParamValue.h>
#include <ZUP/Time.h>

#include <variant>
#include <vector>

namespace Kilnhouse {

/// The value of a parameter of any kind; nothing for a group or a button.
using Value =
    std::variant<std::monostate, bool, std::int32_t, double, ZUP::FrameRate, zkocore::UTF16String, STQ::Ratio>;

/// The state of one parameter.
struct Setting {
    zkocore::UTF16String identifier;
    Value value = {};

    /// The switch of an optional parameter, a filter or a post-encode task.
    bool on = true;

    /// A password. Exporters and presets set this; such a setting is never written to a file.
    bool secret = false;

    bool operator==(const Setting&) const = default;
};

/// One variant of the output. Only a multiplexing format has several, its audiences.
struct TargetSettings {
    zkocore::UTF16String name = {};
    std::vector<Setting> settings = {};
    std::int32_t number = 0;

    bool operator==(const TargetSettings&) const = default;
};

/// Everything that a user sets in an exporter, as plain data. A parameter that is not named has its default.
struct ExportSettings {
    std::vector<TargetSettings> targets = {};
    std::vector<Setting> filters = {};
    std::vector<Setting> postEncodeTasks = {};
    bool exportVideo = true;
    bool exportAudio = true;
    bool openInHandsetry = false;
    CropSettings crop = {};

    bool operator==(const ExportSettings&) const = default;
};

} // namespace Kilnhouse
