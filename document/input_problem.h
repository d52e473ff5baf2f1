#pragma once
// A problem the input checks find on a screen, and the values its message
// offers for the boxes that mend it.
#include <string>
#include <vector>

namespace norva {

// Why a screen is not complete.
enum class InputProblemKind {
  kSetting,     // a coded setting outside its choices (no field to name)
  kEmpty,       // a value the document uses is not entered
  kIncomplete,  // values that do not make a whole yet (a toe slab with one dimension, a
                // user's load without its kind or a cell)
  kRange,       // a value outside what its box takes (input_ranges.h)
  kLimit,       // a value beyond a height of the wall, a section that cannot be built, or a
                // value the wall has no use for (a load for a toe slab it does not check)
};
struct InputRange;
// A value a problem's text offers for a box: set into the box (with what the
// screen derives from it), it mends the problem and leaves the wall no
// refusal it did not have.
struct InputOffer {
  const InputRange* box = nullptr;
  double value = 0;
  // Set together with the next offer: one way that needs both boxes.
  bool withNext = false;
};
struct InputProblem {
  InputProblemKind kind;
  // Names the screen, the tab, the field and its range or limit; for a
  // setting, the screen only.
  std::string text;
  // The values the text offers, in its order; empty where it offers none.
  std::vector<InputOffer> offers = {};
};

}  // namespace norva
