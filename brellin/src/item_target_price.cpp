#include <cstddef>
#include <optional>
#include <string_view>

#include "brellin/item_normalizer.hpp"
#include "item_steps.hpp"
#include "patterns.hpp"
#include "tarsk/number.hpp"
#include "tarsk/text.hpp"

namespace brellin {

namespace {

// Whether the characters on either side of bytes [start, end) would touch once the bytes are gone:
// both exist and neither is white space. Then a blank keeps the words apart.
bool needs_blank(std::string_view text, std::size_t start, std::size_t end) {
    if (start == 0 || end >= text.size()) return false;
    std::size_t len = 0;
    if (tarsk::is_white_space(tarsk::decode_utf8(text, end, len))) return false;
    return !tarsk::is_white_space(tarsk::decode_utf8(text, tarsk::char_start_before(text, start), len));
}

}  // namespace

// One search for the first match, then one erase that moves the rest of the text once; a needed
// blank takes the match's last byte (a match is never empty: it holds a keyword and a digit).
void take_target_price(std::string& working, NormalizedItem& item) {
    const auto m = pattern(Pat::TARGET_PRICE_RE).find(working);
    if (!m) return;
    item.price = tarsk::read_number(m->str(working, 1));
    if (m->has(2)) item.currency = tarsk::to_upper(m->str(working, 2));
    std::size_t end = m->end();
    if (needs_blank(working, m->start(), end)) working[--end] = ' ';
    working.erase(m->start(), end - m->start());
}

}  // namespace brellin
