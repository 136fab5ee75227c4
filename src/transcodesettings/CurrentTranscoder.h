#pragma once

#include <boost/shared_ptr.hpp>

namespace VNT {

class Transcoder;

/// The model of the current main window, for code that was handed none. Empty without a window. UI thread only.
boost::shared_ptr<Transcoder> GetCurrentTranscoder();

/// Makes a model the current one for as long as this object lives and no newer holder does.
/// An older holder that goes leaves the newer one's model in place, even when both hold the same.
class CurrentTranscoderHolder {
public:
    explicit CurrentTranscoderHolder(boost::shared_ptr<Transcoder> inTranscoder);
    CurrentTranscoderHolder(const CurrentTranscoderHolder&) = delete;
    CurrentTranscoderHolder& operator=(const CurrentTranscoderHolder&) = delete;
    ~CurrentTranscoderHolder();

private:
    friend boost::shared_ptr<Transcoder> GetCurrentTranscoder();

    boost::shared_ptr<Transcoder> mTranscoder;
};

} // namespace VNT
