// Runs a command and returns what it wrote to standard output: the output buffer is flushed into
// a temporary file that stands in for file descriptor 1.
#pragma once
#include <cstdio>
#include <string>
#include <unistd.h>

#include "interp/output.h"

template <typename Run>
std::string captured_output(Run run) {
    out_flush();
    std::fflush(stdout);
    std::FILE* file = std::tmpfile();
    int saved = dup(1);
    dup2(fileno(file), 1);
    run();
    out_flush();
    dup2(saved, 1);
    close(saved);
    std::string text;
    std::rewind(file);
    char chunk[1 << 16];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    std::fclose(file);
    return text;
}
