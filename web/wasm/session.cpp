// web/wasm/session.cpp: the program in a web page, and as a redirected program under Node.
//
// A page cannot block on a read, so there the page drives the program one typed line at a time:
// web_line runs a statement when its last line has come, and writes the next prompt on standard
// error, as the reader does on a terminal. The lines of a continued statement wait here and are
// read again, all together, when the next line comes: a line that continues ("\") holds no "$"
// text, so reading it twice writes nothing twice. A whole script goes through the reader of
// redirected input, as "vexal < script" would read it.
//
// main is the program itself with standard input redirected; it serves Node (the transcript
// tests run against it). Standard input and output are whatever the host gives (host_io.js).
#include <cstring>
#include <emscripten/emscripten.h>
#include <new>
#include <string>

#include "base/ascii.h"
#include "base/interrupt.h"
#include "base/memory.h"
#include "base/output.h"
#include "base/texts.h"
#include "interp/input.h"
#include "interp/statement.h"
#include "vars/vartable.h"

namespace {

// What a call left behind, for the page.
enum WebState {
    WEB_READY = 0,     // a statement ran (or nothing did); the next prompt is " > "
    WEB_KEPT = 1,      // as WEB_READY, and the statement may have changed the table or a setting
    WEB_CONTINUED = 2, // the statement continues on the next line; the prompt is "+> "
    WEB_ENDED = 3,     // "q:" ended the program
    WEB_CLEARED = 4,   // as WEB_KEPT, and the statement was "c:": nothing before it made the table
};

std::string pending;  // the lines of the statement being continued, each ended by a line feed
size_t script_done = 0;  // bytes of the last script before the statement that Stop abandoned

const char* prompt() { return pending.empty() ? " > " : "+> "; }

// A definition, "c:" or "n:": the statements whose effect outlives them. A page that starts the
// program again (after Stop) runs only these again to rebuild the table and the settings.
bool changes_state(const char* s) {
    unsigned char first = static_cast<unsigned char>(s[0]);
    if (s[1] == ':') return first == 'c' || first == 'C' || first == 'n' || first == 'N';
    return ascii_is_letter(first) && std::strchr(s, '=') != nullptr;
}

bool is_clear(const char* s) { return (s[0] == 'c' || s[0] == 'C') && s[1] == ':'; }

// Runs the statement in the statement buffer; false for "q:".
bool run_buffered_statement(bool& kept) {
    if (statement_buffer.empty()) return true;  // nothing, and no temporaries to drop
    kept = kept || changes_state(statement_buffer.c_str());
    interrupt_statement_begins();
    return run_statement_interruptible(statement_buffer.data());
}

}  // namespace

// The host's answer (web/wasm/host_io.js): 1 when the user stopped a statement since the last
// call, else 0.
extern "C" int host_stop_seen();

// Standard input is never a terminal here; the page's own lines come through web_line.
bool read_console_line(std::string&, const char*) { return false; }

int main(int argc, char** argv) {
    std::set_new_handler([] { out_of_memory(); });
    return vexal_main(argc, argv);
}

extern "C" {

// Start-up in the page: the banner, an empty table, the first prompt.
EMSCRIPTEN_KEEPALIVE void web_start() {
    std::set_new_handler([] { out_of_memory(); });
    program_name = "vexal";
    output_init();
    err_str(BANNER);
    var_table_init();
    pending.clear();
    err_str(prompt());
}

// One typed line (code page 932, without its line end); a WebState.
EMSCRIPTEN_KEEPALIVE int web_line(const char* text, size_t n) {
    pending.append(text, n);
    pending.push_back('\n');
    input_from_memory(pending.data(), pending.size());
    if (!read_statement()) {  // the input ran out inside the statement: it continues
        err_str(prompt());
        return WEB_CONTINUED;
    }
    pending.clear();
    bool kept = false;
    const bool clear = is_clear(statement_buffer.c_str());
    if (!run_buffered_statement(kept)) {
        out_flush();
        return WEB_ENDED;
    }
    err_str(prompt());
    return clear ? WEB_CLEARED : kept ? WEB_KEPT : WEB_READY;
}

// A whole script (code page 932) as redirected input; a statement it leaves unfinished at its
// end is dropped, as at the end of a file. A statement being continued at the prompt is dropped
// first: the script is input of its own. A WebState.
EMSCRIPTEN_KEEPALIVE int web_script(const char* data, size_t n) {
    pending.clear();
    input_from_memory(data, n);
    bool kept = false;
    host_stop_seen();
    script_done = n;
    for (;;) {
        const size_t at = n - input_unread();
        if (!read_statement()) break;
        if (!run_buffered_statement(kept)) {
            out_flush();
            return WEB_ENDED;
        }
        if (host_stop_seen()) {  // Stop abandons the rest of the script too
            script_done = at;
            break;
        }
    }
    err_str(prompt());
    return kept ? WEB_KEPT : WEB_READY;
}

// The bytes of the last script up to the statement that Stop abandoned (all of them when none
// was): the part of it that made the table.
EMSCRIPTEN_KEEPALIVE size_t web_script_done() { return script_done; }

// Input read earlier, run again to rebuild the table after the program started anew: only its
// definitions, "c:" and "n:" run (nothing else leaves anything behind), with no prompt written.
// A WebState.
EMSCRIPTEN_KEEPALIVE int web_replay(const char* data, size_t n) {
    pending.clear();
    input_from_memory(data, n);
    while (read_statement()) {
        if (!changes_state(statement_buffer.c_str())) continue;
        bool kept = false;
        if (!run_buffered_statement(kept)) return WEB_ENDED;
    }
    return WEB_KEPT;
}

// The engine's memory budget, in megabytes, in place of the one computed from the address space
// (a page that tries what running out of memory does).
EMSCRIPTEN_KEEPALIVE void web_set_memory_budget(size_t megabytes) { memory_set_budget(megabytes << 20); }

// Ctrl-C at a prompt: the line being typed, and the statement it would have continued, are gone.
EMSCRIPTEN_KEEPALIVE void web_drop_line() {
    pending.clear();
    err_str("\n");
    err_str(prompt());
}

// A typed line with a character that code page 932 cannot hold: reported, not used, and the
// same prompt again.
EMSCRIPTEN_KEEPALIVE void web_unrepresentable() {
    report_error(MSG_UNREPRESENTABLE_CHARACTER);
    out_flush();
    err_str(prompt());
}

// The current prompt, for a page that ran earlier statements without showing their output.
EMSCRIPTEN_KEEPALIVE void web_prompt() { err_str(prompt()); }

// A statement whose nesting overflowed the browser's stack, which is smaller than the parser's
// bound allows for: the page started the program again without it, and it is refused as the
// parser refuses nesting past its bound.
EMSCRIPTEN_KEEPALIVE void web_nesting_too_deep() {
    report_error(MSG_NESTING_TOO_DEEP);
    out_flush();
    err_str(prompt());
}

}  // extern "C"
