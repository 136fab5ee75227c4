#pragma once

#include <initializer_list>
#include <iterator>
#include <random>

namespace test {

/// Random choices that follow from the seed alone. The standard distributions differ between libraries.
class Dice {
public:
    explicit Dice(std::uint32_t inSeed) : mEngine(inSeed) {}

    std::uint32_t Word() { return static_cast<std::uint32_t>(mEngine()); }
    /// Both ends included.
    int Between(int inLow, int inHigh) { return inLow + static_cast<int>(Word() % (inHigh - inLow + 1)); }
    bool OneIn(int inCount) { return Between(1, inCount) == 1; }

    template <class Choices>
    auto Pick(const Choices& inChoices)
    {
        return *std::next(std::begin(inChoices), Between(0, static_cast<int>(std::size(inChoices)) - 1));
    }

    template <class T>
    T Pick(std::initializer_list<T> inChoices)
    {
        return Pick<std::initializer_list<T>>(inChoices);
    }

    /// Of choices that have a member "weight", at least one of them above 0.
    template <class Choices>
    const auto& PickByWeight(const Choices& inChoices)
    {
        int total = 0;
        for (const auto& choice : inChoices)
            total += choice.weight;
        auto choice = std::begin(inChoices);
        for (int left = Between(1, total); left > choice->weight; ++choice)
            left -= choice->weight;
        return *choice;
    }

private:
    std::mt19937 mEngine;
};

} // namespace test
