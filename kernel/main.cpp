// kernel/main.cpp: vexal-kernel, the Jupyter kernel of vexal. "vexal-kernel -f CONNECTION_FILE"
// serves a notebook; "vexal-kernel --engine" is the engine the kernel starts for its session.
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>
#include <string>
#include <thread>

#include <xeus/xhelper.hpp>
#include <xeus/xkernel.hpp>
#include <xeus/xkernel_configuration.hpp>
#include <xeus/xserver_zmq.hpp>
#include <zmq.hpp>

#include "base/memory.h"
#include "kernel/engine.h"
#include "kernel/interpreter.h"

namespace {

// The notebook's interrupt comes as SIGINT: it goes on to the engine, which abandons its
// statement; the kernel itself carries on. The signal is blocked in every thread of the kernel
// (the messaging threads would see their waits fail) and taken by one thread of its own.
void install_interrupt() {
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    pthread_sigmask(SIG_BLOCK, &interrupt, nullptr);  // before any thread starts: all inherit it
    std::thread([interrupt] {
        for (;;) {
            int sig = 0;
            if (sigwait(&interrupt, &sig) == 0) session_interrupt();
        }
    }).detach();
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, nullptr);  // an engine that has ended is seen by its pipes
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 2 && std::strcmp(argv[1], "--engine") == 0) {
        std::set_new_handler([] { out_of_memory(); });
        return engine_main();
    }
    if (xeus::should_print_version(argc, argv)) {
        std::printf("vexal-kernel %s\n", VEXAL_VERSION);
        return 0;
    }
    std::string connection = xeus::extract_filename(argc, argv);
    if (connection.empty()) {
        std::fprintf(stderr, "usage: vexal-kernel -f CONNECTION_FILE (Jupyter starts it so)\n");
        return 2;
    }
    char program[PATH_MAX];
    if (realpath("/proc/self/exe", program) == nullptr) {
        std::perror("vexal-kernel: /proc/self/exe");
        return 2;
    }
    install_interrupt();
    xeus::xconfiguration config = xeus::load_configuration(connection);
    auto context = xeus::make_context<zmq::context_t>();
    auto interpreter = std::make_unique<VexalInterpreter>(program);
    xeus::xkernel kernel(config, xeus::get_user_name(), std::move(context), std::move(interpreter),
                         xeus::make_xserver_zmq);
    kernel.start();
    return 0;
}
