// Earlier copies of a dimension phrase, for "cut the first occurrence of the matched text".
//
// Where copies can be. A copy before the match failed only because a word character follows its
// unit (anywhere else it would have been the first match), so it ends on the last letter of a
// unit that needs \b, an end, and its text is spacers then that unit. Such a copy of phrase P ends
// at u exactly when u's window ends with P (dimension_window.hpp). In «a 2 vq 2 v» the scan logs
// the end «v» of «2 vq», whose window is « 2 v»; the first match is the final « 2 v», and its
// first copy is the one that ends at that logged end, so the step cuts that one, leaving
// «aq 2 v», and finds « 2 v» again next.
//
// The index. Every end before the match is an entry of an ordered tree (ordered_tree.hpp) keyed
// by its window, so the ends whose windows end with P are one stretch of the tree and the first
// of them is a few paths down. An end enters the tree once the text before a match covers it
// (a pending heap holds it until then). A window only changes by a cut: the ends inside the cut
// leave the tree, and so do the unit ends just after it (at most six letters, after the run that
// follows the cut when that run joins spacers before the cut), whose windows reach back over the
// cut; they come back through the pending heap. So every end in the tree has the window it was
// placed with, and the order stays true.
//
// Bounds. With R the characters the scan reads and C the cuts (dimension_scan.hpp), n the
// item's bytes, W the distinct windows in the tree and d the tree's depth (expected below 2 ln n + 1, whatever the text, as its priorities
// come from a key the text cannot know); a comparison reads at most 24 characters, or a window's
// letters and then at most h = 2 log2(n) + 2 hashes (dimension_window.hpp):
//   pending:    at most R + 6C entries (one per unit end read or recomputed, six per cut),
//               each pushed and popped once                                  O((R + 6C) log n)
//   placing:    each entry placed at most once, d comparisons, and a push
//               onto its node's heap                                         O((R + 6C) (d h + log n))
//   removals:   the ends in a cut and six after it, by parent links, a pop
//               from a heap, a heap rebuilt when most of it is gone          O((R + 6C) (d + log n))
//   the walk after a cut over the run that joins: once per spacer in all      O(n)
//   a search:   |P| to read the phrase, three paths of d comparisons         O(|P| + 3 d h)
// and a long run's stack costs at most two pushes per spacer (dimension_runs.hpp). Memory, with
// positions of 32 bits: 16 bytes per spacer of a run with a stack and one position per byte once
// a stack is made; the tree 40 bytes per distinct window, its heaps one position per placing at
// most (a heap is rebuilt once most of it is gone), and one position per byte, made when the
// first end is placed; the pending heap one position per entry.
//
// Exactness. A search's answer is checked byte by byte against P; if it is not a copy of P, the
// tree's entries are all read and the first that is a copy is cut, which is right whatever the
// hashes did, since every end before the match is an entry. An answer of no copy, or of a copy
// that is not the first, is not checked: the tree gives one only when some comparison of two
// different texts found equal hashes, and the chance of that is what follows. A comparison hashes at most h
// pairs of texts of at most n characters each, and a pair of different texts shares a hash with
// chance below n / (2^127 - 1025) (dimension_hash.hpp); there are at most R + 6C <= 14n placings
// of d comparisons and C <= n / 2 searches of 3d, so, the base being drawn apart from the tree's
// key, an item of n bytes gets another result than the plain step with chance at most
//     15.5 n · (2 ln n + 1) · (2 log2 n + 2) · n / (2^127 - 1025),
// which is 2^-72 for n = 2^20 (1 MiB) and 2^-49 for n = 2^31 (2 GiB).
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string_view>
#include <vector>

#include "dimension_hash.hpp"
#include "dimension_runs.hpp"
#include "dimension_text.hpp"
#include "dimension_window.hpp"
#include "ordered_tree.hpp"

namespace brellin::dims {

template <class Pos>
class CopyIndex {
public:
    static constexpr Pos NIL = LinkedText<Pos>::NIL;

    CopyIndex(LinkedText<Pos>& text, const hash::Hasher& hasher, std::uint64_t tree_key)
        : text_(text), hasher_(hasher), runs_(text.size(), hasher), order_(text, runs_, hasher), tree_(text.size(), tree_key) {}

    // `u` now ends a unit that needs \b; it is placed once the text before a match covers it.
    void log_end(Pos u) { pending_.push(u); }

    // `x` was just linked after the last character read.
    void appended(Pos x) { runs_.appended(x, text_); }

    // Called before the characters from `a` to `b` (widened) are cut: the ends among them leave
    // the tree, and so do the unit ends after the cut whose windows reach back over it.
    void before_cut(Pos a, Pos b) {
        for (Pos y = a;; y = text_.next(y)) {
            tree_.remove(y);
            if (y == b) break;
        }
        Pos y = text_.next(b);
        if (y != NIL && spacer(text_.info(y))) {
            // The run after the cut keeps its windows unless spacers before the cut join it; the
            // join reads that run through anyway (dimension_runs.hpp), so this walk adds as much.
            const Pos l = text_.prev(a);
            if (l == NIL || !spacer(text_.info(l))) y = NIL;
            while (y != NIL && spacer(text_.info(y))) y = text_.next(y);
        }
        // A window holds at most six unit letters.
        for (int k = 0; k < 6 && y != NIL && unit_letter(text_.info(y)); ++k, y = text_.next(y)) {
            tree_.remove(y);
            pending_.push(y);
        }
        runs_.before_cut(a, b, text_);
    }

    // After the cut: the characters left on either side of it.
    void after_cut(Pos left, Pos right) { runs_.after_cut(left, right, text_); }

    struct Copy {
        Pos first = NIL;
        Pos last = NIL;
    };

    // The first copy of `phrase` that ends before position `before`, if any.
    Copy first(std::string_view phrase, Pos before) {
        while (!pending_.empty() && pending_.top() < before) {
            const Pos u = pending_.top();
            pending_.pop();
            if (text_.alive(u) && bounded_unit(text_.live(u)) && !tree_.contains(u)) place(u);
        }
        const Phrase p(phrase, hasher_);
        const Pos u =
            tree_.first_within([&](const WindowKey& k, Pos v, std::size_t from) { return order_.place(p, v, k, from); });
        if (u == NIL || u >= before) return {};
        if (const Pos a = same_text(u, phrase); a != NIL) return {a, u};
        return first_by_reading(phrase, before);
    }

private:
    void place(Pos u) {
        const WindowKey k = order_.key(u);
        tree_.insert(u, k, [&](const WindowKey& kv, Pos v, std::size_t from) { return order_.compare(u, k, v, kv, from); });
    }

    // Every entry read: only after a search's answer was no copy, which takes two different
    // texts with one hash.
    Copy first_by_reading(std::string_view phrase, Pos before) const {
        Copy best;
        tree_.for_each([&](Pos v) {
            if (v >= before || (best.last != NIL && v >= best.last)) return;
            if (const Pos a = same_text(v, phrase); a != NIL) best = {a, v};
        });
        return best;
    }

    // The first character of the text that ends at `u` and equals `phrase`, or NIL.
    Pos same_text(Pos u, std::string_view phrase) const {
        std::size_t i = phrase.size();
        for (Pos y = u; y != NIL; y = text_.prev(y)) {
            const std::string_view b = text_.bytes(y);
            if (b.size() > i || phrase.substr(i - b.size(), b.size()) != b) return NIL;
            i -= b.size();
            if (i == 0) return y;
        }
        return NIL;
    }

    LinkedText<Pos>& text_;
    const hash::Hasher& hasher_;
    RunStacks<Pos> runs_;
    WindowOrder<Pos> order_;
    OrderedTree<Pos, WindowKey> tree_;
    // A binary heap of positions: O(log h) a push or pop for h entries, whatever the text.
    std::priority_queue<Pos, std::vector<Pos>, std::greater<>> pending_;
};

}  // namespace brellin::dims
