// kernel/cell_text.cpp: names, places and continuation in a cell's text.
#include "kernel/cell_text.h"

#include <algorithm>

namespace {

// ASCII only, whatever the locale: a byte of a multi-byte UTF-8 character ends the word.
bool is_word_byte(unsigned char c) {
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

}  // namespace

// Each step takes one byte and the continuation bytes (10xxxxxx) after it: in "éa", cursor 1 gives
// offset 2. A cursor past the end gives code.size().
size_t cell_byte_offset(const std::string& code, int cursor) {
    size_t i = 0;
    for (int n = 0; n < cursor && i < code.size(); ++n) {
        ++i;
        while (i < code.size() && (static_cast<unsigned char>(code[i]) & 0xC0) == 0x80) ++i;
    }
    return i;
}

CellWord cell_word(const std::string& code, size_t cursor, bool whole) {
    CellWord w;
    cursor = std::min(cursor, code.size());
    w.begin = w.end = cursor;
    while (w.begin > 0 && is_word_byte(static_cast<unsigned char>(code[w.begin - 1]))) --w.begin;
    if (whole)
        while (w.end < code.size() && is_word_byte(static_cast<unsigned char>(code[w.end]))) ++w.end;
    // Starts from the word's begin, not the cursor, so the word itself does not count as text
    // before it.
    size_t i = w.begin;
    while (i > 0 && (code[i - 1] == ' ' || code[i - 1] == '\t')) --i;
    w.at_line_start = i == 0 || code[i - 1] == '\n';
    return w;
}

bool cell_is_incomplete(const std::string& code) {
    // Only the last line counts: after a final line feed it is empty, and the cell is complete
    // even if the line before ended in "\".
    size_t start = code.rfind('\n');
    start = start == std::string::npos ? 0 : start + 1;
    // As the statement reader scans a line: a comment, a "$" echo or the line's end come before
    // any "\" on a complete line.
    for (size_t i = start; i < code.size(); ++i) {
        char c = code[i];
        if (c == '\0' || c == '#' || c == ';' || c == '$') return false;
        if (c == '\\') return true;
    }
    return false;
}

std::string listed_name(const std::string& line) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) return "";
    // For " 3:f = x + 1", colon is 2 and end is 4, so one byte is taken; without " = ", the rest
    // of the line is.
    size_t end = line.find(" = ", colon);
    return line.substr(colon + 1, end == std::string::npos ? std::string::npos : end - colon - 1);
}

