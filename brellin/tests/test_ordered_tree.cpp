// The ordered tree on its own, against a plain model: a sorted set of (key, position). Keys are
// small numbers, so many entries tie and are ordered by position; a search asks for the first
// position among the keys of a range [lo, hi], one stretch of the order.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "ordered_tree.hpp"

namespace {

using brellin::dims::OrderedTree;
using brellin::dims::Place;

const std::uint64_t TREE_KEYS[] = {0, 1, 0x9e3779b97f4a7c15ULL, ~std::uint64_t{0}};

template <class Index>
class Checked {
public:
    Checked(std::size_t n, std::uint64_t tree_key) : tree_(n, tree_key) {}

    void insert(Index pos, int key) {
        tree_.insert(pos, key, [key](int k, Index) { return key < k ? -1 : key > k ? 1 : 0; });
        model_.insert({key, pos});
    }

    void remove(Index pos) {
        tree_.remove(pos);
        for (auto it = model_.begin(); it != model_.end(); ++it) {
            if (it->second == pos) {
                model_.erase(it);
                break;
            }
        }
    }

    bool contains(Index pos) const { return tree_.contains(pos); }

    // The tree's links, firsts and order, its entries and size against the model's, and the
    // first position of the keys [lo, hi].
    void expect_whole(int lo, int hi) const {
        ASSERT_NO_THROW(tree_.check([](int ka, Index pa, int kb, Index pb) {
            return ka != kb ? (ka < kb ? -1 : 1) : pa != pb ? (pa < pb ? -1 : 1) : 0;
        }));
        ASSERT_EQ(tree_.size(), model_.size());
        std::set<std::pair<int, Index>> entries;
        tree_.for_each([&entries](int k, Index pos) { entries.insert({k, pos}); });
        ASSERT_EQ(entries, model_);
        ASSERT_EQ(first_within(lo, hi), model_first(lo, hi)) << "keys " << lo << " to " << hi;
    }

    Index first_within(int lo, int hi) const {
        return tree_.first_within([lo, hi](int k, Index) {
            return k < lo ? Place::Before : k > hi ? Place::After : Place::Within;
        });
    }

    Index model_first(int lo, int hi) const {
        Index best = OrderedTree<Index, int>::NIL;
        for (const auto& [k, pos] : model_) {
            if (k >= lo && k <= hi && pos < best) best = pos;
        }
        return best;
    }

    const std::set<std::pair<int, Index>>& model() const { return model_; }

private:
    OrderedTree<Index, int> tree_;
    std::set<std::pair<int, Index>> model_;
};

// Random inserts (many ties), removals of present and absent positions, and searches over key
// ranges of every width, the tree checked whole after each step.
template <class Index>
void random_operations(std::uint64_t tree_key, unsigned seed) {
    constexpr std::size_t N = 600;
    constexpr int KEYS = 24;
    Checked<Index> t(N, tree_key);
    std::mt19937 rng(seed);
    std::vector<Index> in;
    for (int step = 0; step < 6000; ++step) {
        const unsigned op = rng() % 8;
        const Index pos = static_cast<Index>(rng() % N);
        if (op < 4 && !t.contains(pos)) {
            t.insert(pos, static_cast<int>(rng() % KEYS));
        } else if (op < 6) {
            t.remove(pos);  // absent half the time or more: nothing happens
        } else if (!t.model().empty()) {
            // A present entry, so that removals also reach the root and inner nodes.
            auto it = t.model().begin();
            std::advance(it, rng() % t.model().size());
            t.remove(it->second);
        }
        int lo = static_cast<int>(rng() % (KEYS + 2)) - 1;
        int hi = lo + static_cast<int>(rng() % 6) - 1;  // sometimes empty
        ASSERT_NO_FATAL_FAILURE(t.expect_whole(lo, hi)) << "step " << step;
        for (int k = 0; k < 3; ++k) {
            lo = static_cast<int>(rng() % KEYS);
            hi = lo + static_cast<int>(rng() % KEYS);
            ASSERT_EQ(t.first_within(lo, hi), t.model_first(lo, hi)) << "step " << step << ", keys " << lo << " to " << hi;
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
    EXPECT_EQ(t.first_within(0, 100), (OrderedTree<std::uint32_t, int>::NIL));
    t.remove(3);  // before the first insert: the tree has no array yet
    ASSERT_NO_FATAL_FAILURE(t.expect_whole(0, 100));
    t.insert(3, 5);
    t.remove(4);
    ASSERT_NO_FATAL_FAILURE(t.expect_whole(5, 5));
    t.remove(3);
    ASSERT_NO_FATAL_FAILURE(t.expect_whole(5, 5));
    t.insert(3, 7);  // a freed node used again
    ASSERT_NO_FATAL_FAILURE(t.expect_whole(7, 7));
}

// Entries arriving in the tree's order, in its reverse, and all with one key (the order is then
// by position alone): the first of every stretch, and removal in and against the order.
TEST(OrderedTree, SortedAndReverseSortedInsertions) {
    constexpr std::size_t N = 3000;
    const auto key_of = [](int shape, std::size_t i) {
        if (shape == 0) return static_cast<int>(i / 3);
        if (shape == 1) return static_cast<int>(N - i) / 3;
        return 0;
    };
    for (const std::uint64_t tree_key : TREE_KEYS) {
        for (int shape = 0; shape < 3; ++shape) {
            for (const bool reverse_positions : {false, true}) {
                Checked<std::uint32_t> t(N, tree_key);
                for (std::size_t i = 0; i < N; ++i) {
                    const std::size_t pos = reverse_positions ? N - 1 - i : i;
                    t.insert(static_cast<std::uint32_t>(pos), key_of(shape, i));
                }
                ASSERT_NO_FATAL_FAILURE(t.expect_whole(0, 0));
                for (int lo = 0; lo < static_cast<int>(N / 3); lo += 97) {
                    ASSERT_EQ(t.first_within(lo, lo + 50), t.model_first(lo, lo + 50));
                }
                for (std::size_t i = 0; i < N; i += 2) t.remove(static_cast<std::uint32_t>(i));
                ASSERT_NO_FATAL_FAILURE(t.expect_whole(10, 500));
                for (std::size_t i = N - 1; i < N; i -= 2) t.remove(static_cast<std::uint32_t>(i));
                ASSERT_NO_FATAL_FAILURE(t.expect_whole(0, 1000));
                EXPECT_EQ(t.model().size(), 0u);
            }
        }
    }
}

}  // namespace
