/*
 * Tests the document entry points. unescape_text rewrites only backslash-n and backslash-t.
 * UnescapedText::check accepts a text only when it is valid UTF-8 and unescaping would leave it
 * unchanged. parse_rfq_document rejects invalid UTF-8 and returns the unescaped text, report,
 * items and trade terms. The randomized tests use fixed seeds and small alphabets, so each failing
 * text is reproducible and printed with its expectation.
 */
#include <gtest/gtest.h>

#include <random>
#include <stdexcept>
#include <string>

#include "brellin/document.hpp"
#include "print_records.hpp"

namespace {

TEST(UnescapeText, OnlyBackslashNAndBackslashT) {
    struct Case {
        std::string in, out;
    };
    const Case cases[] = {
        {"", ""},
        {"\\na", "\na"},
        {"\\\\n", "\\\n"},
        {"a\\tb", "a\tb"},
        {"\\r\\", "\\r\\"},
        {"\\", "\\"},
        {"\\\\t", "\\\t"},
        {"\\n\\t\\n", "\n\t\n"},
        {"\\x \\N \\T", "\\x \\N \\T"},
        {"1. a\\n2. b", "1. a\n2. b"},
        {std::string("x\0\\ny", 5), std::string("x\0\ny", 4)},
        {"gi\xC3\xA1\\tt\xE1\xBB\x91t", "gi\xC3\xA1\tt\xE1\xBB\x91t"},
    };
    // Every case also checks that unescaping its result changes nothing. For example,
    // backslash-backslash-n becomes backslash plus line feed, and a backslash before a line feed
    // is no escape.
    for (const auto& c : cases) {
        const std::string once = brellin::unescape_text(c.in);
        EXPECT_EQ(once, c.out) << c.in;
        EXPECT_EQ(brellin::unescape_text(once), once) << c.in;
    }
}

// The one pass against the two replacements done in turn, on texts of backslashes, n, t and x.
TEST(UnescapeText, OnePassEqualsTheTwoReplacementsInTurn) {
    // Model of one replacement: a scan from the left swaps a backslash followed by `escape` for
    // `by` and skips both characters, copying everything else.
    const auto replace = [](const std::string& text, char escape, char by) {
        std::string out;
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == escape) {
                out += by;
                ++i;
            } else {
                out += text[i];
            }
        }
        return out;
    };
    std::mt19937 rng(3);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Up to 11 characters drawn from backslash, n, t and x, so escapes, doubled backslashes
        // and trailing backslashes all occur.
        for (std::size_t n = rng() % 12; n > 0; --n) text += "\\ntx"[rng() % 4];
        EXPECT_EQ(brellin::unescape_text(text), replace(replace(text, 'n', '\n'), 't', '\t')) << text;
    }
}

// check takes exactly the texts that unescaping leaves as they are, which every unescaped text is.
TEST(UnescapedText, CheckTakesWhatUnescapingLeavesAsItIs) {
    // A text counts as taken when check returns it unchanged; an invalid_argument from check
    // counts as rejection.
    const auto taken = [](const std::string& text) {
        try {
            return brellin::UnescapedText::check(text).view() == text;
        } catch (const std::invalid_argument&) {
            return false;
        }
    };
    std::mt19937 rng(5);
    for (int round = 0; round < 20000; ++round) {
        std::string text;
        // Two backslashes of six, so that pairs of them occur.
        for (std::size_t n = rng() % 10; n > 0; --n) text += "\\\\nt\nx"[rng() % 6];
        // Over these ASCII texts, check must accept exactly the texts that are fixed points of
        // unescaping.
        EXPECT_EQ(taken(text), brellin::unescape_text(text) == text) << text;
        EXPECT_TRUE(taken(brellin::unescape_text(text))) << text;
    }
    // Both texts are left unchanged by unescaping, so rejection here can only come from the UTF-8
    // check.
    EXPECT_FALSE(taken("1. \xFF shirts"));
    EXPECT_FALSE(taken("\xED\xA0\x80"));  // an encoded surrogate
}

TEST(ParseRfqDocument, EmptyTextGivesEmptyResult) {
    const auto result = brellin::parse_rfq_document("");
    EXPECT_EQ(result.text, "");
    EXPECT_EQ(result.report, "");
    EXPECT_TRUE(result.items.empty());
    EXPECT_FALSE(result.trade.currency || result.trade.incoterm || result.trade.destination ||
                 result.trade.lead_time || result.trade.payment);
}

// A stray 0xFF byte, a truncated two-byte sequence, an encoded surrogate and an overlong form must
// each throw.
TEST(ParseRfqDocument, RejectsInvalidUtf8) {
    for (const char* bad : {"1. \xFF shirts", "\xC3", "\xED\xA0\x80", "\xC0\xAF"})
        EXPECT_THROW(brellin::parse_rfq_document(bad), std::invalid_argument) << bad;
}

TEST(ParseRfqDocument, TextIsTheUnescapedDocument) {
    // Backslash-r survives because only n and t are escapes, and surrounding blanks and real line
    // feeds show that nothing is trimmed.
    EXPECT_EQ(brellin::parse_rfq_document("1. a\\n2. b\\tc \\r").text, "1. a\n2. b\tc \\r");
    EXPECT_EQ(brellin::parse_rfq_document("  padded \n").text, "  padded \n");
}

}  // namespace

TEST(ParseRfqDocument, SkippingSearchPhrasesChangesNothingElse) {
    const std::string text = "1. Steel pipe 2000X1000 MM, 5mm, 10 pcs (China)\n2. 5 5 5 5 valve 2mm 3mm\nLead time: 3 days";
    const auto full = brellin::parse_rfq_document(text);
    const auto lean = brellin::parse_rfq_document(text, brellin::SearchPhrases::Skip);
    ASSERT_EQ(full.items.size(), lean.items.size());
    // Makes the comparison below meaningful, since the full run must have produced queries to be
    // skipped.
    EXPECT_FALSE(full.items[0].queries.empty());
    for (std::size_t i = 0; i < full.items.size(); ++i) {
        brellin::RfqItem without_queries = full.items[i];
        without_queries.queries.clear();
        EXPECT_EQ(lean.items[i], without_queries) << "item " << i + 1;
    }
    EXPECT_EQ(lean.report, full.report);
    EXPECT_EQ(lean.text, full.text);
    EXPECT_EQ(lean.trade, full.trade);
}
