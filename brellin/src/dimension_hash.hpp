// Polynomial hashes of character sequences modulo the prime p = 2^127 - 1. A sequence s_1 … s_k
// (text order) hashes to s_1·b^(k-1) + … + s_k, for a base b drawn at random once per process.
// Two different sequences of k characters are two different polynomials of degree below k, which
// agree at fewer than k of the p points, so they share a hash for at most k of the bases: whoever
// writes the text cannot aim at that without knowing b, and the chance is below k / (p - 1024).
// What that chance means for a result is stated where a hash decides one (dimension_copies.hpp).
//
// The base and the copy index's tree key travel as one `Keys` value: the module draws them once
// per process, and tests pass their own, fixed ones and ones that collide on purpose (base 0
// hashes a sequence to its last character, base 1 to the sum of its characters).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <random>

namespace brellin::dims::hash {

__extension__ typedef unsigned __int128 u128;  // g++ and clang both have it

constexpr u128 P = (u128{1} << 127) - 1;

inline u128 add(u128 a, u128 b) {
    const u128 s = a + b;  // below 2^128, as both are below p
    return s >= P ? s - P : s;
}

inline u128 sub(u128 a, u128 b) { return a >= b ? a - b : a + P - b; }

// a·b mod p from four 64-bit products; 2^128 = 2·2^127 ≡ 2 (mod p).
inline u128 mul(u128 a, u128 b) {
    const auto a0 = static_cast<std::uint64_t>(a);
    const auto a1 = static_cast<std::uint64_t>(a >> 64);
    const auto b0 = static_cast<std::uint64_t>(b);
    const auto b1 = static_cast<std::uint64_t>(b >> 64);
    const u128 low = static_cast<u128>(a0) * b0;
    const u128 mid = static_cast<u128>(a0) * b1 + static_cast<u128>(a1) * b0;  // a1, b1 < 2^63: no overflow
    const u128 lo = low + (mid << 64);
    const u128 hi = static_cast<u128>(a1) * b1 + (mid >> 64) + (lo < low ? 1 : 0);  // a·b < 2^254, so hi < 2^126
    u128 r = (lo & P) + (lo >> 127);  // at most p + 1
    if (r >= P) r -= P;
    return add(r, hi << 1);  // 2·hi < 2^127 - 1
}

// What a copy index is keyed with: the hash base and the key of its tree's priorities.
struct Keys {
    u128 base = 0;
    std::uint64_t tree = 0;
};

// Drawn once per process: the random device costs a system call.
inline const Keys& process_keys() {
    static const Keys keys = [] {
        std::random_device rd;
        const auto word = [&rd] { return (static_cast<std::uint64_t>(rd()) << 32) | rd(); };
        Keys k;
        k.base = ((static_cast<u128>(word()) << 64) | word()) % (P - 1024) + 512;
        k.tree = word();
        return k;
    }();
    return keys;
}

// Hashing with one base: pushes and powers of it.
class Hasher {
public:
    explicit Hasher(u128 base) : base_(base) {
        u128 step = base;
        for (auto& table : tables_) {
            table[0] = 1;
            for (std::size_t i = 1; i < table.size(); ++i) table[i] = mul(table[i - 1], step);
            step = mul(table[WIDTH - 1], step);  // step^WIDTH, the next table's step
        }
    }

    // The hash of a sequence extended by one more symbol at its end.
    u128 push(u128 h, std::uint32_t symbol) const { return add(mul(h, base_), symbol); }

    u128 base() const { return base_; }

    // base^k: three tables of WIDTH powers cover every k below 2^33 in two multiplications; a
    // longer k (an item past 8 GiB) squares base^(2^33) for the rest.
    u128 power(std::uint64_t k) const {
        constexpr std::uint64_t M = WIDTH - 1;
        if (k <= M) return tables_[0][k];
        u128 r = mul(mul(tables_[0][k & M], tables_[1][(k >> 11) & M]), tables_[2][(k >> 22) & M]);
        u128 square = mul(tables_[2][M], tables_[2][1]);  // base^(2^33)
        for (std::uint64_t q = k >> 33; q > 0; q >>= 1, square = mul(square, square)) {
            if ((q & 1) != 0) r = mul(r, square);
        }
        return r;
    }

    // base^k for k below WIDTH: one load.
    u128 small_power(std::size_t k) const { return tables_[0][k]; }

private:
    static constexpr std::size_t WIDTH = 2048;
    u128 base_;
    std::array<std::array<u128, WIDTH>, 3> tables_{};
};

// The hasher of the process's base.
inline const Hasher& process_hasher() {
    static const Hasher h(process_keys().base);
    return h;
}

}  // namespace brellin::dims::hash
