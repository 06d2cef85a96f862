// kernel/interpreter.h: the Jupyter side of the kernel: the requests of the kernel protocol
// (xeus), answered by one session of the program.
#pragma once
#include <string>
#include <vector>

#include <xeus/xinterpreter.hpp>

#include "kernel/session.h"

// The statement that runs at the end of the line before the cursor: the ASCII letters and
// digits just before byte offset `cursor` of a cell's UTF-8 text.
struct CellWord {
    size_t begin = 0;       // byte offset of its first character
    size_t end = 0;         // byte offset after it
    bool at_line_start = false;  // only blanks and tabs come before it on its line
};
CellWord cell_word(const std::string& code, size_t cursor, bool whole);  // whole: the word around
                                                                         // the cursor, not only before it
size_t cell_byte_offset(const std::string& code, int cursor);  // code points to a byte offset
bool cell_is_incomplete(const std::string& code);  // its last line continues (a "\")
// The name a line of "l:" lists (" 3:f = x + 1" gives "f").
std::string listed_name(const std::string& line);

class VexalInterpreter : public xeus::xinterpreter {
public:
    explicit VexalInterpreter(std::string program);
    ~VexalInterpreter() override;

private:
    void configure_impl() override;
    nl::json execute_request_impl(int execution_counter, const std::string& code, bool silent,
                                  bool store_history, nl::json user_expressions, bool allow_stdin) override;
    nl::json complete_request_impl(const std::string& code, int cursor_pos) override;
    nl::json inspect_request_impl(const std::string& code, int cursor_pos, int detail_level) override;
    nl::json is_complete_request_impl(const std::string& code) override;
    nl::json kernel_info_request_impl() override;
    void shutdown_request_impl() override;
    nl::json execute(const std::string& code, bool silent);  // a cell's statements, and the reply

    std::string program_;  // the kernel's binary, which is also the engine
    Session session_;
    bool ended_ = false;   // "q:" ended the session; a restart of the kernel begins a new one
};
