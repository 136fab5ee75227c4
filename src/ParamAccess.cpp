#include "ParamAccess.h"

#include "Messages.h"
#include "Transcoder.h"

namespace VNT {

namespace {

void AnnounceChanges(const Transcoder& inTranscoder, const std::vector<STQ::ParamChange>& inChanges)
{
    for (const STQ::ParamChange& change : inChanges) {
        if (change.wholeNode || change.children.empty())
            inTranscoder.Broadcast(PropertyChanged(change.param->GetParamID()));
        else
            AnnounceChanges(inTranscoder, change.children);
    }
}

} // namespace

bool IsGroupParam(const STQ::IExporterParam& inParam)
{
    return inParam.GetParamType() == STQ::ParamType::Group || inParam.GetParamType() == STQ::ParamType::TopGroup;
}

STQ::ParamRef FindTopGroup(STQ::ParamRef inParam)
{
    while (inParam && inParam->GetParamType() != STQ::ParamType::TopGroup)
        inParam = inParam->GetParent();
    return inParam;
}

STQ::ParamRef FindParam(const STQ::ParamRef& inRoot, const std::function<bool(const STQ::IExporterParam&)>& inMatches)
{
    if (!inRoot || inMatches(*inRoot))
        return inRoot;
    if (!IsGroupParam(*inRoot))
        return nullptr;
    for (const STQ::ParamRef& child : inRoot->GetChildren()->GetParams()) {
        if (STQ::ParamRef found = FindParam(child, inMatches))
            return found;
    }
    return nullptr;
}

STQ::ParamRef FindParamByID(const STQ::ParamRef& inRoot, zkocore::UTF16View inIdentifier)
{
    return FindParam(inRoot,
                     [&](const STQ::IExporterParam& inParam) { return inParam.GetIdentifier() == inIdentifier; });
}

ParamEffect NotifyExporter(const Transcoder& inTranscoder, const STQ::ParamRef& inParam)
{
    bool dependentsChanged = false;
    bool refreshAll = false;
    inTranscoder.GetEncoder()->ParamChanged(FindTopGroup(inParam)->GetIdentifier(), inParam->GetIdentifier(),
                                            dependentsChanged, refreshAll);
    if (refreshAll)
        return ParamEffect::kEverything;
    return dependentsChanged ? ParamEffect::kDependents : ParamEffect::kNone;
}

void AnnounceEffect(const Transcoder& inTranscoder, const STQ::ParamRef& inParam, ParamEffect inEffect)
{
    std::vector<STQ::ParamChange> changes;
    if (inEffect == ParamEffect::kDependents)
        changes = inTranscoder.GetEncoder()->GetChangedParams(FindTopGroup(inParam)->GetIdentifier());

    if (inEffect == ParamEffect::kEverything || (!changes.empty() && changes.front().wholeNode))
        inTranscoder.Broadcast(RefreshPropertyVault());
    else
        AnnounceChanges(inTranscoder, changes);
}

void CommitParamValue(const Transcoder& inTranscoder, const STQ::ParamRef& inParam)
{
    if (!FindTopGroup(inParam))
        return;
    AnnounceEffect(inTranscoder, inParam, NotifyExporter(inTranscoder, inParam));
    inTranscoder.Broadcast(PreviewSettingsUpdated());
}

} // namespace VNT
