// kernel/interpreter.h: the Jupyter side of the kernel: the requests of the kernel protocol
// (xeus), answered by one session of the program.
#pragma once
#include <string>
#include <vector>

#include <xeus/xinterpreter.hpp>

#include "kernel/journal.h"
#include "kernel/session.h"

class VexalInterpreter : public xeus::xinterpreter {
public:
    explicit VexalInterpreter(const std::string& connection_file);  // a killed kernel's session
                                                                    // beside it is taken up

private:
    void configure_impl() override;
    nl::json execute_request_impl(int execution_counter, const std::string& code, bool silent,
                                  bool store_history, nl::json user_expressions, bool allow_stdin) override;
    nl::json complete_request_impl(const std::string& code, int cursor_pos) override;
    nl::json inspect_request_impl(const std::string& code, int cursor_pos, int detail_level) override;
    nl::json is_complete_request_impl(const std::string& code) override;
    nl::json kernel_info_request_impl() override;
    void shutdown_request_impl() override;
    nl::json execute(const std::string& code, bool silent);  // a cell's statements, and the reply

    Session session_;
    Journal journal_;
    const std::string journal_path_;  // also for the control channel's thread
    bool ended_ = false;   // "q:" ended the session; a restart of the kernel begins a new one
};
