// The one-pass dimension step checked against the plain one on a text: the same phrases, the
// same text left. The one-pass step runs with the keys the process drew and again with fixed
// ones (fixed_keys), so that no verdict rests on the draw. Loops call it under
// ASSERT_NO_FATAL_FAILURE, so that a broken step stops its test at the first text it gets wrong.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dimension_hash.hpp"
#include "dimension_scan.hpp"
#include "dims_reference.hpp"
#include "item_steps.hpp"

// The keys of a copy index: the hasher of its base and the key of its tree's priorities.
struct StepKeys {
    const brellin::dims::hash::Hasher* hasher;
    std::uint64_t tree;
};

// Four bases spread over the modulus and four tree keys, one of them 0.
inline const std::vector<StepKeys>& fixed_keys() {
    using brellin::dims::hash::Hasher;
    using brellin::dims::hash::u128;
    const auto word = [](std::uint64_t hi, std::uint64_t lo) { return (static_cast<u128>(hi) << 64) | lo; };
    static const Hasher a(word(0x3c6ef372fe94f82bULL, 0xa54ff53a5f1d36f1ULL));
    static const Hasher b(word(0x0000000000000001ULL, 0x510e527fade682d1ULL));
    static const Hasher c(word(0x7fffffffffffffffULL, 0xfffffffffffff000ULL));
    static const Hasher d(word(0x1f83d9abfb41bd6bULL, 0x5be0cd19137e2179ULL));
    static const std::vector<StepKeys> keys = {
        {&a, 0}, {&b, 1}, {&c, 0x9e3779b97f4a7c15ULL}, {&d, ~std::uint64_t{0}}};
    return keys;
}

struct StepResult {
    std::vector<std::string> dims;
    std::string rest;
};

inline StepResult plain_step(const std::string& text) {
    StepResult r{{}, text};
    brellin::take_dimensions_plain(r.rest, r.dims);
    return r;
}

inline StepResult fast_step(const std::string& text, const StepKeys& keys) {
    StepResult r{{}, text};
    brellin::take_dimensions(r.rest, r.dims, *keys.hasher, keys.tree);
    return r;
}

inline void expect_same(const StepResult& fast, const StepResult& plain, const std::string& text, const char* keys) {
    ASSERT_EQ(fast.dims, plain.dims) << "on «" << text << "» with " << keys;
    ASSERT_EQ(fast.rest, plain.rest) << "on «" << text << "» with " << keys;
}

inline void expect_same_as_plain(const std::string& text) {
    const StepResult plain = plain_step(text);
    StepResult fast{{}, text};
    brellin::take_dimensions(fast.rest, fast.dims);
    ASSERT_NO_FATAL_FAILURE(expect_same(fast, plain, text, "the process's keys"));
    for (std::size_t i = 0; i < fixed_keys().size(); ++i) {
        const std::string name = "fixed keys " + std::to_string(i);
        ASSERT_NO_FATAL_FAILURE(expect_same(fast_step(text, fixed_keys()[i]), plain, text, name.c_str()));
    }
}

// The same on `items` random texts of up to `most` pieces each, drawn with `seed`; stops at the
// first text the step gets wrong.
inline void expect_same_as_plain_on_random_items(const std::vector<std::string>& pieces, unsigned seed, int items,
                                                 std::size_t most) {
    std::mt19937 rng(seed);
    std::uniform_int_distribution<std::size_t> count(0, most);
    std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
    for (int i = 0; i < items; ++i) {
        std::string text;
        for (std::size_t n = count(rng); n > 0; --n) text += pieces[pick(rng)];
        ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(text));
    }
}
