#pragma once

#include <cstdint>
#include <stdexcept>

/// A failure that the XMP library reported.
class XMP_Error : public std::runtime_error {
public:
    XMP_Error(std::int32_t inID, const char* inMessage) : std::runtime_error(inMessage), mID(inID) {}

    std::int32_t GetID() const { return mID; }

private:
    std::int32_t mID;
};
