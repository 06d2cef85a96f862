// expr/print.cpp: the polynomial printer.
//
// Terms are written into the output buffer directly: each term's text goes into room reserved
// for the longest text it can have, and only the bytes written are kept, so that a term costs a
// few stores rather than a call per piece. A long polynomial is written by the engine's threads
// (poly/threads.h): each writes the text of a range of terms into a buffer of its own, and the
// buffers go out in the order of their terms, a few at a time.
#include "expr/print.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <memory>

#include "base/memory.h"
#include "base/output.h"
#include "base/stack.h"
#include "poly/monomial.h"
#include "poly/threads.h"
#include "vars/vartable.h"

namespace {

constexpr size_t ROOM = 4096;             // the most out_reserve hands out at once
constexpr int COEF_DIGITS = 10;           // a coefficient's magnitude: 2147483648 or less
constexpr int EXPONENT_DIGITS = 5;        // an exponent read as unsigned: 65535 or less
constexpr size_t SIGN_AND_COEF = 3 + COEF_DIGITS;    // " - " and the magnitude
constexpr size_t MARKS = 1 + 1 + EXPONENT_DIGITS;    // "*", "^" and the exponent

struct Name {
    const char* text;
    size_t      length;
};

// The sign (" + " before any but the first term, " - " before a negative one) and the
// coefficient's magnitude, which a non-constant term leaves out when it is 1.
char* write_sign_and_coef(char* o, int32_t c, bool first, const uint64_t* mono) {
    if (c < 0) {
        std::memcpy(o, " - ", 3);
        o += 3;
    } else if (!first) {
        std::memcpy(o, " + ", 3);
        o += 3;
    }
    const uint32_t m = magnitude(c);
    if (m != 1 || monomial_degree(mono) == 0) o = std::to_chars(o, o + COEF_DIGITS, m).ptr;
    return o;
}

// A variable, after "*" when one came before it in the term, with "^e" when its exponent, read
// as unsigned, is above 1.
char* write_variable(char* o, const Name& name, uint16_t e, bool after_another) {
    if (after_another) *o++ = '*';
    std::memcpy(o, name.text, name.length);
    o += name.length;
    if (e > 1) {
        *o++ = '^';
        o = std::to_chars(o, o + EXPONENT_DIGITS, e).ptr;
    }
    return o;
}

// names[v] is the name of the v-th variable of mono's set, of slots variables.
char* write_term(char* o, int32_t c, bool first, const uint64_t* mono, int slots, const Name* names) {
    o = write_sign_and_coef(o, c, first, mono);
    bool variable_written = false;
    monomial_for_each_exponent(mono, slots, [&](int v, uint16_t e) {
        o = write_variable(o, names[v], e, variable_written);
        variable_written = true;
    });
    return o;
}

// The longest text of the term: its sign and coefficient, and each of its variables.
size_t longest_text(const uint64_t* mono, int slots, const Name* names) {
    size_t n = SIGN_AND_COEF;
    monomial_for_each_exponent(mono, slots, [&](int v, uint16_t) { n += names[v].length + MARKS; });
    return n;
}

// Terms per buffer of the shared printer (which poly/threads.cpp decides to use, from the
// terms): about a quarter of a thread's share, at least 16 (so that the short polynomials of
// tests, which share everything, take several), and no more than keeps the room of all the
// buffers within WAVE_BYTES: the text waiting to go out then adds little to the peak memory of
// a one-thread run, which writes straight into the output buffer.
constexpr size_t WAVE_BYTES = size_t{1} << 18;
size_t chunk_terms(size_t terms, size_t wave, size_t longest) {
    return std::max<size_t>(16, std::min(terms / (2 * wave), WAVE_BYTES / (wave * longest)));
}

// The text of a range of terms.
struct Chunk {
    std::unique_ptr<char[]> text;
    size_t length = 0;
};

// threads: the threads that write. False, having printed nothing, when the budget has no room
// for the buffers: the text is then written on one thread, which needs none, so that threads
// never change whether a result fits.
bool print_shared(const Poly& p, int slots, const Name* names, size_t longest, size_t threads) {
    const size_t wave = 2 * threads;  // buffers filled at a time
    const size_t chunk = chunk_terms(p.length, wave, longest);
    const size_t chunks = (p.length + chunk - 1) / chunk;
    const size_t room = chunk * longest;
    if (!memory_reserve(wave * room)) return false;
    struct Unreserve {
        size_t bytes;
        ~Unreserve() { memory_unreserve(bytes); }
    } work{wave * room};
    std::unique_ptr<Chunk[]> buffers(new Chunk[wave]);
    for (size_t w = 0; w < wave; ++w) buffers[w].text.reset(new char[room]);
    for (size_t first = 0; first < chunks; first += wave) {
        const size_t n = std::min(wave, chunks - first);
        auto job = [&](size_t k) {
            const size_t from = (first + k) * chunk, to = std::min(p.length, from + chunk);
            char* o = buffers[k].text.get();
            uint64_t wide[MAX_WORDS];
            for (size_t t = from; t < to; ++t) o = write_term(o, p.coefs[t], t == 0, poly_wide_monomial(p, t, wide), slots, names);
            buffers[k].length = static_cast<size_t>(o - buffers[k].text.get());
        };
        threads_for(n, job);
        for (size_t k = 0; k < n; ++k) out_write(buffers[k].text.get(), buffers[k].length);
    }
    return true;
}

}  // namespace

void poly_print(const Poly& p) {
    stack_require(STACK_FOR_PRINT);
    if (poly_is_zero(p)) {
        out_char('0');
        return;
    }
    uint8_t slot_of[MAX_VARIABLES];  // the v-th variable of p's set is that of slot slot_of[v]
    const int slots = vars_list(p.vars, slot_of);
    Name names[MAX_VARIABLES];
    size_t longest = SIGN_AND_COEF;  // no term's text is longer
    for (int v = 0; v < slots; ++v) {
        names[v] = Name{var_table[slot_of[v]].name, std::strlen(var_table[slot_of[v]].name)};
        longest += names[v].length + MARKS;
    }
    const size_t tasks = threads_tasks_for(SharedWork::printing, p.length);
    if (tasks > 1 && longest <= ROOM) {
        if (print_shared(p, slots, names, longest, std::min(tasks, static_cast<size_t>(threads_count())))) return;
    }
    uint64_t room[MAX_WORDS];
    for (size_t t = 0; t < p.length; ++t) {
        const uint64_t* mono = poly_wide_monomial(p, t, room);
        if (longest <= ROOM || longest_text(mono, slots, names) <= ROOM) {
            char* start = out_reserve(longest <= ROOM ? longest : ROOM);
            out_commit(static_cast<size_t>(write_term(start, p.coefs[t], t == 0, mono, slots, names) - start));
            continue;
        }
        // A term of very many variables: its text in pieces, each in room of its own.
        char* start = out_reserve(SIGN_AND_COEF);
        out_commit(static_cast<size_t>(write_sign_and_coef(start, p.coefs[t], t == 0, mono) - start));
        bool variable_written = false;
        monomial_for_each_exponent(mono, slots, [&](int v, uint16_t e) {
            start = out_reserve(names[v].length + MARKS);
            out_commit(static_cast<size_t>(write_variable(start, names[v], e, variable_written) - start));
            variable_written = true;
        });
    }
}
