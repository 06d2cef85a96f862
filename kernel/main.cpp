// kernel/main.cpp: vexal-kernel, the Jupyter kernel of vexal: "vexal-kernel -f CONNECTION_FILE"
// serves a notebook. The statements run on the main thread, which also takes the shell
// channel's requests; the control channel, the heartbeat and the broadcasts have threads of
// their own (xeus), so they answer while a statement runs.
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <unistd.h>

#include <xeus/xhelper.hpp>
#include <xeus/xkernel.hpp>
#include <xeus/xkernel_configuration.hpp>
#include <xeus/xserver_shell_main.hpp>
#include <zmq.hpp>

#include "base/memory.h"
#include "kernel/interpreter.h"
#include "kernel/journal.h"
#include "kernel/session.h"

namespace {

// The notebook's interrupt comes as SIGINT, and abandons the running statement as Ctrl-C does.
// It and the program's timer (SIGALRM) are blocked in every thread of the kernel before any
// starts, since the messaging threads would see their waits fail; one thread of its own takes
// the interrupt, and each cell lets the timer through on its own thread.
void install_signals() {
    sigset_t blocked;
    sigemptyset(&blocked);
    sigaddset(&blocked, SIGINT);
    sigaddset(&blocked, SIGALRM);
    pthread_sigmask(SIG_BLOCK, &blocked, nullptr);
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    std::thread([interrupt] {
        for (;;) {
            int sig = 0;
            if (sigwait(&interrupt, &sig) == 0) session_interrupt();
        }
    }).detach();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);  // a notebook server that has gone is seen by its sockets
}

// The process that started the kernel (JPY_PARENT_PID, as Jupyter passes it): when it has gone
// without shutting the kernel down, the kernel ends. Checked once a second, as ipykernel does;
// where the kernel was not started by that process, the parent is taken to be gone once the
// kernel is init's.
void watch_parent(const std::string& journal) {
    const char* given = std::getenv("JPY_PARENT_PID");
    if (given == nullptr) return;
    char* end = nullptr;
    errno = 0;
    long parent = std::strtol(given, &end, 10);
    if (errno != 0 || end == given || *end != '\0' || parent <= 1) return;
    if (parent != static_cast<long>(getppid())) parent = 0;
    std::thread([parent, journal] {
        for (;;) {
            sleep(1);
            long now = static_cast<long>(getppid());
            if (parent == 0 ? now == 1 : now != parent) {
                ::unlink(journal.c_str());
                _exit(0);
            }
        }
    }).detach();
}

}  // namespace

int main(int argc, char** argv) {
    if (xeus::should_print_version(argc, argv)) {
        std::printf("vexal-kernel %s\n", VEXAL_VERSION);
        return 0;
    }
    std::string connection = xeus::extract_filename(argc, argv);
    if (connection.empty()) {
        std::fprintf(stderr, "usage: vexal-kernel -f CONNECTION_FILE (Jupyter starts it so)\n");
        return 2;
    }
    xeus::xconfiguration config = xeus::load_configuration(connection);
    // The program's output reaches the notebook through the session alone; what else would go
    // to standard output (a terminal, when a console started the kernel) goes nowhere.
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (null >= 0) {
        ::dup2(null, 1);
        ::close(null);
    }
    install_signals();
    watch_parent(journal_path(connection));
    // Memory outside the engine's blocks that cannot be had abandons the statement as an
    // exhausted budget does (the session reports it).
    std::set_new_handler([] { throw MemoryExhausted{}; });
    session_start();
    auto context = xeus::make_context<zmq::context_t>();
    auto interpreter = std::make_unique<VexalInterpreter>(connection);
    xeus::xkernel kernel(config, xeus::get_user_name(), std::move(context), std::move(interpreter),
                         xeus::make_xserver_shell_main);
    std::clog.rdbuf(nullptr);  // xeus's own banner ("Run with XEUS ...") on the log
    kernel.start();
    return 0;
}
