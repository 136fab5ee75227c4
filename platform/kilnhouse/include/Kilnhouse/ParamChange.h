#pragma once

#include <Kilnhouse/ExporterParam.h>

namespace STQ {

/// A parameter that changed because another was edited, or a group in which some did.
struct ParamChange {
    ParamRef param;
    std::vector<ParamChange> children = {};

    /// The group changed as a whole, not just in the children listed.
    bool wholeNode = false;
};

} // namespace STQ
