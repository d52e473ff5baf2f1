// Linked into every test program: a printed formula whose template its reader
// cannot read fails the test that built it, naming the template. A test that
// builds such templates on purpose sets a hook of its own and puts this one
// back.
#include <gtest/gtest.h>

#include <string_view>

#include "report/formula/printed_formula.h"

namespace norva {
namespace {

void FailUnreadFormula(std::string_view expression) {
  ADD_FAILURE() << "a printed formula's template its reader cannot read: " << expression;
}

[[maybe_unused]] const bool kGuarded = (SetUnreadFormulaHook(FailUnreadFormula), true);

}  // namespace
}  // namespace norva
