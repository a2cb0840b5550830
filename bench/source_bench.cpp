// Reading and writing big outlines: time against a plain line-by-line copy of the same file,
// peak memory against the file size, and how both grow with the size.
//
//   source_bench [FOLDER]          (default: the system's temporary folder; needs about 450 MB)
//   source_bench --generate MB FILE   only writes a generated outline of about MB megabytes

#include "alloc_counter.h"
#include "outline_generator.h"

#include "model/document.h"
#include "model/hunks.h"
#include "source/save.h"
#include "source/source_reader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using zov::Hunk;
using zov::HunkKind;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// The baseline: every line read with std::getline and written with its line end.
double LineCopy(const fs::path& from, const fs::path& to)
{
    const auto start = Clock::now();
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
    }
    out.close();
    return Seconds(start);
}

struct Measure
{
    double read = 0;
    double write = 0;
    double replace = 0; // what New or Open waits for while the outline goes
    std::size_t peak = 0;
};

Measure ReadAndWrite(const fs::path& from, const fs::path& to)
{
    Measure measure;
    zov::bench::ResetPeak();
    {
        zov::Document document;
        auto start = Clock::now();
        zov::ReadDocumentFile(document, from.string());
        measure.read = Seconds(start);
        start = Clock::now();
        zov::WriteDocumentFile(document, to.string());
        measure.write = Seconds(start);
        start = Clock::now();
        document.ReplaceRoot(std::make_unique<zov::SubjectHunk>());
        measure.replace = Seconds(start);
    }
    measure.peak = zov::bench::PeakBytes();
    return measure;
}

void Generate(const fs::path& file, std::size_t bytes)
{
    zov::Document document;
    zov::bench::Generator(bytes).Fill(document);
    zov::WriteDocumentFile(document, file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--generate") {
        Generate(argv[3], std::stoul(argv[2]) * 1000 * 1000);
        return 0;
    }
    const fs::path folder =
        fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) / "zov-source-bench";
    fs::create_directories(folder);
    const fs::path copy = folder / "copy.95a";
    const fs::path written = folder / "written.95a";

    std::printf("%-10s %10s %9s %9s %9s %9s %9s %10s %10s %9s\n", "outline", "file MB", "copy s",
                "read s", "write s", "replace s", "r+w/copy", "peak MB", "peak/file", "s per MB");
    auto row = [&](const std::string& name, const fs::path& file) {
        const double size = static_cast<double>(fs::file_size(file));
        // Warm the page cache, then take the best of three for every figure.
        LineCopy(file, copy);
        double best = 1e9;
        Measure fastest{1e9, 1e9, 0, 0};
        for (int run = 0; run < 3; ++run) {
            best = std::min(best, LineCopy(file, copy));
            const Measure m = ReadAndWrite(file, written);
            if (m.read + m.write < fastest.read + fastest.write)
                fastest = m;
            fastest.peak = std::max(fastest.peak, m.peak);
        }
        if (fs::file_size(written) != fs::file_size(file))
            std::printf("(the written file differs from the one read)\n");
        const double mb = size / 1e6;
        std::printf("%-10s %10.1f %9.3f %9.3f %9.3f %9.3f %9.2f %10.1f %10.2f %9.4f\n",
                    name.c_str(), mb, best, fastest.read, fastest.write, fastest.replace,
                    (fastest.read + fastest.write) / best, static_cast<double>(fastest.peak) / 1e6,
                    static_cast<double>(fastest.peak) / size, (fastest.read + fastest.write) / mb);
        std::fflush(stdout);
    };

    for (std::size_t megabytes : {10, 40, 160}) {
        const fs::path file = folder / ("outline-" + std::to_string(megabytes) + ".95a");
        Generate(file, megabytes * 1000 * 1000);
        row(std::to_string(megabytes) + " MB", file);
        fs::remove(file);
    }
    for (std::size_t links : {25000, 50000, 100000}) {
        const fs::path file = folder / ("links-" + std::to_string(links) + ".95a");
        {
            zov::Document document;
            zov::bench::SiblingLinks(document, links);
            zov::WriteDocumentFile(document, file.string());
        }
        row(std::to_string(links / 1000) + "k links", file);
        fs::remove(file);
    }
    fs::remove_all(folder);
    return 0;
}
