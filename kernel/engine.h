// kernel/engine.h: the engine process of the notebook kernel, and the records it exchanges with
// the kernel. The kernel runs the statements in a process of its own, started from the kernel's
// own binary: an engine that runs out of memory ends as the program does, and the kernel starts
// a new one and runs the statements that built the table again, so the session goes on.
//
// The kernel writes requests on the engine's standard input; the engine writes the program's
// standard output, byte for byte, on its standard output, and control records on descriptor 3.
// Every record carries positions in the engine's standard output (out_position), so the kernel
// knows which bytes belong to which statement, and which of them are error report lines.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

constexpr int ENGINE_CONTROL_FD = 3;

// A request: one kind byte and the length of the text that follows (8 bytes, host order).
enum EngineRequest : char {
    ENGINE_RUN = 'R',            // the text is a cell (code page 932): run its statements
    ENGINE_UNREPRESENTABLE = 'U' // the cell held a character code page 932 cannot hold: report it
};

// A control record: kind, a position and a length; ENGINE_KEPT is followed by `length` bytes.
enum EngineControl : char {
    ENGINE_REPORT = 'E',     // an error report line: [position, position + length)
    ENGINE_STATEMENT = 'S',  // a statement (or a "$" line) is done; its output ends at position
    ENGINE_KEPT = 'K',       // the statement that just ended changed the table or a setting: its text
    ENGINE_INTERRUPTED = 'I',// the statement was abandoned (interrupt); the rest of the cell is not
                             // run, and ENGINE_DONE follows
    ENGINE_ENDED = 'Q',      // "q:": the engine ends after this record
    ENGINE_DONE = 'D',       // the cell is done; every byte up to position is written
};
struct EngineRecord {
    char     kind;
    char     unused[7];  // zero: the record holds no byte of uninitialised memory
    uint64_t position;
    uint64_t length;
};

// The engine: serves requests from standard input until it ends ("q:", or the end of its input);
// the exit status.
int engine_main();

// True when the statement s (as read: no blanks, no comments) outlives itself: a definition,
// "c:" or "n:". These are the statements that rebuild a session in a new engine.
bool engine_changes_state(const char* s);

// Writes all of data to fd, retrying after signals; false on a failure.
bool engine_write_all(int fd, const void* data, size_t n);
// Reads exactly n bytes from fd, retrying after signals; false at its end or on a failure.
bool engine_read_all(int fd, void* data, size_t n);
