/*
 * Tests the helpers that turn parsed groups into search phrases and report text. query_prefix
 * formats quantity, range and unit, and build_queries makes one phrase per chunk from that prefix,
 * attribute lists and dimensions. item_group_text drops a lone group header. render_item_block,
 * render_trade_block and render_rfq_text lay out ITEM_n and TRADE_TERMS blocks. Inputs are built
 * by hand so each expected string traces field by field.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "brellin/document_text.hpp"
#include "brellin/search_phrases.hpp"

namespace {

using brellin::RfqItem;
using brellin::TradeTerms;
using tarsk::Chunk;
using tarsk::Group;

// Two chunks plus two colours, one material and two sizes, so the expected phrases show the order
// in which lists are appended.
Group shirt_group() {
    Group g;
    g.qty = 100;
    g.uom = "pcs";
    g.chunks = {Chunk{"polo shirt", tarsk::Connector::And}, Chunk{"t-shirt", std::nullopt}};
    g.attributes.colors = {"red", "navy"};
    g.attributes.materials = {"cotton"};
    g.attributes.sizes = {"M", "L"};
    return g;
}

TEST(QueryPrefix, NumberRangeAndUnit) {
    struct Case {
        std::optional<double> qty, qty_max;
        std::optional<std::string> uom;
        std::optional<std::string> expected;
    };
    // No quantity gives no prefix even with a maximum. Whole numbers print bare and others with
    // two decimals, so 2.5 gives 2.50. A range joins with a hyphen without ordering (10-5), and
    // the unit follows after one blank.
    const Case cases[] = {
        {std::nullopt, std::nullopt, "pcs", std::nullopt},
        {std::nullopt, 10.0, "pcs", std::nullopt},
        {100.0, std::nullopt, "pcs", "100 pcs"},
        {2.5, std::nullopt, std::nullopt, "2.50"},
        {5.0, 10.0, "cái", "5-10 cái"},
        {10.0, 5.0, std::nullopt, "10-5"},
        {1.5, 2.25, "kg", "1.50-2.25 kg"},
        {std::numeric_limits<double>::infinity(), std::nullopt, "m", "inf m"},
    };
    for (const auto& c : cases) {
        Group g;
        g.qty = c.qty;
        g.qty_max = c.qty_max;
        g.uom = c.uom;
        EXPECT_EQ(brellin::query_prefix(g), c.expected) << c.expected.value_or("(none)");
    }
}

TEST(BuildQueries, EveryChunkRepeatsPrefixAndListsThenDims) {
    const std::vector<Group> groups = {shirt_group()};
    // Each chunk yields a phrase of prefix, chunk text, colours, materials and sizes. The And
    // connector does not appear in either phrase.
    EXPECT_EQ(brellin::build_queries(groups, {}),
              (std::vector<std::string>{"100 pcs polo shirt red navy cotton M L",
                                        "100 pcs t-shirt red navy cotton M L"}));
    // Dimensions go at the end of every phrase, in their given order.
    EXPECT_EQ(brellin::build_queries(groups, {"10x20 mm", "5 kg"}),
              (std::vector<std::string>{"100 pcs polo shirt red navy cotton M L 10x20 mm 5 kg",
                                        "100 pcs t-shirt red navy cotton M L 10x20 mm 5 kg"}));
}

TEST(BuildQueries, ListOrderAndStandardsLeftOut) {
    Group g;
    g.chunks = {Chunk{"steel pipe", std::nullopt}};
    g.attributes.sizes = {"DN50"};
    g.attributes.standards = {"ASTM A106"};
    // The standard ASTM A106 is left out while the size DN50 is kept.
    EXPECT_EQ(brellin::build_queries({g}, {}), std::vector<std::string>{"steel pipe DN50"});

    // colors, materials, sizes, genders, specs, ambiguous
    g.attributes.colors = {"black"};
    g.attributes.materials = {"steel"};
    g.attributes.genders = {"men"};
    g.attributes.specs = {"2.5mm"};
    g.attributes.ambiguous = {"Japan"};
    // Black, steel, DN50, men, 2.5mm and Japan come out in list order: colours, materials, sizes,
    // genders, specs, ambiguous.
    EXPECT_EQ(brellin::build_queries({g}, {}),
              std::vector<std::string>{"steel pipe black steel DN50 men 2.5mm Japan"});
}

TEST(BuildQueries, GroupWithoutChunkKeepsOnlyQuantityColoursMaterialsSizes) {
    Group g;
    g.qty = 5;
    g.qty_max = 10;
    g.uom = "cái";
    g.attributes.colors = {"red"};
    g.attributes.specs = {"10.0"};
    g.attributes.genders = {"women"};
    g.attributes.ambiguous = {"China"};
    // Without a chunk, the specs 10.0, the gender women and the ambiguous China are dropped. Only
    // the 5-10 cái prefix and red remain.
    EXPECT_EQ(brellin::build_queries({g}, {}), std::vector<std::string>{"5-10 cái red"});
    g.attributes.materials = {"wood"};
    g.attributes.sizes = {"XL"};
    EXPECT_EQ(brellin::build_queries({g}, {"2 m"}),
              std::vector<std::string>{"5-10 cái red wood XL 2 m"});
}

TEST(BuildQueries, EmptyPartsAndTrimming) {
    // An empty chunk text still takes its place between the prefix and the lists, and
    // the phrase is kept even when it ends up empty.
    Group g;
    g.qty = 3;
    g.chunks = {Chunk{"", std::nullopt}};
    g.attributes.colors = {"red"};
    // Prefix 3, the empty chunk and red joined by single blanks give the double blank in "3  red".
    EXPECT_EQ(brellin::build_queries({g}, {}), std::vector<std::string>{"3  red"});

    Group bare;
    bare.chunks = {Chunk{"", std::nullopt}, Chunk{" x ", std::nullopt}};
    // No prefix here: the empty chunk still leaves its joining blank before 1 m, while " x " comes
    // out as x.
    EXPECT_EQ(brellin::build_queries({bare}, {"1 m"}),
              (std::vector<std::string>{" 1 m", "x 1 m"}));
}

TEST(BuildQueries, NoPhraseMeansDimsUnused) {
    EXPECT_TRUE(brellin::build_queries({}, {"10x20 mm"}).empty());
    Group empty;  // neither chunk nor quantity
    empty.attributes.colors = {"red"};
    // A colour alone is not enough; a group needs a chunk or a quantity to yield a phrase.
    EXPECT_TRUE(brellin::build_queries({empty}, {"10x20 mm"}).empty());
}

TEST(BuildQueries, GroupsInOrder) {
    Group a;
    a.qty = 1;
    a.chunks = {Chunk{"lamp", std::nullopt}};
    Group b;
    b.qty = 2;
    b.uom = "set";
    // Group b has no chunk, so its phrase is prefix plus dims. The dims join the phrases of every
    // group, in group order.
    EXPECT_EQ(brellin::build_queries({a, b}, {"5 kg"}),
              (std::vector<std::string>{"1 lamp 5 kg", "2 set 5 kg"}));
}

TEST(ItemGroupText, OnlyASingleGroupLosesItsHeader) {
    tarsk::ParseOutput one{{Group{}}, "GROUP_1:\n  QTY: 1\n  CHUNKS: [lamp]", ""};
    // With exactly one group, the leading GROUP_1 header and its line feed are removed.
    EXPECT_EQ(brellin::item_group_text(one), "  QTY: 1\n  CHUNKS: [lamp]");

    tarsk::ParseOutput two{{Group{}, Group{}}, "GROUP_1:\n  QTY: 1\n\nGROUP_2:\n  QTY: 2", ""};
    // Two groups keep the report whole, headers included.
    EXPECT_EQ(brellin::item_group_text(two), two.report);

    tarsk::ParseOutput none{{}, "", ""};
    EXPECT_EQ(brellin::item_group_text(none), "");

    // The header must be followed by a line feed to be dropped.
    tarsk::ParseOutput odd{{Group{}}, "GROUP_1: x", ""};
    EXPECT_EQ(brellin::item_group_text(odd), "GROUP_1: x");
}

RfqItem example_item_1() {
    RfqItem item;
    item.index = 1;
    item.group_text = "  QTY: 100\n  UOM: pcs\n  CHUNKS: [polo shirt]";
    item.dims = {"10x20 mm"};
    item.price = 5;
    item.currency = "USD";
    item.origin = "Vietnam";
    return item;
}

TEST(RenderRfqText, TwoItemsAndTradeTerms) {
    RfqItem item2;
    item2.index = 2;
    TradeTerms trade;
    trade.currency = "USD";
    trade.incoterm = "FOB";
    trade.lead_time = "30 days";
    // Each item block is its header, its group text lines, then DIMS, PRICE and ORIGIN, with
    // blocks separated by one blank line. The trade block lists all five terms and writes null for
    // each unset one.
    EXPECT_EQ(brellin::render_rfq_text({example_item_1(), item2}, trade),
              "ITEM_1:\n"
              "  QTY: 100\n"
              "  UOM: pcs\n"
              "  CHUNKS: [polo shirt]\n"
              "  DIMS: [10x20 mm]\n"
              "  PRICE: 5 USD\n"
              "  ORIGIN: Vietnam\n"
              "\n"
              "ITEM_2:\n"
              "\n"
              "TRADE_TERMS:\n"
              "  CURRENCY: USD\n"
              "  INCOTERM: FOB\n"
              "  DESTINATION: null\n"
              "  LEAD_TIME: 30 days\n"
              "  PAYMENT: null\n");
}

TEST(RenderRfqText, BlocksPresentOrNot) {
    EXPECT_EQ(brellin::render_rfq_text({}, TradeTerms{}), "");
    // No trade term: the report ends with the last item block.
    RfqItem a;
    a.index = 1;
    RfqItem b;
    b.index = 2;
    // Without a trade block the text ends with the last block's single line feed, not a blank
    // line.
    EXPECT_EQ(brellin::render_rfq_text({a, b}, TradeTerms{}), "ITEM_1:\n\nITEM_2:\n");
    TradeTerms pay;
    pay.payment = "T/T";
    EXPECT_EQ(brellin::render_rfq_text({}, pay),
              "TRADE_TERMS:\n  CURRENCY: null\n  INCOTERM: null\n  DESTINATION: null\n"
              "  LEAD_TIME: null\n  PAYMENT: T/T\n");
}

TEST(RenderTradeBlock, AbsentAndEmptyValuesDiffer) {
    // No block at all when every term is unset.
    EXPECT_EQ(brellin::render_trade_block(TradeTerms{}), std::nullopt);
    TradeTerms t;
    t.lead_time = "";
    // A term set to the empty string prints empty rather than null.
    EXPECT_EQ(brellin::render_trade_block(t),
              "TRADE_TERMS:\n  CURRENCY: null\n  INCOTERM: null\n  DESTINATION: null\n"
              "  LEAD_TIME: \n  PAYMENT: null\n");
}

TEST(RenderItemBlock, WithoutGroupTheValueLinesFollowTheHeader) {
    RfqItem item;
    item.index = 7;
    item.dims = {"10x20 mm", "5 kg"};
    item.price = 2.5;
    item.origin = "Japan";
    // Dims are bracketed and comma-separated, and a price without currency shows a question mark.
    EXPECT_EQ(brellin::render_item_block(item),
              "ITEM_7:\n  DIMS: [10x20 mm, 5 kg]\n  PRICE: 2.5 ?\n  ORIGIN: Japan\n");
}

TEST(RenderItemBlock, GroupTextEndingInLineFeedGetsNoSecond) {
    RfqItem item;
    item.index = 1;
    item.group_text = "  QTY: 1\n";
    EXPECT_EQ(brellin::render_item_block(item), "ITEM_1:\n  QTY: 1\n");
}

TEST(RenderItemBlock, PriceInShortestForm) {
    struct Case {
        double price;
        const char* text;
    };
    // Prices print in the shortest form that reads back to the same double, never with an
    // exponent. So 1e21 is written out in full, and 36028797018963968 prints as 36028797018963970.
    const Case cases[] = {{5, "5"},           {2.5, "2.5"},     {0.1, "0.1"},
                          {1500, "1500"},     {1e21, "1000000000000000000000"},
                          {0.000001, "0.000001"}, {std::numeric_limits<double>::infinity(), "inf"},
                          {1e23, "100000000000000000000000"}, {36028797018963968.0, "36028797018963970"}};
    for (const auto& c : cases) {
        RfqItem item;
        item.index = 1;
        item.price = c.price;
        item.currency = "VND";
        EXPECT_EQ(brellin::render_item_block(item),
                  std::string("ITEM_1:\n  PRICE: ") + c.text + " VND\n");
    }
}

}  // namespace
