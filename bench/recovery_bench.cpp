// The recovery copy of big outlines: what one step of the timer costs the editor (the copy
// written, the same text found again, nothing to keep), beside a Save of the same outline, with
// the peak memory of a step.
//
//   recovery_bench [FOLDER]        (default: the system's temporary folder)

#include "alloc_counter.h"
#include "outline_generator.h"

#include "editing/recovery.h"
#include "model/document.h"
#include "source/save.h"

#include <chrono>
#include <cstdio>
#include <filesystem>

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Milliseconds(Clock::time_point since)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder =
        fs::path(argc > 1 ? argv[1] : fs::temp_directory_path()) / "zov-recovery-bench";
    fs::create_directories(folder);
    std::printf("%8s %12s %12s %12s %12s %12s\n", "MB", "save ms", "copy ms", "again ms",
                "clean ms", "peak MB");
    for (std::size_t megabytes : {1, 10, 40}) {
        zov::Document document;
        zov::bench::Generator(megabytes << 20).Fill(document);
        document.fileName = (folder / "quest.95a").string();
        document.modified = true;
        zov::RecoveryCopy copy(folder.string());

        auto start = Clock::now();
        zov::SaveDocument(document);
        const double save = Milliseconds(start);
        document.modified = true;

        zov::bench::ResetPeak();
        start = Clock::now();
        copy.Update(document);
        const double written = Milliseconds(start);
        const double peak = static_cast<double>(zov::bench::PeakBytes()) / (1 << 20);

        start = Clock::now();
        copy.Update(document);
        const double again = Milliseconds(start);

        document.modified = false;
        start = Clock::now();
        copy.Update(document);
        const double clean = Milliseconds(start);

        std::printf("%8zu %12.1f %12.1f %12.1f %12.1f %12.1f\n", megabytes, save, written, again,
                    clean, peak);
    }
    fs::remove_all(folder);
    return 0;
}
