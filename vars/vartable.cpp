// vars/vartable.cpp: the variable table; linear scans over the 255 slots.
#include "vars/vartable.h"

#include <cstring>

#include "base/texts.h"

VarEntry var_table[MAX_VARIABLES];

// Whether a slot may hold VAR_TEMPORARY: most statements register no name, and then the end of the
// statement and a definition need not walk the whole table.
static bool temporaries_present = false;

// exps_span: one past the highest slot in use (the run from slot 0, by the table's invariant).
static void recompute_span() {
    int span = MAX_VARIABLES;
    while (span > 0 && var_table[span - 1].kind == VAR_UNUSED) --span;
    exps_span = span;
}

void var_table_init() {
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        var_table[i].value = nullptr;
        var_table[i].kind = VAR_UNUSED;
        ZERO_EXPONENTS[static_cast<size_t>(i)] = 0;
    }
    exps_span = 0;
    temporaries_present = false;
}

int16_t var_lookup(const char* name, VarMode mode, Poly* value) {
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        VarEntry& e = var_table[i];
        if (e.kind == VAR_UNUSED || std::strcmp(e.name, name) != 0) continue;
        if (mode == VAR_MODE_REFERENCE) return static_cast<int16_t>(i);
        poly_release(e.value);  // a redefinition: free the slot, then store below
        e.kind = VAR_UNUSED;
        break;
    }
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        VarEntry& e = var_table[i];
        if (e.kind != VAR_UNUSED) continue;
        std::strncpy(e.name, name, MAX_NAME_LENGTH);
        e.name[MAX_NAME_LENGTH] = '\0';
        e.kind = mode;
        if (i + 1 > exps_span) exps_span = i + 1;
        if (mode == VAR_MODE_REFERENCE) temporaries_present = true;
        if (mode == VAR_MODE_DEFINE) {
            e.value = *value;
            *value = nullptr;
            if (temporaries_present)
                for (VarEntry& other : var_table)
                    if (other.kind == VAR_TEMPORARY) other.kind = VAR_KEPT;
            temporaries_present = false;
        }
        return static_cast<int16_t>(i);
    }
    report_error(MSG_TOO_MANY_VARIABLES);
    return -1;
}

void var_clear_all() {
    for (VarEntry& e : var_table) {
        e.kind = VAR_UNUSED;
        poly_release(e.value);
    }
    exps_span = 0;
    temporaries_present = false;
}

void var_drop_temporaries() {
    if (!temporaries_present) return;
    for (VarEntry& e : var_table)
        if (e.kind == VAR_TEMPORARY) e.kind = VAR_UNUSED;
    temporaries_present = false;
    recompute_span();
}

Substitution var_substitution() {
    Substitution s;
    for (int i = 0; i < MAX_VARIABLES; ++i)
        if (var_table[i].kind == VAR_DEFINED) s.value[i] = &var_table[i].value;
    return s;
}
