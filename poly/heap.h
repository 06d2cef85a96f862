// poly/heap.h: a max-heap of packed monomials for merging rows of products, used by the heap
// multiplication and the heap division. Each heap node holds one key and a chain of the items
// (row i, column j) waiting with that key: an item whose key meets an equal key on its way up
// joins that node's chain instead of taking a node of its own, so that the many products of one
// monomial cost one heap node. Equal keys may still sit in two nodes; the consumer pops while the
// top key stays the same.
//
// Key is a fixed number of words compared as unsigned numbers, the first word most significant:
// the raw words of exact monomials, whose lanes are all non-negative, compare as the engine's
// order does.
#pragma once
#include <cstdint>
#include <vector>

template <int W>
struct HeapKey {
    uint64_t w[W];
    friend bool operator==(const HeapKey& a, const HeapKey& b) {
        for (int k = 0; k < W; ++k)
            if (a.w[k] != b.w[k]) return false;
        return true;
    }
    friend bool operator<(const HeapKey& a, const HeapKey& b) {
        for (int k = 0; k < W; ++k)
            if (a.w[k] != b.w[k]) return a.w[k] < b.w[k];
        return false;
    }
    friend bool operator>(const HeapKey& a, const HeapKey& b) { return b < a; }
};

// The key of the product of two exact monomials (nothing wraps: a plain add).
template <int W>
inline HeapKey<W> heap_key_sum(const uint64_t* a, const uint64_t* b) {
    HeapKey<W> k;
    for (int i = 0; i < W; ++i) k.w[i] = a[i] + b[i];
    return k;
}

template <typename Key>
struct ChainedHeap {
    struct Item {
        uint32_t i, j;
        int32_t  next;  // the next item of the same chain, or -1
    };
    struct Node {
        Key     key;
        int32_t chain;  // first item
    };
    std::vector<Node> nodes;
    std::vector<Item> items;
    int32_t free_items = -1;  // recycled items, linked through next

    bool empty() const { return nodes.empty(); }
    const Key& top_key() const { return nodes.front().key; }

    void insert(const Key& key, uint32_t i, uint32_t j) {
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
        if (!nodes.empty()) sift_down_from(0, last);
        return chain;
    }

    // The top node's only item, when its chain has one item.
    bool top_is_single() const { return items[static_cast<size_t>(nodes.front().chain)].next < 0; }
    const Item& top_item() const { return items[static_cast<size_t>(nodes.front().chain)]; }
    // Puts (key, i, j) in place of a single-item top, with one sift instead of a pop and a
    // push. key must not exceed the top's key. When the sift meets a node of the same key, the
    // item joins its chain and the hole it leaves is filled by the last node.
    void replace_top(const Key& key, uint32_t i, uint32_t j) {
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
            if (!(nodes[parent].key < last.key)) break;
            nodes[k] = nodes[parent];
            k = parent;
        }
        sift_down_from(k, last);
    }

    void sift_down_from(size_t k, const Node& e) {
        const size_t n = nodes.size();
        for (;;) {
            size_t child = 2 * k + 1;
            if (child >= n) break;
            if (child + 1 < n && nodes[child + 1].key > nodes[child].key) ++child;
            if (!(nodes[child].key > e.key)) break;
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
