// kernel/interpreter.cpp: the kernel protocol's requests, answered by the session.
#include "kernel/interpreter.h"

#include <algorithm>
#include <unistd.h>
#include <xeus/xhelper.hpp>

#include "base/texts.h"
#include "kernel/cell_text.h"
#include "kernel/cp932.h"

namespace {

// Answers notebook requests by running cells on one session and turning each outcome into a
// protocol reply. A cell is marked as running in the journal, run by the session, then marked
// idle; its output goes out through two callbacks while it runs. Completion and inspection ask the
// same session for its listing and pick names out of the lines. Once a cell has ended the session,
// ended_ makes later cells fail at once and keeps the other requests from touching the session.
constexpr const char* COMMANDS[] = {"c:", "e:", "h:", "i:", "l:", "n:", "q:", "s:", "z:"};

// xeus's own error reply puts the value where the name belongs.
nl::json error_reply(const std::string& name, const std::string& value) {
    nl::json reply;
    reply["status"] = "error";
    reply["ename"] = name;
    reply["evalue"] = value;
    reply["traceback"] = nl::json::array();
    return reply;
}

std::string banner() {
    std::string text = cp932_to_utf8(BANNER);
    while (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

}  // namespace

VexalInterpreter::VexalInterpreter(const std::string& connection_file)
    : journal_path_(journal_path(connection_file)) {
    xeus::register_interpreter(this);
    // The text is non-empty only when the old file's first line says a cell was running.
    // journal_open has already copied those statements into the new file, so the kept callback is
    // set after the replay and they are not recorded twice.
    std::string replay = journal_open(journal_, connection_file);
    if (!replay.empty()) session_replay(session_, replay);
    session_.kept = [this](std::string_view statement) { journal_add(journal_, statement); };
}

void VexalInterpreter::configure_impl() {}

nl::json VexalInterpreter::execute_request_impl(int, const std::string& code, bool silent, bool,
                                                nl::json, bool) {
    try {
        return execute(code, silent);
    } catch (const std::exception& e) {  // the kernel answers, whatever went wrong in it
        std::string text = std::string("the kernel failed: ") + e.what();
        publish_execution_error("KernelError", text, {text});
        return error_reply("KernelError", text);
    }
}

nl::json VexalInterpreter::execute(const std::string& code, bool silent) {
    if (ended_) {
        const char* why = "The session has ended (q:): restart the kernel to begin a new one.";
        if (!silent) publish_stream("stderr", std::string(why) + "\n");
        return error_reply("SessionEnded", why);
    }
    // Session text is in code page 932 and is converted here; reports go to stderr. A silent cell
    // still runs in full, only its text is dropped.
    OutputSink sink = [&](bool report, std::string_view text) {
        if (!silent && !text.empty()) publish_stream(report ? "stderr" : "stdout", cp932_to_utf8(text));
    };
    // Unlike the text above, head and tail arrive already in UTF-8. The size counts code page 932
    // bytes, so the UTF-8 file can be longer. An empty path means the file failed.
    LargeOutputSink large = [&](std::string_view head, std::string_view tail, uint64_t size,
                                const std::string& path) {
        if (silent) return;
        std::string note = std::string(head);
        // The head ends in mid-line when its kept bytes hold no line feed; the note must still
        // start on its own line.
        if (!note.empty() && note.back() != '\n') note += "\n";
        note += "[... " + std::to_string(size) + " bytes in all; ";
        note += path.empty() ? "the file for the whole output could not be written" : "the whole output is in " + path;
        note += " ...]\n";
        note += tail;
        publish_stream("stdout", note);
    };
    journal_cell_begins(journal_);
    CellOutcome outcome = session_run(session_, code, sink, large);
    journal_cell_ends(journal_);
    switch (outcome.end) {
    case CellEnd::done:
        break;
    case CellEnd::interrupted:
        // The session writes no report for an interrupt, so the error is published here. The
        // out-of-memory case only replies, because its report has already gone out as output.
        publish_execution_error("Interrupted", "the statement was abandoned; the table is kept",
                                {"Interrupted: the statement was abandoned; the table is kept"});
        return error_reply("Interrupted", "the statement was abandoned; the table is kept");
    case CellEnd::ended: {
        ended_ = true;
        nl::json data;
        data["text/plain"] = "The session has ended (q:). Restart the kernel to begin a new one.";
        if (!silent) display_data(data, nl::json::object(), nl::json::object());
        // A report earlier in the cell takes precedence: the reply is then an error without the
        // exit request, though the session has ended all the same.
        if (outcome.reported) return error_reply("Error", "a statement reported an error");
        nl::json payload = nl::json::array();
        payload.push_back({{"source", "ask_exit"}, {"keepkernel", false}});
        return xeus::create_successful_reply(payload);
    }
    case CellEnd::out_of_memory:
        return error_reply("OutOfMemory", "the statement ran out of memory; the table and n: are as they were before it");
    }
    if (outcome.reported) return error_reply("Error", "a statement reported an error");
    return xeus::create_successful_reply();
}

nl::json VexalInterpreter::complete_request_impl(const std::string& code, int cursor_pos) {
    // The protocol's cursor counts characters, while the string is indexed in bytes.
    size_t cursor = cell_byte_offset(code, cursor_pos);
    CellWord w = cell_word(code, cursor, false);
    std::string prefix = code.substr(w.begin, cursor - w.begin);
    nl::json matches = nl::json::array();
    // Setting bit 0x20 folds an ASCII capital to lower case: "L" (0x4C) becomes 0x6C and matches
    // "l:".
    if (w.at_line_start && prefix.size() <= 1)
        for (const char* c : COMMANDS)
            if (prefix.empty() || (prefix[0] | 0x20) == c[0]) matches.push_back(c);
    if (!ended_) {
        std::vector<std::string> names;
        // The listing is itself a cell, "l:", run without journal marks; journal_keeps refuses it,
        // so completing a name leaves the journal unchanged.
        for (const std::string& line : session_list(session_)) {
            std::string name = listed_name(line);
            if (!name.empty() && name.compare(0, prefix.size(), prefix) == 0) names.push_back(name);
        }
        std::sort(names.begin(), names.end());
        for (const std::string& n : names) matches.push_back(n);
    }
    // The protocol counts in characters; the word is ASCII.
    int start = cursor_pos - static_cast<int>(prefix.size());
    // With the cursor at 7 and the prefix "ab", start is 5, so the chosen match replaces
    // characters 5 to 7.
    return xeus::create_complete_reply(matches, start, cursor_pos);
}

nl::json VexalInterpreter::inspect_request_impl(const std::string& code, int cursor_pos, int) {
    CellWord w = cell_word(code, cell_byte_offset(code, cursor_pos), true);
    // The name runs to the word's end, not just to the cursor as in completion, since it must
    // equal a listed name exactly.
    std::string name = code.substr(w.begin, w.end - w.begin);
    if (name.empty() || ended_) return xeus::create_inspect_reply(false);
    for (const std::string& line : session_list(session_)) {
        if (listed_name(line) != name) continue;
        nl::json data;
        data["text/plain"] = cp932_to_utf8(line);
        return xeus::create_inspect_reply(true, data);
    }
    return xeus::create_inspect_reply(false);
}

nl::json VexalInterpreter::is_complete_request_impl(const std::string& code) {
    return xeus::create_is_complete_reply(cell_is_incomplete(code) ? "incomplete" : "complete", "");
}

nl::json VexalInterpreter::kernel_info_request_impl() {
    nl::json reply = xeus::create_info_reply("5.3", "vexal-kernel", VEXAL_VERSION, "vexal", VEXAL_VERSION,
                                             "text/plain", ".vxl", "", "", "", banner());
    return reply;
}

// On the control channel's thread, while a cell may be running: its statement is abandoned, so
// that the kernel can end.
void VexalInterpreter::shutdown_request_impl() {
    // This only sets a flag and does not wait for the statement. The path comes from the constant
    // copy because the cell's thread may clear the journal's own; with the file gone, the next
    // kernel replays nothing.
    session_interrupt();
    ::unlink(journal_path_.c_str());
}
