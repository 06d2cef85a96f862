// kernel/journal.h: the statements that made a session's table and settings (definitions, "c:"
// and "n:"), kept in a file beside the kernel's connection file while the kernel runs. A kernel
// that the system kills in the middle of a cell (when memory runs out past the program's budget)
// leaves it behind, and the kernel Jupyter starts in its place runs those statements again: its
// table and "n:" are as they were before the statement that was running. A kernel that ends
// cleanly, or is killed between cells (a restart), leaves none: the next session begins anew.
#pragma once
#include <string>
#include <string_view>

struct Journal {
    std::string path;  // "" when there is none (no file could be written)
    int fd = -1;
};

std::string journal_path(const std::string& connection_file);  // the file beside it
// The journal beside connection_file: the statements (UTF-8, one a line) to run again when the
// kernel before this one was killed in the middle of a cell, else "". The file is begun anew.
std::string journal_open(Journal& j, const std::string& connection_file);
void journal_cell_begins(Journal& j);  // a cell runs: a kill from now on leaves the statements
void journal_cell_ends(Journal& j);    // no cell runs: a kill leaves nothing to run again
// A statement (code page 932, as read) that ran to its end and whose effect outlives it; after
// "c:" only the settings are kept.
void journal_add(Journal& j, std::string_view statement);
void journal_remove(Journal& j);       // a clean end: the file is gone
// True when the statement s (as read: no blanks, no comments) outlives itself: a definition,
// "c:" or "n:".
bool journal_keeps(std::string_view s);
