// Random numbers that depend on the seed alone, whatever the standard library.
#pragma once

#include <cstdint>
#include <iterator>

namespace Engine {

class Random {
public:
    explicit Random(uint64_t seed) : state(seed) { }

    /// Uniform in [min, max); `min` when that is empty.
    int Range(int min, int max)
    {
        const int64_t span = int64_t{max} - min;
        return span <= 0 ? min : static_cast<int>(min + static_cast<int64_t>(Next() % static_cast<uint64_t>(span)));
    }
    float Range(float min, float max) { return min + (max - min) * static_cast<float>(Next() >> 40) * 0x1p-24f; }

    /// One of the elements; there must be some.
    const auto& Pick(const auto& elements) { return elements[Range(0, static_cast<int>(std::size(elements)))]; }

    /// The index of an element drawn in proportion to its weight, or -1 when all weights are 0.
    int Weighted(const auto& elements, auto weightOf)
    {
        int total = 0;
        for (const auto& element : elements)
            total += weightOf(element);
        int roll = Range(0, total);
        for (int index = 0; const auto& element : elements) {
            if ((roll -= weightOf(element)) < 0)
                return index;
            ++index;
        }
        return -1;
    }
    int Weighted(const auto& weights)
    {
        return Weighted(weights, [](int weight) { return weight; });
    }

private:
    /// SplitMix64.
    uint64_t Next()
    {
        uint64_t z = state += 0x9E3779B97F4A7C15;
        z = (z ^ z >> 30) * 0xBF58476D1CE4E5B9;
        z = (z ^ z >> 27) * 0x94D049BB133111EB;
        return z ^ z >> 31;
    }

    uint64_t state;
};

} // namespace Engine
