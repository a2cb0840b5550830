#pragma once

// Files for the tests of writing: a picture of everything in a folder, a small disk that fills
// up, and an ordinary user for a test that runs as the superuser.

#include <grp.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include "support/files.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zov::test {

namespace fs = std::filesystem;

// Everything in a folder, one line per entry in name order: the kind, the permissions, the
// number of names of a file that has several, its text, or a link's target. Two pictures that
// agree mean that nothing in the folder changed. Links are never followed.
inline void PictureLines(const fs::path& folder, const std::string& prefix,
                         std::vector<std::string>& lines)
{
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = prefix + entry.path().filename().string();
        struct stat status
        {
        };
        ::lstat(entry.path().c_str(), &status);
        char mode[8];
        std::snprintf(mode, sizeof mode, "%04o", static_cast<unsigned>(status.st_mode & 07777));
        std::string line = name + " ";
        if (S_ISLNK(status.st_mode))
            line += "link -> " + fs::read_symlink(entry.path()).string();
        else if (S_ISDIR(status.st_mode))
            line += std::string("folder ") + mode;
        else if (S_ISREG(status.st_mode))
            line += std::string("file ") + mode +
                    (status.st_nlink > 1 ? " names=" + std::to_string(status.st_nlink) : "") +
                    " '" + Slurp(entry.path()) + "'";
        else
            line += std::string(S_ISFIFO(status.st_mode)  ? "fifo "
                                : S_ISCHR(status.st_mode) ? "character device "
                                                          : "other ") +
                    mode;
        lines.push_back(line);
        if (S_ISDIR(status.st_mode) && (status.st_mode & S_IRUSR))
            PictureLines(entry.path(), name + "/", lines);
    }
}

inline std::string Picture(const fs::path& folder)
{
    std::vector<std::string> lines;
    PictureLines(folder, "", lines);
    std::sort(lines.begin(), lines.end());
    std::string picture;
    for (const std::string& line : lines)
        picture += line + "\n";
    return picture;
}

// A disk of `kilobytes` mounted at `at` (a tmpfs), where this process may mount one; tests skip
// when it may not. Unmounted at the end.
class SmallDisk
{
public:
    SmallDisk(const fs::path& at, int kilobytes) : at_(at)
    {
        fs::create_directories(at_);
        const std::string options = "size=" + std::to_string(kilobytes) + "k,mode=0755";
        mounted_ = ::mount("tmpfs", at_.c_str(), "tmpfs", 0, options.c_str()) == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount2(at_.c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool mounted() const { return mounted_; }

private:
    fs::path at_;
    bool mounted_ = false;
};

// While it lives, a process of the superuser acts as the user "nobody" (effective ids only, so
// the superuser comes back at the end); for anyone else it changes nothing. Permissions then
// stop the test as they stop an ordinary user.
class AsOrdinaryUser
{
public:
    AsOrdinaryUser()
    {
        if (::geteuid() != 0)
            return;
        groups_.resize(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
        groups_.resize(static_cast<std::size_t>(
            std::max(::getgroups(static_cast<int>(groups_.size()), groups_.data()), 0)));
        switched_ = ::setgroups(0, nullptr) == 0 && ::setegid(65534) == 0 && ::seteuid(65534) == 0;
        EXPECT_TRUE(switched_) << "cannot act as nobody";
    }
    ~AsOrdinaryUser()
    {
        if (!switched_)
            return;
        EXPECT_EQ(::seteuid(0), 0);
        EXPECT_EQ(::setegid(0), 0);
        EXPECT_EQ(::setgroups(groups_.size(), groups_.data()), 0);
    }
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    std::vector<gid_t> groups_;
    bool switched_ = false;
};

} // namespace zov::test
