#pragma once

// Generated outlines for the benchmarks: every kind, deep and wide, with many links.

#include "model/document.h"
#include "model/hunks.h"
#include "model/outline_walk.h"

#include <algorithm>

#include <random>
#include <string>
#include <vector>

namespace zov::bench {

using zov::Hunk;
using zov::HunkKind;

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
inline void SiblingLinks(zov::Document& document, std::size_t count)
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

// A subject of `count` one-line comments.
inline std::unique_ptr<zov::SubjectHunk> Remarks(const std::string& title, std::size_t count)
{
    auto subject = std::make_unique<zov::SubjectHunk>();
    subject->title = title;
    for (std::size_t i = 0; i < count; ++i) {
        auto comment = std::make_unique<zov::CommentHunk>();
        comment->title = "Remark number " + std::to_string(i);
        comment->AppendText("A line of text.");
        subject->AppendMember(std::move(comment));
    }
    return subject;
}

// The hunk and every hunk inside it.
inline std::size_t CountHunks(Hunk& top)
{
    std::size_t count = 0;
    zov::ForEachHunk(top, [&](Hunk&, std::size_t) { ++count; });
    return count;
}

// A generated outline of `hunks` hunks, give or take one in `slack`; returns how many it has.
inline std::size_t GenerateHunks(zov::Document& document, std::size_t hunks, std::size_t slack)
{
    std::size_t budget = hunks * 100;
    std::size_t made = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        Generator(budget).Fill(document);
        made = CountHunks(*document.root);
        if (made + made / slack >= hunks && made <= hunks + hunks / slack)
            break;
        budget = budget * hunks / std::max<std::size_t>(made, 1);
    }
    return made;
}

// Writes a generated outline of about `bytes` to the file.
void GenerateFile(const std::string& path, std::size_t bytes);

// Writes an outline of about `bytes` shaped like a real hint file: chapters of eight questions,
// each a handful of small hunks of every kind (a hint of five lines, a nested hint with a
// picture, a comment, a text, a HyperPNG picture with an overlay and a sound, a blank, a link to
// the chapter before and a credit), some 8,000 hunks per megabyte, lines ending with CR LF.
void GenerateHintFile(const std::string& path, std::size_t bytes);

} // namespace zov::bench
