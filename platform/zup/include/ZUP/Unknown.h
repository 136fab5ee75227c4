#pragma once

#include <ZUP/Exception.h>
#include <ZUP/Guid.h>
#include <ZUP/Result.h>

#include <atomic>
#include <concepts>
#include <cstddef>
#include <utility>

namespace ZUP {

/// Root of the counted interfaces. Every interface names its identity in a constant kIID.
class ZUPUnknown {
public:
    static constexpr Guid kIID{"075E39B8-BDB9-4CBD-9690-6BDCE2607BC6"};

    /// Both return the new count.
    virtual std::int32_t AddRef() = 0;
    virtual std::int32_t Release() = 0;
    virtual ~ZUPUnknown() = default;

    /// Hands out the interface with a reference added, or null and kErrNoInterface.
    virtual Result QueryInterface(const Guid& inInterfaceID, void** outInterface) = 0;
};

/// A counted reference to anything with AddRef and Release. Dereferencing an empty one throws
/// NullInterfaceException.
template <class T>
class InterfaceRef {
public:
    InterfaceRef() = default;
    InterfaceRef(std::nullptr_t) {}

    /// Adds a reference of its own; see Adopt for taking one over.
    explicit InterfaceRef(T* inObject) : mObject(inObject)
    {
        if (mObject != nullptr)
            mObject->AddRef();
    }

    InterfaceRef(const InterfaceRef& inOther) : InterfaceRef(inOther.mObject) {}
    InterfaceRef(InterfaceRef&& ioOther) noexcept : mObject(ioOther.Detach()) {}

    template <class U>
    InterfaceRef(const InterfaceRef<U>& inOther) requires std::convertible_to<U*, T*>
        : InterfaceRef(static_cast<T*>(inOther.Get()))
    {
    }

    ~InterfaceRef()
    {
        if (mObject != nullptr)
            mObject->Release();
    }

    InterfaceRef& operator=(InterfaceRef inOther) noexcept
    {
        std::swap(mObject, inOther.mObject);
        return *this;
    }

    /// Takes over the reference that the caller holds.
    static InterfaceRef Adopt(T* inObject)
    {
        InterfaceRef reference;
        reference.mObject = inObject;
        return reference;
    }

    /// Gives the reference to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(mObject, nullptr); }

    /// Empties the reference and gives the slot for a factory's out pointer.
    T** Receive()
    {
        *this = nullptr;
        return &mObject;
    }

    T* Get() const { return mObject; }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (mObject == nullptr)
            throw NullInterfaceException();
        return mObject;
    }

    explicit operator bool() const { return mObject != nullptr; }
    bool operator==(const InterfaceRef&) const = default;

    /// Another interface of the same object; empty when there is no object or it lacks the interface.
    template <class U>
    InterfaceRef<U> Query() const
    {
        void* found = nullptr;
        if (mObject != nullptr)
            mObject->QueryInterface(U::kIID, &found);
        return InterfaceRef<U>::Adopt(static_cast<U*>(found));
    }

private:
    T* mObject = nullptr;
};

/// Implements ZUPUnknown for a class with the listed interfaces. The count starts at 0 (see Make) and may
/// change on any thread.
template <class First, class... Others>
class Implements : public First, public Others... {
public:
    std::int32_t AddRef() override { return ++mCount; }

    std::int32_t Release() override
    {
        const std::int32_t count = --mCount;
        if (count == 0)
            delete this;
        return count;
    }

    Result QueryInterface(const Guid& inInterfaceID, void** outInterface) override
    {
        *outInterface = Find(inInterfaceID);
        if (*outInterface == nullptr)
            return kErrNoInterface;
        AddRef();
        return kSuccess;
    }

protected:
    Implements() = default;

private:
    void* Find(const Guid& inInterfaceID)
    {
        const std::pair<Guid, void*> interfaces[] = {
            {ZUPUnknown::kIID, static_cast<ZUPUnknown*>(static_cast<First*>(this))},
            {First::kIID, static_cast<First*>(this)},
            {Others::kIID, static_cast<Others*>(this)}...};
        for (const auto& [id, pointer] : interfaces) {
            if (id == inInterfaceID)
                return pointer;
        }
        return nullptr;
    }

    std::atomic<std::int32_t> mCount = 0;
};

template <class T, class... Args>
InterfaceRef<T> Make(Args&&... inArgs)
{
    return InterfaceRef<T>(new T(std::forward<Args>(inArgs)...));
}

} // namespace ZUP
