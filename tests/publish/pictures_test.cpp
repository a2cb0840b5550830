// Finding the pictures an outline names under the source file's folder, and what is checked of
// them before a page embeds them.

#include "publish/html_text.h"
#include "publish/page_pictures.h"
#include "publish/png_check.h"

#include "png_builder.h"

#include <gtest/gtest.h>

#include <functional>

namespace zov {
namespace {

namespace fs = std::filesystem;
using test::Bytes;

TEST(PictureFinder, StoredNameParts)
{
    using Parts = std::vector<std::string>;
    EXPECT_EQ(StoredNameParts("C:\\ZOV\\PICS\\PIC.GIF"), (Parts{"ZOV", "PICS", "PIC.GIF"}));
    EXPECT_EQ(StoredNameParts("ART\\HOT.PNG"), (Parts{"ART", "HOT.PNG"}));
    EXPECT_EQ(StoredNameParts("d:PIC.GIF"), (Parts{"PIC.GIF"}));
    EXPECT_EQ(StoredNameParts("/home/me/./pics//a.gif"), (Parts{"home", "me", "pics", "a.gif"}));
    EXPECT_EQ(StoredNameParts("\\\\server\\share\\a.gif"), (Parts{"server", "share", "a.gif"}));
    EXPECT_EQ(StoredNameParts("javascript:alert(1)"), (Parts{"javascript:alert(1)"}));
    EXPECT_EQ(StoredNameParts(""), Parts{});
    EXPECT_EQ(StoredNameParts(std::string_view("A.GIF\0../x", 10)), Parts{});
}

TEST(PictureFinder, FoldersAfterTheDriveThenShorterThenTheBareName)
{
    test::TestFolder folder("publish-finder");
    for (const char* file : {"ZOV/PICS/PIC.GIF", "pics/cellar.gif", "ART/HOT.PNG", "top.gif",
                             "dup.gif", "DUP.GIF", "PIC.GIF", "x.gif/inside", "sub/top.gif"}) {
        fs::create_directories((folder / file).parent_path());
        test::Put(folder / file, "picture");
    }
    PictureFinder finder(folder.path());
    struct Case
    {
        const char* stored;
        const char* found; // relative to the folder; empty for none
    };
    const Case cases[] = {
        {"C:\\ZOV\\PICS\\PIC.GIF", "ZOV/PICS/PIC.GIF"},   // its folders after the drive first
        {"ART\\HOT.PNG", "ART/HOT.PNG"},                  // a relative name as written
        {"D:\\OLD\\PICS\\CELLAR.GIF", "pics/cellar.gif"}, // a shorter tail, in another case
        {"C:\\ELSEWHERE\\TOP.GIF", "top.gif"},            // the bare name, in another case
        {"C:\\SUB\\TOP.GIF", "sub/top.gif"},              // the longer tail wins
        {"/home/author/quest/pics/cellar.gif", "pics/cellar.gif"},
        {"C:PIC.GIF", "PIC.GIF"},
        {"dup.gif", "dup.gif"},         // as written, where it is there
        {"Dup.gif", "DUP.GIF"},         // otherwise the first match in byte order
        {"C:\\x.gif", ""},              // a folder is no picture
        {"..\\..\\top.gif", "top.gif"}, // never above the folder, but after the ".." still
        {"C:\\ZOV\\..\\..", ""},        // nothing left after the last ".."
        {"C:\\NONE\\NOPE.GIF", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        const fs::path found = finder.Find(c.stored);
        EXPECT_EQ(found, *c.found ? folder.path() / c.found : fs::path());
        EXPECT_EQ(finder.Find(c.stored), found); // the same the second time
    }
}

// A valid picture of 3 by 2, changed by `change`.
Bytes Png(const std::function<void(Bytes& ihdr, std::vector<std::pair<std::string, Bytes>>&)>&
              change = {})
{
    Bytes ihdr = test::PngHeader(3, 2);
    std::vector<std::pair<std::string, Bytes>> chunks{
        {"PLTE", {0, 0, 0, 255, 255, 255}},
        {"IDAT", test::StoredZlib({0, 0, 1, 0, 0, 1, 1, 0})},
        {"IEND", {}},
    };
    if (change)
        change(ihdr, chunks);
    Bytes out = test::PngSignature();
    test::PutChunk(out, "IHDR", ihdr);
    for (const auto& [type, data] : chunks)
        test::PutChunk(out, type, data);
    return out;
}

TEST(PngCheck, AcceptsWhatReadersTakeAndNothingElse)
{
    using Chunks = std::vector<std::pair<std::string, Bytes>>;
    auto bad = [](const Bytes& bytes) { return !CheckPng(bytes).ok; };
    const PngCheck good = CheckPng(Png());
    EXPECT_TRUE(good.ok);
    EXPECT_EQ(good.width, 3);
    EXPECT_EQ(good.height, 2);
    EXPECT_TRUE(CheckPng(test::BuildPng(320, 200)).ok);
    // Readers ignore ancillary chunks they do not know, and bytes after IEND.
    EXPECT_TRUE(CheckPng(Png([](Bytes&, Chunks& c) { c.insert(c.begin(), {"zzAb", {1}}); })).ok);
    Bytes trailing = Png();
    trailing.push_back(0);
    EXPECT_TRUE(CheckPng(trailing).ok);

    Bytes signature = Png();
    signature[1] = 'Q';
    EXPECT_TRUE(bad(signature));
    Bytes truncated = Png();
    truncated.resize(truncated.size() - 1);
    EXPECT_TRUE(bad(truncated));
    Bytes crc = Png();
    crc[crc.size() - 20] ^= 1; // inside IDAT
    EXPECT_TRUE(bad(crc));
    Bytes forged = Png();
    forged[8 + 3] = 14; // the header's length, its CRC no longer where it was
    EXPECT_TRUE(bad(forged));
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h.push_back(0); }))); // IHDR of 14 bytes
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h = test::PngHeader(0, 2); })));
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h = test::PngHeader(8193, 8193); }))); // too big
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h = test::PngHeader(3, 2, 4, 2); }))); // depth
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h[12] = 2; })));          // interlace method
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h[10] = 1; })));          // compression method
    EXPECT_TRUE(bad(Png([](Bytes&, Chunks& c) { c.erase(c.begin()); }))); // palette missing
    EXPECT_TRUE(bad(Png([](Bytes& h, Chunks&) { h = test::PngHeader(3, 2, 8, 0); }))); // grey
    EXPECT_TRUE(bad(Png([](Bytes&, Chunks& c) { c.erase(c.begin() + 1); })));          // no IDAT
    EXPECT_TRUE(bad(Png([](Bytes&, Chunks& c) { c.pop_back(); })));                    // no IEND
    EXPECT_TRUE(bad(Png([](Bytes&, Chunks& c) {
        c.insert(c.begin() + 2, {{"tEXt", {'a', 0, 'b'}}, {"IDAT", test::StoredZlib({})}});
    }))); // the data chunks apart
    EXPECT_TRUE(bad(Png([](Bytes&, Chunks& c) { c.insert(c.begin(), {"ABCD", {}}); })));
    EXPECT_TRUE(bad(Png([](Bytes&, Chunks& c) { c.insert(c.begin(), {"a1cd", {}}); })));
}

TEST(PngCheck, Crc32)
{
    const std::string_view digits = "123456789";
    EXPECT_EQ(Crc32({reinterpret_cast<const std::uint8_t*>(digits.data()), digits.size()}),
              0xCBF43926u);
}

TEST(PagePictures, OnlyWhatTheDecoderOrTheCheckTakes)
{
    test::TestFolder folder("publish-pictures");
    test::WriteFileBytes(folder / "A.GIF", test::BuildStripedGif(7, 5));
    test::GifLayout newer;
    newer.signature = "GIF89a";
    newer.data = test::PackCodes(2, {4, 0, 5});
    test::WriteFileBytes(folder / "NEW.GIF", test::BuildGif(newer));
    test::WriteFileBytes(folder / "P.PNG", test::BuildPng(9, 4));

    PagePictures pictures(folder.path());
    const PagePicture& gif = pictures.Get("C:\\ZOV\\a.gif", PictureFormat::Gif);
    EXPECT_EQ(gif.status, PagePicture::Status::Shown);
    EXPECT_EQ(gif.width, 7);
    EXPECT_EQ(gif.height, 5);
    std::string base64;
    AppendBase64(base64, test::Slurp(folder / "A.GIF")); // the file's own bytes
    EXPECT_EQ(gif.dataUri, "data:image/gif;base64," + base64);

    const PagePicture& png = pictures.Get("P.PNG", PictureFormat::Png);
    EXPECT_EQ(png.status, PagePicture::Status::Shown);
    EXPECT_EQ(png.width, 9);
    EXPECT_TRUE(png.dataUri.starts_with("data:image/png;base64,iVBORw0KGgo"));

    struct Refusal
    {
        const char* stored;
        PictureFormat format;
        PagePicture::Status status;
        const char* reason;
    };
    const Refusal refusals[] = {
        {"NEW.GIF", PictureFormat::Gif, PagePicture::Status::Refused,
         "The specified file does not appear to be in GIF format."},
        {"P.PNG", PictureFormat::Gif, PagePicture::Status::Refused,
         "The specified file does not appear to be in GIF format."},
        {"A.GIF", PictureFormat::Png, PagePicture::Status::Refused,
         "The specified file does not appear to be in PNG format."},
        {"GONE.GIF", PictureFormat::Gif, PagePicture::Status::Missing, ""},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.stored);
        const PagePicture& picture = pictures.Get(r.stored, r.format);
        EXPECT_EQ(picture.status, r.status);
        EXPECT_EQ(picture.reason, r.reason);
        EXPECT_EQ(picture.dataUri, "");
    }
}

} // namespace
} // namespace zov
