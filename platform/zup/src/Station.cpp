/*
 * Delivers messages to listeners without holding the lock while a listener runs. One mutex guards
 * the station map and every Seat; a broadcast copies the station's list of shared seats, and Call
 * releases the lock around each dispatch while recording which thread is inside. RemoveListener
 * clears the seat's pointer, so broadcasts already under way skip it, then waits on callEnded
 * until no other thread is inside. Subscription pairs each add with a remove.
 */
#include <ZUP/Station.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <vector>

namespace ZUP {

namespace {

/// One listener on one station.
struct Seat {
    Listener* listener = nullptr; ///< Null once removed.
    // One entry per call in progress; a thread appears twice when a nested broadcast reaches the
    // same listener again.
    std::vector<std::thread::id> callers;
};

using Seats = std::vector<std::shared_ptr<Seat>>;

struct Stations {
    std::mutex lock;
    std::condition_variable callEnded;
    std::unordered_map<std::string, Seats> seats;
};

/// Never destroyed, so that a static object of any module may stop listening at exit.
Stations& GetStations()
{
    static auto* const sStations = new Stations;
    return *sStations;
}

Seats::iterator FindSeat(Seats& inSeats, const Listener* inListener)
{
    return std::find_if(inSeats.begin(), inSeats.end(),
                        [&](const auto& inSeat) { return inSeat->listener == inListener; });
}

/// Marks the current thread as inside a listener, and leaves the lock for that time.
class Call {
public:
    // The lock must be held on entry, since the caller list is changed before it is released.
    Call(Seat& ioSeat, std::unique_lock<std::mutex>& ioLock) : mSeat(ioSeat), mLock(ioLock)
    {
        mSeat.callers.push_back(std::this_thread::get_id());
        mLock.unlock();
    }

    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    ~Call()
    {
        // Runs during unwinding too, so a throwing listener still gives up its entry and the
        // broadcast gets its lock back.
        mLock.lock();
        mSeat.callers.erase(std::find(mSeat.callers.begin(), mSeat.callers.end(), std::this_thread::get_id()));
        GetStations().callEnded.notify_all();
    }

private:
    Seat& mSeat;
    std::unique_lock<std::mutex>& mLock;
};

} // namespace

StationID StationRegistry::RegisterUniqueStation()
{
    static std::atomic<std::uint64_t> sCount = 0;
    return StationID("ZUP.UniqueStation." + std::to_string(++sCount));
}

void StationUtils::AddListener(const StationID& inStation, Listener* inListener)
{
    // A station without a name never gets an entry, so broadcasts on kNoStation find nobody.
    if (inStation.GetText().empty() || inListener == nullptr)
        return;
    Stations& stations = GetStations();
    const std::scoped_lock lock(stations.lock);
    Seats& seats = stations.seats[inStation.GetText()];
    if (FindSeat(seats, inListener) == seats.end())
        seats.push_back(std::make_shared<Seat>(Seat{inListener, {}}));
}

void StationUtils::RemoveListener(const StationID& inStation, Listener* inListener)
{
    Stations& stations = GetStations();
    std::unique_lock lock(stations.lock);
    const auto station = stations.seats.find(inStation.GetText());
    if (station == stations.seats.end())
        return;
    Seats& seats = station->second;
    const auto found = FindSeat(seats, inListener);
    if (found == seats.end())
        return;

    // This share keeps the seat alive for the wait below, after it has left the list.
    const std::shared_ptr<Seat> seat = *found;
    seat->listener = nullptr;
    seats.erase(found);
    // Erasing the station destroys the list that seats refers to; only seat may be used from here
    // on.
    if (seats.empty())
        stations.seats.erase(station);

    // Entries of the current thread are ignored, so a listener can remove itself from inside its
    // own call without waiting for itself.
    stations.callEnded.wait(lock, [&] {
        return std::all_of(seat->callers.begin(), seat->callers.end(),
                           [](std::thread::id inCaller) { return inCaller == std::this_thread::get_id(); });
    });
}

void StationUtils::BroadcastMessage(const StationID& inStation, const Message& inMessage)
{
    Stations& stations = GetStations();
    std::unique_lock lock(stations.lock);
    const auto station = stations.seats.find(inStation.GetText());
    if (station == stations.seats.end())
        return;

    // The list may change whenever a call releases the lock, so the loop walks a copy.
    const Seats audience = station->second;
    for (const std::shared_ptr<Seat>& seat : audience) {
        if (Listener* listener = seat->listener) {
            const Call call(*seat, lock);
            listener->DispatchMessage(inMessage);
        }
    }
}

void Subscription::Start(const StationID& inStation, Listener& inListener)
{
    if (mListener == &inListener && mStation == inStation)
        return;
    // Leaves the old station before the members that identify it are overwritten.
    Stop();
    mStation = inStation;
    mListener = &inListener;
    StationUtils::AddListener(mStation, mListener);
}

void Subscription::Stop()
{
    if (mListener != nullptr)
        StationUtils::RemoveListener(mStation, mListener);
    mListener = nullptr;
}

} // namespace ZUP
