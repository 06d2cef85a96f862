// tests/unit/support/capture.h: what a piece of code writes to standard output.
#pragma once
#include <functional>
#include <string>

// Runs body with standard output sent to a temporary file and returns the bytes written.
std::string capture_stdout(const std::function<void()>& body);
