// Stacks of prefix hashes over long runs of spacers (the characters a dimension phrase holds
// before its unit), so that the hash of any stretch that ends a run, and any one of its
// characters, is read in O(1) however long the run is.
//
// A run gets a stack the first time a window over it is read, when it has LONG spacers or more;
// shorter runs are read through the links. The stack then follows the run as the text changes:
// a spacer read after the run's top is pushed; a cut takes a phrase (spacers, then unit letters),
// so it pops the top of the run that holds its first character; after it the run left before the
// cut and the run after it join, the right one pushed onto the left's stack if that has one
// (else the right one's stack is dropped). A run after a cut begins after the cut's letters, and
// once joined to spacers before it never does so again: so a spacer is hashed at most twice into
// a stack (once more after its stack was dropped in a join) and read at most once as the right
// side of a join.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "dimension_hash.hpp"
#include "dimension_text.hpp"

namespace brellin::dims {

template <class Pos>
class RunStacks {
public:
    static constexpr Pos NIL = LinkedText<Pos>::NIL;
    static constexpr std::size_t LONG = 16;

    // A run's prefix hashes: cum[i] is the hash of its first i + 1 spacers (bottom up).
    struct Stack {
        std::vector<hash::u128> cum;

        std::size_t size() const { return cum.size(); }
        // The hash of the top m spacers, in text order.
        hash::u128 top(std::size_t m, const hash::Hasher& h) const {
            const std::size_t d = cum.size();
            if (m == d) return cum[d - 1];
            return hash::sub(cum[d - 1], hash::mul(cum[d - 1 - m], h.power(m)));
        }
        // The symbol of the spacer `depth` below the top (0 is the top).
        std::uint32_t symbol(std::size_t depth, const hash::Hasher& h) const {
            const std::size_t i = cum.size() - 1 - depth;
            const hash::u128 s = i == 0 ? cum[0] : hash::sub(cum[i], hash::mul(cum[i - 1], h.base()));
            return static_cast<std::uint32_t>(s);  // exact: symbols are below 2^32 < p
        }
    };

    RunStacks(std::size_t n, const hash::Hasher& h) : size_(n), hasher_(h) {}

    // The stack of the run whose top is the spacer `top`, made if the run is long and has none;
    // null for a short run.
    const Stack* stack(Pos top, const LinkedText<Pos>& t) {
        if (run_of(top) == NIL) {
            std::size_t n = 0;
            for (Pos y = top; y != NIL && n < LONG && spacer(t.info(y)); y = t.prev(y)) ++n;
            if (n < LONG) return nullptr;
            make(top, t);
        }
        return stacks_[run_of_[top]].get();
    }

    // `x` was just linked after the last character read.
    void appended(Pos x, const LinkedText<Pos>& t) {
        const Pos p = t.prev(x);
        if (p != NIL && run_of(p) != NIL && spacer(t.info(x))) push(run_of_[p], x, t);
    }

    // Before the characters from `a` to `b` are cut: the spacers among them leave the top of
    // the run that holds `a`.
    void before_cut(Pos a, Pos b, const LinkedText<Pos>& t) {
        const Pos r = run_of(a);
        if (r == NIL || !spacer(t.info(a))) return;
        std::size_t n = 0;
        for (Pos y = a;; y = t.next(y)) {
            if (spacer(t.info(y))) ++n;
            if (y == b) break;
        }
        auto& cum = stacks_[r]->cum;
        cum.resize(cum.size() - n);
        if (cum.empty()) release(r);
    }

    // After a cut: the run from `right` on now follows the one ending at `left`.
    void after_cut(Pos left, Pos right, const LinkedText<Pos>& t) {
        if (left == NIL || right == NIL || !spacer(t.info(left)) || !spacer(t.info(right))) return;
        const Pos moved = run_of(right);
        const Pos r = run_of(left);
        if (r == NIL && moved == NIL) return;
        for (Pos y = right; y != NIL && spacer(t.info(y)); y = t.next(y)) {
            if (r != NIL) {
                push(r, y, t);
            } else {
                run_of_[y] = NIL;
            }
        }
        if (moved != NIL) release(moved);
    }

private:
    Pos run_of(Pos x) const { return run_of_.empty() ? NIL : run_of_[x]; }

    void make(Pos top, const LinkedText<Pos>& t) {
        // Most items never make a stack: the array waits for the first.
        if (run_of_.empty()) run_of_.assign(size_, NIL);
        Pos r;
        if (!free_.empty()) {
            r = free_.back();
            free_.pop_back();
        } else {
            r = static_cast<Pos>(stacks_.size());
            stacks_.push_back(std::make_unique<Stack>());
        }
        Pos bottom = top;
        std::size_t n = 1;
        for (; t.prev(bottom) != NIL && spacer(t.info(t.prev(bottom))); bottom = t.prev(bottom)) ++n;
        stacks_[r]->cum.reserve(n);  // exactly: a long run's stack is most of its memory
        for (Pos y = bottom;; y = t.next(y)) {
            push(r, y, t);
            if (y == top) break;
        }
    }

    void push(Pos r, Pos x, const LinkedText<Pos>& t) {
        auto& cum = stacks_[r]->cum;
        cum.push_back(hasher_.push(cum.empty() ? 0 : cum.back(), t.symbol(x)));
        run_of_[x] = r;
    }

    void release(Pos r) {
        stacks_[r]->cum = {};
        free_.push_back(r);
    }

    std::size_t size_;
    const hash::Hasher& hasher_;
    std::vector<Pos> run_of_;  // for a spacer of a run with a stack, that stack; else NIL
    // Each stack apart, as windows keep pointers to stacks while others are made; and nothing
    // allocated for an item that never makes one (a deque would allocate when built).
    std::vector<std::unique_ptr<Stack>> stacks_;
    std::vector<Pos> free_;
};

}  // namespace brellin::dims
