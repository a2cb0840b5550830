/*
 * Runs one zovsrc command on the standard streams and turns escaped exceptions into a message and
 * a status.
 */
#include "commands.h"
#include "load.h"

#include <exception>
#include <iostream>
#include <new>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const zov::cli::Args args(argv + 1, argv + argc);
    // Must precede the command, as ~CommandDocument reads it.
    zov::cli::SetProcessEndsAfterCommand(true);
    int status;
    try {
        status = zov::cli::RunZovsrc(args, std::cout, std::cerr);
    } catch (const std::bad_alloc&) {
        return zov::cli::Fail(std::cerr, "out of memory");
    } catch (const std::exception& failure) {
        return zov::cli::Fail(std::cerr, failure.what()); // a fault of the system, not the file's
    }
    // Flushing first lets a failed write, such as on a full disk, show in the stream's state.
    std::cout.flush();
    if (!std::cout)
        return zov::cli::Fail(std::cerr, "cannot write to standard output");
    return status;
}
