// base/report.cpp: the error report, the help command and the two settings.
#include "base/output.h"
#include "base/texts.h"

const char* program_name = "vexal";
int16_t auto_substitution_count = 0;

void (*report_listener)(uint64_t begin, uint64_t end) = nullptr;

void report_error(const char* message) {
    const uint64_t begin = out_position();
    out_printf("%s: Error %s\n", program_name, message);
    if (report_listener != nullptr) report_listener(begin, out_position());
}

void help_command() {
    // The help text is written as a format without arguments; its only conversion is "%%",
    // which prints as one "%".
    for (const char* s = HELP_TEXT; *s != '\0'; ++s) {
        out_char(*s);
        if (s[0] == '%' && s[1] == '%') ++s;
    }
}
