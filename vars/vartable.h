// vars/vartable.h: the variable table. Every variable name has a slot 0..254, which is its
// position in every Exponents; the table also holds the values of defined variables and carries
// the "l:" and "c:" commands. New names take the lowest free slot.
#pragma once
#include <cstdint>

#include "base/limits.h"
#include "poly/poly.h"

enum VarKind : uint8_t {
    VAR_UNUSED = 0,     // free; name stale, value zero
    VAR_TEMPORARY = 1,  // met in the current statement; dropped at its end
    VAR_KEPT = 2,       // was temporary when a definition was stored; stays until "c:"
    VAR_DEFINED = 3,    // has a value
};

enum VarMode : uint8_t {
    VAR_MODE_REFERENCE,  // find or register a name: a new slot is VAR_TEMPORARY
    VAR_MODE_DEFINE,     // store a value under a name: the slot is VAR_DEFINED
};

struct VarEntry {
    char    name[MAX_NAME_LENGTH + 1];  // NUL-terminated, compared byte by byte
    VarKind kind;
    Poly    value;                      // owned by the table; non-zero only when VAR_DEFINED
};

extern VarEntry var_table[MAX_VARIABLES];

void    var_table_init();        // every slot unused, every value freed
// The slot of name (1 to 31 bytes). In VAR_MODE_DEFINE *value (non-zero) moves into the table
// and *value becomes zero, and the statement's temporaries are kept. A new name while all slots
// are in use reports "使われている変数が多すぎます." and gives -1; *value is not taken.
int16_t var_lookup(const char* name, VarMode mode, Poly* value);
// The slot that holds name, or -1; registers nothing and reports nothing (a second reading of a
// text whose names were looked up once already).
int16_t var_find(const char* name);
void    var_clear_all();         // "c:": every slot unused, every value released
// The end of a statement: temporaries become unused. In checking builds (VEXAL_CHECK_CANONICAL)
// every stored value is checked to be canonical here, and the program aborts when one is not.
void    var_drop_temporaries();
Substitution var_substitution(); // the values of the defined variables, for poly_substitute
