/*
 * Builds a screen's box row from the document's input-range table, throwing std::logic_error as
 * soon as a name and index have no row.
 */
#include "screens/rules/box_field.h"

#include <stdexcept>
#include <string>

#include "document/input_ranges.h"

namespace norva {

BoxField InputBox(const char* name, int index, const char* tag) {
  const InputRange* r = InputRangeOf(name, index);
  if (r == nullptr)
    throw std::logic_error(std::string("no input range for ") + name + "[" + std::to_string(index) +
                           "]");
  return {name, index, r->lo, r->hi, r->mask, r->get, r->set, tag};
}

}  // namespace norva
