// Reading a file whole: what is refused, with which reason, and that nothing ever waits.

#include "source/source_error.h"
#include "source/whole_file.h"
#include "support/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>

namespace zov {
namespace {

namespace fs = std::filesystem;

TEST(WholeFiles, ReadsRegularFilesAndRefusesEverythingElseWithItsReason)
{
    test::TestFolder folder("zov-whole-file");
    const std::string big(300000, 'x');
    test::Put(folder / "big", big);
    test::Put(folder / "empty", "");
    fs::create_directory(folder / "folder");
    // A plain open of a FIFO for reading waits until somebody opens it for writing. Nobody does
    // here, so a reader that opened it that way would hang the test.
    ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
    fs::create_symlink(folder / "big", folder / "link");

    struct Case
    {
        // Names the case in a failure's trace. A case with a null reason compares the text; the
        // others compare the whole message, put together from verb, path and reason.
        const char* name;
        std::string path;
        LinkRule links;
        const char* reason; // null: read whole
        std::string text;
        const char* verb = "read";
    };
    // Only the missing file fails with "open"; the refused link, the folder, the FIFO and the
    // device are reported with "read". /dev/zero has no end, so it must be refused by its type and
    // not by reading until the data stops.
    const Case cases[] = {
        {"a regular file", (folder / "big").string(), LinkRule::Follow, nullptr, big, ""},
        {"an empty file", (folder / "empty").string(), LinkRule::Follow, nullptr, "", ""},
        {"a link that is followed", (folder / "link").string(), LinkRule::Follow, nullptr, big, ""},
        {"a link that is refused", (folder / "link").string(), LinkRule::Refuse,
         "it is a symbolic link", "", "read"},
        {"a missing file", (folder / "none").string(), LinkRule::Follow,
         "No such file or directory", "", "open"},
        {"a folder", (folder / "folder").string(), LinkRule::Follow, "it is a directory", "",
         "read"},
        {"a FIFO without a writer", (folder / "fifo").string(), LinkRule::Follow,
         "not a regular file", "", "read"},
        {"a device that never ends", "/dev/zero", LinkRule::Follow, "not a regular file", "",
         "read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.reason) {
            // The view points into the temporary result, which lives until this comparison is
            // done; keeping the view for a later line would leave it dangling.
            EXPECT_EQ(ReadWholeFile(c.path, c.links).view(), c.text);
            continue;
        }
        try {
            ReadWholeFile(c.path, c.links);
            ADD_FAILURE() << "read";
        } catch (const SourceError& error) {
            EXPECT_EQ(std::string(error.what()),
                      "cannot " + std::string(c.verb) + " '" + c.path + "': " + c.reason);
        }
    }
}

} // namespace
} // namespace zov
