// The order of windows, the texts the copy index sorts (dimension_copies.hpp).
//
// The window of an end u (the last letter of a unit that needs \b) is its unit letters, at most
// six, and the run of spacers right before them, read backwards from u. In «a 25 kvaq» the end is
// the «a» of «kva» and its window, read backwards, is «a», «v», «k», « », «5», «2», « »: the
// text « 25 kva». A phrase P ends at u exactly when u's window, read backwards, begins with P read
// backwards; so the windows that end with P are one stretch of the order below.
//
// The order compares windows read backwards character by character, a character as its UTF-8
// bytes (byte order is code point order), a window before every longer one it begins. Each
// window carries a key, its first 12 bytes read so, zero-filled (no window holds a NUL): two keys
// that differ decide the order in one comparison, and two equal keys of windows shorter than 12
// bytes mean equal windows. Only windows that share their first 12 bytes are read further, from
// where their keys leave off and only as far as the comparison needs: the letters and a short
// run through the links, a long run through its stack of prefix hashes (dimension_runs.hpp):
// first whether the two agree to the shorter one's end, then the length they agree on by
// doubling and halving, O(log l) hashes for l characters agreed on. A comparison so reads at most
// 24 characters and then at most 2 log2(l) + 2 hashes.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "dimension_hash.hpp"
#include "dimension_runs.hpp"
#include "dimension_text.hpp"
#include "ordered_tree.hpp"

namespace brellin::dims {

// The first 12 bytes of a window or phrase read backwards, big-endian in three words.
struct WindowKey {
    std::array<std::uint32_t, 3> w{};
    // Its characters in all when it has no long run (at most 21), else LONG_RUN: then a
    // comparison that needs the length reads the run's stack.
    std::uint16_t length = LONG_RUN;
    std::uint8_t chars = 0;    // whole characters in the 12 bytes: two equal keys agree on these
    std::uint8_t letters = 0;  // its unit letters (0 for a phrase), so a reader knows where the run starts
    static constexpr std::uint16_t LONG_RUN = std::numeric_limits<std::uint16_t>::max();

    static constexpr std::size_t BYTES = 12;

    hash::u128 value() const {
        return (static_cast<hash::u128>(w[0]) << 96) | (static_cast<hash::u128>(w[1]) << 64) |
               (static_cast<hash::u128>(w[2]) << 32);
    }
    // Whether the whole text is in the key (fewer than 12 bytes; one of exactly 12 counts as longer).
    bool whole() const { return (w[2] & 0xff) == 0; }
};

// Collects bytes into a key, first byte highest.
class KeyBuilder {
public:
    bool full() const { return filled_ == WindowKey::BYTES; }
    // A character as a symbol: its UTF-8 bytes, first byte highest, none of them zero.
    void add(std::uint32_t symbol) {
        const std::size_t n = symbol > 0xffffff ? 4 : symbol > 0xffff ? 3 : symbol > 0xff ? 2 : 1;
        if (filled_ + n <= WindowKey::BYTES) ++chars_;
        for (std::size_t i = n; i-- > 0 && !full(); ++filled_) {
            value_ |= static_cast<hash::u128>((symbol >> (8 * i)) & 0xff) << (120 - 8 * filled_);
        }
    }
    WindowKey key() const {
        WindowKey k;
        k.w = {static_cast<std::uint32_t>(value_ >> 96), static_cast<std::uint32_t>(value_ >> 64),
               static_cast<std::uint32_t>(value_ >> 32)};
        k.chars = static_cast<std::uint8_t>(chars_);
        return k;
    }

private:
    hash::u128 value_ = 0;
    std::size_t filled_ = 0;
    std::size_t chars_ = 0;
};

inline bool unit_letter(const CharInfo& c) { return c.kind == Kind::Letter && c.letter != 0; }

// A phrase, the text of a match, read backwards; its hashes are made on first use.
class Phrase {
public:
    // Most searches are decided by the key, so the characters are read one by one only when a
    // comparison goes past it.
    Phrase(std::string_view s, const hash::Hasher& h) : text_(s), hasher_(h) {
        KeyBuilder b;
        for (std::size_t end = s.size(); end > 0 && !b.full();) {
            std::size_t start = end - 1;
            // Valid UTF-8: at most three continuation bytes before a first byte.
            while (start > 0 && end - start < 4 && (static_cast<unsigned char>(s[start]) & 0xc0) == 0x80) --start;
            b.add(pack_symbol(s.substr(start, end - start)));
            end = start;
        }
        key_ = b.key();
        for (const char c : s) size_ += (static_cast<unsigned char>(c) & 0xc0) != 0x80 ? 1 : 0;
    }

    const WindowKey& key() const { return key_; }
    std::size_t bytes() const { return text_.size(); }
    std::size_t size() const { return size_; }
    std::size_t near() const { return size_; }
    std::uint32_t symbol(std::size_t i) const { return chars()[i]; }
    // The hash of its last k characters, in text order.
    hash::u128 last(std::size_t k) const {
        if (prefix_.empty()) {
            const auto& c = chars();
            prefix_.reserve(c.size() + 1);
            prefix_.push_back(0);
            for (std::size_t i = c.size(); i-- > 0;) prefix_.push_back(hasher_.push(prefix_.back(), c[i]));
        }
        return hash::sub(prefix_[size_], hash::mul(prefix_[size_ - k], hasher_.power(k)));
    }

private:
    // Its characters read backwards, made on first use.
    const std::vector<std::uint32_t>& chars() const {
        if (chars_.empty()) {
            chars_.reserve(size_);
            for (std::size_t i = 0; i < text_.size();) {
                const std::size_t len = std::min(tarsk::utf8_length(static_cast<unsigned char>(text_[i])), text_.size() - i);
                chars_.push_back(pack_symbol(text_.substr(i, len)));
                i += len;
            }
            std::reverse(chars_.begin(), chars_.end());
        }
        return chars_;
    }

    std::string_view text_;
    std::size_t size_ = 0;  // characters
    WindowKey key_;
    const hash::Hasher& hasher_;
    mutable std::vector<std::uint32_t> chars_;
    mutable std::vector<hash::u128> prefix_;  // hashes of its first i characters, text order
};

template <class Pos>
class WindowOrder {
public:
    static constexpr Pos NIL = LinkedText<Pos>::NIL;

    WindowOrder(LinkedText<Pos>& text, RunStacks<Pos>& runs, const hash::Hasher& h)
        : text_(text), runs_(runs), hasher_(h) {}

    // The key of u's window: at most 22 characters read (its letters and LONG spacers).
    WindowKey key(Pos u) const {
        KeyBuilder b;
        std::size_t letters = 0;
        Pos y = u;
        for (; y != NIL && letters < 6 && unit_letter(text_.info(y)); y = text_.prev(y), ++letters) b.add(text_.symbol(y));
        std::size_t run = 0;
        for (; y != NIL && spacer(text_.info(y)) && run < RunStacks<Pos>::LONG; y = text_.prev(y), ++run) b.add(text_.symbol(y));
        WindowKey k = b.key();
        k.letters = static_cast<std::uint8_t>(letters);
        // A long run is measured only when a comparison needs it (and then by its stack).
        if (run < RunStacks<Pos>::LONG) k.length = static_cast<std::uint16_t>(letters + run);
        return k;
    }

    // How u's window stands to v's, `from` characters known to agree.
    Compared compare(Pos u, const WindowKey& ku, Pos v, const WindowKey& kv, std::size_t from) {
        const hash::u128 a = ku.value();
        const hash::u128 b = kv.value();
        if (a != b) return {a < b ? -1 : 1, 0};
        if (ku.whole()) return {0, ku.length};
        const std::size_t limit = std::min(ku.length, kv.length);
        const std::size_t k = std::max<std::size_t>(from, ku.chars);
        if (k < limit || limit == WindowKey::LONG_RUN) {
            const Window wu(u, ku, *this);
            const Window wv(v, kv, *this);
            return order(wu, wv, k);
        }
        return {(ku.length > limit ? 1 : 0) - (kv.length > limit ? 1 : 0), limit};
    }

    // Where v's window stands to the stretch of windows that end with `p`, `from` characters
    // known to agree.
    Placed place(const Phrase& p, Pos v, const WindowKey& kv, std::size_t from) {
        const hash::u128 a = kv.value();
        const hash::u128 b = p.key().value();
        if (p.bytes() <= WindowKey::BYTES) {
            const hash::u128 mask = ~hash::u128{0} << (128 - 8 * p.bytes());
            if ((a & mask) == b) return {Place::Within, p.size()};
            return {a < b ? Place::Before : Place::After, 0};
        }
        if (a != b) return {a < b ? Place::Before : Place::After, 0};
        std::size_t k = std::max<std::size_t>(from, kv.chars);
        if (k < std::min<std::size_t>(kv.length, p.size()) || kv.length == WindowKey::LONG_RUN) {
            const Window w(v, kv, *this);
            k = common(w, p, k);
            if (k == p.size()) return {Place::Within, k};
            if (k == w.size()) return {Place::Before, k};
            return {w.symbol(k) < p.symbol(k) ? Place::Before : Place::After, k};
        }
        if (kv.length >= p.size()) return {Place::Within, p.size()};
        return {Place::Before, kv.length};
    }

private:
    // A window as it is read past its key: its characters one by one through the links as a
    // comparison asks for them, each read once (a comparison asks in order), a long run's
    // spacers through its stack.
    class Window {
    public:
        Window(Pos u, const WindowKey& k, WindowOrder& o)
            : text_(o.text_), hasher_(o.hasher_), u_(u), at_(u), letters_(k.letters), length_(k.length) {
            if (length_ != WindowKey::LONG_RUN) return;
            Pos top = u;
            for (std::size_t i = 0; i < letters_; ++i) top = text_.prev(top);
            run_ = o.runs_.stack(top, text_);
            // Its run had LONG spacers or more when the key was made, and a window in the tree
            // does not change: so it has a stack.
            if (run_ == nullptr) throw std::logic_error("a window keyed with a long run has no stack");
        }

        std::size_t size() const { return run_ == nullptr ? length_ : letters_ + run_->size(); }
        // Characters read without a hash: all of a window without a long run, else its letters.
        std::size_t near() const { return run_ == nullptr ? length_ : letters_; }
        std::uint32_t symbol(std::size_t i) const {
            if (run_ != nullptr && i >= letters_) return run_->symbol(i - letters_, hasher_);
            if (i < index_) {
                at_ = u_;
                index_ = 0;
            }
            for (; index_ < i; ++index_) at_ = text_.prev(at_);
            return text_.symbol(at_);
        }
        // The hash of its last k characters, in text order; past its letters only a long run's
        // window is hashed.
        hash::u128 last(std::size_t k) const {
            hash::u128 h = 0;  // the last min(k, letters) characters, read in order from u
            for (std::size_t i = 0; i < std::min(k, letters_); ++i) h = hash::add(h, hash::mul(symbol(i), hasher_.small_power(i)));
            if (k <= letters_) return h;
            return hash::add(hash::mul(run_->top(k - letters_, hasher_), hasher_.small_power(letters_)), h);
        }

    private:
        const LinkedText<Pos>& text_;
        const hash::Hasher& hasher_;
        Pos u_;
        mutable Pos at_;              // the character read last
        mutable std::size_t index_ = 0;  // its place, counted back from u
        std::size_t letters_;
        std::size_t length_;
        const typename RunStacks<Pos>::Stack* run_ = nullptr;
    };

    // The characters two sequences read backwards agree on, given that they agree on `from`.
    template <class A, class B>
    static std::size_t common(const A& a, const B& b, std::size_t from) {
        const std::size_t limit = std::min(a.size(), b.size());
        std::size_t k = std::min(from, limit);
        constexpr std::size_t DIRECT = 24;
        const std::size_t direct = limit <= DIRECT ? limit : std::min({a.near(), b.near(), limit});
        for (; k < direct; ++k) {
            if (a.symbol(k) != b.symbol(k)) return k;
        }
        if (k == limit || a.last(limit) == b.last(limit)) return limit;
        // They agree on k and not on limit: double the step while they agree, then halve.
        std::size_t lo = k;
        std::size_t hi = limit - 1;
        for (std::size_t step = 1; lo + step <= hi; step *= 2) {
            if (a.last(lo + step) != b.last(lo + step)) {
                hi = lo + step - 1;
                break;
            }
            lo += step;
        }
        while (lo < hi) {
            const std::size_t mid = lo + (hi - lo + 1) / 2;
            if (a.last(mid) == b.last(mid)) {
                lo = mid;
            } else {
                hi = mid - 1;
            }
        }
        return lo;
    }

    template <class A, class B>
    static Compared order(const A& a, const B& b, std::size_t from) {
        const std::size_t k = common(a, b, from);
        if (k == a.size() || k == b.size()) return {(a.size() > k ? 1 : 0) - (b.size() > k ? 1 : 0), k};
        return {a.symbol(k) < b.symbol(k) ? -1 : 1, k};
    }

    LinkedText<Pos>& text_;
    RunStacks<Pos>& runs_;
    const hash::Hasher& hasher_;
};

}  // namespace brellin::dims
