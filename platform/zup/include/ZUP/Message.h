#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>

namespace ZUP {

using MessageID = std::uint32_t;

/// Never 0.
MessageID HashMessageTypeNameToMessageID(const char* inTypeName);

/// What travels on a station. A listener tells the types apart with Is and As.
class Message {
public:
    virtual ~Message() = default;
    virtual std::unique_ptr<Message> Clone() const = 0;

    MessageID GetID() const { return mID; }

    template <class T>
    bool Is() const
    {
        return mID == T::GetTypeID();
    }

    /// Null for a message of another type.
    template <class T>
    const T* As() const
    {
        return Is<T>() ? static_cast<const T*>(this) : nullptr;
    }

protected:
    explicit Message(MessageID inID) : mID(inID) {}

private:
    MessageID mID;
};

/// Base of the message type T. Its ID is hashed from its name, so it is the same in every module.
template <class T>
class MessageImpl : public Message {
public:
    MessageImpl() : Message(GetTypeID()) {}

    static MessageID GetTypeID()
    {
        static const MessageID sID = HashMessageTypeNameToMessageID(typeid(T).name());
        return sID;
    }

    std::unique_ptr<Message> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }
};

} // namespace ZUP
