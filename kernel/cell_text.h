// kernel/cell_text.h: what the kernel reads in a cell's text (UTF-8) for the notebook's
// requests that do not run it: completion, inspection and whether the cell is complete.
#pragma once
#include <cstddef>
#include <string>

// The ASCII letters and digits around a place of a cell: a name, or the start of one.
struct CellWord {
    size_t begin = 0;            // byte offset of its first character
    size_t end = 0;              // byte offset after it
    bool at_line_start = false;  // only blanks and tabs come before it on its line
};
// The word that ends at byte offset cursor; with whole, the word around it (it may go on after
// the cursor).
CellWord cell_word(const std::string& code, size_t cursor, bool whole);
size_t cell_byte_offset(const std::string& code, int cursor);  // a place in characters (code
                                                               // points), as a byte offset
bool cell_is_incomplete(const std::string& code);  // its last line continues (a "\" before any
                                                   // comment or "$")
// The name a line of "l:" lists (" 3:f = x + 1" gives "f"; "" for no such line).
std::string listed_name(const std::string& line);
