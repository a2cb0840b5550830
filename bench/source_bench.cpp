// Reading and writing big outlines: time against a plain line-by-line copy of the same file,
// peak memory against the file size, and how both grow with the size.
//
//   source_bench [FOLDER]          (default: the system's temporary folder; needs about 450 MB)
//   source_bench --generate MB FILE   only writes a generated outline of about MB megabytes

#include "alloc_counter.h"

#include "model/document.h"
#include "model/hunks.h"
#include "source/save.h"
#include "source/source_reader.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

using zov::Hunk;
using zov::HunkKind;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

double Seconds(Clock::time_point since)
{
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Builds an outline of every kind, deep and wide, with many links, until its text would be
// about `bytes` long.
class Generator
{
public:
    explicit Generator(std::size_t bytes) : budget_(bytes) {}

    void Fill(zov::Document& document)
    {
        document.ReplaceRoot(std::make_unique<zov::SubjectHunk>());
        auto& root = static_cast<zov::SubjectHunk&>(*document.root);
        root.title = "Generated Quest";
        while (used_ < budget_)
            Subject(root, 1);
        // Links last, so they may point anywhere, before or after them.
        for (zov::LinkHunk* link : links_)
            link->target = candidates_[Pick(candidates_.size())];
    }

private:
    std::size_t Pick(std::size_t n)
    {
        return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_);
    }

    std::string Words(std::size_t length)
    {
        static const char* words[] = {"the",  "lamp",   "door",   "is",  "under", "north", "key",
                                      "look", "behind", "cellar", "you", "must",  "open",  "a"};
        std::string text;
        while (text.size() < length) {
            if (!text.empty())
                text += ' ';
            text += words[Pick(14)];
        }
        return text;
    }

    Hunk& Add(zov::SubjectHunk& container, HunkKind kind, std::size_t depth)
    {
        auto hunk = zov::MakeHunk(kind);
        hunk->title = Words(12 + Pick(30));
        used_ += 2 * depth + 10 + hunk->title.size();
        Hunk& added = container.AppendMember(std::move(hunk));
        if (kind != HunkKind::Link)
            candidates_.push_back(&added);
        return added;
    }

    void Lines(Hunk& hunk, std::size_t count, std::size_t depth, const char* prefix = "")
    {
        for (std::size_t i = 0; i < count; ++i) {
            std::string line = prefix + Words(20 + Pick(45));
            used_ += 2 * depth + 3 + line.size();
            hunk.AppendText(std::move(line));
        }
    }

    void Leaf(zov::SubjectHunk& container, std::size_t depth)
    {
        switch (Pick(9)) {
        case 0:
        case 1:
            Lines(Add(container, HunkKind::Comment, depth), 1 + Pick(6), depth + 1);
            break;
        case 2:
            Lines(Add(container, HunkKind::Credit, depth), 1 + Pick(3), depth + 1);
            break;
        case 3: {
            auto& gifa = static_cast<zov::GifaHunk&>(Add(container, HunkKind::Gifa, depth));
            gifa.pictureFile = "C:\\ZOV\\PICTURES\\" + std::to_string(Pick(1000)) + ".GIF";
            used_ += 30;
            break;
        }
        case 4: {
            auto& sound = static_cast<zov::SoundHunk&>(Add(container, HunkKind::Sound, depth));
            sound.soundFile = "C:\\ZOV\\SOUNDS\\" + std::to_string(Pick(1000)) + ".WAV";
            used_ += 30;
            break;
        }
        case 5:
            Add(container, HunkKind::Blank, depth).title = "-";
            break;
        case 6:
        case 7: {
            auto& link = static_cast<zov::LinkHunk&>(Add(container, HunkKind::Link, depth));
            links_.push_back(&link);
            used_ += 6 * (2 * depth + 30);
            break;
        }
        default: {
            auto& text = static_cast<zov::TextHunk&>(Add(container, HunkKind::Text, depth));
            text.monospaced = static_cast<std::uint8_t>(Pick(2));
            used_ += 2 * depth + 5;
            Lines(text, 5 + Pick(30), depth + 1);
            break;
        }
        }
    }

    void Hint(zov::SubjectHunk& container, std::size_t depth)
    {
        auto& hint = static_cast<zov::HintHunk&>(Add(container, HunkKind::Hint, depth));
        const std::size_t hints = 2 + Pick(6);
        for (std::size_t i = 0; i < hints; ++i) {
            Lines(hint, 1 + Pick(2), depth + 1, ">> ");
            if (Pick(4) == 0) {
                Leaf(hint, depth + 1);
                static_cast<Hunk*>(hint.members().back().hunk())->startsHint = Pick(2) == 0;
            }
        }
    }

    void Picture(zov::SubjectHunk& container, std::size_t depth)
    {
        auto& picture = static_cast<zov::HyperPngHunk&>(Add(container, HunkKind::HyperPng, depth));
        used_ += 2 * depth + 20;
        const std::size_t children = 1 + Pick(4);
        for (std::size_t i = 0; i < children; ++i) {
            Hunk& spot = Pick(3) == 0
                             ? Add(picture, HunkKind::Overlay, depth + 1)
                             : (Leaf(picture, depth + 1), *picture.members().back().hunk());
            const auto x = static_cast<std::int16_t>(Pick(600));
            const auto y = static_cast<std::int16_t>(Pick(400));
            spot.hotSpot = {x, y, static_cast<std::int16_t>(x + 40),
                            static_cast<std::int16_t>(y + 30)};
            used_ += 24;
        }
    }

    void Subject(zov::SubjectHunk& container, std::size_t depth)
    {
        auto& subject = static_cast<zov::SubjectHunk&>(Add(container, HunkKind::Subject, depth));
        const std::size_t children = 3 + Pick(10);
        for (std::size_t i = 0; i < children && used_ < budget_; ++i) {
            const std::size_t pick = Pick(10);
            if (pick < 2 && depth < 8)
                Subject(subject, depth + 1);
            else if (pick < 6)
                Hint(subject, depth + 1);
            else if (pick < 7)
                Picture(subject, depth + 1);
            else
                Leaf(subject, depth + 1);
        }
    }

    std::size_t budget_;
    std::size_t used_ = 0;
    std::mt19937_64 random_{20261223};
    std::vector<Hunk*> candidates_;
    std::vector<zov::LinkHunk*> links_;
};

// A subject whose children are `count` links to each other, spread over the whole list.
void SiblingLinks(zov::Document& document, std::size_t count)
{
    document.ReplaceRoot(std::make_unique<zov::SubjectHunk>());
    Hunk& root = *document.root;
    root.title = "Links";
    Hunk& subject = root.AppendMember(std::make_unique<zov::SubjectHunk>());
    subject.title = "All the links";
    for (std::size_t i = 0; i < count; ++i)
        subject.AppendMember(std::make_unique<zov::LinkHunk>()).title = "link " + std::to_string(i);
    for (std::size_t i = 0; i < count; ++i)
        static_cast<zov::LinkHunk*>(subject.members()[i].hunk())->target =
            subject.members()[(i * 7919 + 13) % count].hunk();
}

// The baseline: every line read with std::getline and written with its line end.
double LineCopy(const fs::path& from, const fs::path& to)
{
    const auto start = Clock::now();
    std::ifstream in(from, std::ios::binary);
    std::ofstream out(to, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        out.write(line.data(), static_cast<std::streamsize>(line.size()));
        out.put('\n');
    }
    out.close();
    return Seconds(start);
}

struct Measure
{
    double read = 0;
    double write = 0;
    std::size_t peak = 0;
};

Measure ReadAndWrite(const fs::path& from, const fs::path& to)
{
    Measure measure;
    zov::bench::ResetPeak();
    {
        zov::Document document;
        auto start = Clock::now();
        zov::ReadDocumentFile(document, from.string());
        measure.read = Seconds(start);
        start = Clock::now();
        zov::WriteDocumentFile(document, to.string());
        measure.write = Seconds(start);
    }
    measure.peak = zov::bench::PeakBytes();
    return measure;
}

void Generate(const fs::path& file, std::size_t bytes)
{
    zov::Document document;
    Generator(bytes).Fill(document);
    zov::WriteDocumentFile(document, file.string());
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::string(argv[1]) == "--generate") {
        Generate(argv[3], std::stoul(argv[2]) * 1000 * 1000);
        return 0;
    }
    const fs::path folder =
        fs::path(argc > 1 ? argv[1] : fs::temp_directory_path().string()) / "zov-source-bench";
    fs::create_directories(folder);
    const fs::path copy = folder / "copy.95a";
    const fs::path written = folder / "written.95a";

    std::printf("%-10s %10s %9s %9s %9s %9s %10s %10s %9s\n", "outline", "file MB", "copy s",
                "read s", "write s", "r+w/copy", "peak MB", "peak/file", "s per MB");
    auto row = [&](const std::string& name, const fs::path& file) {
        const double size = static_cast<double>(fs::file_size(file));
        // Warm the page cache, then take the best of three for every figure.
        LineCopy(file, copy);
        double best = 1e9;
        Measure fastest{1e9, 1e9, 0};
        for (int run = 0; run < 3; ++run) {
            best = std::min(best, LineCopy(file, copy));
            const Measure m = ReadAndWrite(file, written);
            if (m.read + m.write < fastest.read + fastest.write)
                fastest = m;
            fastest.peak = std::max(fastest.peak, m.peak);
        }
        if (fs::file_size(written) != fs::file_size(file))
            std::printf("(the written file differs from the one read)\n");
        const double mb = size / 1e6;
        std::printf("%-10s %10.1f %9.3f %9.3f %9.3f %9.2f %10.1f %10.2f %9.4f\n", name.c_str(), mb,
                    best, fastest.read, fastest.write, (fastest.read + fastest.write) / best,
                    static_cast<double>(fastest.peak) / 1e6,
                    static_cast<double>(fastest.peak) / size, (fastest.read + fastest.write) / mb);
        std::fflush(stdout);
    };

    for (std::size_t megabytes : {10, 40, 160}) {
        const fs::path file = folder / ("outline-" + std::to_string(megabytes) + ".95a");
        Generate(file, megabytes * 1000 * 1000);
        row(std::to_string(megabytes) + " MB", file);
        fs::remove(file);
    }
    for (std::size_t links : {25000, 50000, 100000}) {
        const fs::path file = folder / ("links-" + std::to_string(links) + ".95a");
        {
            zov::Document document;
            SiblingLinks(document, links);
            zov::WriteDocumentFile(document, file.string());
        }
        row(std::to_string(links / 1000) + "k links", file);
        fs::remove(file);
    }
    fs::remove_all(folder);
    return 0;
}
