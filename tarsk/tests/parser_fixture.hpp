// The units the parser and query tests name, and the description of their groups.
#pragma once

#include "describe_group.hpp"
#include "tarsk/token.hpp"
#include "tokens.hpp"

namespace tarsk_test {

// Units the tests name.
using tarsk::Unit::CAI;
using tarsk::Unit::FCL;
using tarsk::Unit::KG;
using tarsk::Unit::LITERS;
using tarsk::Unit::M2;
using tarsk::Unit::PCS;
using tarsk::Unit::TONNE;

// A unit code past the named ones, as a hand-made token could carry.
inline tarsk::Unit unknown_unit(int code) { return static_cast<tarsk::Unit>(code); }

}  // namespace tarsk_test
