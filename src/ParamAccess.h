#pragma once

#include <Kilnhouse/ExporterParam.h>
#include <Kilnhouse/ParamWriter.h>

#include <functional>

/// Finding and writing exporter parameters, and telling the exporter and the views of it.
namespace VNT {

class Transcoder;

bool IsGroupParam(const STQ::IExporterParam& inParam);

/// The nearest top group, starting with the parameter itself; empty when there is none.
STQ::ParamRef FindTopGroup(STQ::ParamRef inParam);

/// The root itself or the first of its descendants that matches, depth first; empty when none does.
STQ::ParamRef FindParam(const STQ::ParamRef& inRoot, const std::function<bool(const STQ::IExporterParam&)>& inMatches);
STQ::ParamRef FindParamByID(const STQ::ParamRef& inRoot, zkocore::UTF16View inIdentifier);

/// False when the parameter refused the value or brought it into its range.
template <class T>
bool WriteParam(const STQ::ParamRef& inParam, const T& inValue)
{
    inParam.Query<STQ::ParamWriter>()->SetParamValue(STQ::ParamValue<T>(inValue));
    return inParam->Read<T>() == inValue;
}

/// How much else the exporter changed in answer to an edit.
enum class ParamEffect { kNone, kDependents, kEverything };

/// Lets the exporter adjust the other parameters to an edit. Raises ZUP::NullInterfaceException without a top group.
ParamEffect NotifyExporter(const Transcoder& inTranscoder, const STQ::ParamRef& inParam);

/// Has the rows brought up to date that the effect of editing inParam reaches.
void AnnounceEffect(const Transcoder& inTranscoder, const STQ::ParamRef& inParam, ParamEffect inEffect);

/// The two steps above, then a new preview. Does nothing for a parameter without a top group.
void CommitParamValue(const Transcoder& inTranscoder, const STQ::ParamRef& inParam);

} // namespace VNT
