#pragma once

// The subcommands of zovsrc. Each takes the arguments after its name and returns the exit
// status: 0 done, 1 what the command looked for was found (check) or the input was refused
// (gif2bmp), 2 bad arguments or a file that cannot be read or written.

#include <ostream>
#include <string>
#include <vector>

namespace zov::cli {

using Args = std::vector<std::string>;

int RunFormat(const Args& args, std::ostream& out, std::ostream& err);
int RunTree(const Args& args, std::ostream& out, std::ostream& err);
int RunCheck(const Args& args, std::ostream& out, std::ostream& err);
int RunGif2Bmp(const Args& args, std::ostream& out, std::ostream& err);
// 1 when a word is misspelt.
int RunSpell(const Args& args, std::ostream& out, std::ostream& err);
int RunStats(const Args& args, std::ostream& out, std::ostream& err);
// 1 also when a picture the page names was not found.
int RunHtml(const Args& args, std::ostream& out, std::ostream& err);

// The whole program: argv without the program name.
int RunZovsrc(const Args& args, std::ostream& out, std::ostream& err);

// "zovsrc: " and the message, on a line of its own.
int Fail(std::ostream& err, const std::string& message, int status = 2);

} // namespace zov::cli
