#include <Kilnhouse/SDKEvents.h>

#include <mutex>

namespace KXR::SDKErrors {

namespace {

/// Nobody drains the buffer while no dialog exists.
constexpr std::size_t kBufferSize = 100;

struct Buffer {
    std::mutex lock;
    std::vector<Event> events;
};

Buffer& GetBuffer()
{
    static Buffer sBuffer;
    return sBuffer;
}

} // namespace

void PostEvent(const Event& inEvent)
{
    {
        Buffer& buffer = GetBuffer();
        const std::lock_guard lock(buffer.lock);
        if (buffer.events.size() == kBufferSize)
            buffer.events.erase(buffer.events.begin());
        buffer.events.push_back(inEvent);
    }
    ZUP::StationUtils::BroadcastMessage(kEventSuite, SDKEventBufferChanged());
}

void GetEventBuffer(std::vector<Event>& outEvents)
{
    Buffer& buffer = GetBuffer();
    const std::lock_guard lock(buffer.lock);
    outEvents = std::exchange(buffer.events, {});
}

} // namespace KXR::SDKErrors
