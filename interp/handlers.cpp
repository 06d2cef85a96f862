// interp/handlers.cpp: definitions, expansion, "l:", "n:" and "z:".
#include "interp/handlers.h"

#include "base/ascii.h"
#include "base/limits.h"
#include "base/output.h"
#include "base/texts.h"
#include "expr/parse.h"
#include "expr/print.h"
#include "vars/vartable.h"

void run_definition(char* s, int equals) {
    // The name is the run of letters and digits at the start; whatever lies between it and the
    // first "=" is ignored.
    int length = 0;
    while (ascii_is_alphanumeric(static_cast<unsigned char>(s[length]))) ++length;
    s[length] = '\0';
    if (length > MAX_NAME_LENGTH) {
        report_error(MSG_NAME_TOO_LONG);
        return;
    }
    Poly value = parse_expression(s + equals + 1);  // stored as written: no substitution
    if (poly_is_zero(value)) return;  // a zero value is never stored
    var_lookup(s, VAR_MODE_DEFINE, &value);  // takes the value, or reports a full table
}

void run_expression(char* s) {
    const Poly v = parse_substituted(s, auto_substitution_count);
    poly_print(v);
    out_char('\n');
}

void var_list() {
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        const VarEntry& e = var_table[i];
        if (e.kind == VAR_UNUSED) continue;
        out_printf("%2u:%s", static_cast<unsigned>(i + 1), e.name);
        if (e.kind == VAR_DEFINED) {
            out_str(" = ");
            poly_print(e.value);
        }
        out_char('\n');
    }
}

void substitution_count_command(const char* text) {
    // The number as "s:" and "e:" read theirs; only its low 16 bits matter.
    auto_substitution_count = static_cast<int16_t>(static_cast<uint16_t>(ascii_read_number(text)));
}

// The formats are the program's texts, each with one "%u".
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
void limits_command() {
    out_printf(LIMITS_FORMAT_VARIABLES, static_cast<unsigned>(MAX_VARIABLES));
    out_printf(LIMITS_FORMAT_NAME_LENGTH, static_cast<unsigned>(MAX_NAME_LENGTH));
    out_printf(LIMITS_FORMAT_FACTORS, static_cast<unsigned>(MAX_FACTORS));
    out_printf(LIMITS_FORMAT_SUBSTITUTIONS,
               static_cast<unsigned>(static_cast<uint16_t>(auto_substitution_count)));
}
#pragma GCC diagnostic pop
