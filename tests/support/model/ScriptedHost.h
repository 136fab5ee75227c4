#pragma once

#include <ZUP/Result.h>

#include <memory>

namespace test {

/// What the scripted host gets wrong. It can be changed at any time; by default everything works.
struct HostScript {
    bool createsExporters = true;
    bool settingsAreValid = true;

    /// A failure is answered in place of the operation. A positive applyResult applies the preset all the same.
    ZUP::Result applyResult = ZUP::kSuccess;
    ZUP::Result saveResult = ZUP::kSuccess;
    ZUP::Result deleteResult = ZUP::kSuccess;
};

/// Puts a scripted exporter host and preset manager in place of the standard ones. Call it after the formats are
/// installed, and before the model is made.
std::shared_ptr<HostScript> InstallScriptedHost();

} // namespace test
