#include "CurrentTranscoder.h"

#include <utility>
#include <vector>

namespace VNT {
namespace {

std::vector<const CurrentTranscoderHolder*> sHolders; // oldest first

} // namespace

boost::shared_ptr<Transcoder> GetCurrentTranscoder()
{
    return sHolders.empty() ? nullptr : sHolders.back()->mTranscoder;
}

CurrentTranscoderHolder::CurrentTranscoderHolder(boost::shared_ptr<Transcoder> inTranscoder)
    : mTranscoder(std::move(inTranscoder))
{
    sHolders.push_back(this);
}

CurrentTranscoderHolder::~CurrentTranscoderHolder()
{
    std::erase(sHolders, this);
}

} // namespace VNT
