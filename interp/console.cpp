// interp/console.cpp: the line typed at a terminal, read with libedit's line editing and history.
//
// The editor runs in the C.UTF-8 locale, whatever the terminal's, for its character classes and
// widths, and works on the characters that typed_text makes of the typed bytes: it reads them
// through its character function below and writes its display through a stream that turns it
// back into the terminal's bytes. So a locale that is not installed, or a terminal shown the
// bytes as they are, costs no typed byte. The editor handles no signal itself (it would send
// them on to the whole process group); the program's handlers only set flags, the character
// function returns on them, and the editor has put the terminal back in order by the time it
// returns.
#include "interp/input.h"

#include <cerrno>
#include <climits>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <histedit.h>
#include <locale.h>
#include <poll.h>
#include <sys/mman.h>
#include <termios.h>
#include <unistd.h>

#include "base/interrupt.h"
#include "base/memory.h"
#include "base/output.h"
#include "base/texts.h"
#include "interp/typed_text.h"

namespace {

// Address space the editor takes when it starts (its tables, the terminal's description, the
// locale): it does not survive an allocation that fails, so the room is made sure of first.
constexpr size_t EDITOR_ROOM = size_t{1} << 20;

struct Editor {
    EditLine* el = nullptr;
    HistoryW* history = nullptr;
    locale_t classes = nullptr;  // C.UTF-8
    FILE* display = nullptr;     // the editor's output, to standard error
    TypedText text;
    termios modes{};             // the terminal's own modes, put back after every line
    std::wstring queue;          // characters typed and decoded, not yet given to the editor
    const char* prompt = "";
    int read_error = 0;          // errno of a failed read, or 0
    bool tried = false;          // the editor has been set up (or found unusable)
};
Editor editor;

volatile std::sig_atomic_t resized = 0;    // SIGWINCH at the prompt
volatile std::sig_atomic_t suspended = 0;  // SIGTSTP (Ctrl-Z) at the prompt

extern "C" void on_resize(int) { resized = 1; }
extern "C" void on_suspend(int) { suspended = 1; }
extern "C" void on_quit(int sig) {
    ending_signal = sig;
    interrupt_pending = INTERRUPT_STATEMENT;
}

// The signals only the prompt handles, with the handlers they had before.
struct PromptSignals {
    struct sigaction winch {}, tstp {}, quit {};
};

void catch_at_prompt(int sig, void (*handler)(int), struct sigaction& old) {
    sigaction(sig, nullptr, &old);
    if (old.sa_handler == SIG_IGN) return;  // ignored when the program started: stays so
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // the waiting read returns
    sigaction(sig, &action, nullptr);
}

void prompt_signals_on(PromptSignals& s) {
    catch_at_prompt(SIGWINCH, on_resize, s.winch);
    catch_at_prompt(SIGTSTP, on_suspend, s.tstp);
    catch_at_prompt(SIGQUIT, on_quit, s.quit);
}

void prompt_signals_off(PromptSignals& s) {
    sigaction(SIGWINCH, &s.winch, nullptr);
    sigaction(SIGTSTP, &s.tstp, nullptr);
    sigaction(SIGQUIT, &s.quit, nullptr);
}

// Ctrl-Z: the terminal as the user had it, the program stopped as the shell expects; once
// continued, the editor's modes again and the line redrawn.
void suspend_at_prompt() {
    el_wset(editor.el, EL_PREP_TERM, 0);
    tcsetattr(0, TCSADRAIN, &editor.modes);
    struct sigaction mine {}, plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    sigaction(SIGTSTP, &plain, &mine);
    std::raise(SIGTSTP);
    sigaction(SIGTSTP, &mine, nullptr);
    el_wset(editor.el, EL_PREP_TERM, 1);
    el_wset(editor.el, EL_REFRESH);
}

// Waits for one typed byte: 1 with it, 0 at the end of input, -1 when a signal ends the line or
// the read fails (editor.read_error). The signals that end or change the wait are let in only
// while it waits, so that none of them can come between a look at the flags and the wait.
int wait_for_byte(unsigned char& byte) {
    sigset_t wake, old;
    sigemptyset(&wake);
    for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGWINCH, SIGTSTP}) sigaddset(&wake, sig);
    for (;;) {
        sigprocmask(SIG_BLOCK, &wake, &old);
        bool stop = ending_signal || interrupt_pending == INTERRUPT_STATEMENT;
        bool resize = resized, suspend = suspended;
        resized = 0;
        suspended = 0;
        pollfd ready = {0, POLLIN, 0};
        int r = stop || resize || suspend ? 0 : ::ppoll(&ready, 1, nullptr, &old);
        int reason = errno;
        sigprocmask(SIG_SETMASK, &old, nullptr);
        if (stop) return -1;
        if (resize) {
            el_resize(editor.el);
            el_wset(editor.el, EL_REFRESH);
        }
        if (suspend) suspend_at_prompt();
        if (resize || suspend || (r < 0 && reason == EINTR)) continue;
        if (r < 0) {
            editor.read_error = reason;
            return -1;
        }
        ssize_t n = ::read(0, &byte, 1);
        if (n >= 0) return static_cast<int>(n);
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        editor.read_error = errno;
        return -1;
    }
}

// The editor's character function: one character typed, 1; 0 at the end of input; -1 when a
// signal or a failed read ends the line.
int read_typed_char(EditLine*, wchar_t* c) {
    for (;;) {
        if (!editor.queue.empty()) {
            *c = editor.queue.front();
            editor.queue.erase(0, 1);
            return 1;
        }
        unsigned char byte = 0;
        int got = wait_for_byte(byte);
        if (got == 1) {
            typed_text_take(editor.text, byte, editor.queue);
            continue;
        }
        if (got == 0) {
            typed_text_finish(editor.text, editor.queue);  // a character cut by the end
            if (!editor.queue.empty()) continue;
        }
        *c = L'\0';
        return got;
    }
}

wchar_t* editor_prompt(EditLine*) {
    static wchar_t wide[8];
    size_t i = 0;
    for (const char* p = editor.prompt; *p != '\0' && i + 1 < sizeof wide / sizeof wide[0]; ++p)
        wide[i++] = static_cast<wchar_t>(static_cast<unsigned char>(*p));
    wide[i] = L'\0';
    return wide;
}

ssize_t display_write(void*, const char* s, size_t n) {
    std::string bytes = typed_text_display(editor.text, s, n);
    err_write_bytes(bytes.data(), bytes.size());
    return static_cast<ssize_t>(n);
}

// The key bindings of the readline-like editors: emacs keys, incremental search on Ctrl-R, Home,
// End and Delete, word moves on Ctrl-arrows. Tab inserts itself: there is no completion. (The
// printable characters from U+0080 to U+00FF, "±" and "÷" among them, are inserted rather than
// taken for meta keys because the editor starts in a locale that knows them.)
void bind_keys(EditLine* el) {
    el_wset(el, EL_EDITOR, L"emacs");
    static const wchar_t* const bindings[][2] = {
        {L"^I", L"ed-insert"},           {L"^R", L"em-inc-search-prev"},
        {L"\\e[1~", L"ed-move-to-beg"},  {L"\\e[4~", L"ed-move-to-end"},
        {L"\\e[7~", L"ed-move-to-beg"},  {L"\\e[8~", L"ed-move-to-end"},
        {L"\\e[H", L"ed-move-to-beg"},   {L"\\e[F", L"ed-move-to-end"},
        {L"\\e[3~", L"ed-delete-next-char"}, {L"\\e[2~", L"ed-quoted-insert"},
        {L"\\e[1;5C", L"em-next-word"},  {L"\\e[1;5D", L"ed-prev-word"},
        {L"\\e[5C", L"em-next-word"},    {L"\\e[5D", L"ed-prev-word"},
        {L"\\e\\e[C", L"em-next-word"},  {L"\\e\\e[D", L"ed-prev-word"},
    };
    for (const auto& b : bindings) el_wset(el, EL_BIND, b[0], b[1], nullptr);
}

// Sets the editor up the first time it is needed; false when it cannot be had (no C.UTF-8, a
// terminal with echo turned off, a character set iconv does not know), and the terminal's own
// line input is used instead.
bool editor_start() {
    if (editor.tried) return editor.el != nullptr;
    editor.tried = true;
    void* room = mmap(nullptr, EDITOR_ROOM, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (room == MAP_FAILED) out_of_memory();
    munmap(room, EDITOR_ROOM);

    if (tcgetattr(0, &editor.modes) != 0 || (editor.modes.c_lflag & ECHO) == 0) return false;
    const char* charset = *terminal_charset() != '\0' ? terminal_charset() : "UTF-8";
    editor.classes = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    if (editor.classes == nullptr) {
        if (errno == ENOMEM) out_of_memory();
        return false;
    }
    if (!typed_text_open(editor.text, charset)) return false;
    cookie_io_functions_t io = {nullptr, display_write, nullptr, nullptr};
    editor.display = fopencookie(nullptr, "w", io);
    if (editor.display == nullptr) out_of_memory();

    locale_t before = uselocale(editor.classes);
    // The display stream has no descriptor: the editor is told the terminal's.
    editor.el = el_init_fd("vexal", stdin, editor.display, stderr, 0, 2, 2);
    editor.history = history_winit();
    if (editor.el == nullptr || editor.history == nullptr) out_of_memory();
    HistEventW event;
    history_w(editor.history, &event, H_SETSIZE, INT_MAX);  // the lines of this run, in memory only
    el_wset(editor.el, EL_SIGNAL, 0);
    el_wset(editor.el, EL_HIST, history_w, editor.history);
    el_wset(editor.el, EL_PROMPT, editor_prompt);
    el_wset(editor.el, EL_GETCFN, read_typed_char);
    bind_keys(editor.el);
    el_source(editor.el, nullptr);  // the user's ~/.editrc, as every libedit program reads it
    uselocale(before);
    tcsetattr(0, TCSADRAIN, &editor.modes);  // the editor changes the modes when it starts
    return true;
}

// One typed line through the line editor, in the terminal's encoding; whole is cleared when a
// character of it has no bytes there. False at the end of input (Ctrl-D on an empty line);
// Ctrl-C unwinds (StatementInterrupted); an ending signal ends the program; a failed read ends it
// with status 2.
bool edited_line(std::string& typed, bool& whole, const char* prompt) {
    editor.prompt = prompt;
    editor.read_error = 0;
    interrupt_prompt_begins();
    PromptSignals signals;
    prompt_signals_on(signals);
    locale_t before = uselocale(editor.classes);
    int count = 0;
    const wchar_t* line = el_wgets(editor.el, &count);
    std::wstring text;
    if (line != nullptr && count > 0) {
        text.assign(line, static_cast<size_t>(count));
        if (text.back() == L'\n') text.pop_back();
        // Every physical line, the lines of a continued statement included, in the order typed.
        HistEventW event;
        if (!text.empty()) history_w(editor.history, &event, H_ENTER, text.c_str());
    }
    uselocale(before);
    tcsetattr(0, TCSADRAIN, &editor.modes);
    prompt_signals_off(signals);

    if (line == nullptr || count <= 0) {
        // Whatever ends the line, the shell's prompt or the next one starts on a line of its own.
        err_str("\n");
        if (ending_signal) end_by_signal();
        if (interrupt_pending == INTERRUPT_STATEMENT) interrupt_raise();
        if (editor.read_error != 0) stream_failed("read standard input", editor.read_error);
        return false;
    }
    whole = typed_text_bytes(editor.text, text.data(), text.size(), typed);
    return true;
}

}  // namespace

bool read_console_line(std::string& line, const char* prompt) {
    // The editor draws its prompt and its echo on standard error; without a terminal there the
    // terminal's own line input is used, as for any program.
    bool editor_wanted = ::isatty(2) == 1;
    out_flush();
    for (;;) {
        std::string typed;
        bool whole = true;
        if (editor_wanted && editor_start()) {
            if (!edited_line(typed, whole, prompt)) return false;
        } else {
            // In canonical mode the terminal hands over one edited line per read; the line feed
            // that ends it has already moved the cursor to a new line.
            err_str(prompt);
            if (!input_read_line(typed)) return false;
        }
        // A byte that is no text of the terminal's encoding (a raw character of the editor's)
        // fails the conversion too, except where the terminal is shown bytes as they are.
        if (whole && terminal_to_cp932(typed, line)) return true;
        // Nothing of the line reaches the statement: the user types it again (the up arrow brings
        // it back), and the statement being assembled goes on.
        report_error(MSG_UNREPRESENTABLE_CHARACTER);
        out_flush();
    }
}
