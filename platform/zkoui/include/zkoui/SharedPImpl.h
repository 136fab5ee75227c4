#pragma once

#include <zkocore/RefCountedObject.h>

namespace zkoui::utility {

/// A handle that is empty or owns one reference to an object of interface I.
template <typename I>
class SharedPImpl {
public:
    SharedPImpl() = default;
    explicit SharedPImpl(I* inObject) : mObject(inObject) {}
    SharedPImpl(const SharedPImpl&) = default;
    SharedPImpl& operator=(const SharedPImpl&) = default;
    virtual ~SharedPImpl() = default;

    void Reset(I* inObject = nullptr) { mObject = inObject; }

    I* Get() const { return mObject.get(); }
    I* operator->() const { return mObject.get(); }
    explicit operator bool() const { return mObject != nullptr; }

private:
    boost::intrusive_ptr<I> mObject;
};

} // namespace zkoui::utility
