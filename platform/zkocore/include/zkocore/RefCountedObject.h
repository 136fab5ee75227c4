#pragma once

#include <boost/intrusive_ptr.hpp>
#include <boost/noncopyable.hpp>

#include <atomic>
#include <cstdint>
#include <utility>

namespace zkocore::utility {

/// Base of objects held by boost::intrusive_ptr. The count starts at 0 and may change on any thread.
/// A destructor may take and drop references to its own object without destroying it twice.
///
/// The operations are not called AddRef and Release, so that a class can also implement an interface with those.
class RefCountedObject : boost::noncopyable {
public:
    virtual ~RefCountedObject() = default;

    std::int32_t GetReferenceCount() const { return mCount; }
    bool IsBeingDestroyed() const { return mBeingDestroyed; }

    /// For an object that has another owner: reaching zero then leaves it alone.
    void SetKeepAtZero(bool inKeep) { mKeepAtZero = inKeep; }

    friend void intrusive_ptr_add_ref(const RefCountedObject* inObject) { ++inObject->mCount; }
    friend void intrusive_ptr_release(const RefCountedObject* inObject);

protected:
    RefCountedObject() = default;

private:
    mutable std::atomic<std::int32_t> mCount = 0;
    mutable bool mBeingDestroyed = false;
    bool mKeepAtZero = false;
};

void intrusive_ptr_release(const RefCountedObject* inObject);

template <class T, class... Args>
boost::intrusive_ptr<T> MakeCounted(Args&&... inArgs)
{
    return boost::intrusive_ptr<T>(new T(std::forward<Args>(inArgs)...));
}

} // namespace zkocore::utility
