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

// The ways poly_mul can form a product. All give the same Poly; they differ in cost.
//   rows:  every term of a times b is one sorted row, merged into the result row by row; works
//          for any operands, wrapped exponents included
//   dense: coefficients summed in an array indexed by the monomial (mixed radix over the slots
//          in use); only when no exponent or degree can wrap and the box of monomials is small
//   heap:  the rows merged at once through a heap keyed by packed monomials; only when no
//          exponent or degree can wrap and a monomial packs into 64 bits
//   wide:  the rows merged at once through a heap that compares monomials slot by slot; only
//          when no exponent or degree can wrap (for monomials too wide to pack)
enum class MulMethod { automatic, rows, dense, heap, wide };

// What poly_mul knows about a product before forming it.
struct ProductShape {
    bool     exact;     // every exponent >= 0 and the degrees of a and b sum to at most 32767
    bool     packable;  // exact, and a monomial of the product packs into a 64-bit key
    uint64_t box;       // the number of monomials in the box of possible products (saturates)
    uint64_t products;  // |a| * |b|
};
ProductShape product_shape(Poly a, Poly b);

// The product by the given method; when that method does not apply to the operands, by rows.
// used, when not null, receives the method that formed the product.
Poly mul_using(Poly a, Poly b, MulMethod method, MulMethod* used = nullptr);

// The ways poly_divide can run its loop. Both give the same quotient and remainder.
//   list: the remainder is a list; each quotient term's multiple of the divisor is merged into it
//   heap: the remainder is the dividend's terms and the multiples of the divisor, merged lazily
//         through a heap of packed monomials, so that finding the next leading term does not
//         walk the whole remainder; only when no exponent or degree can wrap
//   dense: the remainder's coefficients in an array indexed by monomial; only when no exponent
//         or degree can wrap and the box of monomials below the leading degree is small
// When the named method does not apply, the list is used.
enum class DivMethod { automatic, list, heap, dense };
Poly divide_using(Poly& r, Poly d, DivMethod method, DivMethod* used = nullptr);

// A division whose leading monomial fails to move down the order this many times gives up
// there, as if the remainder's leading term were not divisible. It can only happen when exponents
// wrap; without this, such a division may cycle for ever.
constexpr long DIVIDE_MAX_STALLS = 1L << 16;

// A max-heap of packed monomials for merging rows of products. Each heap node holds one key and
// a chain of the products (row i, column j) waiting with that key: a product whose key meets an
// equal key on its way up joins that node's chain instead of taking a node of its own, so that
// the many products of one monomial cost one heap node. Equal keys may still sit in two nodes;
// the consumer pops while the top key stays the same.
struct ChainedHeap {
    struct Item {
        uint32_t i, j;
        int32_t  next;  // the next item of the same chain, or -1
    };
    struct Node {
        uint64_t key;
        int32_t  chain;  // first item
    };
    std::vector<Node> nodes;
    std::vector<Item> items;
    int32_t free_items = -1;  // recycled items, linked through next

    bool empty() const { return nodes.empty(); }
    uint64_t top_key() const { return nodes.front().key; }

    void insert(uint64_t key, uint32_t i, uint32_t j) {
        int32_t it;
        if (free_items >= 0) {
            it = free_items;
            free_items = items[static_cast<size_t>(it)].next;
            items[static_cast<size_t>(it)] = Item{i, j, -1};
        } else {
            it = static_cast<int32_t>(items.size());
            items.push_back(Item{i, j, -1});
        }
        size_t pos = nodes.size();
        while (pos > 0) {
            size_t parent = (pos - 1) / 2;
            if (nodes[parent].key == key) {
                items[static_cast<size_t>(it)].next = nodes[parent].chain;
                nodes[parent].chain = it;
                return;
            }
            if (nodes[parent].key > key) break;
            pos = parent;
        }
        size_t hole = nodes.size();
        nodes.push_back(Node{});
        while (hole > pos) {
            size_t parent = (hole - 1) / 2;
            nodes[hole] = nodes[parent];
            hole = parent;
        }
        nodes[pos] = Node{key, it};
    }

    // Removes the top node and returns its chain; the caller walks it with take.
    int32_t pop() {
        int32_t chain = nodes.front().chain;
        Node last = nodes.back();
        nodes.pop_back();
        if (!nodes.empty()) sift_down(last);
        return chain;
    }

    // The top node's only item, when its chain has one item.
    bool top_is_single() const { return items[static_cast<size_t>(nodes.front().chain)].next < 0; }
    const Item& top_item() const { return items[static_cast<size_t>(nodes.front().chain)]; }
    // Puts (key, i, j) in place of a single-item top, with one sift instead of a pop and a
    // push. key must not exceed the top's key. When the sift meets a node of the same key, the
    // item joins its chain and the hole it leaves is filled by the last node.
    void replace_top(uint64_t key, uint32_t i, uint32_t j) {
        const int32_t it = nodes.front().chain;
        items[static_cast<size_t>(it)] = Item{i, j, -1};
        const size_t n = nodes.size();
        size_t k = 0;
        for (;;) {
            size_t child = 2 * k + 1;
            if (child >= n) break;
            if (child + 1 < n && nodes[child + 1].key > nodes[child].key) ++child;
            if (nodes[child].key == key) {
                items[static_cast<size_t>(it)].next = nodes[child].chain;
                nodes[child].chain = it;
                fill_hole(k);
                return;
            }
            if (nodes[child].key < key) break;
            nodes[k] = nodes[child];
            k = child;
        }
        nodes[k] = Node{key, it};
    }

    // Position k is empty: the last node moves into it, up or down to where it belongs.
    void fill_hole(size_t k) {
        Node last = nodes.back();
        nodes.pop_back();
        if (k == nodes.size()) return;  // the hole was the last position
        while (k > 0) {
            size_t parent = (k - 1) / 2;
            if (nodes[parent].key >= last.key) break;
            nodes[k] = nodes[parent];
            k = parent;
        }
        sift_down_from(k, last);
    }

    void sift_down(const Node& e) { sift_down_from(0, e); }

    void sift_down_from(size_t k, const Node& e) {
        const size_t n = nodes.size();
        for (;;) {
            size_t child = 2 * k + 1;
            if (child >= n) break;
            if (child + 1 < n && nodes[child + 1].key > nodes[child].key) ++child;
            if (nodes[child].key <= e.key) break;
            nodes[k] = nodes[child];
            k = child;
        }
        nodes[k] = e;
    }

    // The item at it, which goes back to be recycled; it becomes the next item of the chain.
    Item take(int32_t& it) {
        Item item = items[static_cast<size_t>(it)];
        items[static_cast<size_t>(it)].next = free_items;
        free_items = it;
        it = item.next;
        return item;
    }
};
