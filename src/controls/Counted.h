#pragma once

#include <cstdint>

namespace VNT {

/// Gives an interface its AddRef and Release. The count starts at 1, for the creator, and is not synchronised.
template <class Base>
class Counted : public Base {
public:
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;

    std::int32_t AddRef() override { return ++mCount; }

    std::int32_t Release() override
    {
        const std::int32_t count = --mCount;
        if (count == 0)
            OnLastRelease();
        return count;
    }

protected:
    Counted() = default;
    virtual ~Counted() = default; // NOLINT(modernize-use-override): most interfaces have no virtual destructor

    virtual void OnLastRelease() { delete this; }
    bool IsReleased() const { return mCount == 0; }

private:
    std::int32_t mCount = 1;
};

} // namespace VNT
