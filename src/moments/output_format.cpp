#include "moments/output_format.hpp"

namespace vantrill::moments {

const char* moonName(Moon moon) { return moon == Moon::phobos ? "Phobos" : "Deimos"; }

const char* sideName(Side side) { return side == Side::east ? "east" : "west"; }

}  // namespace vantrill::moments
