// expr/scan.cpp: the scanner over one statement's text, and the reading of numeric constants.
#include "expr/scan.h"

#include "base/ascii.h"
#include "base/texts.h"

Scanner scanner;

namespace {

// A byte that begins a two-byte character in code page 932.
bool is_lead_byte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

enum ConstantOperator { OP_NONE, OP_PERMUTATION, OP_REPEATED, OP_COMBINATION, OP_MULTISET, OP_DERANGEMENT };

// The two-byte operator whose bytes are first, second in code page 932.
ConstantOperator cp932_operator(unsigned char first, unsigned char second) {
    if (first == 0x82) {
        switch (second) {
        case 0x6F: return OP_PERMUTATION;  // Ｐ
        case 0x62: return OP_COMBINATION;  // Ｃ
        case 0x67: return OP_MULTISET;     // Ｈ
        case 0x63: return OP_DERANGEMENT;  // Ｄ
        default: return OP_NONE;
        }
    }
    if (first == 0x83 && second == 0xAE) return OP_REPEATED;  // Π
    return OP_NONE;
}

// The UTF-8 spelling of an operator starting at current (whose next bytes are at cursor), or
// OP_NONE. Ｐ Ｃ Ｈ Ｄ are EF BC B0/A3/A8/A4, Π is CE A0. Read as code page 932, EF BC is one
// two-byte character and the third byte a half-width katakana, which can never follow a factor;
// CE is a half-width katakana and A0 no character at all. So these byte sequences had no meaning
// after a number, and every other sequence keeps the one it has.
ConstantOperator utf8_operator(int& length) {
    const unsigned char* next = reinterpret_cast<const unsigned char*>(scanner.cursor);
    if (scanner.current == 0xCE && next[0] == 0xA0) {
        length = 2;
        return OP_REPEATED;
    }
    if (scanner.current == 0xEF && next[0] == 0xBC) {
        length = 3;
        switch (next[1]) {
        case 0xB0: return OP_PERMUTATION;
        case 0xA3: return OP_COMBINATION;
        case 0xA8: return OP_MULTISET;
        case 0xA4: return OP_DERANGEMENT;
        default: break;
        }
    }
    return OP_NONE;
}

}  // namespace

void scan_start(const char* text) {
    scanner.cursor = text;
    scan_next();
}

void scan_next() {
    scanner.current = static_cast<unsigned char>(*scanner.cursor);
    if (scanner.current != '\0') ++scanner.cursor;
}

int32_t scan_number() {
    if (!ascii_is_digit(scanner.current)) {
        if (!scanner.quiet) report_error(MSG_BAD_NUMBER);
        return 0;
    }
    uint32_t v = 0;
    while (ascii_is_digit(scanner.current)) {
        v = v * 10u + static_cast<uint32_t>(scanner.current - '0');
        scan_next();
    }
    return static_cast<int32_t>(v);
}

int32_t scan_constant() {
    const int32_t n = scan_number();
    if (scanner.current == '!') {
        scan_next();
        return factorial(n);
    }
    if (scanner.current == '^') {
        scan_next();
        const int32_t k = scan_number();
        return integer_power(n, static_cast<uint16_t>(static_cast<uint32_t>(k)));
    }
    int length = 0;
    ConstantOperator op = utf8_operator(length);
    if (op != OP_NONE) {
        for (int i = 0; i < length; ++i) scan_next();
    } else if (is_lead_byte(scanner.current)) {
        const unsigned char first = scanner.current;
        scan_next();
        const unsigned char second = scanner.current;  // NUL when the lead byte ends the text
        scan_next();
        op = cp932_operator(first, second);
        if (op == OP_NONE) return n;  // another two-byte character: skipped
    } else {
        return n;
    }
    if (op == OP_DERANGEMENT) return derangement(static_cast<int16_t>(static_cast<uint16_t>(n)));
    const int32_t r = scan_number();
    switch (op) {
    case OP_PERMUTATION: return falling_product(n, r);
    case OP_REPEATED: return repeated_permutation(n, static_cast<int16_t>(static_cast<uint16_t>(r)));
    case OP_COMBINATION: return binomial(n, r);
    case OP_MULTISET:  // C(n + r - 1, r), the sum wrapping
        return binomial(static_cast<int32_t>(static_cast<uint32_t>(n) + static_cast<uint32_t>(r) - 1u), r);
    default: return n;
    }
}
