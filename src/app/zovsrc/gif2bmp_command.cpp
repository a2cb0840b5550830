#include "commands.h"

namespace zov::cli {

int RunGif2Bmp(const Args&, std::ostream&, std::ostream& err)
{
    return Fail(err, "gif2bmp is not available yet");
}

} // namespace zov::cli
