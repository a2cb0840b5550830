#pragma once

// The error check: finds what a later compilation would reject, hunk by hunk.

#include <cstdint>
#include <string_view>

namespace zov {

class Document;
class Hunk;
class WindowHost;

// The rules, in the order a hunk is checked against them.
enum class Rule : std::uint8_t
{
    Empty,        // no members (a HyperPNG picture may be empty)
    TitleTooLong, // more than 78 characters
    NoTitle,
    TitleNotAscii, // a character below 32 or above 127
    TooManyLines,  // comments, credits: more than ten stored lines
    TextNotAscii,  // comments, credits, texts: a line with such a character
    // Links, only where every hunk is checked (never in the one-hunk check): the target is gone,
    // or the file gave none; the path's written titles are not those of the hunks it reaches.
    LinkLeadsNowhere,
    LinkReachesOther,
};

// The message that tells the author what is wrong.
std::string_view RuleMessage(Rule rule);
// The rule's name as it stands in the enum ("TooManyLines").
std::string_view RuleName(Rule rule);

// Hears of every broken rule, in the order of the walk.
class ErrorReporter
{
public:
    enum class Answer
    {
        ShowIt,
        Later
    };
    virtual ~ErrorReporter() = default;
    virtual Answer Report(Hunk& hunk, Rule rule) = 0;
};

// Checks the hunk and, for containers whose own rules pass, their members in order, stopping at
// the first member that fails. True when everything looked at passed. Every broken rule goes to
// the reporter; when it answers ShowIt and a host is given, the hunk's window is opened. The
// outline is not changed.
bool Validate(Hunk& hunk, ErrorReporter& reporter, WindowHost* host = nullptr);

// Checks every hunk of the tree in the same order, without stopping; true when all passed.
bool ValidateAll(Hunk& hunk, ErrorReporter& reporter);

// The hunk's own rules, every one, in order, without its members; true when none is broken.
bool CheckOwnRules(Hunk& hunk, ErrorReporter& reporter);

// Running the check on the document.
enum class CheckOutcome
{
    NoFile,
    NoErrors,
    Errors
};
CheckOutcome RunErrorCheck(Document& document, ErrorReporter& reporter, WindowHost* host);
// "No file has been loaded.", or one of the two final messages.
std::string_view OutcomeMessage(CheckOutcome outcome);
inline constexpr std::string_view kErrorCheckCaption = "Error Check";

} // namespace zov
