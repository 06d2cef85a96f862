// kernel/session.h: the session of the kernel: the program's statement loop, run in the kernel's
// own process one cell at a time, and the output of a cell, sorted into the program's error
// report lines and the rest as it comes.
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
// What a statement that wrote more than LARGE_OUTPUT bytes is shown as: its first and last
// lines, with its size and the path of the file that holds the whole of it (UTF-8).
using LargeOutputSink = std::function<void(std::string_view head, std::string_view tail, uint64_t size,
                                           const std::string& path)>;
constexpr uint64_t LARGE_OUTPUT = 100 * 1000;

enum class CellEnd {
    done,           // every statement ran
    interrupted,    // a statement was abandoned; the later ones did not run
    ended,          // "q:" ended the session
    out_of_memory,  // a statement ran out of memory (and reported it); the later ones did not run
};

struct CellOutcome {
    CellEnd end = CellEnd::done;
    bool reported = false;  // a statement wrote an error report line
};

struct Session {
    std::string large_output_prefix = "vexal-output";  // the files of large outputs: PREFIX-N.txt,
                                                       // N the first number not taken
    unsigned large_outputs = 0;                        // the last N tried
    // Given each statement (code page 932, as read) that ran to its end and outlives itself: a
    // definition, "c:" or "n:".
    std::function<void(std::string_view statement)> kept;
};

// Once, before any cell, on the thread that runs the cells: the program's output (taken by the
// session, never written to descriptor 1), its threads, its timer and an empty table. SIGALRM
// must be blocked on every thread: each cell lets it through on its own thread alone.
void session_start();
// Runs the statements of a cell (UTF-8); their output goes to sink, a large one's to large.
CellOutcome session_run(Session& s, const std::string& cell, const OutputSink& sink,
                        const LargeOutputSink& large);
// Runs the statements of text (UTF-8) with their output dropped and nothing given to kept: the
// statements of an earlier session, run again.
void session_replay(Session& s, const std::string& text);
// The lines "l:" writes, as code page 932 text each without its line feed.
std::vector<std::string> session_list(Session& s);
// From any thread, or a signal handler: the running statement is abandoned as Ctrl-C abandons it.
void session_interrupt();
