// An ordered tree of keys, in an order that the caller decides by comparing keys, each key
// holding the positions placed with it, where every subtree knows the smallest position in it:
// so the first position of a stretch of the order is a few paths down, O(depth).
//
// Comparisons may carry how far two keys agree (say, characters of two texts): a comparison
// returns that length, `common`, and is told `from`, a length the two are known to agree on.
// On a path down, every node lies between the nearest nodes passed on either side, so it agrees
// with the key searched for on at least the smaller of their two lengths; a comparison can start
// there. Comparisons that know no such length return 0 and ignore `from`.
//
// A node keeps its smallest position in itself and the others in a heap of its own; a position
// taken out of a node that it does not lead stays in the heap until it comes to the top (the
// tree's `node_of_` of each position says which are still in), and a heap mostly of such positions
// is rebuilt. A node left without positions leaves the tree.
//
// It is a treap: the priorities mix each node's slot with a key drawn by the caller, so whatever
// the keys, the expected depth is O(log m) for m nodes as long as the keys do not depend on that
// key. Positions and nodes leave through parent links, with no comparison, so the tree stays
// whole even if comparisons ever contradicted each other; a comparison only decides where a new
// position goes and which way a search turns.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <vector>

namespace brellin::dims {

// Where a node stands to the stretch a search asks for.
enum class Place { Before, Within, After };

struct Compared {
    int order = 0;           // below, equal to or above zero
    std::size_t common = 0;  // a length the two agree on
};

struct Placed {
    Place place = Place::Before;
    std::size_t common = 0;
};

// The lengths agreed on with the nearest nodes passed on either side, while going down.
struct Bounds {
    std::size_t before = 0;
    std::size_t after = 0;
    bool has_before = false;
    bool has_after = false;

    std::size_t from() const { return has_before && has_after ? std::min(before, after) : 0; }
    void passed_before(std::size_t common) { before = common, has_before = true; }
    void passed_after(std::size_t common) { after = common, has_after = true; }
};

template <class Pos, class Key>
class OrderedTree {
public:
    static constexpr Pos NIL = std::numeric_limits<Pos>::max();

    // Positions are below `n`.
    OrderedTree(std::size_t n, std::uint64_t key) : size_(n), key_(key) {}

    bool contains(Pos pos) const { return !node_of_.empty() && node_of_[pos] != NIL; }

    // Adds `pos`, not yet in the tree, with `key`; `compare(key, lead, from)` of a node in the
    // tree (its key and smallest position) gives an order below, equal to or above zero as `key`
    // comes before, equals or follows the node's. O(depth) comparisons, O(1) rotations expected and O(log h) for a heap of h.
    template <class Compare>
    void insert(Pos pos, const Key& key, Compare&& compare) {
        // Most items hold no position: the array waits for the first.
        if (node_of_.empty()) node_of_.assign(size_, NIL);
        Pos p = NIL;
        bool left = false;
        Bounds bounds;
        for (Pos y = root_; y != NIL; y = left ? nodes_[y].left : nodes_[y].right) {
            p = y;
            const Compared c = compare(nodes_[y].key, nodes_[y].lead, bounds.from());
            if (c.order == 0) return join(y, pos);
            left = c.order < 0;
            if (left) {
                bounds.passed_after(c.common);
            } else {
                bounds.passed_before(c.common);
            }
        }
        const Pos t = new_node(pos, key);
        if (p == NIL) {
            root_ = t;
        } else {
            (left ? nodes_[p].left : nodes_[p].right) = t;
        }
        nodes_[t].parent = p;
        node_of_[pos] = t;
        lowered(p, pos);
        while (nodes_[t].parent != NIL && priority(t) > priority(nodes_[t].parent)) rotate_up(t);
    }

    // Takes `pos` out if it is in the tree. O(depth), and O(log h) for a heap of h.
    void remove(Pos pos) {
        if (!contains(pos)) return;
        const Pos t = node_of_[pos];
        node_of_[pos] = NIL;
        Node& n = nodes_[t];
        if (n.lead != pos) {
            // Left in the heap; rebuilt once it holds more gone positions than present ones.
            Heap& h = heaps_[n.heap];
            if (--h.present * 2 + 8 < h.items.size()) {
                // A position taken out and put back in has two items: kept once. Sorted is a heap.
                std::erase_if(h.items, [&](Pos x) { return node_of_[x] != t || x == n.lead; });
                std::sort(h.items.begin(), h.items.end());
                h.items.erase(std::unique(h.items.begin(), h.items.end()), h.items.end());
            }
            return;
        }
        n.lead = NIL;
        if (n.heap != NIL) {
            Heap& h = heaps_[n.heap];
            while (!h.items.empty() && n.lead == NIL) {
                std::pop_heap(h.items.begin(), h.items.end(), std::greater<>());
                const Pos x = h.items.back();
                h.items.pop_back();
                if (node_of_[x] == t) {
                    n.lead = x;
                    --h.present;
                }
            }
        }
        if (n.lead == NIL) return drop(t);
        for (Pos y = t; y != NIL; y = nodes_[y].parent) update(y);
    }

    // The smallest position among the nodes for which `place(key, lead, from)` is Within, or NIL; the
    // order must have those as one stretch, after every Before and before every After.
    // Three paths down.
    template <class Where>
    Pos first_within(Where&& place) const {
        Bounds bounds;
        for (Pos t = root_; t != NIL;) {
            const Node& n = nodes_[t];
            const Placed p = place(n.key, n.lead, bounds.from());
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
                    const Pos best = side(n.left, place, true, left, n.lead);
                    return side(n.right, place, false, right, best);
                }
            }
        }
        return NIL;
    }

    // Calls `f(pos)` for every position in the tree, in no set order (a position taken out and
    // put back in may come twice).
    template <class F>
    void for_each(F&& f) const {
        for (std::size_t t = 0; t < nodes_.size(); ++t) {
            const Node& n = nodes_[t];
            if (n.lead == NIL) continue;  // a free slot
            f(n.lead);
            if (n.heap == NIL) continue;
            for (const Pos x : heaps_[n.heap].items) {
                if (node_of_[x] == static_cast<Pos>(t) && x != n.lead) f(x);
            }
        }
    }

    // Checks the links, the leads, the firsts and that the nodes read in order ascend
    // (`compare(a, b)` of two keys below zero when a comes first); for tests. O(m + positions).
    template <class Compare>
    void check(Compare&& compare) const {
        std::vector<Pos> in_order;
        check(root_, NIL, in_order);
        for (std::size_t i = 1; i < in_order.size(); ++i) {
            if (compare(nodes_[in_order[i - 1]].key, nodes_[in_order[i]].key) >= 0)
                throw std::logic_error("ordered tree: out of order");
        }
        std::size_t held = 0;
        for (const Pos t : in_order) {
            const Node& n = nodes_[t];
            if (node_of_[n.lead] != t) throw std::logic_error("ordered tree: a lead not in its node");
            held += 1;
            if (n.heap == NIL) continue;
            std::vector<Pos> in;
            for (const Pos x : heaps_[n.heap].items) {
                if (node_of_[x] != t || x == n.lead) continue;
                if (x < n.lead) throw std::logic_error("ordered tree: a position below its node's lead");
                in.push_back(x);
            }
            std::sort(in.begin(), in.end());
            const std::size_t present = static_cast<std::size_t>(std::unique(in.begin(), in.end()) - in.begin());
            if (present != heaps_[n.heap].present) throw std::logic_error("ordered tree: a heap miscounted");
            held += present;
        }
        if (held != static_cast<std::size_t>(std::count_if(node_of_.begin(), node_of_.end(), [](Pos g) { return g != NIL; })))
            throw std::logic_error("ordered tree: positions unreachable from the root");
    }

private:
    struct Node {
        Pos left = NIL;
        Pos right = NIL;
        Pos parent = NIL;
        Pos first = NIL;  // the smallest position in this subtree
        Pos lead = NIL;   // the smallest position of this node; NIL for a free slot
        Pos heap = NIL;   // the heap of its other positions, or NIL
        Key key{};
    };

    struct Heap {
        std::vector<Pos> items;  // a min-heap; items whose node_of_ is another node are gone
        std::size_t present = 0;   // items still in the node
    };

    Pos new_node(Pos pos, const Key& key) {
        Node n;
        n.first = pos;
        n.lead = pos;
        n.key = key;
        if (!free_.empty()) {
            const Pos t = free_.back();
            free_.pop_back();
            nodes_[t] = n;
            return t;
        }
        nodes_.push_back(n);
        return static_cast<Pos>(nodes_.size() - 1);
    }

    // `pos` joins node t, whose key equals its own.
    void join(Pos t, Pos pos) {
        node_of_[pos] = t;
        Node& n = nodes_[t];
        if (n.heap == NIL) {
            if (free_heaps_.empty()) {
                n.heap = static_cast<Pos>(heaps_.size());
                heaps_.emplace_back();
            } else {
                n.heap = free_heaps_.back();
                free_heaps_.pop_back();
            }
        }
        Heap& h = heaps_[n.heap];
        h.items.push_back(std::max(pos, n.lead));
        std::push_heap(h.items.begin(), h.items.end(), std::greater<>());
        ++h.present;
        if (pos < n.lead) {
            n.lead = pos;
            lowered(t, pos);
        }
    }

    // Node t is empty: rotated down to a leaf and cut off.
    void drop(Pos t) {
        for (;;) {
            const Pos l = nodes_[t].left;
            const Pos r = nodes_[t].right;
            if (l == NIL && r == NIL) break;
            rotate_up(r == NIL || (l != NIL && priority(l) > priority(r)) ? l : r);
        }
        const Pos p = nodes_[t].parent;
        if (p == NIL) {
            root_ = NIL;
        } else {
            (nodes_[p].left == t ? nodes_[p].left : nodes_[p].right) = NIL;
        }
        for (Pos y = p; y != NIL; y = nodes_[y].parent) update(y);
        if (nodes_[t].heap != NIL) {
            heaps_[nodes_[t].heap] = Heap{};
            free_heaps_.push_back(nodes_[t].heap);
        }
        nodes_[t] = Node{};
        free_.push_back(t);
    }

    // `pos` is now in the subtree of t: only firsts from t up can fall, and once one doesn't,
    // none above it does.
    void lowered(Pos t, Pos pos) {
        for (Pos y = t; y != NIL && nodes_[y].first > pos; y = nodes_[y].parent) nodes_[y].first = pos;
    }

    std::uint64_t priority(Pos t) const {
        std::uint64_t z = static_cast<std::uint64_t>(t) + key_;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    Pos first_of(Pos t) const { return t == NIL ? NIL : nodes_[t].first; }

    void update(Pos t) {
        Node& n = nodes_[t];
        n.first = std::min({n.lead, first_of(n.left), first_of(n.right)});
    }

    // Lifts `t` over its parent, keeping the order.
    void rotate_up(Pos t) {
        const Pos p = nodes_[t].parent;
        const Pos g = nodes_[p].parent;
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

    // The first Within position, if below `best`, of a subtree on one side of a Within node: on
    // its left side (`left`) every node comes before the stretch's end, so a Within node has only
    // Within nodes on its right and the search goes on to its left; on the right side, mirrored.
    // A subtree whose first is not below `best` is skipped.
    template <class Where>
    Pos side(Pos t, Where& place, bool left, Bounds bounds, Pos best) const {
        while (t != NIL && nodes_[t].first < best) {
            const Node& n = nodes_[t];
            const Pos inner = left ? n.right : n.left;
            const Pos outer = left ? n.left : n.right;
            const Placed p = place(n.key, n.lead, bounds.from());
            // Within on the left side: a node after; otherwise one before (mirrored on the right).
            if ((p.place == Place::Within) == left) {
                bounds.passed_after(p.common);
            } else {
                bounds.passed_before(p.common);
            }
            if (p.place == Place::Within) {
                best = std::min({best, n.lead, first_of(inner)});
                t = outer;
            } else {
                t = inner;
            }
        }
        return best;
    }

    Pos check(Pos t, Pos parent, std::vector<Pos>& in_order) const {
        if (t == NIL) return NIL;
        const Node& n = nodes_[t];
        if (n.parent != parent) throw std::logic_error("ordered tree: broken links");
        const Pos l = check(n.left, t, in_order);
        in_order.push_back(t);
        const Pos r = check(n.right, t, in_order);
        if (n.first != std::min({n.lead, l, r})) throw std::logic_error("ordered tree: wrong first");
        return n.first;
    }

    std::size_t size_;
    std::uint64_t key_;
    std::vector<Pos> node_of_;  // the node of a position in the tree, else NIL; empty until the first
    std::vector<Node> nodes_;
    std::vector<Pos> free_;
    std::vector<Heap> heaps_;
    std::vector<Pos> free_heaps_;
    Pos root_ = NIL;
};

}  // namespace brellin::dims
