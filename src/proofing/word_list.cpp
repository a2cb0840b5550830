/*
 * Keeps a list of words in memory and in step with a file of one word a line. Load and Add both go
 * through Read, which gathers the good words and the problems side by side; Insert then merges
 * words without doubles. Add puts the word into memory first, reads the file afresh, and writes
 * only when that reading found no problem. An empty path makes a list that lives in memory alone.
 */
#include "proofing/word_list.h"

#include "proofing/latin1_letters.h"
#include "proofing/prose_words.h"
#include "source/safe_file.h"
#include "source/source_error.h"
#include "source/whole_file.h"

#include <cerrno>
#include <filesystem>
#include <sys/stat.h>

namespace zov {
namespace {

namespace fs = std::filesystem;

// Asks about the path itself, not what a link points to, so a dangling link is not missing. Any
// other failure, such as a forbidden folder, is not missing either, and is left for the reading to
// report.
bool Missing(const std::string& path)
{
    struct stat info;
    return ::lstat(path.c_str(), &info) != 0 && errno == ENOENT;
}

std::string_view Trimmed(std::string_view line)
{
    // The carriage return is cut at the end only, which is where a file with CR LF line ends has
    // it.
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r'))
        line.remove_suffix(1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
        line.remove_prefix(1);
    return line;
}

} // namespace

WordList WordList::Load(std::string path, bool mustExist)
{
    WordList list(std::move(path), mustExist);
    std::vector<std::string> words;
    list.Read(words, list.problems_);
    for (const std::string& word : words)
        list.Insert(word);
    return list;
}

void WordList::Read(std::vector<std::string>& words, std::vector<WordListProblem>& problems) const
{
    words.clear();
    problems.clear();
    if (path_.empty() || (!mustExist_ && Missing(path_)))
        return;
    FileBytes bytes;
    try {
        bytes = ReadWholeFile(path_);
    } catch (const SourceError& error) {
        problems.push_back({0, error.what()});
        return;
    }
    std::string_view rest = bytes.view();
    for (std::uint32_t number = 1; !rest.empty(); ++number) {
        const std::size_t end = rest.find('\n');
        // Without a line break `end` is npos, and substr then takes all that is left, so a last
        // line with no break is read too.
        const std::string_view line = Trimmed(rest.substr(0, end));
        rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
        if (line.empty())
            continue;
        // A line gets one reason, the first that fits; the good words of a damaged file are still
        // gathered.
        if (line.find('\0') != std::string_view::npos)
            problems.push_back({number, "holds a NUL character"});
        else if (line.size() > kLongestWord)
            problems.push_back(
                {number, "longer than " + std::to_string(kLongestWord) + " characters"});
        else if (!IsOneWord(line))
            problems.push_back({number, "not a word"});
        else
            words.emplace_back(line);
    }
}

void WordList::Insert(std::string_view word)
{
    // known_ decides whether a word is new, words_ keeps the order of arrival; both must change
    // together.
    if (known_.insert(std::string(word)).second)
        words_.emplace_back(word);
}

bool WordList::Contains(std::string_view word) const
{
    if (known_.find(word) != known_.end())
        return true;
    // Only the first letter is made small: with "grue" in the list "Grue" passes but "GRUE" does
    // not, and a listed "Grue" does not let "grue" pass.
    if (word.empty() || !IsLatin1Upper(word.front()))
        return false;
    std::string small(word);
    small.front() = ToLatin1Lower(small.front());
    return known_.find(small) != known_.end();
}

bool WordList::Add(std::string_view word, std::string& error)
{
    error.clear();
    if (!IsOneWord(word) || word.size() > kLongestWord) {
        error = "'" + std::string(word) + "' is not a word";
        return false;
    }
    // Comes before every step that can fail from here on, so that the word holds for the session
    // whatever becomes of the file.
    Insert(word);
    if (path_.empty()) {
        error = "the word list is kept for this session only";
        return false;
    }
    // Read again: another editor may have added words since, or someone may have damaged it.
    std::vector<std::string> onDisk;
    Read(onDisk, problems_);
    if (!problems_.empty()) {
        error = WordListProblemText(path_, problems_.front()) + ": the word list is kept as it is";
        return false;
    }
    for (const std::string& known : onDisk)
        Insert(known);
    std::string text;
    // Filters doubles out of the text to be written: with "a", "b" in the file and "b", "c" in
    // memory, the result is "a", "b", "c", the file's order first.
    std::set<std::string, std::less<>> written;
    auto append = [&](const std::string& each) {
        if (written.insert(each).second)
            text += each + '\n';
    };
    for (const std::string& each : onDisk)
        append(each);
    for (const std::string& each : words_)
        append(each);
    try {
        std::error_code ignored;
        // The error is dropped because the write that follows fails by itself when the folder is
        // not there, and its reason is the one reported.
        fs::create_directories(fs::path(path_).parent_path(), ignored);
        WriteFileSafely(path_, text);
    } catch (const SourceError& failure) {
        error = failure.what();
        return false;
    }
    return true;
}

std::string WordListProblemText(const std::string& path, const WordListProblem& problem)
{
    if (problem.line == 0)
        return problem.reason; // the reader's message names the file
    return path + ':' + std::to_string(problem.line) + ": " + problem.reason;
}

} // namespace zov
