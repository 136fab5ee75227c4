#pragma once

#include <ZUP/ImmutableString.h>
#include <ZUP/Message.h>

namespace ZUP {

using StationID = ImmutableString;

/// Listening and broadcasting on it do nothing.
inline const StationID kNoStation;

/// Hears the messages of the stations it was added to, on the thread that broadcasts.
class Listener {
public:
    virtual ~Listener() = default;
    virtual void DispatchMessage(const Message& inMessage) { OnMessage(inMessage); }
    virtual void OnMessage(const Message& inMessage) = 0;
};

namespace StationRegistry {

/// A name that no other station has. A station takes memory only while it has listeners.
StationID RegisterUniqueStation();

} // namespace StationRegistry

namespace StationUtils {

/// A listener is on a station at most once. One added during a broadcast waits for the next.
void AddListener(const StationID& inStation, Listener* inListener);

/// The listener is not called again. When another thread is inside it, this waits until that call is over.
void RemoveListener(const StationID& inStation, Listener* inListener);

/// Calls the listeners in the order they were added. Broadcasts nest, and may come from any thread.
/// An exception of a listener ends the broadcast and passes to the caller.
void BroadcastMessage(const StationID& inStation, const Message& inMessage);

} // namespace StationUtils

/// Keeps a listener on a station. Declare it as the last member, so that listening ends before the others go.
class Subscription {
public:
    Subscription() = default;
    Subscription(const StationID& inStation, Listener& inListener) { Start(inStation, inListener); }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Stop(); }

    /// Starting again on the same station keeps the listener's place in the order.
    void Start(const StationID& inStation, Listener& inListener);
    void Stop();

private:
    StationID mStation;
    Listener* mListener = nullptr;
};

} // namespace ZUP
