/*
 * Writes a document as one HTML page with its pictures embedded as data URIs. PageWriter goes over
 * the outline beforehand in Survey, to learn which hunks need an id and which go into the
 * contents; it then writes the head, the front matter and the contents, and lets WalkAsReader call
 * Enter, BeginHint, Text and Leave for the body. Survey and walk number the hunks alike, in
 * document order, and the ids rest on that agreement. Output gathers in a buffer that goes to the
 * stream in pieces, and pictures that cannot be shown go into the report.
 */
#include "publish/html_page.h"

#include "model/document.h"
#include "model/hunks.h"
#include "model/outline_walk.h"
#include "publish/html_text.h"
#include "publish/reader_walk.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

namespace zov {
namespace {

// Nothing but pictures of the page's own and its style: no script, no fetch, no form.
constexpr std::string_view kHead =
    "<!DOCTYPE html>\n"
    "<html>\n"
    "<head>\n"
    "<meta charset=\"utf-8\">\n"
    "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
    "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; img-src data:; "
    "style-src 'unsafe-inline'; base-uri 'none'; form-action 'none'\">\n";

// Light or dark as the reader's system prefers; the page reads as well without it.
constexpr std::string_view kStyle =
    "<style>\n"
    ":root{color-scheme:light dark;--fg:#1f2328;--bg:#fbfaf6;--muted:#656d76;--accent:#0b57a4;"
    "--line:#d5d2c8;--panel:#f0eee6}\n"
    "@media (prefers-color-scheme:dark){:root{--fg:#e6e3dc;--bg:#17191c;--muted:#9da5ae;"
    "--accent:#8cb8f2;--line:#3a3f45;--panel:#22262b}}\n"
    "body{max-width:46em;margin:0 auto;padding:1em;font:1.05em/1.55 Georgia,'Times New Roman',"
    "serif;color:var(--fg);background:var(--bg)}\n"
    "h1,h2,h3,h4,h5,h6,summary,nav{font-family:system-ui,sans-serif;line-height:1.25}\n"
    "a{color:var(--accent)}\n"
    "main section section,.hint section{margin-left:.3em;padding-left:.9em;"
    "border-left:2px solid var(--line)}\n"
    ".question{margin:1.2em 0}\n"
    "details{margin:.5em 0}\n"
    "summary{cursor:pointer;color:var(--accent)}\n"
    "pre{overflow-x:auto;padding:.5em;background:var(--panel)}\n"
    "pre.wrap{white-space:pre-wrap}\n"
    "pre.plain{font-family:inherit}\n"
    ".scroll{overflow-x:auto}\n"
    ".picture{position:relative;display:inline-block;line-height:0}\n"
    ".picture .overlay{position:absolute;pointer-events:none}\n"
    ".gifa img{max-width:100%;height:auto}\n"
    ".missing,.sound,.blank,.info dt{color:var(--muted)}\n"
    ".missing{font-style:italic}\n"
    ".info dd{margin:0 0 .5em 1.5em}\n"
    "@media print{summary{color:inherit}a{color:inherit}}\n"
    "</style>\n";

// A threshold, not a limit: it is tested after a piece is complete, so the buffer can grow past
// it.
constexpr std::size_t kFlushSize = std::size_t{1} << 16;
constexpr std::string_view kUntitled = "(untitled)";

void AppendNumber(std::string& out, long long value)
{
    // Room enough for the longest value, 19 digits and a sign, so the conversion cannot fail and
    // its error code is not looked at.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// "h" and the hunk's place in document order (0 for the root), or "top" for the root itself.
void AppendId(std::string& out, std::size_t ordinal, char prefix = 'h')
{
    if (ordinal == 0 && prefix == 'h') {
        out += "top";
        return;
    }
    out.push_back(prefix);
    AppendNumber(out, static_cast<long long>(ordinal));
}

void AppendTitle(std::string& out, std::string_view title)
{
    AppendHtml(out, IsBlankLine(title) ? kUntitled : title);
}

// The ordinals of the hunks that anchors lead to, by hunk: a table of open addressing, since
// the survey asks it about every hunk of the outline and most are none of them.
class Ordinals
{
public:
    // Doubles as the value of a hunk that was registered but not yet met by the survey.
    static constexpr std::size_t kNone = SIZE_MAX;

    // The hunk's ordinal, or null when it is not in the table.
    std::size_t* Find(const Hunk* hunk)
    {
        // Slot masks with the size less one, which for an empty table would mask nothing and give
        // an index out of range.
        if (keys_.empty())
            return nullptr;
        // Steps on from the hunk's slot to the first empty one. Hunks are never removed, so an
        // empty slot proves that the hunk is absent, and as at least half the slots are empty the
        // search ends.
        for (std::size_t at = Slot(hunk);; at = (at + 1) & (keys_.size() - 1)) {
            if (keys_[at] == hunk)
                return &values_[at];
            if (!keys_[at])
                return nullptr;
        }
    }
    // Adds the hunk with the ordinal unless it is there already.
    void Add(const Hunk* hunk, std::size_t ordinal)
    {
        // Grows before the table would be more than half full: 64 slots take 32 hunks, and the
        // next one gives 2 * 33 = 66 and so 128 slots. An empty table grows to 64 here.
        if (2 * (count_ + 1) > keys_.size())
            Grow();
        std::size_t at = Slot(hunk);
        for (; keys_[at]; at = (at + 1) & (keys_.size() - 1))
            if (keys_[at] == hunk)
                return;
        keys_[at] = hunk;
        values_[at] = ordinal;
        ++count_;
    }

private:
    std::size_t Slot(const Hunk* hunk) const
    {
        const auto bits = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(hunk));
        // Aligned addresses have the same low bits, so the product carries the others upwards and
        // the shift picks its upper half. The mask replaces a division, which works only while the
        // size is a power of two.
        return static_cast<std::size_t>((bits * 0x9E3779B97F4A7C15u) >> 32) & (keys_.size() - 1);
    }
    void Grow()
    {
        std::vector<const Hunk*> keys(std::max<std::size_t>(64, 2 * keys_.size()), nullptr);
        std::vector<std::size_t> values(keys.size(), kNone);
        // After the swaps the members are the new, empty table and the locals the old one, so Add
        // below fills the new. That table is twice the old one, so Add does not grow again in the
        // middle.
        keys.swap(keys_);
        values.swap(values_);
        count_ = 0;
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i])
                Add(keys[i], values[i]);
    }

    std::vector<const Hunk*> keys_; // a power of two of them, at most half in use
    // The ordinal belonging to the key at the same index.
    std::vector<std::size_t> values_;
    std::size_t count_ = 0;
};

std::string_view TextClass(const Hunk& hunk)
{
    switch (hunk.kind()) {
    case HunkKind::Credit:
        return "credit";
    case HunkKind::Text:
        return "text";
    default:
        return "comment";
    }
}

// Good for a single page: the survey's lists and the counters are not reset. It keeps references
// to the document, the stream, the options and the report, which must outlive it.
class PageWriter : public ReaderVisitor
{
public:
    PageWriter(const Document& document, std::ostream& out, const PageOptions& options,
               PageReport& report)
        : document_(document), root_(*document.root), out_(out), options_(options), report_(report),
          pictures_(options.folder)
    {
    }

    void Write()
    {
        // Has to be first, because the contents and the links name hunks that the walk reaches
        // only later.
        Survey();
        buffer_ += kHead;
        buffer_ += "<title>";
        AppendTitle(buffer_, root_.title);
        buffer_ += "</title>\n";
        buffer_ += kStyle;
        // The header carries the root's anchor, the "top" that AppendId gives for ordinal 0; no
        // element of the body may repeat it.
        buffer_ += "</head>\n<body>\n<header id=\"top\">\n<h1>";
        AppendTitle(buffer_, root_.title);
        buffer_ += "</h1>\n";
        FrontMatter();
        buffer_ += "</header>\n";
        Contents();
        buffer_ += "<main>\n";
        WalkAsReader(root_, *this);
        buffer_ += "</main>\n</body>\n</html>\n";
        // What has gathered since the last flush is still in the buffer.
        Flush();
    }

    void Enter(const ReaderView& view, const ReaderPlace& place) override
    {
        const Hunk& hunk = *view.hunk;
        const bool top = place.depth == 0;
        // One number for each hunk entered. If the walk entered them in another order than the
        // survey, the ids would fall on the wrong elements.
        ordinal_ = next_++;
        if (closers_.size() <= place.depth)
            closers_.resize(place.depth + 1);
        // The entry is reused by the next hunk of the same depth, so it is emptied here; Leave
        // would otherwise close an element of an earlier sibling. The views point at literals and
        // stay valid.
        std::string_view& closer = closers_[place.depth];
        closer = {};
        const bool inQuestion = place.container && place.container->kind == ReaderKind::Question;
        // Called once for each hunk and kept apart from the test below: behind an || it would be
        // skipped for a subject, and the position in named_ would then stick there.
        const bool anchored = NextIsNamed(); // a link's target or a hot spot's child
        // Subjects, questions and hot pictures get an id even when no link leads to them, since
        // the contents may point at them.
        const bool named = anchored || view.kind == ReaderKind::Subject ||
                           view.kind == ReaderKind::Question || view.kind == ReaderKind::HotPicture;
        // A hunk among a subject's or a picture's children is a choice: a section with its title.
        // One met inside a hint stands in the hint's text; the root's title heads the page.
        auto section = [&](std::string_view cssClass) {
            if (top)
                return;
            // Subjects, questions and hot pictures keep their section and heading even inside a
            // hint; the other kinds that come through here get a bare div without their title.
            if (inQuestion && view.kind != ReaderKind::Subject &&
                view.kind != ReaderKind::Question && view.kind != ReaderKind::HotPicture) {
                Open("div", cssClass, named);
                closer = "</div>\n";
                return;
            }
            Open("section", cssClass, named);
            closer = "</section>\n";
            // Depth 1 gives h2, below the page's h1, and depth 5 gives h6; anything deeper stays
            // at h6, the last level HTML has.
            const char level = static_cast<char>('0' + std::min<std::size_t>(6, place.depth + 1));
            buffer_ += "<h";
            buffer_.push_back(level);
            buffer_ += '>';
            AppendTitle(buffer_, view.title);
            buffer_ += "</h";
            buffer_.push_back(level);
            buffer_ += ">\n";
        };
        switch (view.kind) {
        case ReaderKind::Subject:
            section("subject");
            break;
        case ReaderKind::Question:
            section("question");
            break;
        case ReaderKind::Text:
            section(TextClass(hunk));
            WriteText(view.text);
            break;
        case ReaderKind::Picture:
            section("gifa");
            WritePicture(view, PictureFormat::Gif);
            break;
        case ReaderKind::HotPicture:
            section("hyperpng");
            WriteHotPicture(view);
            break;
        case ReaderKind::Overlay:
            section("overlay");
            WritePicture(view, PictureFormat::Png);
            break;
        case ReaderKind::Link:
            // The id is held back for the root, whose anchor the header has already. The paragraph
            // is closed right here, so the closer stays empty.
            Open("p", "link", named && !top);
            WriteLink(view);
            buffer_ += "</p>\n";
            break;
        case ReaderKind::Sound:
            Open("p", "sound", named && !top);
            buffer_ += "Sound: ";
            AppendTitle(buffer_, view.title);
            buffer_ += "</p>\n";
            break;
        case ReaderKind::Blank:
            Open("p", "blank", named && !top);
            AppendTitle(buffer_, view.title);
            buffer_ += "</p>\n";
            break;
        }
        // A point where no tag is half written and nothing in the buffer will be taken back.
        FlushIfFull();
    }

    // Each further hint is nested in the one before, so a reader has to open hint 2 to find hint
    // 3. Only the previous div is closed here, while its details element stays open. Three hints
    // thus leave one div and two details for Leave to close.
    void BeginHint(const ReaderView& view, std::size_t index) override
    {
        if (index == 0) {
            buffer_ += "<div class=\"hint\">\n";
            return;
        }
        buffer_ += "</div>\n<details class=\"hint\"";
        if (options_.openAll)
            buffer_ += " open";
        buffer_ += "><summary>Hint ";
        // The index counts from 0 and the first hint has no summary, so the first number shown is
        // 2, as in "Hint 2 of 3".
        AppendNumber(buffer_, static_cast<long long>(index + 1));
        buffer_ += " of ";
        AppendNumber(buffer_, static_cast<long long>(view.hints.size()));
        buffer_ += "</summary>\n<div class=\"hint\">\n";
    }

    void Text(const ReaderText& text, const ReaderPlace&) override
    {
        WriteText(text);
        FlushIfFull();
    }

    void Leave(const ReaderView& view, const ReaderPlace& place) override
    {
        if (view.kind == ReaderKind::Question && !view.hints.empty()) {
            buffer_ += "</div>\n";
            // Starts at 1 because the first hint opened a div but no details element.
            for (std::size_t i = 1; i < view.hints.size(); ++i)
                buffer_ += "</details>\n";
        }
        // Empty for the root and for links, sounds and blanks, which ended their own element in
        // Enter.
        buffer_ += closers_[place.depth];
        FlushIfFull();
    }

private:
    // The links' targets, which need an id to be reached, and the entries of the contents:
    // the subjects, pictures and questions that stand outside any hint.
    //
    // Every hunk is known by its place in document order, which the walk meets it in too: the
    // ids stay short however deep the outline.
    void Survey()
    {
        // A pass of its own, since a link can point back at a hunk that a single pass would
        // already have left behind. Targets start as kNowhere, and one that the second pass does
        // not meet keeps that value.
        ForEachHunk(root_, [&](const Hunk& hunk, std::size_t) {
            if (const auto* link = hunk_cast<LinkHunk>(&hunk); link && link->target)
                ordinals_.Add(link->target, kNowhere);
        });
        std::size_t ordinal = 0;
        std::size_t hintDepth = kNowhere; // depth of the hint the walk is inside, if any
        ForEachHunk(root_, [&](const Hunk& hunk, std::size_t depth) {
            const std::size_t mine = ordinal++;
            // True of every child of such a picture, whether or not a spot was drawn for it. A
            // root is not asked about its parent.
            const bool hotSpot =
                depth > 0 && hunk.parent() && hunk.parent()->kind() == HunkKind::HyperPng;
            // A hunk that is both a link's target and a picture's child takes this branch only, so
            // it enters named_ once. Ordinals rise through the walk, which leaves named_ sorted.
            if (std::size_t* target = ordinals_.Find(&hunk)) {
                *target = mine;
                named_.push_back(mine);
            } else if (hotSpot) {
                ordinals_.Add(&hunk, mine); // a hot spot leads there
                named_.push_back(mine);
            }
            // Back at the hint's depth or above it, the hint is over. With a hint at depth 2,
            // hunks at 3 and deeper are passed over and the next at 2 is considered again. This
            // must precede the test below, or a hint's next sibling would be lost.
            if (depth <= hintDepth)
                hintDepth = kNowhere;
            if (depth == 0 || hintDepth != kNowhere)
                return;
            const HunkKind kind = hunk.kind();
            // The kinds listed here need an id from Enter whether or not a link leads to them; a
            // kind added here must be added to `named` there.
            if (kind == HunkKind::Subject || kind == HunkKind::HyperPng || kind == HunkKind::Hint)
                contents_.push_back({&hunk, depth, mine});
            if (kind == HunkKind::Hint)
                hintDepth = depth;
        });
    }

    // Whether the hunk the walk enters now is one that anchors lead to: the walk meets them in
    // the order the survey found them.
    bool NextIsNamed()
    {
        // Only the next expected ordinal is compared, which spares a table lookup for each hunk
        // but needs the calls in ascending order.
        if (nextNamed_ < named_.size() && named_[nextNamed_] == ordinal_) {
            ++nextNamed_;
            return true;
        }
        return false;
    }

    // The id of a hunk that the survey knows; false for one the page does not show.
    bool AppendIdOf(const Hunk& hunk)
    {
        const std::size_t* found = ordinals_.Find(&hunk);
        // Either the hunk was never registered or it lies outside the outline. Nothing has been
        // appended then.
        if (!found || *found == kNowhere)
            return false;
        AppendId(buffer_, *found);
        return true;
    }

    void FrontMatter()
    {
        // Needs a document with an info hunk; WritePage asks only about the root.
        const InfoHunk& info = *document_.infoHunk;
        const std::pair<std::string_view, const std::string*> fields[] = {
            {"Author", &info.author},           {"Publisher", &info.publisher},
            {"Copyright", &info.copyright},     {"Notice", &info.notice},
            {"About the game", &info.gameNote}, {"About the author", &info.authorNote},
        };
        bool any = false;
        for (const auto& [label, value] : fields) {
            if (IsBlankLine(*value))
                continue;
            // The list is opened at the first field that has a value, so a document without any
            // gets no empty list.
            if (!any)
                buffer_ += "<dl class=\"info\">\n";
            any = true;
            buffer_ += "<dt>";
            // The labels are literals from the table above with nothing to escape, unlike the
            // values.
            buffer_ += label;
            buffer_ += "</dt><dd>";
            AppendHtml(buffer_, *value);
            buffer_ += "</dd>\n";
        }
        if (any)
            buffer_ += "</dl>\n";
    }

    void Contents()
    {
        // Without entries there is no heading either.
        if (contents_.empty())
            return;
        buffer_ += "<nav aria-label=\"Contents\">\n<h2>Contents</h2>\n";
        std::size_t open = 0; // lists open
        for (const Entry& entry : contents_) {
            const std::size_t depth = entry.depth;
            // A deeper entry opens its list inside the item still open; otherwise the deeper lists
            // are closed, then the item. Depths 1, 2, 1 open a list, open a second inside its
            // first item, then close that second list and start a new item in the first.
            if (depth > open) {
                buffer_ += "<ul>\n<li>";
                ++open;
            } else {
                for (; open > depth; --open)
                    buffer_ += "</li>\n</ul>\n";
                buffer_ += "</li>\n<li>";
            }
            buffer_ += "<a href=\"#";
            // The same ordinal that Enter will use for the element's id; the two must stay built
            // alike.
            AppendId(buffer_, entry.ordinal);
            buffer_ += "\">";
            AppendTitle(buffer_, entry.hunk->title);
            buffer_ += "</a>";
            FlushIfFull();
        }
        for (; open > 0; --open)
            buffer_ += "</li>\n</ul>\n";
        buffer_ += "</nav>\n";
    }

    // Writes the start tag alone and leaves the closing to the caller. The id is that of the hunk
    // entered last.
    void Open(std::string_view element, std::string_view cssClass, bool named)
    {
        buffer_ += '<';
        buffer_ += element;
        buffer_ += " class=\"";
        buffer_ += cssClass;
        buffer_ += '"';
        if (named) {
            buffer_ += " id=\"";
            AppendId(buffer_, ordinal_);
            buffer_ += '"';
        }
        buffer_ += '>';
    }

    void WriteText(const ReaderText& text)
    {
        // Spares the page an empty pre element.
        if (text.empty())
            return;
        if (text.layout == TextLayout::Wrapped) {
            // Lines stay lines; blank lines part the paragraphs.
            bool open = false;
            ForEachTypedLine(text, [&](std::string_view line) {
                // The first blank line closes the paragraph and further ones do nothing. Lines
                // "a", "b", "", "c" give one paragraph with a break between a and b, and a second
                // with c.
                if (IsBlankLine(line)) {
                    if (open)
                        buffer_ += "</p>\n";
                    open = false;
                    return;
                }
                buffer_ += open ? "<br>\n" : "<p>";
                open = true;
                AppendHtml(buffer_, line);
            });
            // The last paragraph has no blank line after it to close it.
            if (open)
                buffer_ += "</p>\n";
            return;
        }
        buffer_ += text.layout == TextLayout::Preformatted          ? "<pre>"
                   : text.layout == TextLayout::PreformattedWrapped ? "<pre class=\"wrap\">"
                                                                    : "<pre class=\"plain\">";
        buffer_ += '\n'; // the parser drops one line break after <pre>, never a typed one
        bool first = true;
        ForEachTypedLine(text, [&](std::string_view line) {
            // The break goes before each line but the first, so none is left over at the end of
            // the block.
            if (!first)
                buffer_ += '\n';
            first = false;
            AppendHtml(buffer_, line);
        });
        buffer_ += "</pre>\n";
    }

    // Fetches a picture on behalf of its own hunk and records a failure against that hunk.
    // WriteHotPicture goes to pictures_ directly for the overlays it places, which keeps their
    // failures from being reported twice.
    const PagePicture& Picture(const ReaderView& view, PictureFormat format)
    {
        const PagePicture& picture = pictures_.Get(view.file, format);
        if (picture.status != PagePicture::Status::Shown)
            report_.problems.push_back({view.hunk, std::string(view.file), PictureLine(*view.hunk),
                                        picture.status, picture.reason});
        return picture;
    }

    // Leaves the tag open, so that the caller can add attributes and must write the closing
    // bracket. `extra` goes in as it is, so it has to be finished markup with a blank in front.
    void Image(const PagePicture& picture, std::string_view alt, std::string_view extra = {})
    {
        buffer_ += "<img src=\"";
        buffer_ += picture.dataUri;
        buffer_ += "\" width=\"";
        AppendNumber(buffer_, picture.width);
        buffer_ += "\" height=\"";
        AppendNumber(buffer_, picture.height);
        buffer_ += "\" alt=\"";
        AppendTitle(buffer_, alt);
        buffer_ += '"';
        buffer_ += extra;
    }

    void NotShown(std::string_view file)
    {
        if (file.empty()) { // a picture hunk whose file was never chosen
            buffer_ += "<p class=\"missing\">Picture not shown: no file named</p>\n";
            return;
        }
        buffer_ += "<p class=\"missing\">Picture not shown: <code>";
        AppendHtml(buffer_, file);
        buffer_ += "</code></p>\n";
    }

    void WritePicture(const ReaderView& view, PictureFormat format)
    {
        const PagePicture& picture = Picture(view, format);
        // The failure is in the report already; the page gets a line in the picture's place so
        // that the reader knows of the gap.
        if (picture.status != PagePicture::Status::Shown) {
            NotShown(view.file);
            return;
        }
        buffer_ += "<p>";
        Image(picture, view.title);
        buffer_ += "></p>\n";
    }

    // The picture with its overlays at their points, and an image map whose areas lead to the
    // children that have a hot spot.
    void WriteHotPicture(const ReaderView& view)
    {
        const PagePicture& picture = Picture(view, PictureFormat::Png);
        if (picture.status != PagePicture::Status::Shown) {
            NotShown(view.file);
            return;
        }
        // This picture scrolls where the style shrinks the "gifa" ones: the areas and overlay
        // offsets are fixed pixels and would miss a picture shown at another size.
        buffer_ += "<div class=\"scroll\"><div class=\"picture\">";
        Image(picture, view.title);
        // The same test decides below whether the map is written, so the name used here has a map
        // to match.
        if (!view.spots.empty()) {
            buffer_ += " usemap=\"#";
            // The prefix keeps the map's id apart from the hunk's own: hunk 7 has "h7" and "m7". A
            // root picture gets "m0", as "top" stands for the "h" prefix alone.
            AppendId(buffer_, ordinal_, 'm');
            buffer_ += '"';
        }
        buffer_ += '>';
        for (const OverlayPlacement& placed : view.overlays) {
            // An overlay that cannot be shown says so in its own entry.
            const PagePicture& overlay =
                pictures_.Get(placed.overlay->pictureFile, PictureFormat::Png);
            if (overlay.status != PagePicture::Status::Shown)
                continue;
            // The style attribute is left open for the two numbers that follow. They count from
            // the corner of the surrounding "picture" box, and the style lets clicks pass through
            // an overlay to the areas beneath it.
            Image(overlay, placed.overlay->title, " class=\"overlay\" style=\"left:");
            AppendNumber(buffer_, placed.x);
            buffer_ += "px;top:";
            AppendNumber(buffer_, placed.y);
            buffer_ += "px\">";
        }
        buffer_ += "</div></div>\n";
        if (view.spots.empty())
            return;
        buffer_ += "<map name=\"";
        AppendId(buffer_, ordinal_, 'm');
        buffer_ += "\" id=\"";
        AppendId(buffer_, ordinal_, 'm');
        buffer_ += "\">\n";
        for (const HotSpotChoice& spot : view.spots) {
            buffer_ += "<area shape=\"rect\" coords=\"";
            // HTML fixes this order for a rectangle: left, top, right, bottom.
            AppendNumber(buffer_, spot.left);
            buffer_ += ',';
            AppendNumber(buffer_, spot.top);
            buffer_ += ',';
            AppendNumber(buffer_, spot.right);
            buffer_ += ',';
            AppendNumber(buffer_, spot.bottom);
            buffer_ += "\" href=\"#";
            // The child comes later in the page than this picture, but the survey has given it its
            // ordinal already.
            AppendIdOf(*spot.child);
            buffer_ += "\" alt=\"";
            AppendTitle(buffer_, spot.child->title);
            buffer_ += "\">\n";
        }
        buffer_ += "</map>\n";
    }

    void WriteLink(const ReaderView& view)
    {
        // The tag is begun before it is known whether the target has an id, and cut off again if
        // it has none. That relies on no flush in between, which would make `start` point past the
        // text.
        const std::size_t start = buffer_.size();
        buffer_ += "<a href=\"#";
        if (!view.target || !AppendIdOf(*view.target)) {
            buffer_.resize(start);
            AppendTitle(buffer_, view.title); // leads nowhere the page shows
            return;
        }
        buffer_ += "\">";
        AppendTitle(buffer_, view.title);
        buffer_ += "</a>";
    }

    void FlushIfFull()
    {
        if (buffer_.size() >= kFlushSize)
            Flush();
    }
    // Nothing here looks at the stream afterwards; whether the writing succeeded has to be asked
    // of the stream itself.
    void Flush()
    {
        out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
        buffer_.clear();
    }

    struct Entry
    {
        const Hunk* hunk;
        std::size_t depth;
        std::size_t ordinal;
    };
    // One value for "no ordinal" and, in the survey, "not inside a hint"; being the largest, it
    // also lets the depth comparison there pass when no hint is open.
    static constexpr std::size_t kNowhere = Ordinals::kNone;

    const Document& document_;
    const Hunk& root_;
    std::ostream& out_;
    const PageOptions& options_;
    PageReport& report_;
    PagePictures pictures_;
    // The hunks that anchors lead to (links' targets, hot spots' children) by their ordinal;
    // kNowhere for a target outside the outline.
    Ordinals ordinals_;
    std::vector<std::size_t> named_; // their ordinals, in order
    // The first entry of named_ that the walk has not reached yet.
    std::size_t nextNamed_ = 0;
    std::vector<Entry> contents_;
    std::size_t next_ = 0;                  // the ordinal of the next hunk the walk meets
    std::size_t ordinal_ = 0;               // of the hunk entered last
    std::vector<std::string_view> closers_; // by depth: what ends the hunk's element
    // Page text that has not been handed to the stream.
    std::string buffer_;
};

} // namespace

// Counts only files that were not found; a picture refused for another reason does not make this
// true.
bool PageReport::AnyMissing() const
{
    return std::any_of(problems.begin(), problems.end(), [](const PictureProblem& problem) {
        return problem.status == PagePicture::Status::Missing;
    });
}

// Gives, for example, hints.txt:12: picture "MAP.GIF" not found. Any status but Missing adds the
// reason instead.
std::string PictureProblemText(std::string_view file, const PictureProblem& problem)
{
    std::string text(file);
    text += ':';
    AppendNumber(text, problem.line);
    text += ": picture \"";
    text += problem.name;
    text += '"';
    if (problem.status == PagePicture::Status::Missing)
        text += " not found";
    else
        text += " not shown: " + problem.reason;
    return text;
}

std::uint32_t PictureLine(const Hunk& hunk)
{
    // 0 means that the hunk has no line in a file, so no offset is added to it. Otherwise an
    // overlay at 40 gives 42 and any other hunk there 41.
    if (hunk.sourceLine == 0)
        return 0;
    return hunk.sourceLine + (hunk.kind() == HunkKind::Overlay ? 2 : 1);
}

PageReport WritePage(const Document& document, std::ostream& out, const PageOptions& options)
{
    PageReport report;
    // Without a root nothing at all is written, and the report comes back empty.
    if (!document.root)
        return report;
    // The writer fills `report` by reference and is gone at the end of this statement, before the
    // report is returned.
    PageWriter(document, out, options, report).Write();
    return report;
}

} // namespace zov
