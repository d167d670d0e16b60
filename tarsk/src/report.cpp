/*
 * Turns parsed groups into a plain-text report. render_report numbers each group from 1 and puts a
 * blank line between groups. append_group writes the quantity fields, the chunks through
 * append_chunks, and each attribute list through append_list. Every piece is appended to one
 * output string.
 */
#include "tarsk/report.hpp"

#include "tarsk/number.hpp"

namespace tarsk {

namespace {

void append_chunks(std::string& out, const std::vector<Chunk>& chunks) {
    if (chunks.empty()) {
        // A group without chunks still gets a bracketed placeholder, so the CHUNKS line is never
        // left bare.
        out += "[_]";
        return;
    }
    out += '[';
    // Each chunk's text is copied once.
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        if (i > 0) out += ' ';
        out += chunks[i].text;
        // The last chunk's connector links to nothing, so it is not shown.
        if (i + 1 < chunks.size() && chunks[i].connector) {
            out += " [";
            out += connector_word(*chunks[i].connector);
            out += ']';
        }
    }
    out += ']';
}

void append_list(std::string& out, std::string_view label, const std::vector<std::string>& texts) {
    // An empty list writes nothing, not even its label.
    if (texts.empty()) return;
    out += "\n  ";
    out += label;
    out += ": [";
    // Each text is copied once.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (i > 0) out += ", ";
        out += texts[i];
    }
    out += ']';
}

void append_group(std::string& out, const Group& g, std::size_t n) {
    out += "GROUP_" + std::to_string(n) + ":";
    // A missing quantity prints as null, while a missing QTY_MAX leaves out its whole line.
    out += "\n  QTY: " + (g.qty ? format_number(*g.qty, 2) : std::string("null"));
    if (g.qty_max) out += "\n  QTY_MAX: " + format_number(*g.qty_max, 2);
    out += "\n  UOM: " + (g.uom ? *g.uom : std::string("null"));
    out += "\n  CHUNKS: ";
    append_chunks(out, g.chunks);
    append_list(out, "COLOR", g.attributes.colors);
    append_list(out, "SIZE", g.attributes.sizes);
    append_list(out, "MATERIAL", g.attributes.materials);
    append_list(out, "GENDER", g.attributes.genders);
    append_list(out, "SPEC", g.attributes.specs);
    append_list(out, "STANDARD", g.attributes.standards);
    append_list(out, "AMBIGUOUS", g.attributes.ambiguous);
}

}  // namespace

// ListSep has no word of its own and prints as AND, the same as And.
std::string_view connector_word(Connector c) {
    switch (c) {
        case Connector::Or: return "OR";
        case Connector::To: return "TO";
        case Connector::And:
        case Connector::ListSep: break;
    }
    return "AND";
}

std::string render_report(const std::vector<Group>& groups) {
    std::string out;
    // Each group is written once.
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) out += "\n\n";
        // Numbering starts at 1, so the first group is GROUP_1.
        append_group(out, groups[i], i + 1);
    }
    return out;
}

}  // namespace tarsk
