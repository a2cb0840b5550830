#pragma once

#include "editing/platform.h"

#include <string>

namespace zov::ui {

// The settings file ZOV.INI: a plain INI file that a person can edit. The editor owns the keys of
// its section [ZOVCompiler]; every other line is kept as it is. Values are read into room for
// 79 characters and written whole, each the moment it changes. Write failures are ignored.
class SettingsFile : public Settings
{
public:
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    // ZOV.INI in $XDG_CONFIG_HOME, or in ~/.config when that is not set.
    static std::string DefaultPath();

    std::string Read(const std::string& key, const std::string& fallback) override;
    void Write(const std::string& key, const std::string& value) override;
    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace zov::ui
