#pragma once

#include "Clip.h"

#include <VNT/IVNTSettingsDlg.h>

namespace host {

/// What the user chose, as the text of one JSON object. The clips are the dialog's sources, in their order.
std::string MakeReport(VNT::IVNTSettingsDlg& inDialog, const std::vector<ClipRef>& inClips, bool inConfirmed);

} // namespace host
