#pragma once

#include <Kilnhouse/CuePointStore.h>
#include <Kilnhouse/ParamChange.h>
#include <Kilnhouse/PixelAspectRatio.h>
#include <ZUP/Result.h>
#include <zkocore/String.h>

#include <functional>
#include <memory>
#include <optional>

namespace test {

/// What the scripted host gets wrong. It can be changed at any time; by default everything works.
struct HostScript {
    bool createsExporters = true;
    bool settingsAreValid = true;
    bool throwsOnApply = false;

    /// False: the summary is empty, and the output information comes with a failure.
    bool describesOutput = true;
    /// When set, the output information gives this pixel aspect ratio, even one that the exporter would refuse.
    std::optional<STQ::PixelAspectRatio> outputPixelAspect = {};

    /// A failure is answered in place of the operation. A positive applyResult applies the preset all the same.
    ZUP::Result applyResult = ZUP::kSuccess;
    ZUP::Result saveResult = ZUP::kSuccess;
    ZUP::Result deleteResult = ZUP::kSuccess;
    /// What a failed deletion gives as the system's reason, for the last of the presets that it was to delete.
    zkocore::UTF16String deleteReason = {};

    /// Hears of each ParamChanged after the exporter has, and answers whether it is to report a change of everything.
    std::function<bool(zkocore::UTF16View inParam)> onParamChanged = {};
    /// When there are any, each edit is reported to have made these changes.
    std::vector<STQ::ParamChange> changedParams = {};

    /// When set, the exporter's root answers no target at this index, as a list that has lost an entry would.
    std::optional<std::int32_t> lostTarget = {};

    /// What new exporters get in place of the standard store; it may be empty.
    std::optional<Kilnhouse::CuePointStoreRef> cuePointStore = {};
};

/// Puts a scripted exporter host and preset manager in place of the standard ones. Call it after the formats are
/// installed, and before the model is made.
std::shared_ptr<HostScript> InstallScriptedHost();

} // namespace test
