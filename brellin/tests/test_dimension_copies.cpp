// The copy index against the plain step, on texts built for its parts: windows over long runs
// (read by their prefix hashes) that agree far back and differ further on, runs that a cut joins
// again and again, stacks of hashes dropped in a join, many ends with one window, copies longer
// than a table of powers, keys that agree and windows that then differ, and characters of more
// than one byte.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "same_as_plain.hpp"

namespace {

std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

TEST(CopyIndex, WindowsOverLongRunsThatDifferFarBack) {
    // Ends over runs of 40 and more spacers that agree on their last 30 to 60 characters; the
    // phrases later ask for every length, so the order of the windows is decided by their hashes.
    std::string ends;
    std::string phrases;
    for (int i = 0; i < 12; ++i) {
        const std::string run = std::to_string(i) + std::string(static_cast<std::size_t>(30 + 3 * i), '1') + " ";
        ends += "a" + run + "vq";
        ends += "b" + std::to_string(i) + std::string(static_cast<std::size_t>(30 + 3 * i), '1') + "\u2003vq";
    }
    for (int k = 1; k < 70; k += 3) phrases += " q" + std::string(static_cast<std::size_t>(k), '1') + " v";
    for (int i = 11; i >= 0; i -= 2) phrases += " q" + std::to_string(i) + std::string(static_cast<std::size_t>(30 + 3 * i), '1') + " v";
    expect_same_as_plain(ends + phrases);
    expect_same_as_plain(phrases + ends + phrases);
}

TEST(CopyIndex, WindowsAroundTheLengthWhereRunsGetStacks) {
    // A copy whose window is the whole run and unit, for runs on either side of the length from
    // which a run keeps a stack of hashes, and units of one to six letters: a window read short
    // would miss the copy and cut the match instead.
    std::string text;
    for (std::size_t len = 12; len <= 20; ++len) {
        for (const std::string unit : {"m", "kw", "kva", "inch", "inches"}) {
            const std::string phrase = std::string(len - 1, '1') + " " + unit;
            text += "a" + phrase + "q b" + phrase + " ";
        }
    }
    ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(text));
}

TEST(CopyIndex, CopyCutFromARunWithAStack) {
    // A copy cut off the top of a run that has a stack of hashes; the spacers after the cut are
    // then pushed onto that stack, and a later phrase's copy ends after them.
    const std::string run(20, '2');
    expect_same_as_plain("a" + run + "1 m5 vq b1 m c" + run + "5 v ");
    expect_same_as_plain("a" + run + "1 m5 vq b1 m c" + run.substr(3) + "5 v d" + run + "5 v ");
    // The same with a second end over an equal run, so that placing it reads past the keys and
    // makes the stack before the cut.
    expect_same_as_plain("a" + run + "1 m5 vq b" + run + "1 m5 vq q1 m q" + run + "5 v");
    expect_same_as_plain("a" + run + "1 m5 vq b" + run + "1 m5 vq c3" + run + "1 m5 vq q1 m q" + run + "5 v q" + run + "5 v");
}

TEST(CopyIndex, MatchMadeByACutBeforeEndsAlreadyPlaced) {
    // Cutting the copy «1 m» joins «5 kg» in front of «b5 kgq», whose end the search for «1 m»
    // placed: that end is a copy of the new match but lies after it, so the match itself goes.
    const char* const texts[] = {"a5 k1 mg b5 kgq q1 m", "a5 k1 mg b5 kgq c5 kgq q1 m q5 kg"};
    for (const char* t : texts) ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(t));
}

TEST(CopyIndex, RunsThatCutsJoinAgain) {
    // A copy cut next to a long run joins it to the next phrase's spacers, with and without a
    // stack of hashes on either side; the matches come later and walk the joined runs back.
    const std::string texts[] = {
        repeat(std::string(40, '1') + "5 m6 m7 m8 m9 mZ ", 6) + repeat(" a5 m", 6) + repeat(" a6 m", 6) + repeat(" a7 m", 6),
        repeat(std::string(3, '1') + "5 m6 m7 m8 m9 mZ ", 6) + repeat(" a5 m", 6) + repeat(" q115 m a6 m", 6),
        repeat("1 1" + std::string(20, '2') + "5 m5 m5 mZ ", 4) + repeat(" a5 m", 12) + " q" + std::string(20, '2') + "5 m",
        repeat(std::string(17, '3') + " x 4 v" + std::string(17, '3') + " x 4 vq", 5) + repeat(" q33 x 4 v", 10),
        repeat("9,5" + std::string(18, '0') + "v" + std::string(18, '0') + "vx", 8) + repeat(" q" + std::string(18, '0') + "v", 16),
    };
    for (const std::string& t : texts) ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(t));
}

TEST(CopyIndex, ManyEndsWithOneWindow) {
    // One window for thousands of ends, taken from the front one at a time; and the same with two
    // windows that differ in their first character only.
    expect_same_as_plain(repeat("1m", 1000));
    expect_same_as_plain(repeat("1m2m", 500) + " q2m q1m");
    expect_same_as_plain(repeat(std::string(20, '7') + "mw", 200) + repeat(" q" + std::string(20, '7') + "mw", 50));
}

TEST(CopyIndex, CutsThatMakeLaterCopies) {
    // Several copies of one phrase, where cutting the first rather than a later one changes
    // which copies the later phrases find: each cut joins a number to the unit after it.
    const std::string texts[] = {
        "b2 inchesq a1.5 v2 inchesq q5 v q1.2 inches",
        "a5 vq x1.9 v5 vq c5 vq q9 v q5 v",
        "a5 vq x1.9 v5 vq c9 v5 vq q9 v q5 v q5 v q9 v",
        repeat("x1.9 v5 vq ", 8) + repeat(" q9 v", 4) + repeat(" q5 v", 6) + repeat(" q1.5 v", 6),
        repeat("a1.5 v2 inchesq ", 5) + repeat(" q5 v", 5) + repeat(" q1.2 inches", 6),
    };
    for (const std::string& t : texts) ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(t));
}

TEST(CopyIndex, UnitsRightAfterARunThatACutJoins) {
    // The cut of "5 v" joins the digits before it to the run before a unit of one to six
    // letters; that unit's end now has a longer window, short or long enough for a stack.
    for (const std::string unit : {"m", "kw", "kva", "inch", "inches", "mhz"}) {
        for (const std::size_t len : {1, 8, 20}) {
            const std::string left = "x1" + std::string(len, '1');
            const std::string right = std::string(len, '2') + " " + unit;
            ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(left + "5 v" + right + "q q5 v q1" + std::string(len, '1') + right));
            ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(left + "5 v" + right + "q q5 v q" + right + " q1" +
                                                         std::string(len, '1') + right));
        }
    }
}

TEST(CopyIndex, CopiesLongerThanATableOfPowers) {
    // Runs past 2,048 and 4,096 spacers: the hashes of their windows take powers from the
    // second table. Copies as long as the phrase, longer than it, and windows that agree with
    // it for thousands of characters and then differ.
    const std::string ones(2047, '1');
    const std::string longer(5000, '1');
    const std::string texts[] = {
        "a" + ones + " vq b" + ones + " v",
        "a" + longer + " vq b" + longer.substr(0, 4500) + " v",
        "a" + longer + " vq b" + longer.substr(0, 2100) + " vq c" + longer.substr(0, 2100) + " v",
        "a2" + longer.substr(0, 4000) + " vq b" + longer + " vq c" + longer.substr(0, 4500) + " v",
        "a2" + longer.substr(0, 3000) + " vq b3" + longer.substr(0, 4600) + " vq c" + longer.substr(0, 4500) + " v q" +
            longer.substr(0, 2999) + " v",
    };
    for (const std::string& t : texts) ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(t));
}

TEST(CopyIndex, WindowsThatShareTheirFirstTwelveBytes) {
    // Windows whose first 12 bytes read backwards agree and which differ after them, by one
    // character, in short runs (read directly) and long ones (read by hashes); and windows of
    // exactly 12 bytes next to longer ones.
    for (const std::size_t len : {10, 11, 12, 14, 22, 23, 30}) {
        const std::string run(len, '1');
        ASSERT_NO_FATAL_FAILURE(expect_same_as_plain("a9" + run + " vq b8" + run + " vq q8" + run + " v q9" + run + " v"));
        ASSERT_NO_FATAL_FAILURE(expect_same_as_plain("a" + run + " vq b2" + run + " vq q2" + run + " v q" + run + " v"));
        ASSERT_NO_FATAL_FAILURE(expect_same_as_plain("a" + run + " kwq b2" + run + " kwq c" + run + " kw q2" + run + " kw"));
    }
    // Keys that hold every byte but differ in what follows the twelfth, and a phrase of 13.
    ASSERT_NO_FATAL_FAILURE(expect_same_as_plain("a51111111111 vq b11111111111 vq q1111111111 v q11111111111 v"));
}

TEST(CopyIndex, CharactersOfMoreThanOneByte) {
    // Digits and blanks beyond ASCII in runs short and long: a key of 12 bytes can end inside
    // a character, and windows can differ only in a character's last byte. The long s folds to
    // s for the match, not for the copy.
    const std::string fw1 = "\uFF11";  // fullwidth digits: three bytes, the last one differs
    const std::string fw2 = "\uFF12";
    const std::string ar = "\u0663";
    const std::string em = "\u2003";
    std::string mixed;
    for (int i = 0; i < 12; ++i) mixed += (i % 3 == 0 ? ar : i % 3 == 1 ? em : fw1);
    const std::string texts[] = {
        "5 p\u017Fiq 5 psiq q5 p\u017Fi q5 psi",
        "a" + repeat(fw1, 4) + fw2 + repeat(fw1, 3) + em + "vq b" + repeat(fw1, 8) + em + "vq q" + repeat(fw1, 8) + em + "v",
        "a" + repeat(fw1, 20) + fw2 + repeat(fw1, 20) + em + "vq b" + repeat(fw1, 41) + em + "vq q" + repeat(fw1, 41) + em + "v",
        "a" + mixed + "\u00A0mmq b" + mixed + " m q" + mixed + "\u00A0m q" + mixed + " m",
        "a" + repeat(ar, 30) + em + "kwq b" + repeat(ar, 31) + em + "kwq q" + repeat(ar, 30) + em + "kw",
        "a" + repeat(em, 20) + "5" + repeat(em, 20) + "vq b5" + repeat(em, 20) + "vq q5" + repeat(em, 20) + "v",
    };
    for (const std::string& t : texts) ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(t));
}

TEST(CopyIndex, KeysThatEndInsideTheFourthCharacter) {
    // Digits of four bytes: the 12 bytes of a key hold the unit letter, two digits and three
    // bytes of the third, so windows that differ in that digit's last byte share their key,
    // and the comparison must read it. Several windows after the phrase's stretch and one copy.
    const std::string d0 = "\U0001D7CE";  // mathematical digits 0, 1 and 2
    const std::string d1 = "\U0001D7CF";
    const std::string d2 = "\U0001D7D0";
    const std::string after = d0 + d2 + d1 + d1 + "v";  // read backwards: v, 1, 1, 2, 0
    const std::string copy = d1 + d1 + d1 + d1 + "v";
    ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(repeat("a" + after + "q ", 6) + "b" + copy + "q q" + copy));
    ASSERT_NO_FATAL_FAILURE(expect_same_as_plain("b" + copy + "q " + repeat("a" + after + "q ", 6) + "q" + copy));
    ASSERT_NO_FATAL_FAILURE(expect_same_as_plain(repeat("a" + d2 + d2 + d1 + d1 + "vq b" + copy + "q ", 3) + repeat(" q" + copy, 4)));
}

TEST(CopyIndex, SameAsPlainOnItemsWithLongRuns) {
    // Random items whose pieces make runs of spacers past the length read through the links.
    const std::vector<std::string> pieces = {
        "1111111111", "22222222222222222", "3", "  ", " ", ",", ".", "x", " x ", "\u2003", "\u0663\u0663\u0663",
        "m", "v", "mw", "kva", "psi", "q", "vq", "mq", "5 m", "5m", "inches", "\u0130", "\u212A", "a", "Z",
    };
    expect_same_as_plain_on_random_items(pieces, 2026, 20000, 40);
}

}  // namespace
