#pragma once

// The letters of Latin-1, the character set of source files: ASCII's and the accented ones above
// 192 (the multiplication and division signs are no letters). "ß" and "ÿ" have no capital.

namespace zov {

inline bool IsLatin1Upper(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return (code >= 'A' && code <= 'Z') || (code >= 0xC0 && code <= 0xDE && code != 0xD7);
}

inline bool IsLatin1Lower(char c)
{
    const auto code = static_cast<unsigned char>(c);
    return (code >= 'a' && code <= 'z') || (code >= 0xDF && code != 0xF7);
}

inline bool IsLatin1Letter(char c)
{
    return IsLatin1Upper(c) || IsLatin1Lower(c);
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline char ToLatin1Lower(char c)
{
    return IsLatin1Upper(c) ? static_cast<char>(static_cast<unsigned char>(c) + 32) : c;
}

} // namespace zov
