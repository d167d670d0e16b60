// An ordered tree of entries, each a distinct position with a key, in an order that the caller
// decides by comparing keys (ties by position), where every subtree knows the smallest position
// in it: so the first position of a stretch of the order is one path down, O(depth).
//
// Comparisons may carry how far two keys agree (say, characters of two texts): a comparison
// returns that length, `common`, and is told `from`, a length the two are known to agree on.
// On a path down, every entry lies between the nearest entries passed on either side, so it
// agrees with the one searched for on at least the smaller of their two lengths; a comparison
// can start there. Comparisons that know no such length return 0 and ignore `from`.
//
// It is a treap: the priorities mix each position with a key drawn by the caller, so whatever
// the entries, the expected depth is O(log m) for m entries as long as the entries do not depend
// on that key. Entries leave by position through parent links, with no comparison, so the tree
// stays whole even if comparisons ever contradicted each other; a comparison only decides where
// a new entry goes and which way a search turns.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

namespace brellin::dims {

// Where an entry stands to the stretch a search asks for.
enum class Place { Before, Within, After };

struct Compared {
    int order = 0;           // below, equal to or above zero
    std::size_t common = 0;  // a length the two agree on
};

struct Placed {
    Place place = Place::Before;
    std::size_t common = 0;
};

// The lengths agreed on with the nearest entries passed on either side, while going down.
struct Bounds {
    std::size_t before = 0;
    std::size_t after = 0;
    bool has_before = false;
    bool has_after = false;

    std::size_t from() const { return has_before && has_after ? std::min(before, after) : 0; }
    void passed_before(std::size_t common) { before = common, has_before = true; }
    void passed_after(std::size_t common) { after = common, has_after = true; }
};

template <class Index, class Key>
class OrderedTree {
public:
    static constexpr Index NIL = std::numeric_limits<Index>::max();

    // Positions are below `n`.
    OrderedTree(std::size_t n, std::uint64_t key) : size_(n), key_(key) {}

    bool contains(Index pos) const { return !node_of_.empty() && node_of_[pos] != NIL; }
    std::size_t size() const { return nodes_.size() - free_.size(); }

    // Adds `pos`, not yet in the tree, with `key`; `compare(key, pos, from)` of an entry in the
    // tree gives an order below, equal to or above zero as the new one comes before, ties with
    // or follows it.
    // O(depth) comparisons, and O(1) rotations expected.
    template <class Compare>
    void insert(Index pos, const Key& key, Compare&& compare) {
        // Most items hold no entry: the array waits for the first.
        if (node_of_.empty()) node_of_.assign(size_, NIL);
        const Index t = new_node(pos, key);
        node_of_[pos] = t;
        if (root_ == NIL) {
            root_ = t;
            return;
        }
        Index p = root_;
        Bounds bounds;
        for (;;) {
            const Node& n = nodes_[p];
            const Compared c = compare(n.key, n.pos, bounds.from());
            const bool left = c.order < 0 || (c.order == 0 && pos < n.pos);
            if (left) {
                bounds.passed_after(c.common);
            } else {
                bounds.passed_before(c.common);
            }
            Index& child = left ? nodes_[p].left : nodes_[p].right;
            if (child == NIL) {
                child = t;
                break;
            }
            p = child;
        }
        nodes_[t].parent = p;
        // Only firsts above the new leaf can fall, and once one doesn't, none above it does.
        for (Index y = p; y != NIL && nodes_[y].first > pos; y = nodes_[y].parent) nodes_[y].first = pos;
        while (nodes_[t].parent != NIL && priority(t) > priority(nodes_[t].parent)) rotate_up(t);
    }

    // Takes `pos` out if it is in the tree: rotated down to a leaf and cut off. O(depth).
    void remove(Index pos) {
        if (!contains(pos)) return;
        const Index t = node_of_[pos];
        for (;;) {
            const Index l = nodes_[t].left;
            const Index r = nodes_[t].right;
            if (l == NIL && r == NIL) break;
            rotate_up(r == NIL || (l != NIL && priority(l) > priority(r)) ? l : r);
        }
        const Index p = nodes_[t].parent;
        if (p == NIL) {
            root_ = NIL;
        } else {
            (nodes_[p].left == t ? nodes_[p].left : nodes_[p].right) = NIL;
        }
        for (Index y = p; y != NIL; y = nodes_[y].parent) update(y);
        node_of_[pos] = NIL;
        free_.push_back(t);
    }

    // The smallest position among the entries for which `place(key, pos, from)` is Within, or
    // NIL; the order must have those as one stretch, after every Before and before every After.
    // Three paths down.
    template <class Where>
    Index first_within(Where&& place) const {
        Bounds bounds;
        for (Index t = root_; t != NIL;) {
            const Node& n = nodes_[t];
            const Placed p = place(n.key, n.pos, bounds.from());
            switch (p.place) {
                case Place::Before:
                    bounds.passed_before(p.common);
                    t = n.right;
                    break;
                case Place::After:
                    bounds.passed_after(p.common);
                    t = n.left;
                    break;
                case Place::Within: {
                    Bounds left = bounds;
                    left.passed_after(p.common);
                    Bounds right = bounds;
                    right.passed_before(p.common);
                    return std::min({n.pos, side(n.left, place, true, left), side(n.right, place, false, right)});
                }
            }
        }
        return NIL;
    }

    // Calls `f(key, pos)` for every entry, in no set order.
    template <class F>
    void for_each(F&& f) const {
        for (std::size_t t = 0; t < nodes_.size(); ++t) {
            const Node& n = nodes_[t];
            if (node_of_[n.pos] == static_cast<Index>(t)) f(n.key, n.pos);
        }
    }

    // Checks the links, the firsts and that the entries read in order ascend
    // (`compare(a_key, a_pos, b_key, b_pos)` below zero when a comes first); for tests. O(m).
    template <class Compare>
    void check(Compare&& compare) const {
        std::vector<Index> in_order;
        check(root_, NIL, in_order);
        if (in_order.size() != size()) throw std::logic_error("ordered tree: entries unreachable from the root");
        for (std::size_t i = 1; i < in_order.size(); ++i) {
            const Node& a = nodes_[in_order[i - 1]];
            const Node& b = nodes_[in_order[i]];
            if (compare(a.key, a.pos, b.key, b.pos) >= 0) throw std::logic_error("ordered tree: out of order");
        }
    }

private:
    struct Node {
        Index left = NIL;
        Index right = NIL;
        Index parent = NIL;
        Index first = NIL;  // the smallest position in this subtree
        Index pos = NIL;
        Key key{};
    };

    Index new_node(Index pos, const Key& key) {
        Node n;
        n.first = pos;
        n.pos = pos;
        n.key = key;
        if (!free_.empty()) {
            const Index t = free_.back();
            free_.pop_back();
            nodes_[t] = n;
            return t;
        }
        nodes_.push_back(n);
        return static_cast<Index>(nodes_.size() - 1);
    }

    std::uint64_t priority(Index t) const {
        std::uint64_t z = static_cast<std::uint64_t>(nodes_[t].pos) + key_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    Index first_of(Index t) const { return t == NIL ? NIL : nodes_[t].first; }

    void update(Index t) {
        Node& n = nodes_[t];
        n.first = std::min({n.pos, first_of(n.left), first_of(n.right)});
    }

    // Lifts `t` over its parent, keeping the order.
    void rotate_up(Index t) {
        const Index p = nodes_[t].parent;
        const Index g = nodes_[p].parent;
        if (nodes_[p].left == t) {
            nodes_[p].left = nodes_[t].right;
            if (nodes_[t].right != NIL) nodes_[nodes_[t].right].parent = p;
            nodes_[t].right = p;
        } else {
            nodes_[p].right = nodes_[t].left;
            if (nodes_[t].left != NIL) nodes_[nodes_[t].left].parent = p;
            nodes_[t].left = p;
        }
        nodes_[p].parent = t;
        nodes_[t].parent = g;
        if (g == NIL) {
            root_ = t;
        } else {
            (nodes_[g].left == p ? nodes_[g].left : nodes_[g].right) = t;
        }
        update(p);
        update(t);
    }

    // The first Within position of a subtree on one side of a Within entry: on its left side
    // (`left`) every entry comes before the stretch's end, so a Within entry has only Within
    // entries on its right and the search goes on to its left; on the right side, mirrored.
    template <class Where>
    Index side(Index t, Where& place, bool left, Bounds bounds) const {
        Index best = NIL;
        while (t != NIL) {
            const Node& n = nodes_[t];
            const Index inner = left ? n.right : n.left;
            const Index outer = left ? n.left : n.right;
            const Placed p = place(n.key, n.pos, bounds.from());
            // Within on the left side: an entry after; otherwise one before (mirrored on the right).
            if ((p.place == Place::Within) == left) {
                bounds.passed_after(p.common);
            } else {
                bounds.passed_before(p.common);
            }
            if (p.place == Place::Within) {
                best = std::min({best, n.pos, first_of(inner)});
                t = outer;
            } else {
                t = inner;
            }
        }
        return best;
    }

    Index check(Index t, Index parent, std::vector<Index>& in_order) const {
        if (t == NIL) return NIL;
        const Node& n = nodes_[t];
        if (n.parent != parent || node_of_[n.pos] != t) throw std::logic_error("ordered tree: broken links");
        const Index l = check(n.left, t, in_order);
        in_order.push_back(t);
        const Index r = check(n.right, t, in_order);
        if (n.first != std::min({n.pos, l, r})) throw std::logic_error("ordered tree: wrong first");
        return n.first;
    }

    std::size_t size_;
    std::uint64_t key_;
    std::vector<Index> node_of_;  // the node of a position in the tree, else NIL; empty until the first
    std::vector<Node> nodes_;
    std::vector<Index> free_;
    Index root_ = NIL;
};

}  // namespace brellin::dims
