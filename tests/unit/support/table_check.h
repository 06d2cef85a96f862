// tests/unit/support/table_check.h: what the variable table holds between statements. A snapshot
// to compare with after an abandoned statement, which must leave the table as it found it, and
// the invariants that every statement must leave behind. Used by the interrupt walk and by the
// fuzz target.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "poly/poly.h"

struct TableSnapshot {
    struct Slot {
        uint8_t     kind;
        std::string name;   // empty for an unused slot, whose name is stale
        Poly        value;  // a copy
    };
    std::vector<Slot> slots;       // all MAX_VARIABLES of them
    int16_t substitution_count;    // the "n:" setting
    size_t  bytes;                 // poly_bytes_reserved, with the kept blocks given back
    size_t  copy_bytes;            // what the copies in slots hold of poly_bytes_reserved
};

// The table, the setting and the engine's bytes now; gives the kept blocks back first (as the
// end of every statement does). The bytes are all the engine holds: take the snapshot while no
// polynomial but the table's is alive (an earlier snapshot's copies included).
TableSnapshot table_snapshot();
// "" when the table, the setting and the engine's bytes (the kept blocks given back first) are
// what the snapshot holds; else what differs, for a failure message.
std::string table_differences(const TableSnapshot& before);
// "" when the table keeps the invariants that hold between statements; else the first one
// broken: every kind is a known one and none is temporary; the slots in use run unbroken from
// slot 0; a slot has a value exactly when it is defined, and the value is canonical; the names in
// use are distinct, a letter and then letters and digits, at most MAX_NAME_LENGTH bytes; and
// every variable a value mentions has its slot in use.
std::string table_invariant_violation();
