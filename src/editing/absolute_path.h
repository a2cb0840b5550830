#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zov {

enum class PathForm
{
    Joined, // the current folder and the path, as they are
    Normal  // with "." and ".." taken out; links are not followed
};

// The path as an absolute one; the path as given when there is no current folder to join it to
// (or it is empty).
inline std::string AbsolutePath(std::string_view path, PathForm form = PathForm::Joined)
{
    std::error_code error;
    const std::filesystem::path absolute =
        std::filesystem::absolute(std::filesystem::path(path), error);
    if (error)
        return std::string(path);
    return form == PathForm::Normal ? absolute.lexically_normal().string() : absolute.string();
}

} // namespace zov
