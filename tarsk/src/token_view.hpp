// Tokens as the lexer hands them to the group parser inside parse_query: the text is a view
// into the prepared query, the lexicon or the scan's own store, so no token owns a string.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <forward_list>
#include <string>
#include <string_view>
#include <vector>

#include "tarsk/records.hpp"
#include "tarsk/token.hpp"

namespace tarsk {

// 16 bytes, since a long text can hold about a token a byte: a Quantity's value takes the place
// of the text's address, which no Quantity has.
struct TokenView {
    std::uint64_t payload = 0;  // Quantity: the bits of its value; other kinds: the text's address
    TokenKind kind{};
    std::uint8_t sub = 0;         // as Token::sub
    std::uint64_t size : 48 = 0;  // the text's length (a text in memory is shorter than 2^48 bytes)

    double value() const { return std::bit_cast<double>(payload); }  // as Token::value
    std::string_view text() const {                                    // as Token::text
        return {reinterpret_cast<const char*>(static_cast<std::uintptr_t>(payload)), static_cast<std::size_t>(size)};
    }
};
static_assert(sizeof(TokenView) == 16);

inline TokenView quantity_token(std::uint8_t unit, double value) {
    return TokenView{.payload = std::bit_cast<std::uint64_t>(value), .kind = TokenKind::Quantity, .sub = unit};
}

// A token of its kind and sub-code alone: a connector or a keyword.
inline TokenView code_token(TokenKind kind, std::uint8_t sub = 0) { return TokenView{.kind = kind, .sub = sub}; }

inline TokenView text_token(TokenKind kind, std::string_view text) {
    return TokenView{.payload = reinterpret_cast<std::uintptr_t>(text.data()), .kind = kind, .size = text.size()};
}

// The tokens of a scan, in blocks of a fixed size: the list grows without moving what it holds,
// so a long text never holds its tokens twice while the list grows.
class TokenList {
public:
    static constexpr std::size_t BLOCK = 4096;  // tokens: 64 KiB

    TokenList() = default;
    // A short text, the usual case, allocates for its own tokens alone; a block that fills up
    // grows by doubling up to BLOCK.
    explicit TokenList(std::size_t expected) { blocks_.emplace_back().reserve(std::min(expected, BLOCK)); }

    void push_back(const TokenView& t) {
        if (size_ % BLOCK == 0 && (size_ != 0 || blocks_.empty())) blocks_.emplace_back().reserve(BLOCK);
        blocks_.back().push_back(t);
        ++size_;
    }
    std::size_t size() const { return size_; }
    const TokenView& operator[](std::size_t i) const { return blocks_[i / BLOCK][i % BLOCK]; }
    // The tokens as one array when they fit in one block (every short text), else null.
    const TokenView* flat() const { return blocks_.size() == 1 ? blocks_.front().data() : nullptr; }

private:
    std::vector<std::vector<TokenView>> blocks_;
    std::size_t size_ = 0;
};

// A run of a list's tokens, read as a span: a segment of the group parser.
struct TokenSpan {
    const TokenList* list = nullptr;
    std::size_t start = 0;
    std::size_t count = 0;
    const TokenView* flat = nullptr;  // list->flat(): one load a token instead of three

    TokenSpan(const TokenList* l, std::size_t s, std::size_t n) : list(l), start(s), count(n), flat(l->flat()) {}

    std::size_t size() const { return count; }
    const TokenView& operator[](std::size_t i) const { return flat != nullptr ? flat[start + i] : (*list)[start + i]; }
    TokenSpan subspan(std::size_t offset, std::size_t n) const { return {list, start + offset, n}; }
};

// The text the lexer scans: valid UTF-8 (else std::invalid_argument), trimmed, lower-cased. A view
// of `input` when that is already so, else of `storage`.
std::string_view prepare_query(std::string_view input, std::string& storage);

// The tokens of a prepared text, adjacent words not merged (the group parser joins them with one
// space either way). Views refer to `prepared`, to the lexicon, and to standard codes, which are
// kept in `codes`; the caller keeps all three alive and in place while it reads the tokens.
TokenList scan_query(std::string_view prepared, std::forward_list<std::string>& codes);

// The group parser over views; parse_tokens reads its tokens through it.
std::vector<Group> parse_token_views(const TokenList& tokens, std::size_t most = SIZE_MAX);

}  // namespace tarsk
