#pragma once

#include <ZUP/Station.h>
#include <zkocore/String.h>

#include <utility>
#include <vector>

/// What exporters have to tell the user. Safe on any thread.
namespace KXR::SDKErrors {

inline const ZUP::StationID kEventSuite = ZUP::StationID::CreateStatic("kxr.tansywicksupport.sdkeventsuite");

inline constexpr std::int32_t kEventError = 0;
inline constexpr std::int32_t kEventInformation = 1;
inline constexpr std::int32_t kEventWarning = 2;

struct Event {
    std::int32_t kind = kEventError;
    zkocore::UTF16String title = {};
    zkocore::UTF16String message = {};
    bool flag = false;

    bool operator==(const Event&) const = default;
};

/// Broadcast on kEventSuite.
class SDKEventBufferChanged : public ZUP::MessageImpl<SDKEventBufferChanged> {};

/// Appends the event to the buffer, which keeps only the most recent ones, and broadcasts SDKEventBufferChanged on
/// the calling thread.
void PostEvent(const Event& inEvent);

/// Drains the buffer: hands out the events, oldest first, and leaves it empty.
void GetEventBuffer(std::vector<Event>& outEvents);

} // namespace KXR::SDKErrors

namespace Tailrun {

inline const ZUP::StationID kEventSuite = ZUP::StationID::CreateStatic("Tailrun.sdkeventsuite");

/// An event of a post-encode task, broadcast on kEventSuite.
class PostEncoderEventMessage : public ZUP::MessageImpl<PostEncoderEventMessage> {
public:
    explicit PostEncoderEventMessage(KXR::SDKErrors::Event inEvent) : mEvent(std::move(inEvent)) {}

    const KXR::SDKErrors::Event& GetEvent() const { return mEvent; }

private:
    KXR::SDKErrors::Event mEvent;
};

} // namespace Tailrun
