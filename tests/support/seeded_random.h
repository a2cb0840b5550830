#pragma once

// The random numbers of a seeded test run: the seed is the test's own unless ZOV_UNDO_SEED names
// another, so that a failing run can be repeated.

#include <cstdlib>
#include <random>
#include <string>

namespace zov::test {

class SeededRandom
{
public:
    explicit SeededRandom(unsigned fallback)
        : seed_(std::getenv("ZOV_UNDO_SEED")
                    ? static_cast<unsigned>(std::strtoul(std::getenv("ZOV_UNDO_SEED"), nullptr, 10))
                    : fallback),
          random_(seed_)
    {
    }
    // For SCOPED_TRACE.
    std::string Trace() const
    {
        return "seed " + std::to_string(seed_) + " (ZOV_UNDO_SEED repeats it)";
    }
    // A number from 0 to n - 1; 0 when n is 0.
    std::size_t Below(std::size_t n)
    {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

private:
    unsigned seed_;
    std::mt19937 random_;
};

} // namespace zov::test
