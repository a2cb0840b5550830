// The baseline of the zovsrc benchmark: copies a file to standard output line by line, as the
// simplest program that reads and writes every line of it would.

#include <fstream>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 2)
        return 2;
    std::ios::sync_with_stdio(false);
    std::ifstream in(argv[1], std::ios::binary);
    if (!in)
        return 2;
    std::string line;
    while (std::getline(in, line)) {
        std::cout.write(line.data(), static_cast<std::streamsize>(line.size()));
        std::cout.put('\n');
    }
    std::cout.flush();
    return std::cout ? 0 : 1;
}
