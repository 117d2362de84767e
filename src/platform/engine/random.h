#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <utility>

namespace kiv {

/// The game's generator (SplitMix64). It draws its own distributions, so a seed plays alike with every compiler.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_{seed} {}

    /// From `low` up to but not including `high`.
    double real(double low, double high) { return low + (high - low) * static_cast<double>(next() >> 11) * 0x1p-53; }

    /// A whole number from `low` to `high`, both included.
    int between(int low, int high)
    {
        return low + static_cast<int>(next() % static_cast<std::uint64_t>(high - low + 1));
    }

    /// 1 or -1.
    int sign() { return between(0, 1) * 2 - 1; }

    template <class Range>
    auto pick(const Range& choices)
    {
        return std::begin(choices)[between(0, static_cast<int>(std::size(choices)) - 1)];
    }

    template <class T>
    T pick(std::initializer_list<T> choices)
    {
        return pick<std::initializer_list<T>>(choices);
    }

    template <class Range>
    void shuffle(Range& items)
    {
        for (int last = static_cast<int>(std::size(items)) - 1; last > 0; --last)
            std::swap(items[last], items[between(0, last)]);
    }

private:
    std::uint64_t next()
    {
        std::uint64_t bits = state_ += 0x9e3779b97f4a7c15;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
        return bits ^ (bits >> 31);
    }

    std::uint64_t state_;
};

} // namespace kiv
