/*
 * Tests render_report, which formats a list of groups as text blocks headed GROUP_1, GROUP_2 and
 * so on, with a blank line between blocks. Groups are built by hand, so each case pins one
 * formatting rule: how quantities are written and clamped, the null and _ placeholders, how chunk
 * connectors print, and the fixed order of attribute lines.
 */
#include <gtest/gtest.h>

#include <limits>

#include "tarsk/report.hpp"

using tarsk::Chunk;
using tarsk::Connector;
using tarsk::Group;

namespace {

// Joins the given lines with newlines and adds none at the end, matching a report, which has no
// trailing newline.
std::string lines(std::initializer_list<const char*> ls) {
    std::string out;
    for (const char* l : ls) {
        // Puts a separator before every line except the first.
        if (l != *ls.begin()) out += '\n';
        out += l;
    }
    return out;
}

// Leaves every other field unset, so the report shows only what the case fills in plus its
// placeholders.
Group with_chunks(std::vector<Chunk> chunks) {
    Group g;
    g.chunks = std::move(chunks);
    return g;
}

Group with_qty(double qty) {
    Group g;
    g.qty = qty;
    return g;
}

}  // namespace

TEST(RenderReport, NoGroupsIsEmpty) { EXPECT_EQ(tarsk::render_report({}), ""); }

TEST(RenderReport, TwoBlocksExample) {
    Group a;
    a.qty = 100;
    a.uom = "pcs";
    a.chunks = {{"polo shirt", Connector::Or}, {"t-shirt", std::nullopt}};
    a.attributes.colors = {"red", "navy"};
    Group b;
    // A fractional quantity prints with two decimals, so 5.5 becomes 5.50, while 10 prints as 10;
    // QTY_MAX appears only when set, and a missing unit still prints null.
    b.qty = 5.5;
    b.qty_max = 10;
    b.attributes.specs = {"38"};
    EXPECT_EQ(tarsk::render_report({a, b}),
              lines({"GROUP_1:", "  QTY: 100", "  UOM: pcs", "  CHUNKS: [polo shirt [OR] t-shirt]",
                     "  COLOR: [red, navy]", "", "GROUP_2:", "  QTY: 5.50", "  QTY_MAX: 10", "  UOM: null",
                     "  CHUNKS: [_]", "  SPEC: [38]"}));
}

TEST(RenderReport, LastChunkConnectorHidden) {
    Group a = with_qty(100);
    // A connector on a group's last chunk is not printed, so this ListSep leaves no trace.
    a.chunks = {{"áo", Connector::ListSep}};
    Group b = with_qty(200);
    b.chunks = {{"quần", std::nullopt}};
    EXPECT_EQ(tarsk::render_report({a, b}),
              lines({"GROUP_1:", "  QTY: 100", "  UOM: null", "  CHUNKS: [áo]", "", "GROUP_2:", "  QTY: 200",
                     "  UOM: null", "  CHUNKS: [quần]"}));
}

TEST(RenderReport, ChunkValues) {
    // A chunk's connector prints between it and the next chunk, ListSep as [AND] and none as a
    // plain space; brackets and newlines inside chunk text are copied as they are.
    struct Case {
        std::vector<Chunk> chunks;
        const char* want;
    } cases[] = {
        {{}, "  CHUNKS: [_]"},
        {{{"áo", Connector::ListSep}, {"quần", std::nullopt}}, "  CHUNKS: [áo [AND] quần]"},
        {{{"áo", Connector::ListSep}}, "  CHUNKS: [áo]"},
        {{{"a", std::nullopt}, {"b", Connector::To}, {"c", Connector::Or}}, "  CHUNKS: [a b [TO] c]"},
        {{{"a", Connector::And}, {"b", Connector::Or}, {"c", std::nullopt}}, "  CHUNKS: [a [AND] b [OR] c]"},
        {{{"x]", Connector::And}, {"y\nz", std::nullopt}}, "  CHUNKS: [x] [AND] y\nz]"},  // no escaping
    };
    for (const auto& c : cases) {
        Group g = with_qty(1);
        g.chunks = c.chunks;
        EXPECT_EQ(tarsk::render_report({g}), lines({"GROUP_1:", "  QTY: 1", "  UOM: null", c.want})) << c.want;
    }
}

TEST(RenderReport, QuantityLines) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double qty;
        const char* want;
    } cases[] = {{2.5, "  QTY: 2.50"}, {1e20, "  QTY: 18446744073709551615"}, {inf, "  QTY: inf"}};
    for (const auto& c : cases)
        EXPECT_EQ(tarsk::render_report({with_qty(c.qty)}), lines({"GROUP_1:", c.want, "  UOM: null", "  CHUNKS: [_]"}));

    // A group with chunks but no quantity still prints QTY: null.
    EXPECT_EQ(tarsk::render_report({with_chunks({{"áo", std::nullopt}})}),
              lines({"GROUP_1:", "  QTY: null", "  UOM: null", "  CHUNKS: [áo]"}));
}

TEST(RenderReport, FixedLineOrder) {
    Group g = with_qty(3);
    g.qty_max = 4.25;
    g.uom = "kg";
    g.chunks = {{"van", std::nullopt}};
    // Filled in the reverse of the printed order: the order of lines stays fixed.
    g.attributes.ambiguous = {"China"};
    g.attributes.standards = {"ISO 9001"};
    g.attributes.specs = {"2.5", "7"};
    g.attributes.genders = {"male"};
    g.attributes.materials = {"steel"};
    g.attributes.sizes = {"DN50", "DN65"};
    g.attributes.colors = {"red"};
    // Attribute lines appear only when non-empty and follow QTY, QTY_MAX, UOM and CHUNKS in the
    // order color, size, material, gender, spec, standard, ambiguous, with values joined by comma
    // and space.
    EXPECT_EQ(tarsk::render_report({g}),
              lines({"GROUP_1:", "  QTY: 3", "  QTY_MAX: 4.25", "  UOM: kg", "  CHUNKS: [van]", "  COLOR: [red]",
                     "  SIZE: [DN50, DN65]", "  MATERIAL: [steel]", "  GENDER: [male]", "  SPEC: [2.5, 7]",
                     "  STANDARD: [ISO 9001]", "  AMBIGUOUS: [China]"}));
}
