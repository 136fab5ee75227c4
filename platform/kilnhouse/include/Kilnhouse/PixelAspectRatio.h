#pragma once

#include <cstdint>

namespace STQ {

/// The width of a pixel to its height. The default one is square.
class PixelAspectRatio {
public:
    constexpr PixelAspectRatio() = default;
    constexpr PixelAspectRatio(std::int32_t inNumerator, std::int32_t inDenominator)
        : mNumerator(inNumerator), mDenominator(inDenominator)
    {
    }

    constexpr std::int32_t GetNumerator() const { return mNumerator; }
    constexpr std::int32_t GetDenominator() const { return mDenominator; }

    /// A ratio with a term that is not positive counts as square.
    constexpr double GetValue() const
    {
        return mNumerator > 0 && mDenominator > 0 ? static_cast<double>(mNumerator) / mDenominator : 1.0;
    }

    constexpr bool operator==(const PixelAspectRatio&) const = default;

private:
    std::int32_t mNumerator = 1;
    std::int32_t mDenominator = 1;
};

} // namespace STQ
