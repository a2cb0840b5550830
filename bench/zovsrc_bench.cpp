// What a user of zovsrc waits for: whole processes of `format`, `check --all` and `tree` on
// generated outlines of 10, 40 and 160 MB, beside two copies of the same file, also whole
// processes: a plain C line copy (getline and fwrite of every line) and the limit, a block copy
// (read and write of 1 MiB pieces). Every program writes into the same output file, which is
// removed before each run's clock starts, so that no run pays for truncating the one before.
//
// The runs are interleaved (every program once, then every program again, and so on), so that a
// change in the machine's load touches them all alike, and each program's best run counts. The
// processor time (user + system, from the child's resource usage) is the measure; the wall time
// stands beside it. The peak resident memory of each process is set against the file size.
//
// Two shapes of outline: "hint file", many small hunks as real hint files hold them (some 8,000
// hunks per MB), and "mixed", the project's own generator (fewer, larger hunks, deep subjects,
// many links).
//
//   zovsrc_bench [--runs N] [--shape hint|mixed] [FOLDER] [MB...]
//       (default: 7 runs, 5 from 160 MB on; both shapes; the system's temporary folder;
//        10 40 160)
//   ZOVSRC=PATH zovsrc_bench ...   measures that zovsrc instead of this build's

#include "outline_generator.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run
{
    double cpu = 0;  // user + system, seconds
    double wall = 0; // seconds
    double peakBytes = 0;
    bool failed = false;
};

// Runs the program with its standard output in `output`, which is removed first.
Run RunProcess(const std::vector<std::string>& argv, const fs::path& output)
{
    std::error_code ignored;
    fs::remove(output, ignored);
    std::vector<char*> args;
    for (const std::string& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int out = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out < 0)
            _exit(127);
        dup2(out, 1);
        close(out);
        execv(args[0], args.data());
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    Run run;
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    run.cpu = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1) {
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), status);
        run.failed = true;
    }
    return run;
}

enum class Shape
{
    HintFile,
    Mixed,
};

const char* ShapeName(Shape shape)
{
    return shape == Shape::HintFile ? "hint file" : "mixed";
}

// Generates the outline in a child process, so that this process stays small: a forked child
// counts the pages of this process in its own peak.
bool Generate(Shape shape, const fs::path& file, std::size_t bytes)
{
    const pid_t child = fork();
    if (child == 0) {
        try {
            if (shape == Shape::HintFile)
                zov::bench::GenerateHintFile(file.string(), bytes);
            else
                zov::bench::GenerateFile(file.string(), bytes);
        } catch (const std::exception& failure) {
            std::fprintf(stderr, "%s\n", failure.what());
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct Program
{
    const char* name;
    std::vector<std::string> argv;
};

struct Best
{
    double cpu = 1e30;
    double wall = 1e30;
    double peakBytes = 0;
};

void Usage()
{
    std::fprintf(stderr, "usage: zovsrc_bench [--runs N] [--shape hint|mixed] [FOLDER] [MB...]\n");
}

} // namespace

int main(int argc, char** argv)
{
    int runsWanted = 0;
    std::vector<Shape> shapes;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--runs" && i + 1 < argc) {
            runsWanted = std::atoi(argv[++i]);
        } else if (arg == "--shape" && i + 1 < argc) {
            const std::string name = argv[++i];
            if (name != "hint" && name != "mixed") {
                Usage();
                return 2;
            }
            shapes.push_back(name == "hint" ? Shape::HintFile : Shape::Mixed);
        } else if (arg.starts_with("--")) {
            Usage();
            return 2;
        } else {
            positional.push_back(arg);
        }
    }
    if (shapes.empty())
        shapes = {Shape::HintFile, Shape::Mixed};
    const fs::path folder =
        fs::path(positional.empty() ? fs::temp_directory_path().string() : positional.front()) /
        "zov-zovsrc-bench";
    std::vector<std::size_t> sizes;
    for (std::size_t i = 1; i < positional.size(); ++i)
        sizes.push_back(std::stoul(positional[i]));
    if (sizes.empty())
        sizes = {10, 40, 160};
    fs::create_directories(folder);
    const fs::path output = folder / "output";
    // ZOVSRC names another build of zovsrc to measure, such as an older one.
    const char* other = std::getenv("ZOVSRC");
    const std::string zovsrc = other && *other ? other : ZOVSRC_PATH;

    std::printf("zovsrc: %s\n", zovsrc.c_str());
    std::printf("%-10s %7s %-12s %4s %8s %8s %9s %9s %9s %9s\n", "shape", "file MB", "program",
                "runs", "cpu s", "wall s", "cpu/line", "cpu/block", "wall/line", "peak/file");
    // The best processor time by shape, program and size, for the growth from 40 to 160 MB.
    std::map<std::pair<int, std::string>, std::map<std::size_t, double>> growth;
    bool failed = false;
    for (Shape shape : shapes) {
        for (std::size_t megabytes : sizes) {
            const fs::path file = folder / ("outline-" + std::to_string(megabytes) + ".95a");
            if (!Generate(shape, file, megabytes * 1000 * 1000)) {
                std::fprintf(stderr, "cannot generate %s\n", file.c_str());
                return 1;
            }
            const double size = static_cast<double>(fs::file_size(file));
            const int runs = runsWanted > 0 ? runsWanted : (megabytes >= 160 ? 5 : 7);
            const std::string in = file.string();
            const std::string out = output.string();
            const std::vector<Program> programs = {
                {"line copy", {LINE_COPY_PATH, in, out}},
                {"block copy", {BLOCK_COPY_PATH, in, out}},
                {"format", {zovsrc, "format", in}},
                {"check --all", {zovsrc, "check", "--all", in}},
                {"tree", {zovsrc, "tree", in}},
            };
            RunProcess(programs[0].argv, output); // the file into the page cache
            std::vector<Best> best(programs.size());
            for (int run = 0; run < runs; ++run)
                for (std::size_t p = 0; p < programs.size(); ++p) {
                    const Run r = RunProcess(programs[p].argv, output);
                    failed = failed || r.failed;
                    best[p].cpu = std::min(best[p].cpu, r.cpu);
                    best[p].wall = std::min(best[p].wall, r.wall);
                    best[p].peakBytes = std::max(best[p].peakBytes, r.peakBytes);
                }
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const Best& b = best[p];
                std::printf("%-10s %7.1f %-12s %4d %8.4f %8.4f %9.2f %9.2f %9.2f %9.2f\n",
                            ShapeName(shape), size / 1e6, programs[p].name, runs, b.cpu, b.wall,
                            b.cpu / best[0].cpu, b.cpu / best[1].cpu, b.wall / best[0].wall,
                            b.peakBytes / size);
                growth[{static_cast<int>(shape), programs[p].name}][megabytes] = b.cpu;
            }
            std::fflush(stdout);
            fs::remove(file);
        }
    }
    for (const auto& [key, bySize] : growth) {
        const auto at40 = bySize.find(40), at160 = bySize.find(160);
        if (at40 != bySize.end() && at160 != bySize.end())
            std::printf("%-10s %-12s 160 MB takes %.2f times the 40 MB processor time\n",
                        ShapeName(static_cast<Shape>(key.first)), key.second.c_str(),
                        at160->second / at40->second);
    }
    fs::remove_all(folder);
    return failed ? 1 : 0;
}
