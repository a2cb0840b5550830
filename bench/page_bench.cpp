// The web page of a generated outline beside `zovsrc format` of the same file: `zovsrc html -o`
// and `zovsrc format -o` as whole processes, their processor time (user and system) counted,
// the best of several runs taken in turn, so that both meet the same machine. The page is made
// twice: with none of the outline's pictures there (each named in place and listed on standard
// error, which goes to /dev/null), and with a small GIF87a picture under every name the
// generator gives, so that each is looked up, decoded and embedded.
//
//   page_bench [FOLDER] [MB...]   (default: the system's temporary folder; 10)
//   ZOVSRC=PATH page_bench ...     measures that zovsrc instead of this build's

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
#include <fstream>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Run
{
    double cpu = 0;  // seconds of user and system time
    double wall = 0; // seconds
    double peakBytes = 0;
};

double Seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// Runs the program with standard output and standard error to /dev/null.
Run RunProcess(const std::vector<std::string>& argv)
{
    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        dup2(null, 2);
        close(null);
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
    run.wall = std::chrono::duration<double>(Clock::now() - start).count();
    run.cpu = Seconds(usage.ru_utime) + Seconds(usage.ru_stime);
    run.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024.0;
    if (!WIFEXITED(status) || WEXITSTATUS(status) > 1)
        std::fprintf(stderr, "%s failed (status %d)\n", argv[0].c_str(), status);
    return run;
}

// Generates the outline in a child process, so that this process stays small.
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

// A GIF87a picture of one black pixel: what the decoder takes, in 35 bytes.
void WriteTinyGif(const fs::path& path)
{
    static const unsigned char kGif[] = {'G', 'I', 'F', '8', '7',  'a',  1,    0,    1, 0, 0x80, 0,
                                         0,   0,   0,   0,   0xFF, 0xFF, 0xFF, 0x2C, 0, 0, 0,    0,
                                         1,   0,   1,   0,   0,    2,    2,    0x44, 1, 0, 0x3B};
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(kGif), sizeof kGif);
}

} // namespace

int main(int argc, char** argv)
{
    const fs::path folder =
        fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) / "zov-page-bench";
    std::vector<std::size_t> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::stoul(argv[i]));
    if (sizes.empty())
        sizes = {10};
    const char* other = std::getenv("ZOVSRC");
    const std::string zovsrc = other && *other ? other : ZOVSRC_PATH;
    constexpr int kRuns = 7;

    std::printf("%-8s %-22s %8s %8s %9s %10s %10s\n", "file MB", "command", "best cpu", "best wall",
                "/ format", "out/file", "peak/file");
    for (std::size_t megabytes : sizes) {
        fs::remove_all(folder);
        const fs::path bare = folder / "bare", pictured = folder / "pictured";
        fs::create_directories(bare);
        fs::create_directories(pictured / "ZOV" / "PICTURES");
        const fs::path file = bare / "outline.95a";
        Generate(file, megabytes * 1000 * 1000);
        fs::copy_file(file, pictured / "outline.95a");
        for (int i = 0; i < 1000; ++i) // every name the generator gives its GIFa hunks
            WriteTinyGif(pictured / "ZOV" / "PICTURES" / (std::to_string(i) + ".GIF"));
        const double size = static_cast<double>(fs::file_size(file));

        struct Command
        {
            const char* name;
            std::vector<std::string> argv;
            fs::path output;
            Run best{std::numeric_limits<double>::max(), std::numeric_limits<double>::max(), 0};
        };
        std::vector<Command> commands = {
            {"format -o",
             {zovsrc, "format", "-o", (bare / "out.95a").string(), file.string()},
             bare / "out.95a"},
            {"html -o, no pictures",
             {zovsrc, "html", file.string(), "-o", (bare / "out.html").string()},
             bare / "out.html"},
            {"html -o, pictures",
             {zovsrc, "html", (pictured / "outline.95a").string(), "-o",
              (pictured / "out.html").string()},
             pictured / "out.html"},
        };
        RunProcess(commands[0].argv); // the files into the page cache
        for (int run = 0; run < kRuns; ++run) {
            for (Command& command : commands) {
                const Run r = RunProcess(command.argv);
                command.best.cpu = std::min(command.best.cpu, r.cpu);
                command.best.wall = std::min(command.best.wall, r.wall);
                command.best.peakBytes = std::max(command.best.peakBytes, r.peakBytes);
            }
        }
        for (const Command& command : commands) {
            std::printf("%-8.1f %-22s %8.3f %9.3f %9.2f %10.2f %10.2f\n", size / 1e6, command.name,
                        command.best.cpu, command.best.wall,
                        command.best.cpu / commands[0].best.cpu,
                        static_cast<double>(fs::file_size(command.output)) / size,
                        command.best.peakBytes / size);
            std::fflush(stdout);
        }
    }
    fs::remove_all(folder);
    return 0;
}
