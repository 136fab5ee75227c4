/*
 * Broadcasts through a station to listeners that run a callback. One test changes subscriptions
 * from inside a broadcast and compares a log of who heard what; the other stops a subscription
 * while another thread is inside its listener.
 */
#include <ZUP/Station.h>

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <thread>

using namespace ZUP;

namespace {

struct Ping : MessageImpl<Ping> {};
struct Pong : MessageImpl<Pong> {};

struct Hook : Listener {
    explicit Hook(std::function<void(const Message&)> inAction) : action(std::move(inAction)) {}
    void OnMessage(const Message& inMessage) override { action(inMessage); }

    std::function<void(const Message&)> action;
    Subscription subscription;
};

} // namespace

TEST(Station, ListenersMayComeGoAndBroadcastDuringABroadcast)
{
    const StationID station = StationRegistry::RegisterUniqueStation();
    std::string heard;
    Hook removed([&](const Message&) { heard += "removed "; });
    Hook added([&](const Message& inMessage) { heard += inMessage.Is<Pong>() ? "added:pong " : "added:ping "; });
    Hook last([&](const Message& inMessage) { heard += inMessage.Is<Pong>() ? "last:pong " : "last:ping "; });
    Hook first([&](const Message& inMessage) {
        // Pong reaches this hook too; without the check it would broadcast Pong from within Pong
        // without end.
        if (!inMessage.Is<Ping>())
            return;
        removed.subscription.Stop();
        added.subscription.Start(station, added);
        StationUtils::BroadcastMessage(station, Pong());
    });
    // Starting last twice on one station must not make it hear a message twice.
    for (Hook* hook : {&first, &removed, &last, &last})
        hook->subscription.Start(station, *hook);

    StationUtils::BroadcastMessage(station, Ping());
    // The nested Pong already reaches added, but the outer Ping, begun before added joined, goes
    // on to last alone.
    EXPECT_EQ(heard, "last:pong added:pong last:ping ");
}

TEST(Station, RemovalWaitsForACallOnAnotherThread)
{
    const StationID station = StationRegistry::RegisterUniqueStation();
    std::latch entered(1);
    std::atomic<bool> finished = false;
    Hook slow([&](const Message&) {
        entered.count_down();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        finished = true;
    });
    slow.subscription.Start(station, slow);

    const std::jthread sender([&] { StationUtils::BroadcastMessage(station, Ping()); });
    entered.wait();
    // The latch shows that the call has begun, so Stop must block until the callback has set
    // finished.
    slow.subscription.Stop();
    EXPECT_TRUE(finished);
}
