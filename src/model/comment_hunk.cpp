/*
 * Builds the version hunk that a Document gets in its constructor. The first line takes its number
 * from kReleaseNumber, so changing that constant changes the text, and the array's order is the
 * order of the lines.
 */
#include "model/comment_hunk.h"

#include <string>

namespace zov {

std::unique_ptr<VersionHunk> MakeVersionHunk()
{
    auto version = std::make_unique<VersionHunk>();
    version->title = "95a";
    const std::string lines[] = {
        "This file was written with the Windows ZOV Compiler, ver 3.00 rel. " +
            std::to_string(kReleaseNumber) + ".",
        "Made by the ZOV Source Editor developers; write to them through the project's",
        "issue tracker, or through the mailing list named on the project's home page.",
        "You will need a ZOV reader to view these hints.",
    };
    for (const std::string& line : lines)
        version->AppendText(line);
    return version;
}

} // namespace zov
