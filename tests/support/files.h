#pragma once

// Files for tests: a whole file read or written at once, and a folder of the test's own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace zov::test {

namespace fs = std::filesystem;

// The whole file; empty when it cannot be read.
inline std::string Slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the whole file anew and gives its path back.
inline fs::path Put(const fs::path& path, std::string_view text)
{
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(text.size()));
    return path;
}

// An empty folder named after the running test (ctest runs tests side by side), removed at the
// end whatever its permissions became.
class TestFolder
{
public:
    explicit TestFolder(const std::string& prefix)
        : path_(fs::temp_directory_path() /
                (prefix + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name()))
    {
        Remove();
        fs::create_directories(path_);
    }
    ~TestFolder() { Remove(); }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    fs::path operator/(const std::string& name) const { return path_ / name; }
    const fs::path& path() const { return path_; }

private:
    void Remove()
    {
        std::error_code ignored;
        if (!fs::exists(fs::symlink_status(path_, ignored)))
            return;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        for (auto it = fs::recursive_directory_iterator(path_, ignored);
             it != fs::recursive_directory_iterator(); it.increment(ignored))
            if (it->is_directory(ignored) && !it->is_symlink(ignored))
                fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }

    fs::path path_;
};

// A folder of the test's own that is the current folder while it lasts (the hunk clipboard
// lives in the current folder).
class CurrentTestFolder
{
public:
    explicit CurrentTestFolder(const std::string& prefix) : folder_(prefix)
    {
        fs::current_path(folder_.path());
    }
    ~CurrentTestFolder()
    {
        std::error_code ignored;
        fs::current_path(home_, ignored);
    }
    CurrentTestFolder(const CurrentTestFolder&) = delete;
    CurrentTestFolder& operator=(const CurrentTestFolder&) = delete;

    fs::path operator/(const std::string& name) const { return folder_ / name; }
    const fs::path& path() const { return folder_.path(); }

private:
    fs::path home_ = fs::current_path();
    TestFolder folder_; // made after home_ is known, removed after the way back
};

} // namespace zov::test
