// Runs one command once and reports its wall time and peak resident memory.
//
//   measure TIMEOUT_SECONDS STDIN STDOUT STDERR COMMAND [ARGS...]
//
// STDIN, STDOUT and STDERR are file names (/dev/null is fine). Prints one line:
//   <wall seconds> <peak resident KiB> <status>
// where status is the exit code, "timeout" when the command ran longer than TIMEOUT_SECONDS
// and was killed, or "signal:N". The clock starts just before fork and stops when wait4
// returns, so the figure is the whole process as a user sees it; the peak resident size is the
// child's ru_maxrss from wait4 (the same figure /usr/bin/time reports as "Maximum resident set
// size"). measure itself always exits 0 unless its own arguments are wrong.
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

volatile sig_atomic_t child_pid = 0;
volatile sig_atomic_t timed_out = 0;

void on_alarm(int)
{
    timed_out = 1;
    if (child_pid > 0) kill(-child_pid, SIGKILL);  // the child leads its own process group
}

double now_seconds()
{
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

int open_or_die(const char* path, int flags)
{
    int fd = open(path, flags, 0644);
    if (fd < 0) {
        std::perror(path);
        _exit(127);
    }
    return fd;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6) {
        std::fprintf(stderr, "usage: measure TIMEOUT STDIN STDOUT STDERR COMMAND [ARGS...]\n");
        return 2;
    }
    unsigned timeout = unsigned(std::strtoul(argv[1], nullptr, 10));

    struct sigaction sa = {};
    sa.sa_handler = on_alarm;
    sigaction(SIGALRM, &sa, nullptr);

    double start = now_seconds();
    pid_t pid = fork();
    if (pid < 0) {
        std::perror("fork");
        std::printf("0 0 fork-failed\n");
        return 0;
    }
    if (pid == 0) {
        setpgid(0, 0);
        int in = open_or_die(argv[2], O_RDONLY);
        int out = open_or_die(argv[3], O_WRONLY | O_CREAT | O_TRUNC);
        int err = open_or_die(argv[4], O_WRONLY | O_CREAT | O_TRUNC);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        close(in);
        close(out);
        close(err);
        execvp(argv[5], argv + 5);
        std::perror(argv[5]);
        _exit(127);
    }
    setpgid(pid, pid);  // also done by the child; whichever runs first wins, both are harmless
    child_pid = pid;
    if (timeout > 0) alarm(timeout);

    int status = 0;
    rusage usage = {};
    while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    double wall = now_seconds() - start;
    alarm(0);

    if (timed_out)
        std::printf("%.6f %ld timeout\n", wall, long(usage.ru_maxrss));
    else if (WIFSIGNALED(status))
        std::printf("%.6f %ld signal:%d\n", wall, long(usage.ru_maxrss), WTERMSIG(status));
    else
        std::printf("%.6f %ld %d\n", wall, long(usage.ru_maxrss), WEXITSTATUS(status));
    return 0;
}
