#pragma once

namespace VNT {

class Transcoder;

/// While the crop is of the type that changes the output size, gives the current target the cropped size in square
/// pixels, ends the width/height link and disables the size parameters. Otherwise enables those that it disabled.
/// The current preset takes in the outcome and stays the preset that it is.
void FollowCropWithFrameSize(Transcoder& ioTranscoder);

} // namespace VNT
