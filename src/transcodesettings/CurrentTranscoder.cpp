#include "CurrentTranscoder.h"

#include <utility>

namespace VNT {
namespace {

const CurrentTranscoderHolder* sCurrentHolder = nullptr;

} // namespace

boost::shared_ptr<Transcoder> GetCurrentTranscoder()
{
    return sCurrentHolder != nullptr ? sCurrentHolder->mTranscoder : nullptr;
}

CurrentTranscoderHolder::CurrentTranscoderHolder(boost::shared_ptr<Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder))
{
    sCurrentHolder = this;
}

CurrentTranscoderHolder::~CurrentTranscoderHolder()
{
    if (sCurrentHolder == this)
        sCurrentHolder = nullptr;
}

} // namespace VNT
