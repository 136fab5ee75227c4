#pragma once

#include <zkocore/String.h>

#include <functional>
#include <vector>

namespace Kilnhouse {

using PhraseLookup = std::function<std::optional<zkocore::UTF16String>(zkocore::UTF16View inIdentifier)>;

/// Replaces every "{identifier}" and joins the phrases with commas. A phrase is left out when the lookup has
/// nothing for one of its identifiers.
zkocore::UTF16String FillPhrases(const std::vector<zkocore::UTF16String>& inPhrases, const PhraseLookup& inLookup);

} // namespace Kilnhouse
