// The RFQ pipeline's entries: a whole document parsed into items, trade terms and report, and
// the unescaping of its text.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "brellin/records.hpp"

namespace brellin {

// Backslash-n becomes a line feed, then backslash-t a tab; nothing else is an escape.
std::string unescape_text(std::string_view text);

// A document text as unescape_text makes it from valid UTF-8: valid UTF-8 with no backslash-n or
// backslash-t left. Only check makes one, so an entry that takes it neither checks nor unescapes
// the text again.
class UnescapedText {
public:
    // A text already unescaped, checked to be so: valid UTF-8 that unescape_text leaves as it is.
    // Throws std::invalid_argument when it is not.
    static UnescapedText check(std::string text);

    std::string_view view() const { return text_; }

private:
    explicit UnescapedText(std::string text) : text_(std::move(text)) {}

    std::string text_;
};

// Whether the items' search phrases are built. Every phrase of an item repeats all of the
// item's dimensions, so their size grows with groups times dimensions; a caller that never
// reads them skips them.
enum class SearchPhrases { Build, Skip };

// The RFQ pipeline's entry. Throws std::invalid_argument when the text is not valid UTF-8.
RfqResult parse_rfq_document(std::string_view text, SearchPhrases phrases = SearchPhrases::Build);

// The items of parse_rfq_document as a caller that reads only each item's first group needs them:
// each RfqItem holds at most its first group, and no group_text or queries; no document text is
// rendered. Every item goes to `take` as soon as it is built, in document order, so that the
// caller can turn it into its own record before the next one is made. Returns the trade terms.
// Throws as parse_rfq_document.
TradeTerms parse_rfq_items(std::string_view text, const std::function<void(RfqItem&&)>& take);

// parse_rfq_items on a text already checked and unescaped, which is neither done again.
TradeTerms parse_rfq_items(const UnescapedText& text, const std::function<void(RfqItem&&)>& take);

}  // namespace brellin
