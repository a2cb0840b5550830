// What a user of zovsrc waits for: whole processes of `format`, `check --all` and `tree` on
// generated outlines of 10, 40 and 160 MB, beside a plain line-by-line copy of the same file in
// the same run. Every command's standard output goes to a file, as a copy's does. Reports the
// median wall time of several runs, its ratio to the copy's, and the peak resident memory of the
// process against the file size.
//
//   zovsrc_bench [FOLDER] [MB...]   (default: the system's temporary folder; 10 40 160)
//   ZOVSRC=PATH zovsrc_bench ...     measures that zovsrc instead of this build's

#include "outline_generator.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run
{
    double seconds = 0;
    double peakBytes = 0;
};

// Runs the program with its standard output in `output`; the wall time and the peak resident
// memory of the child.
Run RunProcess(const std::vector<std::string>& argv, const fs::path& output)
{
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0)
            _exit(127);
        dup2(out, 1);
        close(out);
        std::vector<char*> args;
        for (const std::string& arg : argv)
            args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), status);
    return run;
}

// Generates the outline in a child process, so that this process stays small: a forked child
// would otherwise count this process's pages in its own peak.
void Generate(const fs::path& file, std::size_t bytes)
{
    const pid_t child = fork();
    if (child == 0) {
        zov::bench::GenerateFile(file.string(), bytes);
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder =
        fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) / "zov-zovsrc-bench";
    std::vector<std::size_t> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::stoul(argv[i]));
    if (sizes.empty())
        sizes = {10, 40, 160};
    fs::create_directories(folder);
    const fs::path output = folder / "output";
    // ZOVSRC names another build of zovsrc to measure, such as an older one.
    const char* other = std::getenv("ZOVSRC");
    const std::string zovsrc = other && *other ? other : ZOVSRC_PATH;
    const std::string copy = LINE_COPY_PATH;

    std::printf("%-8s %-12s %8s %9s %9s %10s\n", "file MB", "command", "runs", "median s", "/ copy",
                "peak/file");
    double copy40 = 0, format40 = 0, format160 = 0;
    for (std::size_t megabytes : sizes) {
        const fs::path file = folder / ("outline-" + std::to_string(megabytes) + ".95a");
        Generate(file, megabytes * 1000 * 1000);
        const double size = static_cast<double>(fs::file_size(file));
        const int runs = megabytes >= 160 ? 3 : 5;
        struct Command
        {
            const char* name;
            std::vector<std::string> argv;
        };
        const Command commands[] = {
            {"line copy", {copy, file.string()}},
            {"format", {zovsrc, "format", file.string()}},
            {"check --all", {zovsrc, "check", "--all", file.string()}},
            {"tree", {zovsrc, "tree", file.string()}},
        };
        RunProcess(commands[0].argv, output); // the file into the page cache
        double copyMedian = 0;
        for (const Command& command : commands) {
            std::vector<double> times, peaks;
            for (int run = 0; run < runs; ++run) {
                const Run r = RunProcess(command.argv, output);
                times.push_back(r.seconds);
                peaks.push_back(r.peakBytes);
            }
            const double median = Median(times);
            if (&command == &commands[0])
                copyMedian = median;
            if (megabytes == 40 && &command == &commands[0])
                copy40 = median;
            if (std::string(command.name) == "format") {
                if (megabytes == 40)
                    format40 = median;
                if (megabytes == 160)
                    format160 = median;
            }
            std::printf("%-8.1f %-12s %8d %9.3f %9.2f %10.2f\n", size / 1e6, command.name, runs,
                        median, median / copyMedian,
                        *std::max_element(peaks.begin(), peaks.end()) / size);
            std::fflush(stdout);
        }
        fs::remove(file);
    }
    if (format40 > 0 && format160 > 0)
        std::printf("format: 160 MB takes %.2f times the 40 MB time (copy at 40 MB: %.3f s)\n",
                    format160 / format40, copy40);
    fs::remove_all(folder);
    return 0;
}
