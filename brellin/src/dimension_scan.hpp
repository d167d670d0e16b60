// The one-pass dimension step over one item, with the keys of its copy index given: the module
// passes the ones drawn for the process, tests fixed ones and ones that collide on purpose.
//
// Invariant. The lower-cased copy is made once; a cut unlinks characters (LinkedText), so the
// linked characters are always the lower-cased current text. For every linked character the
// scan keeps the live set of the pattern's attempts after it (dimension_automaton.hpp), and
// that set is right for the current text at every character before the first position marked
// for recomputation. An attempt reads nothing before its start, so a cut only changes live
// sets from the character after it on; that character is marked, and recomputation runs
// forward from the first marked one until a live set comes out as it was (from there on the
// text and the sets are as before). A match is the attempt that ends first while no earlier
// attempt is live: when the sets are right up to where it ends, it is the first match of the
// current text. Its start is the earliest start still live at its end, found by walking the
// stored sets back over the match.
//
// Bounds. With n the item's bytes and C the cuts (C <= n / 2: a cut takes a digit and a unit
// letter at least), R, the characters the scan reads, is at most the sum of
//   the front:            each character once                                          n
//   recomputation starts: one character marked by each cut, and one more where a
//                         match is found while recomputing                             2C
//   runs recomputed:      after the start, the run of spacers that follows a cut; a
//                         run's sets change only when what stands right before it
//                         changes, which a cut does only by ending there on a unit
//                         letter, so a run is recomputed again only after the letters
//                         before it are cut away, at most once more (digit runs after
//                         "1." and blank runs after "1 x"; after a letter every run
//                         starts from the same sets)                                  2n
//   what follows a run:   at most 7 more characters a start: a unit's six letters and
//                         the one after them, after which the attempt has ended as it
//                         did before (anything else than a letter or spacer ends it)  14C
// so R <= 3n + 16C <= 11n. A match, its walk back and its cut each cost the length of the
// phrase removed, n in all; its copy search costs that plus the copy index's share
// (dimension_copies.hpp, whose sum is in this R and C).
#pragma once

#include <cstdint>
#include <functional>
#include <queue>
#include <string>
#include <utility>
#include <vector>

#include "dimension_copies.hpp"
#include "dimension_hash.hpp"

namespace brellin::dims {

template <class Pos>
class DimensionScan {
public:
    static constexpr Pos NIL = LinkedText<Pos>::NIL;

    DimensionScan(std::string_view working, std::string lowered, std::vector<std::string>& out, const hash::Hasher& hasher,
                  std::uint64_t tree_key)
        : text_(working, std::move(lowered)), copies_(text_, hasher, tree_key), pending_(text_.size(), false), out_(out) {}

    std::string run() {
        for (;;) {
            if (const Pos x = next_marked(); x != NIL) {
                recompute(x);
            } else if (front_ < text_.size()) {
                read();
            } else if (text_.tail() != NIL && bounded_unit(text_.live(text_.tail()))) {
                take({text_.tail(), NIL, false});  // a unit with \b at the very end
            } else {
                break;
            }
        }
        return text_.rest();
    }

private:
    // A match found: `last` is the character whose live set accepted; with mm, cm or oz the
    // letter `closing` after it belongs to the match as well (unread when found at the front).
    struct Found {
        Pos last;
        Pos closing;
        bool closing_unread;
    };

    Live live_before(Pos x) const {
        const Pos p = text_.prev(x);
        return p == NIL ? NONE : text_.live(p);
    }

    void read() {
        const Pos x = static_cast<Pos>(front_);
        const Live before = text_.tail() == NIL ? NONE : text_.live(text_.tail());
        const CharInfo c = text_.info(x);
        const Step s = step(before, c);
        if (s.accept == Accept::Before) return take({text_.tail(), NIL, false});
        if (s.accept == Accept::After) return take({text_.tail(), x, true});
        text_.append(x, s.next);
        copies_.appended(x);
        if (bounded_unit(s.next)) copies_.log_end(x);
        front_ += text_.length(x);
    }

    void mark(Pos x) {
        if (pending_[x]) return;
        pending_[x] = true;
        marked_.push(x);
    }

    Pos next_marked() {
        while (!marked_.empty()) {
            const Pos x = marked_.top();
            marked_.pop();
            if (pending_[x] && text_.alive(x)) return x;
        }
        return NIL;
    }

    // Recomputes live sets from `x` on until one comes out unchanged or the read text ends.
    void recompute(Pos x) {
        Live live = live_before(x);
        for (Pos y = x; y != NIL; y = text_.next(y)) {
            pending_[y] = false;
            const Step s = step(live, text_.info(y));
            if (s.accept != Accept::No) {
                mark(y);  // found again if the match is not the text that is cut
                if (s.accept == Accept::Before) return take({text_.prev(y), NIL, false});
                return take({text_.prev(y), y, false});
            }
            if (s.next == text_.live(y)) return;
            text_.set_live(y, s.next);
            if (bounded_unit(s.next)) copies_.log_end(y);
            live = s.next;
        }
    }

    // The earliest start of an attempt live at `last` that reaches the accepting node there.
    Pos match_start(Pos last) const {
        Live reach = text_.live(last);  // the states at x that lead to the match
        Pos start = NIL;
        for (Pos x = last;;) {
            const CharInfo c = text_.info(x);
            if (!is_node(reach) && (dims::start(c) & reach) != 0) start = x;
            const Pos p = text_.prev(x);
            if (p == NIL) break;
            const Live before = text_.live(p);
            Live r = NONE;
            if (is_node(before)) {
                if (step_one(before, c) == reach) r = before;
            } else {
                for (Live bit = LEAD; bit <= AFTER_X; bit = static_cast<Live>(bit << 1)) {
                    if ((before & bit) == 0) continue;
                    const Live s = step_one(bit, c);
                    if (s != NONE && (is_node(reach) ? s == reach : !is_node(s) && (s & reach) != 0))
                        r |= bit;
                }
            }
            if (r == NONE) break;
            reach = r;
            x = p;
        }
        return start;
    }

    std::string phrase(Pos start, const Found& f) const {
        std::string s;
        for (Pos y = start;; y = text_.next(y)) {
            s += text_.bytes(y);
            if (y == f.last) break;
        }
        if (f.closing != NIL) s += text_.bytes(f.closing);
        return s;
    }

    // Group 1: the phrase from its first digit on.
    static std::string numbers_and_unit(std::string_view phrase) {
        std::size_t at = 0;
        while (at < phrase.size()) {
            std::size_t len = 0;
            if (classify(tarsk::decode_utf8(phrase, at, len)).kind == Kind::Digit) break;
            at += len;
        }
        return std::string(phrase.substr(at));
    }

    void take(const Found& f) {
        const Pos start = match_start(f.last);
        const std::string text = phrase(start, f);
        out_.push_back(numbers_and_unit(text));
        // Only a unit with \b can have an earlier copy (mm, cm and oz would have matched there).
        if (f.closing == NIL) {
            if (const auto copy = copies_.first(text, start); copy.first != NIL) return cut(copy.first, copy.last);
        }
        if (f.closing != NIL && f.closing_unread) {
            cut(start, f.last);
            text_.cut_unread(f.closing);
            front_ += text_.length(f.closing);
            return;
        }
        cut(start, f.closing != NIL ? f.closing : f.last);
    }

    void cut(Pos a, Pos b) {
        text_.widen(a, b);
        copies_.before_cut(a, b);
        const auto join = text_.cut(a, b);
        copies_.after_cut(join.left, join.right);
        if (join.right != NIL) mark(join.right);
    }

    LinkedText<Pos> text_;
    CopyIndex<Pos> copies_;
    std::vector<bool> pending_;
    // A binary heap of positions: O(log h) a push or pop for h entries, whatever the text.
    std::priority_queue<Pos, std::vector<Pos>, std::greater<>> marked_;
    std::size_t front_ = 0;
    std::vector<std::string>& out_;
};

}  // namespace brellin::dims

namespace brellin {

// take_dimensions with the copy index keyed by `hasher` and `tree_key` instead of the process's keys.
void take_dimensions(std::string& working, std::vector<std::string>& dims, const dims::hash::Hasher& hasher,
                     std::uint64_t tree_key);

}  // namespace brellin
