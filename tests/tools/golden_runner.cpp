// golden_runner: runs the transcript cases of one .t file against the vexal program.
// Usage: golden_runner VEXAL FILE.t
//        golden_runner --show [BYTES]   standard input's first BYTES (all) as a log shows it: code
//                                       page 932 as UTF-8, lines after their byte offsets (for the
//                                       script tests' messages)
//
// A file holds cases. A case starts with a line "=== name"; the lines after it are the input,
// up to a section line:
//   --- out          the expected standard output (compared byte for byte)
//   --- err          the expected standard error (compared only when the section is given)
//   --- status N     the expected exit status (0 when not given)
//   --- args A B ... command-line arguments for the program
// Lines before the first case are comments. Text is written in UTF-8 and converted to code page
// 932 before use; "⟨HH⟩" stands for the raw byte HH (not converted), "⟨⟩" for nothing (so that a
// section can end with an empty line, which is otherwise dropped as padding between cases), and a
// section whose last line ends in "⟨noeol⟩" has no line end after that line.
// Long regular text is generated: a line "P⟨each A..B⟩TEXT⟨/each⟩S" stands for the lines P TEXT S
// for each number n from A to B, where "⟨#⟩" in TEXT is n and "⟨#W⟩" is n right-aligned in W
// columns; a line "P⟨each A..B "SEP"⟩TEXT⟨/each⟩S" stands for one line, P, those texts joined by
// SEP, and S. P and S may be empty, and without S the "⟨/each⟩" may be left out. So
// "x=⟨each 1..3 "*"⟩v⟨#⟩" is "x=v1*v2*v3", and "⟨each 9..10⟩⟨#2⟩:v⟨#⟩" the lines " 9:v9" and
// "10:v10".
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "readable.h"
#include "transcript.h"

namespace {

using transcript::Case;
using transcript::parse_file;
using transcript::section_bytes;

// Runs the program with input on standard input; collects both outputs and the exit status.
int run(const char* program, const std::vector<std::string>& args, const std::string& input,
        std::string& out, std::string& err) {
    int in_pipe[2], out_pipe[2], err_pipe[2];
    if (pipe(in_pipe) || pipe(out_pipe) || pipe(err_pipe)) { perror("pipe"); std::exit(2); }
    pid_t pid = fork();
    if (pid == 0) {
        dup2(in_pipe[0], 0);
        dup2(out_pipe[1], 1);
        dup2(err_pipe[1], 2);
        for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1], err_pipe[0], err_pipe[1]}) close(fd);
        std::vector<char*> argv{const_cast<char*>(program)};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program, argv.data());
        _exit(127);
    }
    close(in_pipe[0]);
    close(out_pipe[1]);
    close(err_pipe[1]);
    signal(SIGPIPE, SIG_IGN);
    fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);
    size_t written = 0;
    bool in_open = true, out_open = true, err_open = true;
    if (input.empty()) { close(in_pipe[1]); in_open = false; }
    char chunk[65536];
    while (out_open || err_open) {
        pollfd fds[3];
        int nfds = 0;
        if (out_open) fds[nfds++] = {out_pipe[0], POLLIN, 0};
        if (err_open) fds[nfds++] = {err_pipe[0], POLLIN, 0};
        if (in_open) fds[nfds++] = {in_pipe[1], POLLOUT, 0};
        if (poll(fds, static_cast<nfds_t>(nfds), -1) < 0) { if (errno == EINTR) continue; break; }
        for (int i = 0; i < nfds; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == in_pipe[1]) {
                ssize_t w = write(in_pipe[1], input.data() + written, input.size() - written);
                if (w > 0) written += static_cast<size_t>(w);
                if (w < 0 && errno != EAGAIN) written = input.size();
                if (written == input.size()) { close(in_pipe[1]); in_open = false; }
                continue;
            }
            ssize_t r = read(fds[i].fd, chunk, sizeof chunk);
            std::string& dst = fds[i].fd == out_pipe[0] ? out : err;
            if (r > 0) { dst.append(chunk, static_cast<size_t>(r)); continue; }
            if (fds[i].fd == out_pipe[0]) { out_open = false; close(out_pipe[0]); }
            else { err_open = false; close(err_pipe[0]); }
        }
    }
    if (in_open) close(in_pipe[1]);
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    if (WIFSIGNALED(wstatus)) return 128 + WTERMSIG(wstatus);
    return WEXITSTATUS(wstatus);
}

// A stream that is not what the case expects, for the log: where the two first differ, and the
// lines around that place on both sides as UTF-8 after their byte offsets.
void show_difference(const char* stream, const std::string& got, const std::string& want) {
    const size_t at = readable::first_difference(got, want);
    const size_t from = readable::lines_before(got, at, 3);  // the same on both sides
    std::printf("  %s differs from byte %zu on (%zu bytes, expected %zu):\n", stream, at, got.size(),
                want.size());
    for (const auto& [side, bytes] : {std::pair<const char*, const std::string&>{"got", got}, {"expected", want}}) {
        const size_t to = readable::lines_after(bytes, at, 8);
        std::printf("  %s:\n%s", side, readable::lines(bytes, true, from, to).c_str());
        if (to < bytes.size()) std::printf("  ... and %zu bytes more\n", bytes.size() - to);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && std::strcmp(argv[1], "--show") == 0) {
        const size_t most = argc >= 3 ? std::strtoul(argv[2], nullptr, 10) : std::string::npos;
        std::string bytes;
        char chunk[65536];
        for (ssize_t n; bytes.size() < most && (n = read(0, chunk, sizeof chunk)) > 0;)
            bytes.append(chunk, static_cast<size_t>(n));
        const size_t to = std::min(most, bytes.size());
        std::fputs(readable::lines(bytes, true, 0, to).c_str(), stdout);
        if (to < bytes.size()) std::printf("  ... and more\n");
        return 0;
    }
    if (argc != 3) { std::fprintf(stderr, "usage: golden_runner VEXAL FILE.t\n"); return 2; }
    std::vector<Case> cases = parse_file(argv[2]);
    int failures = 0;
    for (const Case& c : cases) {
        std::string out, err;
        int status = run(argv[1], c.args, section_bytes(c.in), out, err);
        std::string want_out = section_bytes(c.out), want_err = section_bytes(c.err);
        bool ok = out == want_out && status == c.status && (!c.has_err || err == want_err);
        if (ok) continue;
        ++failures;
        std::printf("FAIL %s:%d: %s\n", argv[2], c.line, c.name.c_str());
        if (status != c.status) std::printf("  status %d, expected %d\n", status, c.status);
        if (out != want_out) show_difference("stdout", out, want_out);
        if (c.has_err && err != want_err) show_difference("stderr", err, want_err);
    }
    std::printf("%zu cases, %d failed\n", cases.size(), failures);
    return failures == 0 ? 0 : 1;
}
