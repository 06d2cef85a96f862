// tests/unit/support/table_check.cpp: snapshots and invariants of the variable table (see
// table_check.h).
#include "table_check.h"

#include <cstring>

#include "base/ascii.h"
#include "base/texts.h"
#include "poly/monomial.h"
#include "vars/vartable.h"

namespace {

// Records the variable table so that a later state can be compared with it, and checks on its own
// that a table is well formed. A snapshot holds copies of kinds, names and values, plus the memory
// those copies take, which table_differences subtracts before comparing totals. The invariant
// check needs no snapshot and reads only the live table.
bool in_use(int slot) { return var_table[slot].kind != VAR_UNUSED; }

// The name of a slot in use, read no further than its field.
std::string slot_name(const VarEntry& e) { return std::string(e.name, strnlen(e.name, sizeof e.name)); }

// n equal to size means the field has no terminator, which is refused because the invariant check
// later reads names as C strings.
bool is_name(const char* field, size_t size) {
    const size_t n = strnlen(field, size);
    if (n == 0 || n > static_cast<size_t>(MAX_NAME_LENGTH) || n == size || !ascii_is_letter(static_cast<unsigned char>(field[0])))
        return false;
    for (size_t i = 1; i < n; ++i)
        if (!ascii_is_alphanumeric(static_cast<unsigned char>(field[i]))) return false;
    return true;
}

size_t trimmed_bytes() {
    poly_memory_trim();
    return poly_bytes_reserved();
}

}  // namespace

TableSnapshot table_snapshot() {
    TableSnapshot s;
    s.substitution_count = auto_substitution_count;
    // Measured before any value is copied; the second reading below then gives the cost of the
    // copies alone. If 4096 bytes become 5120, copy_bytes is 1024.
    s.bytes = trimmed_bytes();
    s.slots.resize(MAX_VARIABLES);
    for (size_t i = 0; i < MAX_VARIABLES; ++i) {
        const VarEntry& e = var_table[i];
        s.slots[i].kind = e.kind;
        if (e.kind != VAR_UNUSED) s.slots[i].name = slot_name(e);
        poly_copy(s.slots[i].value, e.value);
    }
    s.copy_bytes = trimmed_bytes() - s.bytes;
    return s;
}

// The snapshot must still hold its copies when this runs, because their bytes are taken off the
// current total.
std::string table_differences(const TableSnapshot& before) {
    std::string diff;
    for (size_t i = 0; i < MAX_VARIABLES; ++i) {
        const VarEntry& e = var_table[i];
        const TableSnapshot::Slot& b = before.slots[i];
        const std::string where = "slot " + std::to_string(i) + ": ";
        if (e.kind != b.kind) {
            diff += where + "kind " + std::to_string(b.kind) + " became " + std::to_string(e.kind) + "\n";
            // Once the kind differs, the slot's name and value are not compared, so one change
            // gives one line.
            continue;
        }
        if (e.kind != VAR_UNUSED && slot_name(e) != b.name)
            diff += where + "name " + b.name + " became " + slot_name(e) + "\n";
        if (poly_compare(e.value, b.value) != 0) diff += where + "the value changed\n";
    }
    if (auto_substitution_count != before.substitution_count)
        diff += "n: " + std::to_string(before.substitution_count) + " became " + std::to_string(auto_substitution_count) + "\n";
    const size_t bytes = trimmed_bytes() - before.copy_bytes;
    if (bytes != before.bytes)
        diff += "the engine held " + std::to_string(before.bytes) + " bytes and holds " + std::to_string(bytes) + "\n";
    return diff;
}

// Returns the first violation found, or an empty string. It must run after temporary names have
// been dropped, since one still present counts as a violation.
std::string table_invariant_violation() {
    int in_use_end = 0;  // one past the last slot of the unbroken run from slot 0
    while (in_use_end < MAX_VARIABLES && in_use(in_use_end)) ++in_use_end;
    uint64_t name_hash[MAX_VARIABLES];  // names are compared only where these agree
    for (int i = 0; i < MAX_VARIABLES; ++i) {
        const VarEntry& e = var_table[i];
        auto broken = [i](const std::string& what) { return "slot " + std::to_string(i) + ": " + what; };
        if (e.kind > VAR_DEFINED) return broken("kind " + std::to_string(e.kind) + " is none of the four");
        if (e.kind == VAR_TEMPORARY) return broken("a temporary name outlived its statement");
        if (e.kind != VAR_UNUSED && i >= in_use_end) return broken("in use after the unused slot " + std::to_string(in_use_end));
        // Defined and nonzero must hold together or not at all. Unused slots are tested too, so a
        // value left behind in one is reported.
        if ((e.kind == VAR_DEFINED) != !poly_is_zero(e.value))
            return broken(e.kind == VAR_DEFINED ? "defined without a value" : "a value without a definition");
        if (!poly_is_canonical(e.value)) return broken("the value is not canonical");
        if (e.kind == VAR_UNUSED) continue;
        // Must come before the hashing and strcmp below, which run to the terminator this check
        // guarantees.
        if (!is_name(e.name, sizeof e.name)) return broken("the name is not a name");
        name_hash[i] = 0xCBF29CE484222325u;  // FNV-1a
        for (const char* c = e.name; *c != '\0'; ++c) name_hash[i] = (name_hash[i] ^ static_cast<unsigned char>(*c)) * 0x100000001B3u;
        // Each earlier slot is in use, or the gap check would have returned, so name_hash[j] has
        // been set.
        for (int j = 0; j < i; ++j)
            if (name_hash[j] == name_hash[i] && std::strcmp(var_table[j].name, e.name) == 0)
                return broken("the name of slot " + std::to_string(j) + " again");
        const VarSet used = poly_vars_in_use(e.value);
        // The value may mention slots after its own, and even its own; they only have to be in
        // use.
        for (int s = 0; s < poly_slots(e.value); ++s)
            if (used.has(s) && !in_use(s))
                return broken("the value mentions the unused slot " + std::to_string(s));
    }
    return "";
}
