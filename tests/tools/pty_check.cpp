// pty_check: drives the vexal program through a pseudo-terminal, following a script.
// Usage: pty_check VEXAL SCRIPT.pty
//
// The program's standard input and standard error are the terminal; its standard output is the
// terminal too, unless the script starts with "stdout pipe", which sends it to a pipe so that the
// prompts (standard error) and the results can be told apart. Script lines:
//   stdout pipe        (first line only) standard output goes to a pipe
//   stdin TEXT         (before the first send) standard input is a pipe that holds TEXT (escapes
//                      as for send); it stays open until "close_stdin", so the program waits
//   close_stdin        the end of that input
//   env NAME=VALUE     (before the first send) set in the program's environment
//   unset NAME         (before the first send) removed from the program's environment
//   shell COMMAND      (before the first send) run "sh -c COMMAND" on the terminal instead of the
//                      program, with the program's path in $VEXAL: a wrapper shell around it
//   send TEXT          type TEXT; escapes: \n (Enter), \r, \t, \\, \xHH
//   signal NAME        send the signal (TERM, HUP, INT, QUIT, or a number) to the program alone,
//                      below its wrapper shell if there is one
//   expect TEXT        wait until the terminal has shown TEXT (after the previous match)
//   expect_out TEXT    wait until standard output (the pipe) has shown TEXT, converted to code
//                      page 932 (the bytes the program writes to a file or a pipe)
//   expect_out_raw TEXT  the same for TEXT's bytes as they are (\xHH for what is not UTF-8)
//   absent TEXT        the terminal has not shown TEXT since the previous match
//   absent_out TEXT    standard output has not shown TEXT (code page 932) since the previous match
//   eof                close the terminal's input side by typing Ctrl-D
//   eof_after PROMPT|END  wait until the terminal shows PROMPT or END; after PROMPT type Ctrl-D,
//                      after END (the program ended without prompting) type nothing. A Ctrl-D
//                      typed before the line editor has taken the terminal would be lost: the
//                      terminal's own line input turns it into a NUL byte.
// Before typing, the script waits until the terminal has been quiet for a moment, so that what is
// typed reaches the line editor rather than the terminal's own line input between two prompts.
//   status N           wait for the program to end, and expect exit status N
// The waits have no limit of their own but a hang's: a minute, however busy the machine.
// "#" lines and empty lines are ignored. TEXT is UTF-8 as typed; a terminal shows what the program
// wrote, so an expectation of program text holds the bytes the program writes there.
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <string>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "readable.h"
#include "transcript.h"

namespace {

using transcript::to_cp932;

std::string unescape(const std::string& s) {
    std::string r;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) { r += s[i]; continue; }
        char c = s[++i];
        if (c == 'n') r += '\n';
        else if (c == 'r') r += '\r';
        else if (c == 't') r += '\t';
        else if (c == 'x' && i + 2 < s.size() + 1) { r += static_cast<char>(std::strtoul(s.substr(i + 1, 2).c_str(), nullptr, 16)); i += 2; }
        else r += c;
    }
    return r;
}

// The last lines of what a stream showed, for the log: UTF-8 after their byte offsets, the
// terminal's UTF-8 and the pipe's code page 932 alike (readable.h), with what came before left out.
std::string shown(const std::string& seen, bool cp932) {
    const size_t from = readable::lines_before(seen, seen.size(), 40);
    std::string text = from > 0 ? "  (" + std::to_string(from) + " bytes before)\n" : "";
    return text + readable::lines(seen, cp932, from);
}

int master = -1, out_read = -1;
pid_t child = -1;
std::string term_seen, out_seen;  // everything shown so far
size_t term_mark = 0, out_mark = 0;  // where the next expectation starts looking

void pump(int timeout_ms) {
    pollfd fds[2];
    int n = 0;
    fds[n++] = {master, POLLIN, 0};
    if (out_read >= 0) fds[n++] = {out_read, POLLIN, 0};
    if (poll(fds, static_cast<nfds_t>(n), timeout_ms) <= 0) return;
    char buf[65536];
    for (int i = 0; i < n; ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP))) continue;
        ssize_t r = read(fds[i].fd, buf, sizeof buf);
        if (r <= 0) {
            if (fds[i].fd == out_read) { close(out_read); out_read = -1; }
            continue;
        }
        (fds[i].fd == master ? term_seen : out_seen).append(buf, static_cast<size_t>(r));
    }
}

// Waits until the program has written nothing for a while (at most two seconds).
void settle() {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    for (;;) {
        size_t before = term_seen.size() + out_seen.size();
        pump(60);
        if (term_seen.size() + out_seen.size() == before) return;
        if (std::chrono::steady_clock::now() > end) return;
    }
}

// The process to signal: the program, which is the child itself or, below a wrapper shell, the
// newest process descended from the child that runs the program's file.
pid_t program_pid(const std::string& program) {
    std::string name = program.substr(program.rfind('/') + 1).substr(0, 15);  // as /proc/PID/stat
    std::vector<pid_t> family = {child};
    pid_t found = child;
    for (size_t i = 0; i < family.size(); ++i) {
        DIR* proc = opendir("/proc");
        if (proc == nullptr) break;
        while (dirent* e = readdir(proc)) {
            pid_t pid = static_cast<pid_t>(std::atoi(e->d_name));
            if (pid <= 0) continue;
            FILE* f = std::fopen(("/proc/" + std::string(e->d_name) + "/stat").c_str(), "r");
            if (f == nullptr) continue;
            char comm[64] = "";
            char state = 0;
            int ppid = 0;
            bool ok = std::fscanf(f, "%*d (%63[^)]) %c %d", comm, &state, &ppid) == 3;
            std::fclose(f);
            if (!ok || ppid != family[i]) continue;
            family.push_back(pid);
            if (name == comm && pid > found) found = pid;
        }
        closedir(proc);
    }
    return found;
}

int signal_number(const std::string& name) {
    static const std::pair<const char*, int> names[] = {
        {"TERM", SIGTERM}, {"HUP", SIGHUP}, {"INT", SIGINT}, {"QUIT", SIGQUIT}, {"KILL", SIGKILL},
        {"TSTP", SIGTSTP}, {"CONT", SIGCONT}, {"WINCH", SIGWINCH}};
    for (const auto& [n, number] : names)
        if (name == n) return number;
    return std::atoi(name.c_str());
}

// How long a wait may last before the step fails: only a hang takes that long.
constexpr double HANG_SECONDS = 60;

bool wait_for(std::string& seen, size_t& mark, const std::string& text, double seconds) {
    auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        size_t at = seen.find(text, mark);
        if (at != std::string::npos) { mark = at + text.size(); return true; }
        if (std::chrono::steady_clock::now() > end) return false;
        pump(50);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) { std::fprintf(stderr, "usage: pty_check VEXAL SCRIPT\n"); return 2; }
    FILE* f = std::fopen(argv[2], "r");
    if (!f) { perror(argv[2]); return 2; }
    std::vector<std::string> lines;
    char buf[4096];
    while (std::fgets(buf, sizeof buf, f)) {
        std::string l = buf;
        if (!l.empty() && l.back() == '\n') l.pop_back();
        lines.push_back(l);
    }
    std::fclose(f);

    bool pipe_stdout = !lines.empty() && lines[0] == "stdout pipe";
    std::vector<std::string> env, unset;
    std::string stdin_text, shell;
    bool pipe_stdin = false;
    for (const std::string& l : lines) {
        if (l.rfind("env ", 0) == 0) env.push_back(l.substr(4));
        if (l.rfind("unset ", 0) == 0) unset.push_back(l.substr(6));
        if (l.rfind("shell ", 0) == 0) shell = l.substr(6);
        if (l.rfind("stdin ", 0) == 0) { pipe_stdin = true; stdin_text += unescape(l.substr(6)); }
    }
    int out_pipe[2] = {-1, -1}, in_pipe[2] = {-1, -1};
    if (pipe_stdout && pipe(out_pipe) != 0) { perror("pipe"); return 2; }
    if (pipe_stdin && pipe(in_pipe) != 0) { perror("pipe"); return 2; }
    struct winsize ws = {24, 100, 0, 0};
    child = forkpty(&master, nullptr, nullptr, &ws);
    if (child < 0) { perror("forkpty"); return 2; }
    if (child == 0) {
        if (pipe_stdout) { dup2(out_pipe[1], 1); close(out_pipe[0]); close(out_pipe[1]); }
        if (pipe_stdin) { dup2(in_pipe[0], 0); close(in_pipe[0]); close(in_pipe[1]); }
        for (const std::string& e : env) putenv(strdup(e.c_str()));
        for (const std::string& name : unset) unsetenv(name.c_str());
        if (!shell.empty()) {
            setenv("VEXAL", argv[1], 1);
            execl("/bin/sh", "sh", "-c", shell.c_str(), static_cast<char*>(nullptr));
        } else {
            execl(argv[1], argv[1], static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    if (pipe_stdout) { close(out_pipe[1]); out_read = out_pipe[0]; }
    int in_write = -1;
    if (pipe_stdin) {
        close(in_pipe[0]);
        in_write = in_pipe[1];
        if (write(in_write, stdin_text.data(), stdin_text.size()) != static_cast<ssize_t>(stdin_text.size())) {
            perror("write");
            return 2;
        }
    }

    int lineno = 0;
    for (const std::string& l : lines) {
        ++lineno;
        if (l.empty() || l[0] == '#' || l == "stdout pipe" || l.rfind("env ", 0) == 0 ||
            l.rfind("unset ", 0) == 0 || l.rfind("shell ", 0) == 0 || l.rfind("stdin ", 0) == 0)
            continue;
        size_t sp = l.find(' ');
        std::string verb = l.substr(0, sp), arg = sp == std::string::npos ? "" : unescape(l.substr(sp + 1));
        bool ok = true;
        if (verb == "send") {
            settle();
            ok = write(master, arg.data(), arg.size()) == static_cast<ssize_t>(arg.size());
        } else if (verb == "eof") {
            settle();
            ok = write(master, "\x04", 1) == 1;
        } else if (verb == "eof_after") {
            const size_t bar = arg.find('|');
            const std::string prompt = arg.substr(0, bar), end = bar == std::string::npos ? "" : arg.substr(bar + 1);
            const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(HANG_SECONDS);
            size_t at_prompt = std::string::npos, at_end = std::string::npos;
            while ((at_prompt = term_seen.find(prompt, term_mark)) == std::string::npos &&
                   (end.empty() || (at_end = term_seen.find(end, term_mark)) == std::string::npos) &&
                   std::chrono::steady_clock::now() < until)
                pump(50);
            if (!end.empty()) at_end = term_seen.find(end, term_mark);
            ok = at_prompt != std::string::npos || at_end != std::string::npos;
            if (at_prompt != std::string::npos && (at_end == std::string::npos || at_prompt < at_end)) {
                term_mark = at_prompt + prompt.size();
                settle();
                ok = write(master, "\x04", 1) == 1;
            }
        } else if (verb == "close_stdin") {
            ok = in_write >= 0 && close(in_write) == 0;
            in_write = -1;
        } else if (verb == "expect") {
            ok = wait_for(term_seen, term_mark, arg, HANG_SECONDS);
        } else if (verb == "signal") {
            settle();
            ok = kill(program_pid(argv[1]), signal_number(arg)) == 0;
        } else if (verb == "expect_out") {
            ok = wait_for(out_seen, out_mark, to_cp932(arg), HANG_SECONDS);
        } else if (verb == "expect_out_raw") {
            ok = wait_for(out_seen, out_mark, arg, HANG_SECONDS);
        } else if (verb == "absent") {
            pump(200);
            ok = term_seen.find(arg, term_mark) == std::string::npos;
        } else if (verb == "absent_out") {
            pump(200);
            ok = out_seen.find(to_cp932(arg), out_mark) == std::string::npos;
        } else if (verb == "status") {
            int want = std::atoi(arg.c_str()), st = 0;
            auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(HANG_SECONDS);
            pid_t r = 0;
            while ((r = waitpid(child, &st, WNOHANG)) == 0 && std::chrono::steady_clock::now() < end) pump(50);
            int got = r == child ? (WIFEXITED(st) ? WEXITSTATUS(st) : 128 + WTERMSIG(st)) : -1;
            ok = got == want;
            if (!ok) std::fprintf(stderr, "exit status %d, expected %d\n", got, want);
            child = -1;
        } else {
            std::fprintf(stderr, "%s:%d: unknown step '%s'\n", argv[2], lineno, verb.c_str());
            return 2;
        }
        if (!ok) {
            std::fprintf(stderr, "%s:%d: step failed: %s\n--- terminal so far:\n%s--- stdout so far:\n%s",
                         argv[2], lineno, l.c_str(), shown(term_seen, false).c_str(),
                         shown(out_seen, true).c_str());
            if (child > 0) kill(child, SIGKILL);
            return 1;
        }
    }
    if (child > 0) { kill(child, SIGKILL); waitpid(child, nullptr, 0); }
    std::printf("%s: all steps passed\n", argv[2]);
    return 0;
}
