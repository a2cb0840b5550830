#pragma once

// The personal word list: the words the author added, which every check accepts. A Latin-1
// file with one word a line, read whole and written whole as a SafeFile.
//
// A list that cannot be read, or that holds a line that is no word (one with a NUL, one longer
// than kLongestWord characters, anything but a single word once blanks at either end are set
// aside), is reported and never written over: its words are used, and words added to it stay
// for the session. Empty lines are no damage.

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace zov {

inline constexpr std::string_view kWordListName = "ZOV-WORDS.dic";

struct WordListProblem
{
    std::uint32_t line = 0; // 0: the file as a whole
    std::string reason;     // "not a word", or why the file could not be read
};

class WordList
{
public:
    // A list for the session only, written nowhere.
    WordList() = default;
    // The list in the file; a missing file is an empty list, written when a word is added,
    // unless the file `mustExist` (a list named by the user), when it is a problem.
    static WordList Load(std::string path, bool mustExist = false);

    // Whether the word is in the list as it stands, or with a capital where the list has a
    // small first letter (at the start of a sentence).
    bool Contains(std::string_view word) const;

    // Adds a word (one word, as IsOneWord says) and writes the list at once, with the words
    // another editor may have added meanwhile. False, with the reason, when the word stays
    // for the session only: the list could not be read whole or written, or was damaged.
    bool Add(std::string_view word, std::string& error);

    const std::string& path() const { return path_; }
    // What was wrong with the file when it was last read; empty when nothing was.
    const std::vector<WordListProblem>& problems() const { return problems_; }
    // The words in their order: the file's, then those added since.
    const std::vector<std::string>& words() const { return words_; }

private:
    WordList(std::string path, bool mustExist) : path_(std::move(path)), mustExist_(mustExist) {}
    // The file's words and problems, as they are now.
    void Read(std::vector<std::string>& words, std::vector<WordListProblem>& problems) const;
    void Insert(std::string_view word);

    std::string path_;
    bool mustExist_ = false;
    std::vector<std::string> words_;
    std::set<std::string, std::less<>> known_;
    std::vector<WordListProblem> problems_;
};

// "PATH:LINE: REASON"; for the file as a whole the reason, which names the file.
std::string WordListProblemText(const std::string& path, const WordListProblem& problem);

} // namespace zov
