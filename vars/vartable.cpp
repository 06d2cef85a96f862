// vars/vartable.cpp: the variable table; linear scans over the 255 slots.
#include "vars/vartable.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "base/texts.h"

VarEntry var_table[MAX_VARIABLES];

// Whether a slot may hold VAR_TEMPORARY: most statements register no name, and then the end of the
// statement and a definition need not walk the whole table.
static bool temporaries_present = false;

void var_table_init() {
    for (VarEntry& e : var_table) {
        poly_release(e.value);
        e.kind = VAR_UNUSED;
    }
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
        e.kind = mode == VAR_MODE_DEFINE ? VAR_DEFINED : VAR_TEMPORARY;
        if (mode == VAR_MODE_REFERENCE) temporaries_present = true;
        if (mode == VAR_MODE_DEFINE) {
            e.value = std::move(*value);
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

int16_t var_find(const char* name) {
    for (int i = 0; i < MAX_VARIABLES; ++i)
        if (var_table[i].kind != VAR_UNUSED && std::strcmp(var_table[i].name, name) == 0) return static_cast<int16_t>(i);
    return -1;
}

void var_clear_all() {
    for (VarEntry& e : var_table) {
        e.kind = VAR_UNUSED;
        poly_release(e.value);
    }
    temporaries_present = false;
}

#ifdef VEXAL_CHECK_CANONICAL
// A stored value that breaks the engine's invariants is a fault of the engine: stop at once.
static void check_stored_values() {
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        if (var_table[i].kind == VAR_DEFINED && poly_is_canonical(var_table[i].value)) continue;
        if (var_table[i].kind != VAR_DEFINED && poly_is_zero(var_table[i].value)) continue;
        std::fprintf(stderr, "vexal: the value of slot %d is not canonical\n", i);
        std::abort();
    }
}
#endif

void var_drop_temporaries() {
#ifdef VEXAL_CHECK_CANONICAL
    check_stored_values();
#endif
    if (!temporaries_present) return;
    for (VarEntry& e : var_table)
        if (e.kind == VAR_TEMPORARY) e.kind = VAR_UNUSED;
    temporaries_present = false;
}

Substitution var_substitution() {
    Substitution s;
    for (int i = 0; i < MAX_VARIABLES; ++i)
        if (var_table[i].kind == VAR_DEFINED) s.value[i] = &var_table[i].value;
    return s;
}
