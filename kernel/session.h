// kernel/session.h: one session of the kernel: the engine process that runs its statements, the
// statements that rebuild its table in a new engine, and the output of a cell, sorted into the
// program's error report lines and the rest.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// What a cell's statements wrote, handed over in order: text (code page 932) that is or is not
// an error report line.
using OutputSink = std::function<void(bool report, std::string_view text)>;
// What a cell's statements that wrote more than LARGE_OUTPUT bytes are shown as: the first and
// last lines, with the size and the path of the file that holds the whole output (UTF-8).
using LargeOutputSink = std::function<void(std::string_view head, std::string_view tail, uint64_t size,
                                           const std::string& path)>;
constexpr uint64_t LARGE_OUTPUT = 100 * 1000;

enum class CellEnd {
    done,         // every statement ran
    interrupted,  // a statement was abandoned; the later ones did not run
    ended,        // "q:" ended the session
    engine_lost,  // the engine ended (out of memory, or killed); a new one holds the table again
    engine_gone,  // ... and the table could not be built again: the new engine's table is empty
};

struct CellOutcome {
    CellEnd end = CellEnd::done;
    bool reported = false;  // a statement wrote an error report line
    int engine_status = 0;  // how a lost engine ended: its exit status, or 128 + its signal
};

struct Session {
    int pid = -1;         // the engine process, or -1
    int input = -1;       // its standard input (requests)
    int output = -1;      // its standard output
    int control = -1;     // its control records
    uint64_t position = 0;                   // bytes of its output read so far
    std::vector<std::string> kept;           // statements that rebuild the table and the settings
    std::string large_output_prefix = "vexal-output";  // the files of large outputs: PREFIX-N.txt,
                                                       // N the first number not taken
    unsigned large_outputs = 0;              // the last N tried
};

// Starts the engine (program is the kernel's binary, which serves as the engine with the
// argument --engine); false when it cannot be started.
bool session_start(Session& s, const char* program);
// Ends the engine, waiting for it; nothing is left behind.
void session_stop(Session& s);
// Runs the statements of a cell (UTF-8); their output goes to sink, a large one to large. A
// lost engine is started again and given the kept statements, as in session_restore.
CellOutcome session_run(Session& s, const std::string& cell, const OutputSink& sink,
                        const LargeOutputSink& large);
// The lines "l:" writes, as code page 932 text each without its line feed.
std::vector<std::string> session_list(Session& s);
// A new engine that runs the kept statements again (their output is dropped); false when that
// engine was lost too, and then the session is a new one with an empty table.
bool session_restore(Session& s, const char* program);
// Sends the interrupt to the engine that runs (the last one started): it abandons its statement
// as Ctrl-C does. Safe in a signal handler.
void session_interrupt();
