#pragma once

#include "Param.h"

namespace Kilnhouse {

/// All parameters of one export: its targets, filters and post-encode tasks.
class SettingsTree {
public:
    SettingsTree(FormatRef inFormat, const ExportSettings& inSettings);

    const FormatRef& GetFormat() const { return mFormat; }
    const ZUP::InterfaceRef<ParamList>& GetTargets() const { return mTargets; }
    const ZUP::InterfaceRef<ParamList>& GetFilters() const { return mFilters; }
    const ZUP::InterfaceRef<ParamList>& GetPostEncodeTasks() const { return mPostEncodeTasks; }

    /// The entries of the three lists together.
    ZUP::InterfaceRef<ParamList> GetTopGroups() const;

    /// Writes into the parameter objects that exist; only targets come and go.
    void Load(const ExportSettings& inSettings);

    /// Replaces the targets, filters and tasks, and leaves the rest.
    void StoreInto(ExportSettings& ioSettings) const;

private:
    FormatRef mFormat;
    ZUP::InterfaceRef<ParamList> mTargets = ZUP::Make<ParamList>();
    ZUP::InterfaceRef<ParamList> mFilters = ZUP::Make<ParamList>();
    ZUP::InterfaceRef<ParamList> mPostEncodeTasks = ZUP::Make<ParamList>();
};

/// Makes the list hold one target for each entry, identified by its position.
void LoadTargets(ParamList& ioList, const FormatRef& inFormat, const std::vector<TargetSettings>& inTargets);

/// The complete settings that an exporter of the format would have after taking these.
ExportSettings FitSettings(const FormatRef& inFormat, ExportSettings inSettings);

} // namespace Kilnhouse
