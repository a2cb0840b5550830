// Runs a fuzz target over files and folders of files, as libFuzzer does with -runs=0.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

// Declared here and defined by whichever fuzz target is linked in, so one main serves them all.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

int RunFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot open " << path << '\n';
        return 1;
    }
    // Binary mode and stream-buffer iterators hand over every byte unchanged, line ends and blanks
    // included. An empty file gives size 0, and its data pointer may then be null.
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    int failures = 0;
    std::size_t runs = 0;
    for (int i = 1; i < argc; ++i) {
        const std::filesystem::path path(argv[i]);
        if (std::filesystem::is_directory(path)) {
            // Only the files directly in the folder are run; a folder inside it is passed over and
            // not counted.
            for (const auto& entry : std::filesystem::directory_iterator(path)) {
                if (entry.is_regular_file()) {
                    failures += RunFile(entry.path());
                    ++runs;
                }
            }
        } else {
            failures += RunFile(path);
            ++runs;
        }
    }
    std::cout << "replayed " << runs << " inputs\n";
    // Reports files that could not be opened. A target that aborts ends the process before this
    // point.
    return failures == 0 ? 0 : 1;
}
