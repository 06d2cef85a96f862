// poly/binary_sums.cpp: many polynomials summed two by two, as a binary counter of partial sums.
#include "poly/engine.h"

void BinarySums::add(Poly&& piece) {
    parts.push_back(Part{std::move(piece), 1});
    while (parts.size() >= 2 && parts[parts.size() - 2].weight == parts.back().weight) {
        Part top = std::move(parts.back());
        parts.pop_back();
        poly_add(parts.back().sum, top.sum);
        parts.back().weight += top.weight;
    }
}

Poly BinarySums::total() {
    Poly result;
    while (!parts.empty()) {
        if (result.length == 0) result = std::move(parts.back().sum);
        else poly_add(result, parts.back().sum);
        parts.pop_back();
    }
    return result;
}
