// Dimension phrases: the first match of DIMS_RE in the lower-cased text, its group 1 kept, the
// first occurrence of the whole match cut out, repeated until nothing matches; in one pass
// (dimension_scan.hpp).
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "dimension_scan.hpp"
#include "item_prechecks.hpp"
#include "item_steps.hpp"
#include "lower_case.hpp"

namespace brellin {

namespace {

// Whether a character of the text is a digit as the scan classifies it; each character is
// decoded once.
bool holds_digit(std::string_view lowered) {
    for (std::size_t at = 0; at < lowered.size();) {
        std::size_t len = 0;
        if (dims::classify(tarsk::decode_utf8(lowered, at, len)).kind == dims::Kind::Digit) return true;
        at += len;
    }
    return false;
}

}  // namespace

void take_dimensions(std::string& working, std::vector<std::string>& dims) {
    take_dimensions(working, dims, dims::hash::process_hasher(), dims::hash::process_keys().tree);
}

void take_dimensions(std::string& working, std::vector<std::string>& dims, const dims::hash::Hasher& hasher,
                     std::uint64_t tree_key) {
    // Every phrase has a digit of the lower-cased text; without one the scan, whose arrays are
    // each as long as the item, would only read it through. ASCII text is judged without a copy.
    if (!may_hold_digit(working)) return;
    std::string lowered = lower_copy(working);
    if (!holds_digit(lowered)) return;
    // 32-bit positions unless the lower-cased text could reach the largest one.
    if (working.size() < std::numeric_limits<std::uint32_t>::max() / 2) {
        working = dims::DimensionScan<std::uint32_t>(working, std::move(lowered), dims, hasher, tree_key).run();
    } else {
        working = dims::DimensionScan<std::uint64_t>(working, std::move(lowered), dims, hasher, tree_key).run();
    }
}

}  // namespace brellin
