// The copy index under hashes that collide on purpose. With base 0 a sequence hashes to its last
// character, with base 1 to the sum of its characters (anagrams collide). What the index then
// still promises: an answer of the tree is checked byte by byte, and when it is no copy every
// entry is read and the first true copy is cut; whatever the hashes, the step ends, and what it
// leaves is a text with no phrase left in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "dimension_hash.hpp"
#include "dims_items.hpp"
#include "same_as_plain.hpp"

namespace {

using brellin::dims::hash::Hasher;

const Hasher& last_character() {
    static const Hasher h(0);
    return h;
}

const Hasher& sum_of_characters() {
    static const Hasher h(1);
    return h;
}

const std::uint64_t TREE_KEYS[] = {0, 1, 0x9e3779b97f4a7c15ULL, ~std::uint64_t{0}};

std::string times(char c, std::size_t n) { return std::string(n, c); }

// Phrases over long runs (read by their hashes) whose windows are anagrams of one another: the
// tree's first answer for the last phrase is a window with the phrase's hash and another text,
// so only reading every entry finds the true first copy.
std::vector<std::string> anagram_texts() {
    const std::string n12 = times('9', 10) + "12" + times('3', 14);
    const std::string n21 = times('9', 10) + "21" + times('3', 14);
    const std::string texts[] = {
        "a" + n12 + " vq b" + n21 + " vq q" + n21 + " v",
        "a" + n12 + " vq b" + n21 + " vq c7" + n21 + " vq q" + n21 + " v",
        "a" + n12 + " vq c7" + n21 + " vq b" + n21 + " vq q" + n21 + " v",
        "a" + n12 + " vq b" + n21 + " vq c7" + n12 + " vq q" + n21 + " v",
        "a" + n12 + " vq b" + n12 + " vq c" + n21 + " vq q" + n21 + " v q" + n12 + " v",
    };
    std::vector<std::string> out;
    for (const std::string& t : texts) {
        out.push_back(t);
        out.push_back("- " + t);  // as a line item
    }
    return out;
}

TEST(DimensionKeys, CollidingHashesFallBackToReadingEveryEntry) {
    for (const std::string& text : anagram_texts()) {
        const StepResult plain = plain_step(text);
        for (const Hasher* h : {&last_character(), &sum_of_characters()}) {
            for (const std::uint64_t tree : TREE_KEYS) {
                const std::string keys = "base " + std::to_string(static_cast<unsigned>(h->base())) + ", tree key " +
                                         std::to_string(tree);
                ASSERT_NO_FATAL_FAILURE(expect_same(fast_step(text, {h, tree}), plain, text, keys.c_str()));
            }
        }
    }
}

// Whether `rest` is `text` with characters taken out.
bool taken_from(const std::string& rest, const std::string& text) {
    std::size_t i = 0;
    for (const char c : text) {
        if (i < rest.size() && rest[i] == c) ++i;
    }
    return i == rest.size();
}

// What the step promises whatever the hashes did: it ends, cuts only what was in the text (at
// least a digit and a unit letter a phrase), and leaves no phrase behind.
void expect_sane(const std::string& text, const StepKeys& keys) {
    const StepResult fast = fast_step(text, keys);
    ASSERT_TRUE(taken_from(fast.rest, text)) << "on «" << text << "»";
    ASSERT_LE(2 * fast.dims.size(), text.size() - fast.rest.size()) << "on «" << text << "»";
    StepResult again = plain_step(fast.rest);
    ASSERT_TRUE(again.dims.empty()) << "on «" << text << "», left «" << fast.rest << "»";
}

TEST(DimensionKeys, CollidingHashesOnRandomItemsEndSane) {
    // Runs of digits 1 to 3 behind a shared tail of 22 spacers: windows past the 24 characters
    // read directly, often anagrams of one another.
    std::mt19937 rng(9);
    const auto digits = [&rng](std::size_t n) {
        std::string s;
        for (; n > 0; --n) s += "123"[rng() % 3];
        return s;
    };
    const std::string tail = times('3', 22);
    for (int i = 0; i < 3000; ++i) {
        std::string runs[3] = {digits(rng() % 6), digits(rng() % 6), digits(rng() % 6)};
        std::string text;
        for (int k = 0, copies = 2 + static_cast<int>(rng() % 6); k < copies; ++k) {
            text += std::string(1, static_cast<char>('a' + k)) + digits(rng() % 3) + runs[rng() % 3] + tail + " vq ";
        }
        text += "q" + runs[rng() % 3] + tail + " v";
        for (const Hasher* h : {&last_character(), &sum_of_characters()}) {
            ASSERT_NO_FATAL_FAILURE(expect_sane(text, {h, rng()}));
        }
    }
    // The agreement items: pieces, repeated units and the hostile families built small.
    for (std::uint64_t i = 0; i < 20'000; ++i) {
        const std::string text = growth::dims_item(3, i);
        for (const Hasher* h : {&last_character(), &sum_of_characters()}) {
            ASSERT_NO_FATAL_FAILURE(expect_sane(text, {h, i})) << "item " << i;
        }
    }
}

}  // namespace
