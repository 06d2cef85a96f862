// poly/engine.h: helpers shared by the engine's own files; not part of the engine's interface.
#pragma once
#include <vector>

#include "poly/poly.h"

// Adds the terms of src into d by one merge of the two sorted lists and consumes src: its nodes
// are moved into d or given back to the pool. src must be sorted, without repeated monomials
// (zero coefficients are allowed and are dropped). The result is what inserting every term of
// src into d with poly_add_term would give.
void merge_into(Poly& d, Poly& src);

// Links the nodes in terms into one polynomial: sorted by monomial_compare, equal monomials
// summed (wrapping), zero sums dropped and their nodes given back to the pool. The result is
// what inserting every term, in any order, into the zero polynomial would give.
Poly canonical_from_terms(std::vector<Term*>& terms);

// True when the list is in strictly increasing monomial_compare order (every term sorts before
// its successor).
bool is_sorted_strictly(Poly p);

// A new term c*x^e, linked to nothing.
Term* new_term(int32_t c, const Exponents& e);
