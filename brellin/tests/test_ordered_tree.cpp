// The ordered tree on its own, against a plain model: a sorted set of (key, position). Keys are
// short strings over three letters, so many positions share a node and its heap; a search
// asks for the first position among the keys that begin with a prefix, one stretch of the
// order. Comparisons trust the length the tree says two keys agree on, as the window order
// does, and note whether it was true.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ordered_tree.hpp"

namespace {

using brellin::dims::Compared;
using brellin::dims::OrderedTree;
using brellin::dims::Place;
using brellin::dims::Placed;

const std::uint64_t TREE_KEYS[] = {0, 1, 0x9e3779b97f4a7c15ULL, ~std::uint64_t{0}};

// The length `a` and `b` agree on, read from `from` on; `wrong` is set if they do not agree
// on the first `from` characters.
std::size_t agree(const std::string& a, const std::string& b, std::size_t from, bool& wrong) {
    const std::size_t limit = std::min(a.size(), b.size());
    if (from > limit || a.compare(0, from, b, 0, from) != 0) wrong = true;
    std::size_t k = std::min(from, limit);
    while (k < limit && a[k] == b[k]) ++k;
    return k;
}

template <class Index>
class Checked {
public:
    Checked(std::size_t n, std::uint64_t tree_key) : tree_(n, tree_key) {}

    void insert(Index pos, const std::string& key) {
        tree_.insert(pos, key, [&](const std::string& k, Index, std::size_t from) {
            const std::size_t c = agree(key, k, from, wrong_from_);
            const int order = c == key.size() ? (c == k.size() ? 0 : -1) : c == k.size() ? 1 : key[c] < k[c] ? -1 : 1;
            return Compared{order, c};
        });
        model_.insert({key, pos});
        key_of_[pos] = key;
    }

    void remove(Index pos) {
        tree_.remove(pos);
        if (const auto it = key_of_.find(pos); it != key_of_.end()) {
            model_.erase({it->second, pos});
            key_of_.erase(it);
        }
    }

    bool contains(Index pos) const { return tree_.contains(pos); }

    // The tree's links, firsts, heaps and order, its positions against the model's, the first
    // position of the keys that begin with `prefix`, and every length the tree passed on true.
    void expect_whole(const std::string& prefix) {
        ASSERT_NO_THROW(tree_.check([](const std::string& a, const std::string& b) { return a.compare(b); }));
        std::set<Index> in_tree;
        tree_.for_each([&in_tree](Index pos) { in_tree.insert(pos); });
        std::set<Index> in_model;
        for (const auto& [k, pos] : model_) in_model.insert(pos);
        ASSERT_EQ(in_tree, in_model);
        ASSERT_EQ(first_within(prefix), model_first(prefix)) << "keys that begin with «" << prefix << "»";
        ASSERT_FALSE(wrong_from_) << "a comparison was told its keys agree further than they do";
    }

    Index first_within(const std::string& prefix) {
        return tree_.first_within([&](const std::string& k, Index, std::size_t from) {
            const std::size_t c = agree(k, prefix, from, wrong_from_);
            if (c == prefix.size()) return Placed{Place::Within, c};
            return Placed{c == k.size() || k[c] < prefix[c] ? Place::Before : Place::After, c};
        });
    }

    Index model_first(const std::string& prefix) const {
        Index best = OrderedTree<Index, std::string>::NIL;
        for (const auto& [k, pos] : model_) {
            if (k.compare(0, prefix.size(), prefix) == 0 && pos < best) best = pos;
        }
        return best;
    }

    const std::set<std::pair<std::string, Index>>& model() const { return model_; }

private:
    OrderedTree<Index, std::string> tree_;
    std::set<std::pair<std::string, Index>> model_;
    std::map<Index, std::string> key_of_;
    bool wrong_from_ = false;
};

template <class Rng>
std::string random_key(Rng& rng, std::size_t most) {
    std::string s;
    for (std::size_t n = rng() % (most + 1); n > 0; --n) s += "abc"[rng() % 3];
    return s;
}

// Random inserts (many ties), removals of present and absent positions, and searches for
// prefixes of every length, the tree checked whole after each step.
template <class Index>
void random_operations(std::uint64_t tree_key, unsigned seed) {
    constexpr std::size_t N = 600;
    Checked<Index> t(N, tree_key);
    std::mt19937 rng(seed);
    std::vector<Index> in;
    for (int step = 0; step < 6000; ++step) {
        const unsigned op = rng() % 8;
        const Index pos = static_cast<Index>(rng() % N);
        if (op < 4 && !t.contains(pos)) {
            t.insert(pos, random_key(rng, rng() % 2 == 0 ? 1 : 5));  // shorter keys: many positions a node
        } else if (op < 6) {
            t.remove(pos);  // absent half the time or more: nothing happens
        } else if (!t.model().empty()) {
            // A present entry, so that removals also reach the root and inner nodes.
            auto it = t.model().begin();
            std::advance(it, rng() % t.model().size());
            const Index present = it->second;
            t.remove(present);
        }
        ASSERT_NO_FATAL_FAILURE(t.expect_whole(random_key(rng, 4))) << "step " << step;
        for (int k = 0; k < 3; ++k) {
            const std::string prefix = random_key(rng, 6);
            ASSERT_EQ(t.first_within(prefix), t.model_first(prefix)) << "step " << step << ", prefix «" << prefix << "»";
        }
    }
}

TEST(OrderedTree, RandomOperationsAgainstASortedSet) {
    unsigned seed = 1;
    for (const std::uint64_t key : TREE_KEYS) {
        ASSERT_NO_FATAL_FAILURE(random_operations<std::uint32_t>(key, seed++)) << "tree key " << key;
        ASSERT_NO_FATAL_FAILURE(random_operations<std::uint64_t>(key, seed++)) << "tree key " << key;
    }
}

TEST(OrderedTree, EmptyTreeAndAbsentPositions) {
    Checked<std::uint32_t> t(10, 0);
    EXPECT_EQ(t.first_within(""), (OrderedTree<std::uint32_t, std::string>::NIL));
    t.remove(3);  // before the first insert: the tree has no array yet
    ASSERT_NO_FATAL_FAILURE(t.expect_whole(""));
    t.insert(3, "ab");
    t.remove(4);
    ASSERT_NO_FATAL_FAILURE(t.expect_whole("a"));
    t.remove(3);
    ASSERT_NO_FATAL_FAILURE(t.expect_whole("a"));
    t.insert(3, "b");  // a freed node used again
    ASSERT_NO_FATAL_FAILURE(t.expect_whole("b"));
}

// The number `v` as `width` letters a to c, most significant first: sorted as the numbers are.
std::string base3(std::size_t v, std::size_t width) {
    std::string s(width, 'a');
    for (std::size_t i = width; i-- > 0; v /= 3) s[i] = static_cast<char>('a' + v % 3);
    return s;
}

// Keys arriving in the tree's order, in its reverse, and all one key (one node, its heap taken
// out in and against the order of positions): the first of stretches of every length.
TEST(OrderedTree, SortedAndReverseSortedInsertions) {
    constexpr std::size_t N = 3000;
    constexpr std::size_t WIDTH = 7;  // 3^7 > N / 3
    const auto key_of = [](int shape, std::size_t i) {
        if (shape == 0) return base3(i / 3, WIDTH);
        if (shape == 1) return base3((N - i) / 3, WIDTH);
        return std::string();
    };
    for (const std::uint64_t tree_key : TREE_KEYS) {
        for (int shape = 0; shape < 3; ++shape) {
            for (const bool reverse_positions : {false, true}) {
                Checked<std::uint32_t> t(N, tree_key);
                for (std::size_t i = 0; i < N; ++i) {
                    const std::size_t pos = reverse_positions ? N - 1 - i : i;
                    t.insert(static_cast<std::uint32_t>(pos), key_of(shape, i));
                }
                ASSERT_NO_FATAL_FAILURE(t.expect_whole(""));
                for (std::size_t v = 0; v < N / 3; v += 97) {
                    for (std::size_t len = 0; len <= WIDTH; len += 2) {
                        const std::string prefix = base3(v, WIDTH).substr(0, len);
                        ASSERT_EQ(t.first_within(prefix), t.model_first(prefix)) << "prefix «" << prefix << "»";
                    }
                }
                for (std::size_t i = 0; i < N; i += 2) t.remove(static_cast<std::uint32_t>(i));
                ASSERT_NO_FATAL_FAILURE(t.expect_whole(base3(N / 6, WIDTH).substr(0, 5)));
                for (std::size_t i = N - 1; i < N; i -= 2) t.remove(static_cast<std::uint32_t>(i));
                ASSERT_NO_FATAL_FAILURE(t.expect_whole(""));
                EXPECT_EQ(t.model().size(), 0u);
            }
        }
    }
}

}  // namespace
