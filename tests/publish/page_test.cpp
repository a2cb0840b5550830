// The web page of an outline: its markup for each kind, the hints behind details elements,
// links and hot spots to ids that exist, the pictures it could not show, and text escaped.

#include "publish/html_page.h"
#include "publish/html_text.h"

#include "png_builder.h"
#include "source/outline_dump.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <sstream>

namespace zov {
namespace {

namespace fs = std::filesystem;

struct Written
{
    std::unique_ptr<Document> document;
    std::string html;
    PageReport report;

    // What stands between <main> and </main>.
    std::string Main() const
    {
        // The 7 is the length of the opening tag together with its line end.
        const std::size_t from = html.find("<main>\n") + 7;
        return html.substr(from, html.find("</main>") - from);
    }
};

Written Page(std::string_view source, bool openAll = false, const fs::path& folder = {})
{
    PageOptions options;
    options.openAll = openAll;
    options.folder = folder;
    // The outline is parsed first, and the page is then written from the document held in the
    // result, so document, page and report belong together. Without a folder argument the options
    // carry an empty path.
    Written written{test::Read(source), {}, {}};
    std::ostringstream out;
    written.report = WritePage(*written.document, out, options);
    written.html = out.str();
    return written;
}

TEST(HtmlText, EscapedAndInUtf8)
{
    // Bytes 80 to 9F are read as Windows-1252, so 93 and 94 become curly quotes, while higher ones
    // are Latin-1. Control characters and the bytes that Windows-1252 leaves undefined, such as
    // 81, become the replacement character; a tab stays. The last case gives its length because it
    // ends in a NUL.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"plain text, 100% (ok)", "plain text, 100% (ok)"},
        {"<b>&amp;\"'</b>", "&lt;b&gt;&amp;amp;&quot;&#39;&lt;/b&gt;"},
        {"\x93quoted\x94 \x80 \x85", "\u201cquoted\u201d \u20ac \u2026"}, // Windows characters
        {"\xe9t\xe9 \xa0\xff", "\u00e9t\u00e9 \u00a0\u00ff"},             // Latin-1 characters
        {"a\tb", "a\tb"},
        {std::string_view("\x01\x7f\x81\x9d\0", 5), "\ufffd\ufffd\ufffd\ufffd\ufffd"},
    };
    for (const auto& [text, html] : cases) {
        // Starting with a letter shows that the text is appended and what was there before is
        // kept.
        std::string out = "x";
        AppendHtml(out, text);
        EXPECT_EQ(out, "x" + std::string(html)) << text;
    }
}

TEST(HtmlText, Base64)
{
    // Covers input lengths that need two, one and no padding signs. The bytes 00 FF FE split into
    // the six-bit values 0, 15, 63 and 62, which gives "AP/+" and so reaches the last two signs of
    // the alphabet.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
        {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string_view("\0\xff\xfe", 3), "AP/+"},
    };
    for (const auto& [bytes, encoded] : cases) {
        std::string out = "x";
        AppendBase64(out, bytes);
        EXPECT_EQ(out, "x" + std::string(encoded));
    }
}

TEST(Page, FirstHintShownTheOthersOneAtATime)
{
    const std::string source = "[SUBJ] R\n  [HINT] Q\n    `>> one\n    `>> two\n    `>> three\n";
    // Each further hint stands inside the details element of the one before, so the summary of
    // hint 3 cannot be seen until hint 2 is opened. That is why both elements close together at
    // the end.
    const std::string closed = "<section class=\"question\" id=\"h1\"><h2>Q</h2>\n"
                               "<div class=\"hint\">\n<p>one</p>\n</div>\n"
                               "<details class=\"hint\"><summary>Hint 2 of 3</summary>\n"
                               "<div class=\"hint\">\n<p>two</p>\n</div>\n"
                               "<details class=\"hint\"><summary>Hint 3 of 3</summary>\n"
                               "<div class=\"hint\">\n<p>three</p>\n</div>\n"
                               "</details>\n</details>\n</section>\n";
    EXPECT_EQ(Page(source).Main(), closed);
    // The open page is derived from the closed one, which states that the open attribute is the
    // whole difference between them.
    const std::string open = std::regex_replace(closed, std::regex("<details class=\"hint\">"),
                                                "<details class=\"hint\" open>");
    EXPECT_EQ(Page(source, true).Main(), open);
}

TEST(Page, TextsAsTheirFlagsSay)
{
    // Five stored lines: one with leading blanks and a character to escape, one continued by its
    // backslash, its continuation, a blank one and a last one. The continued pair is joined with a
    // blank into "cut on".
    const std::string lines = "    `  a <b>\n    `cut\\\n    `on\n    ` \n    `c\n";
    // Only the flags "0 1" give paragraphs, where the blank line separates two of them and other
    // line ends become breaks. The remaining pairs keep the lines in a pre element, told apart by
    // its class.
    const std::pair<std::string, std::string> cases[] = {
        {"0 1", "<p>  a &lt;b&gt;<br>\ncut on</p>\n<p>c</p>\n"},
        {"1 0", "<pre>\n  a &lt;b&gt;\ncut on\n \nc</pre>\n"},
        {"1 1", "<pre class=\"wrap\">\n  a &lt;b&gt;\ncut on\n \nc</pre>\n"},
        {"0 0", "<pre class=\"plain\">\n  a &lt;b&gt;\ncut on\n \nc</pre>\n"},
    };
    for (const auto& [flags, html] : cases) {
        SCOPED_TRACE(flags);
        EXPECT_EQ(Page("[SUBJ] R\n  [TEXT] t\n    " + flags + "\n" + lines).Main(),
                  "<section class=\"text\"><h2>t</h2>\n" + html + "</section>\n");
    }
    // Comments and credits wrap; inside a hint, a hunk shows its text without its title.
    EXPECT_EQ(Page("[SUBJ] R\n  [CRED] c\n    `thanks\n").Main(),
              "<section class=\"credit\"><h2>c</h2>\n<p>thanks</p>\n</section>\n");
    EXPECT_EQ(Page("[HINT] Q\n  `>> a\n  [COMM] c\n    `said\n").Main(),
              "<div class=\"hint\">\n<p>a</p>\n<div class=\"comment\"><p>said</p>\n</div>\n"
              "</div>\n");
}

// The page with every picture's bytes cut out.
std::string WithoutData(std::string html)
{
    const std::string_view mark = "base64,";
    // After each mark the bytes up to the closing quote of the attribute are replaced. The search
    // goes on from there, and as the dots contain no mark, the loop comes to an end.
    for (std::size_t at = 0; (at = html.find(mark, at)) != std::string::npos;) {
        at += mark.size();
        html.replace(at, html.find('"', at) - at, "...");
    }
    return html;
}

// Every href="#ID" of the page, and whether an element has that id.
std::vector<std::pair<std::string, bool>> Anchors(const std::string& html)
{
    // The ids are gathered over the whole page before any link is judged, since a link may stand
    // ahead of its target.
    std::set<std::string> ids;
    const std::regex id(" id=\"([^\"]*)\""), href(" href=\"#([^\"]*)\"");
    for (auto it = std::sregex_iterator(html.begin(), html.end(), id); it != std::sregex_iterator();
         ++it)
        ids.insert((*it)[1]);
    std::vector<std::pair<std::string, bool>> anchors;
    for (auto it = std::sregex_iterator(html.begin(), html.end(), href);
         it != std::sregex_iterator(); ++it)
        anchors.emplace_back((*it)[1], ids.contains((*it)[1]));
    return anchors;
}

TEST(Page, LinksLeadToTheirTargetsWhereverTheyStand)
{
    // A link's path starts with the root's title and then gives member numbers counted from 0,
    // text lines included. "2 S" is the root's third member, and "1 Q" followed by "2 g" goes
    // through the question past its two lines to the picture. Ids number the hunks in page order
    // with the root as "top", so S is h4: the link, Q and g come before it.
    const Written page =
        Page("[SUBJ] R\n"
             "  [LINK] to the later subject\n    R\n    2 S\n"
             "  [NEST] Q\n    `>> one\n    `two\n    >> [GIFA] g\n      G.GIF\n"
             "  [SUBJ] S\n    [LINK] into the hint\n      R\n      1 Q\n      2 g\n"
             "    [LINK] to the root\n      R\n"
             "    [LINK] to nowhere\n      R\n      7 gone\n");
    using Anchor = std::pair<std::string, bool>;
    // The contents first: the question and the subject.
    EXPECT_EQ(Anchors(page.html),
              (std::vector<Anchor>{
                  {"h2", true}, {"h4", true}, {"h4", true}, {"h3", true}, {"top", true}}));
    // A path that leads to no member leaves the link's text on the page, without an anchor.
    EXPECT_NE(page.html.find("<p class=\"link\">to nowhere</p>"), std::string::npos);
    EXPECT_NE(page.html.find("<div class=\"gifa\" id=\"h3\">"), std::string::npos);
}

TEST(Page, HundredsOfLinksEachToItsOwnTarget)
{
    // The links come first and lead backwards through the comments after them.
    constexpr int kCount = 300;
    // The titles in these paths, "c" and "x", are not those of the hunks they lead to, so the
    // targets are found by the numbers alone.
    std::string source = "[SUBJ] R\n  [SUBJ] links\n";
    for (int i = 0; i < kCount; ++i)
        source += "    [LINK] to " + std::to_string(i) + "\n      R\n      1 c\n      " +
                  std::to_string(kCount - 1 - i) + " x\n";
    source += "  [SUBJ] comments\n";
    for (int i = 0; i < kCount; ++i)
        source += "    [COMM] c" + std::to_string(kCount - 1 - i) + "\n      `t\n";
    const Written page = Page(source);
    std::size_t links = 0;
    for (const auto& [id, found] : Anchors(page.html)) {
        EXPECT_TRUE(found) << id;
        // Leaves out the two entries of the contents. The subject of the links is h1, its 300
        // links are h2 to h301, and the subject of the comments is therefore h302, which is kCount
        // + 2.
        links += id != "h1" && id != "h" + std::to_string(kCount + 2);
    }
    EXPECT_EQ(links, std::size_t{kCount});
    for (int i = 0; i < kCount; i += 37) {
        // Link i leads to comment i, the (kCount - 1 - i)th of the second subject.
        const std::string id = "h" + std::to_string(kCount + 3 + (kCount - 1 - i));
        EXPECT_NE(page.html.find("<a href=\"#" + id + "\">to " + std::to_string(i) + "</a>"),
                  std::string::npos);
        EXPECT_NE(page.html.find("<section class=\"comment\" id=\"" + id + "\"><h3>c" +
                                 std::to_string(i) + "</h3>"),
                  std::string::npos);
    }
}

TEST(Page, HotSpotsAsAnImageMapOverlaysInPlace)
{
    test::TestFolder folder("publish-page-map");
    fs::create_directories(folder / "ART");
    test::WriteFileBytes(folder / "ART" / "P.PNG", test::BuildPng(300, 200));
    test::WriteFileBytes(folder / "F.PNG", test::BuildPng(10, 20));
    // The comment in front makes the picture h2, and its map takes the same number as m2. The
    // overlay's position may be negative and goes into the style as it is. The tower's corners are
    // given from lower right to upper left and have to come out in order, as 200,10,260,120. The
    // last child has no rectangle and so gets no area.
    const Written page = Page("[SUBJ] R\n  [COMM] first\n    `x\n"
                              "  [HYPE] P\n    C:\\ART\\P.PNG\n"
                              "    [OVER] flag [(5, 5), (25, 40)]\n      12 -30\n      F.PNG\n"
                              "    `a line among the children\n"
                              "    [COMM] tower [(260, 120), (200, 10)]\n      `t\n"
                              "    [BLAN] no spot\n",
                              false, folder.path());
    EXPECT_TRUE(page.report.problems.empty());
    // The encoded bytes are cut out so that the expected markup can be written down in full. The
    // overlay's picture is expected twice, once laid over the large picture and once in its own
    // section.
    const std::string main = WithoutData(page.Main());
    EXPECT_EQ(main.substr(main.find("<section class=\"hyperpng\"")),
              "<section class=\"hyperpng\" id=\"h2\"><h2>P</h2>\n"
              "<div class=\"scroll\"><div class=\"picture\"><img src=\"data:image/png;base64,...\" "
              "width=\"300\" height=\"200\" alt=\"P\" usemap=\"#m2\">"
              "<img src=\"data:image/png;base64,...\" width=\"10\" height=\"20\" alt=\"flag\" "
              "class=\"overlay\" style=\"left:12px;top:-30px\"></div></div>\n"
              "<map name=\"m2\" id=\"m2\">\n"
              "<area shape=\"rect\" coords=\"5,5,25,40\" href=\"#h3\" alt=\"flag\">\n"
              "<area shape=\"rect\" coords=\"200,10,260,120\" href=\"#h4\" alt=\"tower\">\n"
              "</map>\n"
              "<section class=\"overlay\" id=\"h3\"><h3>flag</h3>\n<p><img "
              "src=\"data:image/png;base64,...\" width=\"10\" height=\"20\" "
              "alt=\"flag\"></p>\n</section>\n"
              "<p>a line among the children</p>\n"
              "<section class=\"comment\" id=\"h4\"><h3>tower</h3>\n<p>t</p>\n</section>\n"
              "<p class=\"blank\" id=\"h5\">no spot</p>\n"
              "</section>\n");
}

TEST(Page, PicturesItCannotShowAreNamedInPlaceAndReported)
{
    test::TestFolder folder("publish-page-missing");
    // A single file serves two cases: the overlay wants a PNG and the later picture a GIF, so each
    // is refused with the words of its own decoder. The name "bad.gif" also has to find it in
    // another letter case.
    test::Put(folder / "BAD.GIF", "GIF89a, not one for this decoder");
    const Written page = Page("[SUBJ] R\n"
                              "  [GIFA] lost\n    C:\\<LOST>.GIF\n"
                              "  [HYPE] P\n    C:\\P.PNG\n"
                              "    [OVER] o\n      1 2\n      BAD.GIF\n"
                              "  [GIFA] bad\n    bad.gif\n"
                              "  [GIFA] new\n",
                              false, folder.path());
    struct Expected
    {
        const char* name;
        std::uint32_t line;
        PagePicture::Status status;
        const char* reason;
    };
    const Expected expected[] = {
        {"C:\\<LOST>.GIF", 3, PagePicture::Status::Missing, ""},
        {"C:\\P.PNG", 5, PagePicture::Status::Missing, ""},
        {"BAD.GIF", 8, PagePicture::Status::Refused,
         "The specified file does not appear to be in PNG format."},
        {"bad.gif", 10, PagePicture::Status::Refused,
         "The specified file does not appear to be in GIF format."},
        {"", 12, PagePicture::Status::Missing, ""},
    };
    // Asserted, as the loop indexes the problems by the expected count and would otherwise run
    // past the end of a shorter list.
    ASSERT_EQ(page.report.problems.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].name);
        const PictureProblem& problem = page.report.problems[i];
        EXPECT_EQ(problem.name, expected[i].name);
        EXPECT_EQ(problem.line, expected[i].line);
        EXPECT_EQ(problem.status, expected[i].status);
        EXPECT_EQ(problem.reason, expected[i].reason);
    }
    EXPECT_TRUE(page.report.AnyMissing());
    // The name is escaped here, whereas the report above keeps it exactly as the outline has it.
    EXPECT_NE(page.html.find("<p class=\"missing\">Picture not shown: <code>C:\\&lt;LOST&gt;.GIF"
                             "</code></p>"),
              std::string::npos);
    EXPECT_NE(page.html.find("<p class=\"missing\">Picture not shown: no file named</p>"),
              std::string::npos);
    // Nothing could be shown, so not even an empty image element may be left behind.
    EXPECT_EQ(page.html.find("<img"), std::string::npos);
    EXPECT_EQ(PictureLine(GifaHunk()), 0u); // a hunk made in the editor was read from no file
}

TEST(Page, ContentsFrontMatterAndTitles)
{
    const Written page = Page("[SUBJ] \n"
                              "  [SUBJ] A\n    [HINT] qa\n      `>> x\n"
                              "    [NEST] nest\n      `>> y\n      [HINT] inner\n        `>> z\n"
                              "    [SUBJ] AA\n  [HYPE] P\n    P.PNG\n    [HINT] qp\n  [SUBJ] B\n"
                              "[INFO] -\n  `author=A & B\n  `publisher= \n  `game-note=<about>\n");
    const std::size_t from = page.html.find("<header");
    // "inner" lies inside another question and is not listed in the contents, but it still uses up
    // h4. That is why AA is h5 although the entry before it is h3.
    EXPECT_EQ(page.html.substr(from, page.html.find("<main>") - from),
              "<header id=\"top\">\n<h1>(untitled)</h1>\n"
              "<dl class=\"info\">\n"
              "<dt>Author</dt><dd>A &amp; B</dd>\n"
              "<dt>About the game</dt><dd>&lt;about&gt;</dd>\n"
              "</dl>\n</header>\n"
              "<nav aria-label=\"Contents\">\n<h2>Contents</h2>\n"
              "<ul>\n<li><a href=\"#h1\">A</a><ul>\n"
              "<li><a href=\"#h2\">qa</a></li>\n<li><a href=\"#h3\">nest</a></li>\n"
              "<li><a href=\"#h5\">AA</a></li>\n</ul>\n"
              "</li>\n<li><a href=\"#h6\">P</a><ul>\n<li><a href=\"#h7\">qp</a></li>\n</ul>\n"
              "</li>\n<li><a href=\"#h8\">B</a></li>\n</ul>\n</nav>\n");
    EXPECT_NE(page.html.find("<title>(untitled)</title>"), std::string::npos);
}

TEST(Page, NothingFromTheFileIsMarkup)
{
    const Written page = Page(test::Slurp(fs::path(ZOV_TEST_DATA_DIR) / "page" / "hostile.95a"));
    // The page's own markup uses none of these pieces, so finding one would mean that text from
    // the outline had reached the page unescaped.
    for (const char* raw : {"<script", "<img src=x", "<svg", "<a onclick", "<a href=\"java", "<b>",
                            "</map><", "--!>", "=\"window", "='window", "<![CDATA", "<!--"})
        EXPECT_EQ(page.html.find(raw), std::string::npos) << raw;
    // The words of the title remain readable; only the characters that have a meaning in HTML are
    // replaced.
    EXPECT_NE(page.html.find("<title>&lt;script&gt;window.pwned=&quot;root&quot;&lt;/script&gt; "
                             "&amp; &quot;quotes&quot; &#39;apos&#39; &lt;/title&gt;</title>"),
              std::string::npos);
}

TEST(Page, AnOutlineThousandsOfLevelsDeep)
{
    // The outline is built directly, by stepping down into each subject as it is appended, so the
    // test concerns the writer alone and not the reader.
    auto document = std::make_unique<Document>();
    document->ReplaceRoot(std::make_unique<SubjectHunk>());
    Hunk* at = document->root.get();
    for (int i = 0; i < 20000; ++i)
        at = &at->AppendMember(std::make_unique<SubjectHunk>());
    std::ostringstream out;
    WritePage(*document, out, {});
    const std::string html = out.str();
    EXPECT_TRUE(html.ends_with("</section>\n</main>\n</body>\n</html>\n"));
    // HTML has headings down to h6 only, so all deeper levels have to share that one.
    EXPECT_NE(html.find("<h6>"), std::string::npos);
    EXPECT_EQ(html.find("<h7>"), std::string::npos);
    // The limit of 4 MiB leaves about 209 bytes for each of the 20000 levels, enough for fixed
    // markup and a short number.
    EXPECT_LT(html.size(), std::size_t{4} << 20); // ids that grow with the depth would not fit
}

} // namespace
} // namespace zov
