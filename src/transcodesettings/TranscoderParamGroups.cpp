/*
 * Keeps track of the parameter group that the panes show, and finds groups by code or identifier.
 * SetGroupIndex sets the index in the model and the exporter together, and the lookups start from
 * the group at that index. The filter and post-encode groups lie outside the exporter's root list,
 * so they come from their own members.
 */
#include "Messages.h"
#include "Transcoder.h"

#include <Kilnhouse/ParamIdentifiers.h>
#include <zkocore/Error.h>

#include <algorithm>

namespace VNT {

namespace {

STQ::ParamRef FirstOf(const STQ::ParamListRef& inList)
{
    return inList ? inList->GetParam(0) : nullptr;
}

bool HasIdentifier(const STQ::ParamRef& inParam, zkocore::UTF16View inIdentifier)
{
    return inParam && inParam->GetIdentifier() == inIdentifier;
}

} // namespace

void Transcoder::RequireEncoder() const
{
    ZKO_REQUIRE(mEncoder, "mEncoder!=NULL");
}

void Transcoder::SetGroupIndex(std::int32_t inIndex)
{
    // With three groups, 5 becomes 2 and -1 becomes 0. With no groups the upper limit is -1, and
    // the outer max still gives 0.
    mGroupIndex = std::max(0, std::min(inIndex, GetParamGroupCount() - 1));
    mEncoder->SelectParamGroup(mGroupIndex);
}

void Transcoder::SelectParamGroup(std::int32_t inIndex)
{
    RequireEncoder();
    SetGroupIndex(inIndex);
    Broadcast(RefreshPropertyVault());
}

STQ::ParamRef Transcoder::GetCurrentParamGroup() const
{
    RequireEncoder();
    return GetParamRoot()->GetParam(mGroupIndex);
}

STQ::ParamRef Transcoder::GetParamGroup(std::int32_t inCode) const
{
    RequireEncoder();
    if (inCode == kFilterGroupCode)
        return FirstOf(mFilterGroup);
    if (inCode == kPostEncodeGroupCode)
        return FirstOf(mPostEncodeGroup);
    return GetCurrentParamGroup()->GetChildren()->GetParam(inCode);
}

STQ::ParamRef Transcoder::FindParamGroup(zkocore::UTF16View inIdentifier) const
{
    RequireEncoder();
    if (!mFilterGroup)
        return nullptr;

    std::vector<STQ::ParamRef> groups = GetCurrentParamGroup()->GetChildren()->GetParams();
    groups.insert(groups.begin(), {FirstOf(mFilterGroup), FirstOf(mPostEncodeGroup)});
    // Searches from the back, so a tab group wins over a filter or post-encode group with the same
    // identifier, and a later tab over an earlier one. The two groups put in front may be empty,
    // which HasIdentifier allows for.
    const auto last = std::find_if(groups.rbegin(), groups.rend(),
                                   [&](const STQ::ParamRef& inGroup) { return HasIdentifier(inGroup, inIdentifier); });
    return last != groups.rend() ? *last : nullptr;
}

bool Transcoder::IsFilterGroup(zkocore::UTF16View inIdentifier) const
{
    return HasIdentifier(GetParamGroup(kFilterGroupCode), inIdentifier);
}

bool Transcoder::IsPostEncodeGroup(zkocore::UTF16View inIdentifier) const
{
    return HasIdentifier(GetParamGroup(kPostEncodeGroupCode), inIdentifier);
}

bool Transcoder::IsParamGroupEnabled(zkocore::UTF16View inIdentifier) const
{
    RequireEncoder();
    if (inIdentifier == Kilnhouse::kAudioTabGroup)
        return mExportAudio;
    // Only the audio and video tabs can be off; any other identifier counts as enabled, even one
    // that no group has.
    return inIdentifier != Kilnhouse::kVideoTabGroup || mExportVideo;
}

} // namespace VNT
