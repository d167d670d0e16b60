// How GoogleTest prints the pipeline's records when a comparison fails: every field by name, the
// groups as their one-line descriptions.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "brellin/records.hpp"
#include "describe_group.hpp"

namespace brellin {

// Found by GoogleTest through the argument's namespace.
inline void PrintTo(const TradeTerms& t, std::ostream* os) {
    using testing::PrintToString;
    *os << "{currency=" << PrintToString(t.currency) << " incoterm=" << PrintToString(t.incoterm)
        << " destination=" << PrintToString(t.destination) << " lead_time=" << PrintToString(t.lead_time)
        << " payment=" << PrintToString(t.payment) << '}';
}

inline void PrintTo(const RfqItem& item, std::ostream* os) {
    using testing::PrintToString;
    *os << "{index=" << item.index << " qty=" << PrintToString(item.qty) << " price=" << PrintToString(item.price)
        << " dims=" << PrintToString(item.dims) << " uom=" << PrintToString(item.uom)
        << " currency=" << PrintToString(item.currency) << " origin=" << PrintToString(item.origin)
        << " groups=" << PrintToString(item.groups) << " group_text=" << PrintToString(item.group_text)
        << " queries=" << PrintToString(item.queries) << '}';
}

}  // namespace brellin
