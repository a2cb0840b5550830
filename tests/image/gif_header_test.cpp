// What the header steps accept and refuse, and how a file that cannot be opened is told apart.

#include "gif_builder.h"

#include "image/gif_decoder.h"
#include "image/gif_picture.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

namespace zov {
namespace {

using test::BuildGif;
using test::Bytes;
using test::GifLayout;
using test::PackCodes;

// A valid 2 by 1 picture with four colours: pixels 1, 2.
GifLayout TwoPixels()
{
    GifLayout gif;
    gif.width = 2;
    // Clear, the two pixels, end. Neither pixel is 0, so a test can tell them from the 0 that
    // NextPixel gives when it has no data.
    gif.data = PackCodes(2, {4, 1, 2, 5});
    return gif;
}

// The status of the three header steps, as the GIFa window runs them.
GifStatus HeaderStatus(const Bytes& bytes)
{
    GifDecoder decoder;
    const GifStatus opened = decoder.Open(bytes);
    if (opened != GifStatus::Ok)
        return opened;
    // The && keeps the order the decoder needs: the image descriptor is tried only once the screen
    // descriptor has been read.
    return decoder.ReadScreenDescriptor() && decoder.ReadImageDescriptor() ? GifStatus::Ok
                                                                           : GifStatus::NotGif;
}

TEST(GifHeader, AcceptsPlainGif87aAndRefusesWhatItCannotShow)
{
    struct Case
    {
        const char* name;
        // Edits a fresh TwoPixels layout before the bytes are built.
        std::function<void(GifLayout&)> change;
        GifStatus expected;
    };
    // The size cases close in on a limit on the number of pixels, not on either side: 8192 by 8192
    // is 67108864 and passes, 8193 by 8192 is 67117056 and fails, while 65535 by 1024 is 67107840
    // and passes. The data still holds two pixels only, which does not matter because these steps
    // stop before it. Of the image flags, each of the upper four bits is refused alone and the
    // lower four are ignored.
    const Case cases[] = {
        {"plain GIF87a", [](GifLayout&) {}, GifStatus::Ok},
        {"the 89a version", [](GifLayout& s) { s.signature = "GIF89a"; }, GifStatus::NotGif},
        {"lower-case signature", [](GifLayout& s) { s.signature = "gif87a"; }, GifStatus::NotGif},
        {"no global colour table", [](GifLayout& s) { s.globalTable = false; }, GifStatus::NotGif},
        {"an extension before the image",
         [](GifLayout& s) { s.beforeImage = {0x21, 0xF9, 4, 0, 0, 0, 0, 0}; }, GifStatus::NotGif},
        {"the trailer instead of an image", [](GifLayout& s) { s.beforeImage = {0x3B}; },
         GifStatus::NotGif},
        {"a local colour table", [](GifLayout& s) { s.imageFlags = 0x80; }, GifStatus::NotGif},
        {"interlaced", [](GifLayout& s) { s.imageFlags = 0x40; }, GifStatus::NotGif},
        {"flag bit 5", [](GifLayout& s) { s.imageFlags = 0x20; }, GifStatus::NotGif},
        {"flag bit 4", [](GifLayout& s) { s.imageFlags = 0x10; }, GifStatus::NotGif},
        {"low flag bits only", [](GifLayout& s) { s.imageFlags = 0x0F; }, GifStatus::Ok},
        {"width 0", [](GifLayout& s) { s.width = 0; }, GifStatus::NotGif},
        {"height 0", [](GifLayout& s) { s.height = 0; }, GifStatus::NotGif},
        {"8192 by 8192", [](GifLayout& s) { s.width = s.height = 8192; }, GifStatus::Ok},
        {"65535 by 1024", [](GifLayout& s) { s.width = 65535, s.height = 1024; }, GifStatus::Ok},
        {"8193 by 8192", [](GifLayout& s) { s.width = 8193, s.height = 8192; }, GifStatus::NotGif},
        {"65535 by 1025", [](GifLayout& s) { s.width = 65535, s.height = 1025; },
         GifStatus::NotGif},
        {"65535 by 65535", [](GifLayout& s) { s.width = s.height = 65535; }, GifStatus::NotGif},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew for each case, so that no change carries over to the next.
        GifLayout gif = TwoPixels();
        c.change(gif);
        EXPECT_EQ(HeaderStatus(BuildGif(gif)), c.expected);
    }
}

TEST(GifHeader, FileEndingInsideTheHeaderIsNotGif)
{
    // The cuts fall inside each part and on the borders between them: 6 ends the signature, 13 the
    // screen descriptor and 25 the colour table, while 34 is one byte short of the whole header.
    const Bytes whole = BuildGif(TwoPixels());
    // 6 signature, 7 screen descriptor, 12 colour table, 10 image descriptor.
    for (std::size_t keep : {0u, 3u, 6u, 10u, 13u, 19u, 25u, 30u, 34u}) {
        SCOPED_TRACE(keep);
        EXPECT_EQ(HeaderStatus(Bytes(whole.begin(), whole.begin() + static_cast<long>(keep))),
                  GifStatus::NotGif);
    }
    // 6 + 7 + 12 + 10 = 35 bytes are enough, though the minimum code size and the pixel data are
    // gone.
    EXPECT_EQ(HeaderStatus(Bytes(whole.begin(), whole.begin() + 35)), GifStatus::Ok);
}

TEST(GifHeader, MissingFileFolderOrFifoCannotBeOpened)
{
    test::TempFolder folder("open");
    const auto missing = folder / "missing.gif";
    EXPECT_EQ(ReadGifSize(missing).status, GifStatus::CannotOpen);
    EXPECT_EQ(DecodeGifFile(missing).status, GifStatus::CannotOpen);
    EXPECT_EQ(DecodeGifFile(folder.path()).status, GifStatus::CannotOpen);
    // Without a writer a FIFO would keep the window that shows it waiting for ever.
    const auto fifo = folder / "fifo.gif";
    // Must succeed for the checks below to mean anything: without the FIFO the path would be
    // missing, and that gives CannotOpen as well.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_EQ(ReadGifSize(fifo).status, GifStatus::CannotOpen);
    EXPECT_EQ(DecodeGifFile(fifo).status, GifStatus::CannotOpen);

    // An empty file does open, so it counts as bad content and not as a file that cannot be
    // opened.
    const auto empty = folder / "empty.gif";
    test::WriteFileBytes(empty, {});
    EXPECT_EQ(DecodeGifFile(empty).status, GifStatus::NotGif);
}

TEST(GifHeader, ImageMagickFilesTheDecoderRefuses)
{
    for (const char* name : {"interlaced.gif", "version-89a.gif"}) {
        SCOPED_TRACE(name);
        const auto path = std::filesystem::path(ZOV_IMAGE_DATA_DIR) / name;
        // Stops here when the data file is absent, which would otherwise show up as a wrong status
        // from the decoder.
        ASSERT_TRUE(std::filesystem::exists(path));
        EXPECT_EQ(ReadGifSize(path).status, GifStatus::NotGif);
        EXPECT_EQ(DecodeGifFile(path).status, GifStatus::NotGif);
    }
}

TEST(GifHeader, SizeComesFromTheImageDescriptor)
{
    const auto path = std::filesystem::path(ZOV_IMAGE_DATA_DIR) / "plasma-16-64x48.gif";
    const GifSizeResult size = ReadGifSize(path);
    ASSERT_EQ(size.status, GifStatus::Ok);
    // The sides differ, so a swap of width and height would be noticed.
    EXPECT_EQ(size.width, 64);
    EXPECT_EQ(size.height, 48);
}

// The order is Open, ReadScreenDescriptor, ReadImageDescriptor, StartImage, NextPixel. Each call
// made too early or twice is followed by the right one on the same decoder, which must still work:
// a refused step may not use up bytes or spoil the state.
TEST(GifHeader, StepsOutOfOrderFail)
{
    const Bytes bytes = BuildGif(TwoPixels());
    GifDecoder decoder;
    EXPECT_FALSE(decoder.ReadScreenDescriptor());
    ASSERT_EQ(decoder.Open(bytes), GifStatus::Ok);
    EXPECT_FALSE(decoder.ReadImageDescriptor());
    EXPECT_TRUE(decoder.ReadScreenDescriptor());
    // The repeat is refused without moving on, since the image descriptor is still read correctly
    // below.
    EXPECT_FALSE(decoder.ReadScreenDescriptor());
    decoder.StartImage(); // before the image descriptor: no pixels
    EXPECT_EQ(decoder.NextPixel(), 0);
    EXPECT_TRUE(decoder.ReadImageDescriptor());
    // Needed again, as the earlier StartImage came too soon to start anything; the pixels now
    // begin with the first one, 1.
    decoder.StartImage();
    EXPECT_EQ(decoder.NextPixel(), 1);
    EXPECT_EQ(decoder.NextPixel(), 2);
    decoder.Close();
    EXPECT_EQ(decoder.NextPixel(), 0);
}

} // namespace
} // namespace zov
