#pragma once

#include <Kilnhouse/ExporterParam.h>

/// Keeps the frame's width and height in the proportion that the model remembers, while its link is on.
namespace VNT {

class Transcoder;

/// The parameter is the width or the height, and the link is on.
bool IsLinkedSide(const Transcoder& inTranscoder, const STQ::ParamRef& inParam);

/// Lets the other side follow the edit of inSide, unless a remembered side is 0. An exporter that answers with a change
/// of everything has rejected the size: the edit is then taken back, and the result is false.
bool ScaleOtherSide(const Transcoder& inTranscoder, const STQ::ParamRef& inSide, std::int32_t inOldValue);

} // namespace VNT
