// The limit for zovsrc_bench: a copy that never looks at the text, read and written in pieces of
// 1 MiB.
//
//   block_copy IN OUT

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <memory>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: block_copy IN OUT\n");
        return 2;
    }
    const int in = open(argv[1], O_RDONLY | O_CLOEXEC);
    const int out = open(argv[2], O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (in < 0 || out < 0) {
        std::perror("open");
        return 2;
    }
    constexpr std::size_t kPiece = 1 << 20;
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    for (;;) {
        const ssize_t got = read(in, piece.get(), kPiece);
        if (got < 0) {
            std::perror("read");
            return 1;
        }
        if (got == 0)
            break;
        for (ssize_t done = 0; done < got;) {
            const ssize_t put =
                write(out, piece.get() + done, static_cast<std::size_t>(got - done));
            if (put < 0) {
                std::perror("write");
                return 1;
            }
            done += put;
        }
    }
    close(in);
    return close(out) == 0 ? 0 : 1;
}
