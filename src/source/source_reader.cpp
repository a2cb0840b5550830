#include "source/source_reader.h"

#include "model/document.h"
#include "model/hunks.h"
#include "model/text_ops.h"
#include "source/source_error.h"
#include "source/whole_file.h"

#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace zov {
namespace {

// Hunks are placed by indentation level 0 to 20; deeper lines go to the parent of level 20.
constexpr std::size_t kLevels = 21;

enum class LineClass
{
    Comment,
    Blank,
    Header,
    Payload
};

// A line split into its level (pairs of leading blanks), the escape backquote and the content.
struct SourceLine
{
    std::size_t level = 0;
    bool escaped = false;
    std::string_view content;
    std::uint32_t number = 0;

    // An escaped line is always text: never a header, a comment or a skipped blank.
    LineClass Class() const
    {
        if (escaped)
            return LineClass::Payload;
        if (content.empty())
            return LineClass::Blank;
        if (content.front() == ';')
            return LineClass::Comment;
        if (content.front() == '[' || content.starts_with(">> ["))
            return LineClass::Header;
        return LineClass::Payload;
    }
};

// How many blanks the text begins with, looked at eight characters at a time.
std::size_t LeadingBlanks(std::string_view text)
{
    constexpr std::uint64_t kBlanks = 0x2020202020202020u;
    std::size_t count = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; text.size() - count >= 8; count += 8) {
            std::uint64_t word;
            std::memcpy(&word, text.data() + count, 8);
            // The first character that is no blank is the lowest byte left over.
            if (const std::uint64_t other = word ^ kBlanks)
                return count + static_cast<std::size_t>(std::countr_zero(other) / 8);
        }
    }
    while (count < text.size() && text[count] == ' ')
        ++count;
    return count;
}

SourceLine Split(std::string_view raw, std::uint32_t number)
{
    // Pairs of blanks make the level; an odd blank is the content's.
    const std::size_t at = LeadingBlanks(raw) / 2 * 2;
    SourceLine line;
    line.level = at / 2;
    line.content = raw.substr(at);
    line.number = number;
    if (line.content.starts_with('`')) {
        line.escaped = true;
        line.content.remove_prefix(1);
    }
    return line;
}

bool ParseWhole(std::string_view text, long long& value)
{
    if (text.starts_with('+'))
        return false;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

// One number of an overlay's target line, read in free format from `at`: blanks skipped, then
// an optional sign and digits. A number that cannot be read is 0.
std::int16_t FreeNumber(std::string_view text, std::size_t& at)
{
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
        ++at;
    std::size_t end = at;
    if (end < text.size() && (text[end] == '-' || text[end] == '+'))
        ++end;
    const std::size_t digits = end;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9')
        ++end;
    if (end == digits)
        return 0;
    long long value = 0;
    std::string_view number = text.substr(at, end - at);
    if (number.starts_with('+'))
        number.remove_prefix(1);
    at = end;
    if (!ParseWhole(number, value) || value < INT16_MIN || value > INT16_MAX)
        return 0;
    return static_cast<std::int16_t>(value);
}

// A field that starts with a default value takes the file's: a value short enough to live in the
// string itself gives back the memory the default had, which a large outline would keep for
// every such hunk.
void AssignFixed(std::string& field, std::string_view value)
{
    if (value.size() <= std::string().capacity() && field.capacity() > std::string().capacity())
        std::string(value).swap(field);
    else
        field = value;
}

std::uint8_t Digit(std::string_view text, std::size_t index)
{
    if (index < text.size() && text[index] >= '0' && text[index] <= '9')
        return static_cast<std::uint8_t>(text[index] - '0');
    return 0;
}

// The first of the titles, each ended by a line feed, taken off the front.
std::string_view NextTitle(std::string_view& titles)
{
    const std::size_t end = titles.find('\n');
    const std::string_view title = titles.substr(0, end);
    titles.remove_prefix(end + 1);
    return title;
}

class SourceReader
{
public:
    SourceReader(Document& document, LineReader& lines, SubjectHunk& target, bool wholeDocument,
                 const std::vector<std::size_t>* ownTop = nullptr, ReadOptions options = {})
        : document_(document), lines_(lines), target_(target), wholeDocument_(wholeDocument),
          ownTop_(ownTop), options_(options)
    {
        levelParents_.fill(&target);
    }

    void Run();

private:
    struct Frame
    {
        Hunk* hunk;
        std::size_t level;
        Payload payload;
        std::size_t record; // the LinkPath record, for Path
    };
    struct LinkPath
    {
        LinkHunk* link;
        std::vector<long long> entries;
        std::size_t titles = 0; // where its titles begin in pathTitles_
        bool titled = true;     // every line gave a title
    };

    bool Take(SourceLine& line);
    void Leave(const SourceLine& line)
    {
        pending_ = line;
        hasPending_ = true;
    }
    // The content of the next line, valid until the next Take.
    std::string_view TakeFixed();
    void ReadHeader(const SourceLine& line, SubjectHunk* parentOverride = nullptr);
    void ReadFixedPayload(Hunk& hunk);
    void AppendText(Hunk& hunk, std::string_view text);
    // The innermost payload is over: its members take no more room than they need.
    void EndPayload()
    {
        Hunk& hunk = *frames_.back().hunk;
        if (&hunk == document_.infoHunk.get())
            hunk.ShrinkMembers();
        else
            hunk.ShrinkMembers(document_.texts);
        frames_.pop_back();
    }
    void AddPathEntry(LinkPath& path, std::string_view content);
    void ResolveLinks();
    std::vector<std::string> WrittenTitles(const LinkPath& path) const;
    // Where the path's walk starts, and at which entry: inside the text's own top for a path that
    // begins with its positions, at the document's root otherwise.
    Hunk* PathStart(const LinkPath& path, std::size_t& entry) const;

    SubjectHunk* ParentFor(std::size_t level) const
    {
        return levelParents_[std::min(level, kLevels - 1)];
    }
    void SetParentFor(std::size_t level, SubjectHunk* container)
    {
        if (level < kLevels)
            levelParents_[level] = container;
    }

    Document& document_;
    LineReader& lines_;
    SubjectHunk& target_;
    const bool wholeDocument_;
    const std::vector<std::size_t>* ownTop_;
    const ReadOptions options_;
    Hunk* lastTop_ = nullptr; // the last level-0 hunk read into the target
    std::array<SubjectHunk*, kLevels> levelParents_{};
    SourceLine pending_;
    bool hasPending_ = false;
    std::vector<Frame> frames_; // the payloads being read, innermost last
    std::vector<LinkPath> pendingLinks_;
    std::string pathTitles_; // the titles of every path, each followed by a line feed
    std::vector<std::unique_ptr<Hunk>> replacedRoots_; // alive until the read is over
};

bool SourceReader::Take(SourceLine& line)
{
    if (hasPending_) {
        hasPending_ = false;
        line = pending_;
        return true;
    }
    std::string_view raw;
    if (!lines_.Next(raw))
        return false;
    // A UTF-8 byte-order mark, as some editors put at the start of a file, is no text.
    if (lines_.lineNumber() == 1 && raw.starts_with("\xEF\xBB\xBF"))
        raw.remove_prefix(3);
    line = Split(raw, lines_.lineNumber());
    return true;
}

std::string_view SourceReader::TakeFixed()
{
    SourceLine line;
    return Take(line) ? line.content : std::string_view();
}

void SourceReader::Run()
{
    SourceLine line;
    while (Take(line)) {
        const LineClass lineClass = line.Class();
        if (frames_.empty()) {
            // Outside every payload only headers count; stray lines belong to no hunk.
            if (lineClass == LineClass::Header)
                ReadHeader(line);
            continue;
        }
        if (lineClass == LineClass::Comment || lineClass == LineClass::Blank)
            continue;
        const Frame frame = frames_.back();
        if (frame.payload == Payload::Path) {
            if (line.level == frame.level + 1) {
                AddPathEntry(pendingLinks_[frame.record], line.content);
            } else {
                EndPayload();
                Leave(line);
            }
            continue;
        }
        if (line.level < frame.level + 1) {
            EndPayload();
            Leave(line);
            continue;
        }
        if (frame.payload == Payload::Embedded && lineClass == LineClass::Header) {
            auto* container = static_cast<SubjectHunk*>(frame.hunk);
            SetParentFor(frame.level + 1, container);
            // Deeper than level 20 no entry can hold it: the container itself is the parent
            // of what it embeds at the next level.
            const bool direct = frame.level + 1 >= kLevels && line.level == frame.level + 1;
            ReadHeader(line, direct ? container : nullptr);
            continue;
        }
        AppendText(*frame.hunk, line.content);
    }
    while (!frames_.empty())
        EndPayload();
    ResolveLinks();
    document_.infoHunk->ParseKeyLines();
}

void SourceReader::ReadHeader(const SourceLine& line, SubjectHunk* parentOverride)
{
    std::string_view content = line.content;
    const bool startsHint = content.starts_with(">> ");
    if (startsHint)
        content.remove_prefix(3);
    content.remove_prefix(1); // "["
    HunkKind kind;
    if (!MatchKindCode(content, kind))
        return;
    if (kind == HunkKind::Info) {
        // The document's info hunk takes the key lines; the header's title has no effect.
        document_.infoHunk->ReplaceText({});
        frames_.push_back({document_.infoHunk.get(), line.level, Payload::Text, 0});
        return;
    }

    // The title follows the first "]" and the blank after it.
    const std::size_t close = content.find(']');
    std::string_view title;
    if (close == std::string_view::npos)
        title = content.substr(1);
    else if (close + 2 <= content.size())
        title = content.substr(close + 2);
    HotSpot spot;
    if (auto suffix = FindHotSpotSuffix(title)) {
        spot = suffix->spot;
        title = title.substr(0, suffix->start);
    }

    const bool becomesRoot = wholeDocument_ && line.level == 0;
    SubjectHunk* parent =
        becomesRoot ? nullptr : (parentOverride ? parentOverride : ParentFor(line.level));
    std::unique_ptr<Hunk> owned = MakeHunk(kind, document_.texts);
    Hunk& hunk = *owned;
    hunk.startsHint = startsHint;
    hunk.title = title;
    hunk.hotSpot = spot;
    hunk.sourceLine = line.number;
    auto* container = hunk_cast<SubjectHunk>(&hunk);

    if (becomesRoot) {
        // The last level-0 hunk of the file wins. Levels that still lead to the replaced root
        // (a level skipped under it) lead to the new one, so their hunks are not lost.
        const Hunk* replaced = document_.root.get();
        replacedRoots_.push_back(std::move(document_.root));
        document_.root = std::move(owned);
        if (container)
            for (SubjectHunk*& entry : levelParents_)
                if (entry == replaced)
                    entry = container;
    } else {
        // The hunks made here have no window and no listing yet: their members grow in the
        // arena. The hunk read into tells its window, and so does a hint right under it, whose
        // entry there shows whether it is nested.
        if (parent == &target_ || parent->parent() == &target_)
            parent->AppendListed(std::move(owned));
        else
            parent->AppendMember(std::move(owned), document_.texts);
        if (line.level == 0)
            lastTop_ = &hunk;
    }
    const Payload payload = hunk.facts().payload;
    if (payload == Payload::Children)
        SetParentFor(line.level + 1, container);
    ReadFixedPayload(hunk);
    if (payload == Payload::Path)
        pendingLinks_.push_back({static_cast<LinkHunk*>(&hunk), {}, pathTitles_.size()});
    if (payload == Payload::Text || payload == Payload::Embedded || payload == Payload::Path)
        frames_.push_back({&hunk, line.level, payload, pendingLinks_.size() - 1});
}

// The lines with a fixed place: simply the next lines after the header, whatever they hold.
void SourceReader::ReadFixedPayload(Hunk& hunk)
{
    if (auto* text = hunk_cast<TextHunk>(&hunk)) {
        const std::string_view flags = TakeFixed();
        text->monospaced = Digit(flags, 0);
        text->wordWrapped = Digit(flags, 2);
    } else if (auto* picture = hunk_cast<HyperPngHunk>(&hunk)) {
        AssignFixed(picture->pictureFile, TakeFixed());
    } else if (auto* gifa = hunk_cast<GifaHunk>(&hunk)) {
        gifa->pictureFile = TakeFixed();
    } else if (auto* sound = hunk_cast<SoundHunk>(&hunk)) {
        sound->soundFile = TakeFixed();
    } else if (auto* overlay = hunk_cast<OverlayHunk>(&hunk)) {
        const std::string_view numbers = TakeFixed();
        std::size_t at = 0;
        overlay->targetX = FreeNumber(numbers, at);
        overlay->targetY = FreeNumber(numbers, at);
        AssignFixed(overlay->pictureFile, TakeFixed());
    }
}

void SourceReader::AppendText(Hunk& hunk, std::string_view text)
{
    // The info hunk outlives every outline, so its lines keep characters of their own.
    if (&hunk == document_.infoHunk.get()) {
        if (text.empty())
            hunk.AppendText({});
        while (!text.empty()) {
            const PieceCut cut = NextPiece(text);
            std::string piece(text.substr(0, cut.keep));
            if (cut.continued)
                piece.push_back('\\');
            hunk.AppendText(piece);
            text.remove_prefix(cut.skip);
        }
        return;
    }
    if (text.empty()) {
        hunk.AppendText({}, document_.texts, true);
        return;
    }
    // The check wants the text of some kinds plain: it is looked at here, while it is at hand,
    // rather than fetched again from all over the outline.
    const bool plain = hunk.facts().plainText && IsPlainAscii(text);
    while (!text.empty()) {
        const PieceCut cut = NextPiece(text);
        if (cut.continued)
            hunk.AppendText(text.substr(0, cut.keep), '\\', document_.texts, plain);
        else
            hunk.AppendText(text.substr(0, cut.keep), document_.texts, plain);
        text.remove_prefix(cut.skip);
    }
}

void SourceReader::AddPathEntry(LinkPath& path, std::string_view content)
{
    // The titles are kept to be compared once the path is resolved: the root's line is its title
    // alone, every further line has it after the number and one blank.
    path.titled = path.titled && options_.noteLinks;
    if (path.titled) {
        std::string_view title = content;
        if (!path.entries.empty()) {
            const std::size_t blank = content.find(' ');
            path.titled = blank != std::string_view::npos;
            title = path.titled ? content.substr(blank + 1) : std::string_view();
        }
        if (path.titled) {
            pathTitles_ += title;
            pathTitles_ += '\n';
        }
    }
    // Only the number before the first blank counts; a text that is no number counts as 0,
    // a number too large for any position leads nowhere.
    const std::string_view token = content.substr(0, content.find(' '));
    const char* last = token.data() + token.size();
    long long value = 0;
    auto [end, error] = std::from_chars(token.data(), last, value);
    if (token.empty() || token.starts_with('+') || end != last)
        value = 0;
    else if (error == std::errc::result_out_of_range)
        value = -1;
    else if (error != std::errc())
        value = 0;
    path.entries.push_back(value);
}

// Every path runs from where PathStart says; an entry that is no valid position, or that
// reaches a text line, leaves the link without target. Only the numbers lead; the document notes
// the links without any path line, which lead to the root, and those whose titles, written along
// a path from the root, are not the titles of the hunks the numbers reached.
void SourceReader::ResolveLinks()
{
    for (const LinkPath& path : pendingLinks_) {
        std::size_t first = 1;
        Hunk* at = PathStart(path, first);
        // A path into the text's own top was written where that top stood: its titles say so.
        const bool compare = path.titled && first == 1 && !path.entries.empty();
        std::string_view titles = std::string_view(pathTitles_).substr(path.titles);
        bool same = !compare || (at && NextTitle(titles) == at->title);
        for (std::size_t i = first; at && i < path.entries.size(); ++i) {
            const long long index = path.entries[i];
            if (index < 0 || static_cast<unsigned long long>(index) >= at->members().size())
                at = nullptr;
            else
                at = at->members()[static_cast<std::size_t>(index)].hunk();
            if (compare && at && same)
                same = NextTitle(titles) == at->title;
        }
        path.link->target = at;
        if (!options_.noteLinks)
            continue;
        if (path.entries.empty())
            document_.linkNotes.Put(*path.link, {at, true, {}});
        else if (at && !same)
            document_.linkNotes.Put(*path.link, {at, false, WrittenTitles(path)});
    }
}

std::vector<std::string> SourceReader::WrittenTitles(const LinkPath& path) const
{
    std::vector<std::string> written;
    written.reserve(path.entries.size());
    std::string_view titles = std::string_view(pathTitles_).substr(path.titles);
    for (std::size_t i = 0; i < path.entries.size(); ++i)
        written.emplace_back(NextTitle(titles));
    return written;
}

Hunk* SourceReader::PathStart(const LinkPath& path, std::size_t& entry) const
{
    entry = 1;
    // A path that stops short of the text's top (one without lines among them) leads from the
    // root, as every path did before.
    if (!ownTop_ || !lastTop_ || path.entries.size() < 1 + ownTop_->size())
        return document_.root.get();
    for (std::size_t i = 0; i < ownTop_->size(); ++i)
        if (path.entries[1 + i] < 0 ||
            static_cast<unsigned long long>(path.entries[1 + i]) != (*ownTop_)[i])
            return document_.root.get();
    entry = 1 + ownTop_->size();
    return lastTop_;
}

} // namespace

void ReadDocument(Document& document, LineReader& lines, ReadOptions options)
{
    document.ReplaceRoot(std::make_unique<SubjectHunk>());
    SourceReader reader(document, lines, static_cast<SubjectHunk&>(*document.root), true, nullptr,
                        options);
    reader.Run();
}

void ReadInsert(Document& document, SubjectHunk& target, LineReader& lines,
                const std::vector<std::size_t>* ownTop)
{
    SourceReader reader(document, lines, target, false, ownTop);
    reader.Run();
}

void ReadDocumentFile(Document& document, const std::string& path, ReadOptions options)
{
    // Opened and looked at before the outline is replaced; then read piece by piece, only the
    // lines' text kept, in the document's arena.
    FileReader file(path);
    LineReader lines(file);
    try {
        ReadDocument(document, lines, options);
    } catch (const SourceError&) {
        // The file failed part way: no half of it is left to be taken for the whole.
        document.ReplaceRoot(nullptr);
        throw;
    }
}

} // namespace zov
