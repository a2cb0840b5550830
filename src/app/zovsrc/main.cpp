#include "commands.h"
#include "load.h"

#include <iostream>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const zov::cli::Args args(argv + 1, argv + argc);
    zov::cli::SetProcessEndsAfterCommand(true);
    const int status = zov::cli::RunZovsrc(args, std::cout, std::cerr);
    std::cout.flush();
    if (!std::cout)
        return zov::cli::Fail(std::cerr, "cannot write to standard output");
    return status;
}
