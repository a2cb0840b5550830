#pragma once

// Running out of memory on purpose: a source file big enough to exhaust a capped address space,
// and the cap. AddressSanitizer reserves far more address space than any cap leaves, so such
// tests skip under it.

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#if defined(__SANITIZE_ADDRESS__)
#define ZOV_TEST_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZOV_TEST_ASAN 1
#endif
#endif

namespace zov::test {

#ifdef ZOV_TEST_ASAN
inline constexpr bool kUnderAddressSanitizer = true;
#else
inline constexpr bool kUnderAddressSanitizer = false;
#endif

// About `megabytes` MB of source text: many small subjects, each with a comment of a few short
// lines, which the outline holds in well over twice as much memory. So many hunks that an
// outline given up is destroyed aside, on a thread of its own, when there is memory for one.
inline void WriteBigSource(const std::filesystem::path& path, std::size_t megabytes)
{
    std::ofstream out(path, std::ios::binary);
    out << "[SUBJ] Big\n";
    const std::string block = [] {
        std::string hunks;
        for (int i = 0; i < 256; ++i)
            hunks += "  [SUBJ] s\n    [COMM] c\n      `xxxxxxxx\n      `xxxxxxxx\n";
        return hunks;
    }();
    for (std::size_t written = 0; written < megabytes << 20; written += block.size())
        out << block;
}

// Caps this process's address space at what it uses now plus `extraMegabytes`.
inline bool LimitAddressSpace(std::size_t extraMegabytes)
{
    unsigned long pages = 0;
    if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1)
            pages = 0;
        std::fclose(statm);
    }
    if (pages == 0)
        return false;
    const auto page = static_cast<unsigned long>(sysconf(_SC_PAGESIZE));
    const rlimit limit{pages * page + (extraMegabytes << 20), RLIM_INFINITY};
    return setrlimit(RLIMIT_AS, &limit) == 0;
}

} // namespace zov::test
