#pragma once
// What the in-place JSON reader's two halves share: the strict check of a text
// (core/json_checker.h) and the reads from a checked one (core/json_input.cpp) look at its
// bytes with these, one at a time or eight at a time.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace json::scan {

// The top levels hold what a reader steps over: the lists under the keys, their records
// and the records' own lists and objects (a diary entry's nutrients).
constexpr std::size_t notedDepth = 4;
// Small containers are cheaper to walk than to look up, and not noting them keeps the
// notes to a fraction of the text whatever its shape.
constexpr std::ptrdiff_t notedSize = 64;

// What each byte is, looked up rather than compared in turn.
enum ByteClass : std::uint8_t {
    plainText = 1, // string content that needs no closer look: no quote, backslash, control or non-ASCII byte
    scalarEnd = 2, // ends a scalar inside a container
    whiteSpace = 4,
};
inline constexpr std::array<std::uint8_t, 256> byteClasses = [] {
    std::array<std::uint8_t, 256> classes{};
    for (int c = 0x20; c < 0x80; ++c)
        classes[std::size_t(c)] = c == '"' || c == '\\' ? 0 : plainText;
    for (const char c : {',', ']', '}'})
        classes[std::uint8_t(c)] |= scalarEnd;
    for (const char c : {' ', '\n', '\r', '\t'})
        classes[std::uint8_t(c)] |= scalarEnd | whiteSpace;
    return classes;
}();

inline bool is(char c, ByteClass byteClass)
{
    return byteClasses[std::uint8_t(c)] & byteClass;
}

inline bool isSpace(char c)
{
    return is(c, whiteSpace);
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Four hex digits, checked before.
inline std::uint32_t hex4(const char* p)
{
    return std::uint32_t(hexValue(p[0]) << 12 | hexValue(p[1]) << 8 | hexValue(p[2]) << 4 | hexValue(p[3]));
}

// Eight bytes at a time, as one word whose lowest byte comes first. A mask below flags the
// high bit of each byte it marks; its lowest flag is exact (a borrow runs only upwards, from
// a flagged byte), so firstFlagged() tells how many bytes precede the first marked one.
inline constexpr bool wordsWork = std::endian::native == std::endian::little;
inline constexpr std::uint64_t ones = 0x0101010101010101u;
inline constexpr std::uint64_t highs = 0x8080808080808080u;

inline std::uint64_t word(const char* p)
{
    std::uint64_t w = 0;
    std::memcpy(&w, p, sizeof w);
    return w;
}

// The bytes below n (n at most 128).
inline std::uint64_t bytesBelow(std::uint64_t w, std::uint8_t n)
{
    return (w - ones * n) & ~w & highs;
}

// The bytes above n (n below 128): no carry crosses a byte.
inline std::uint64_t bytesAbove(std::uint64_t w, std::uint8_t n)
{
    return (((w & ~highs) + ones * std::uint64_t(127 - n)) | w) & highs;
}

inline std::uint64_t bytesEqual(std::uint64_t w, char c)
{
    return bytesBelow(w ^ (ones * std::uint8_t(c)), 1);
}

inline int firstFlagged(std::uint64_t mask)
{
    return std::countr_zero(mask) / 8;
}

// A number as a double: from_chars, or strtod in the C locale for what from_chars reports
// out of range.
double readDouble(std::string_view raw);

} // namespace json::scan
