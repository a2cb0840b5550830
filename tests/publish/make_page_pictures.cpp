// Writes the pictures that the page fixtures (tests/data/page) name into a folder, under the
// names that the lookup finds them by: some as written, some in another letter case, some by
// their bare name.
//
//   make_page_pictures FOLDER

#include "png_builder.h"

#include <cstdio>
#include <filesystem>

int main(int argc, char** argv)
{
    namespace fs = std::filesystem;
    using namespace zov::test;
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_page_pictures FOLDER\n");
        return 2;
    }
    const fs::path folder = argv[1];
    fs::create_directories(folder / "pics");
    fs::create_directories(folder / "ART");
    fs::create_directories(folder / "ZOV");
    // C:\ZOV\PICS\CELLAR.GIF: by its last folder and name, in lower case.
    WriteFileBytes(folder / "pics" / "cellar.gif", BuildStripedGif(48, 32));
    // ART\CASTLE.PNG: exactly as written.
    WriteFileBytes(folder / "ART" / "CASTLE.PNG", BuildPng(320, 200, 20));
    // C:\ZOV\FLAG.PNG: its folders after the drive.
    WriteFileBytes(folder / "ZOV" / "FLAG.PNG", BuildPng(16, 24, 4));
    // BROKEN.GIF: a GIF89a picture, which the decoder refuses.
    GifLayout newer;
    newer.signature = "GIF89a";
    newer.data = PackCodes(2, {4, 0, 5});
    WriteFileBytes(folder / "BROKEN.GIF", BuildGif(newer));
    // The hostile fixture's pictures, named like scripts: shown, never followed.
    WriteFileBytes(folder / "javascript:window.pwned=\"gif\"", BuildStripedGif(8, 8));
    WriteFileBytes(folder / "javascript:alert(1).png", BuildPng(40, 30));
    return 0;
}
