/*
 * Writes benchmark outlines to disk in two ways. One fills a document through Generator and saves
 * it with the program's own writer; the other composes the text itself, line by line in memory,
 * without the document model. Both draw from generators with fixed seeds, so a repeated call with
 * the same size in the same build composes the same outline.
 */
#include "outline_generator.h"

#include "source/save.h"

#include <cstdio>
#include <stdexcept>

namespace zov::bench {

// `bytes` is a budget for Generator's running estimate of the text, so the file comes out near
// that length, not at it.
void GenerateFile(const std::string& path, std::size_t bytes)
{
    zov::Document document;
    Generator(bytes).Fill(document);
    zov::WriteDocumentFile(document, path);
}

namespace {

// The text of the hint-file shape, written line by line.
class HintFileWriter
{
public:
    std::string Words(int count)
    {
        static const char* words[] = {"the",   "map",  "key",    "door",  "hint",  "look", "under",
                                      "table", "lamp", "garden", "north", "south", "cave", "troll"};
        std::string text;
        for (int i = 0; i < count; ++i) {
            if (i > 0)
                text += ' ';
            // The bound must match the number of entries in `words`.
            text += words[Below(14)];
        }
        return text;
    }
    // A number from `low` up to, not including, `high`.
    int Between(int low, int high) { return low + Below(high - low); }

    // Two spaces per level: level 2 with a text of one letter gives 4 + 1 + 2 = 7 bytes.
    void Line(int level, const std::string& text)
    {
        text_.append(2 * static_cast<std::size_t>(level), ' ');
        text_ += text;
        text_ += "\r\n";
    }
    std::size_t size() const { return text_.size(); }
    const std::string& text() const { return text_; }

private:
    // `n` must be at least 1, so Between needs `high` above `low`.
    int Below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    std::mt19937 random_{7};
    std::string text_;
};

} // namespace

void GenerateHintFile(const std::string& path, std::size_t bytes)
{
    HintFileWriter w;
    w.Line(0, "[SUBJ] Big Outline");
    for (int q = 1;; ++q) {
        const std::string chapter = std::to_string(q);
        w.Line(1, "[SUBJ] Chapter " + chapter);
        for (int s = 0; s < 8; ++s) {
            const std::string question = chapter + "." + std::to_string(s);
            w.Line(2, "[SUBJ] Question " + question);
            w.Line(3, "[HINT] How do I " + w.Words(4) + "?");
            for (int h = 0; h < 5; ++h)
                w.Line(4, "`>> " + w.Words(w.Between(3, 30)));
            w.Line(3, "[NEST] More on " + w.Words(2));
            w.Line(4, "`>> first");
            w.Line(4, "[GIFA] Picture " + question + " [(1, 2), (30, 40)]");
            w.Line(5, "C:\\ZOV\\PICS\\MAP.GIF");
            w.Line(4, "`>> after the picture " + w.Words(12));
            w.Line(3, "[COMM] Note " + question);
            w.Line(4, "`" + w.Words(14));
            w.Line(3, "[TEXT] Long text");
            w.Line(4, "1 0");
            for (int t = 0; t < 4; ++t)
                w.Line(4, "`" + w.Words(w.Between(5, 14)));
            w.Line(3, "[HYPE] Hot picture");
            w.Line(4, "C:\\ZOV\\TUT64.PNG");
            w.Line(4, "[OVER] Overlay [(5, 5), (20, 20)]");
            w.Line(5, "3 4");
            w.Line(5, "C:\\ZOV\\OVER.PNG");
            w.Line(4, "[SOUN] Noise");
            w.Line(5, "C:\\ZOV\\DING.WAV");
            w.Line(3, "[BLAN] -");
            // Chapter 7 links to chapter 6, written below as "5 Chapter", its place counted from
            // zero. The first chapter has none before it, and the limits make it name itself.
            w.Line(3, "[LINK] See chapter " + std::to_string(std::max(1, q - 1)));
            w.Line(4, "Big Outline");
            w.Line(4, std::to_string(std::max(0, q - 2)) + " Chapter");
            w.Line(3, "[CRED] Thanks");
            w.Line(4, "`" + w.Words(6));
        }
        // The size is looked at after every fiftieth chapter only, so the smallest file has 50
        // chapters, and a size reached in chapter 51 still runs on to 100.
        if (q % 50 == 0 && w.size() >= bytes)
            break;
    }
    w.Line(0, "[INFO] -");
    w.Line(1, "`author=Someone");
    w.Line(1, "`publisher=Somebody Else");
    // Binary mode keeps the CR LF endings as composed on every platform.
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        throw std::runtime_error("cannot create " + path);
    // The result is kept until after fclose, so the file is closed even on a short write; fclose
    // may itself fail while flushing the last buffer.
    const bool written = std::fwrite(w.text().data(), 1, w.size(), file) == w.size();
    if (std::fclose(file) != 0 || !written)
        throw std::runtime_error("cannot write " + path);
}

} // namespace zov::bench
