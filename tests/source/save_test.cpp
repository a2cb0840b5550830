#include "outline_dump.h"

#include "source/save.h"
#include "source/source_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <streambuf>

namespace zov {
namespace {

namespace fs = std::filesystem;
using test::Crlf;
using test::Read;

TEST(Save, BackupNames)
{
    EXPECT_EQ(BackupName("QUEST.95A"), "QUEST.BAK");
    EXPECT_EQ(BackupName("C:\\MY.DIR\\QUEST.95A"), "C:\\MY.DIR\\QUEST.BAK");
    EXPECT_EQ(BackupName("/home/me/my.dir/quest.95a"), "/home/me/my.dir/quest.BAK");
    EXPECT_EQ(BackupName("/home/me/my.dir/QUEST"), "/home/me/my.dir/QUEST.BAK");
    EXPECT_EQ(BackupName("a.b.c"), "a.b.BAK");
}

class SaveFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() /
                  ("zov-save-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                   "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    static std::string Slurp(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void Put(const fs::path& path, const std::string& text)
    {
        std::ofstream(path, std::ios::binary) << text;
    }

    fs::path folder_;
};

TEST_F(SaveFiles, ThePreviousFileBecomesTheBackup)
{
    const fs::path file = folder_ / "QUEST.95A";
    Put(file, "previous");
    Put(folder_ / "QUEST.BAK", "older");
    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    document->modified = true;
    SaveDocument(*document);
    EXPECT_EQ(Slurp(folder_ / "QUEST.BAK"), "previous");
    EXPECT_EQ(Slurp(file), Crlf("[SUBJ] New\n[INFO] -\n"));
    EXPECT_FALSE(document->modified);
    EXPECT_FALSE(fs::exists(folder_ / "QUEST.95A.zovtmp"));
}

TEST_F(SaveFiles, AFirstSaveMakesNoBackupAndAFolderWithADotKeepsIt)
{
    fs::create_directories(folder_ / "MY.DIR");
    const fs::path file = folder_ / "MY.DIR" / "QUEST.95A";
    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    SaveDocument(*document);
    EXPECT_TRUE(fs::exists(file));
    EXPECT_FALSE(fs::exists(folder_ / "MY.DIR" / "QUEST.BAK"));
    SaveDocument(*document);
    EXPECT_TRUE(fs::exists(folder_ / "MY.DIR" / "QUEST.BAK"));
    EXPECT_FALSE(fs::exists(folder_ / "MY.BAK"));
}

TEST_F(SaveFiles, AFileNamedLikeItsBackupIsNotDeletedFirst)
{
    const fs::path file = folder_ / "QUEST.BAK";
    Put(file, "previous");
    auto document = Read("[SUBJ] New\n");
    document->fileName = file.string();
    SaveDocument(*document);
    EXPECT_EQ(Slurp(file), Crlf("[SUBJ] New\n[INFO] -\n"));
}

TEST_F(SaveFiles, AFailedSaveThrowsAndKeepsThePreviousFileAsTheBackup)
{
    // A parent that is a regular file fails for every user, root included.
    Put(folder_ / "notadir", "x");
    auto document = Read("[SUBJ] New\n");
    document->fileName = (folder_ / "notadir" / "QUEST.95A").string();
    EXPECT_THROW(SaveDocument(*document), SourceError);

    const fs::path file = folder_ / "QUEST.95A";
    Put(file, "previous");
    fs::create_directories(folder_ / "QUEST.95A.zovtmp"); // the new file cannot be created
    document->fileName = file.string();
    document->modified = true;
    try {
        SaveDocument(*document);
        FAIL() << "no exception";
    } catch (const SourceError& error) {
        EXPECT_NE(std::string(error.what()).find("QUEST.95A"), std::string::npos);
    }
    EXPECT_EQ(Slurp(folder_ / "QUEST.BAK"), "previous");
    EXPECT_TRUE(document->modified);
}

// A stream buffer that takes `room` bytes and then fails.
class FailingBuffer : public std::streambuf
{
public:
    explicit FailingBuffer(std::size_t room) : room_(room) {}
    std::string taken;

protected:
    std::streamsize xsputn(const char* data, std::streamsize count) override
    {
        const auto wanted = static_cast<std::size_t>(count);
        const std::size_t take = std::min(wanted, room_);
        taken.append(data, take);
        room_ -= take;
        return static_cast<std::streamsize>(take);
    }
    int_type overflow(int_type c) override
    {
        if (room_ == 0 || traits_type::eq_int_type(c, traits_type::eof()))
            return traits_type::eof();
        --room_;
        taken.push_back(traits_type::to_char_type(c));
        return c;
    }

private:
    std::size_t room_;
};

TEST(Save, AWriteFailureOfTheStreamIsReported)
{
    std::string big = "[SUBJ] R\n";
    for (int i = 0; i < 5000; ++i)
        big += "  [COMM] comment number " + std::to_string(i) + "\n    `text\n";
    auto document = Read(big);
    for (std::size_t room : {std::size_t{0}, std::size_t{100}, std::size_t{70000}}) {
        SCOPED_TRACE(room);
        FailingBuffer buffer(room);
        std::ostream out(&buffer);
        EXPECT_THROW(WriteDocument(*document, out), SourceError);
        EXPECT_EQ(buffer.taken.size(), room);
    }
}

} // namespace
} // namespace zov
