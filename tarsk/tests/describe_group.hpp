// A one-line description of a group, for the tests of every library that makes groups; GoogleTest
// prints a group with it when a comparison fails.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "tarsk/number.hpp"
#include "tarsk/records.hpp"

namespace tarsk_test {

// "qty=5 max=10 uom=kg chunks=[áo<LS>|quần] colors=[red]": absent and empty fields are left out,
// and every chunk shows its connector, the last one's included.
inline std::string describe(const tarsk::Group& g) {
    std::string out;
    auto field = [&](const std::string& s) { out += (out.empty() ? "" : " ") + s; };
    auto list = [&](const char* name, const std::vector<std::string>& texts) {
        if (texts.empty()) return;
        std::string s = std::string(name) + "=[";
        for (std::size_t i = 0; i < texts.size(); ++i) s += (i ? "," : "") + texts[i];
        field(s + "]");
    };
    if (g.qty) field("qty=" + tarsk::format_shortest(*g.qty));
    if (g.qty_max) field("max=" + tarsk::format_shortest(*g.qty_max));
    if (g.uom) field("uom=" + *g.uom);
    if (!g.chunks.empty()) {
        static const char* const names[] = {"<AND>", "<OR>", "<LS>", "<TO>"};
        std::string s = "chunks=[";
        for (std::size_t i = 0; i < g.chunks.size(); ++i) {
            s += (i ? "|" : "") + g.chunks[i].text;
            if (g.chunks[i].connector) s += names[static_cast<int>(*g.chunks[i].connector)];
        }
        field(s + "]");
    }
    list("colors", g.attributes.colors);
    list("sizes", g.attributes.sizes);
    list("materials", g.attributes.materials);
    list("genders", g.attributes.genders);
    list("specs", g.attributes.specs);
    list("standards", g.attributes.standards);
    list("ambiguous", g.attributes.ambiguous);
    return out;
}

inline std::vector<std::string> describe(const std::vector<tarsk::Group>& groups) {
    std::vector<std::string> out;
    for (const auto& g : groups) out.push_back(describe(g));
    return out;
}

}  // namespace tarsk_test

namespace tarsk {

// Found by GoogleTest through the argument's namespace.
inline void PrintTo(const Group& g, std::ostream* os) { *os << '{' << tarsk_test::describe(g) << '}'; }

}  // namespace tarsk
