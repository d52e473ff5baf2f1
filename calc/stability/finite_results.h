#pragma once
// The last guard of a load case: no NaN or infinity may leave the calculation
// in a result record, whatever input or step produced it.
#include <functional>
#include <string>

namespace norva {

class CAntRes;

// A stored number's member, e.g. "Kusabi(0)." "fW" (1) (0): its record's
// prefix (empty for the case's own members), its name, and its indexes (-1
// where it has none).
struct ResultNumberName {
  const char* prefix = "";
  const char* name = "";
  int i = -1;
  int j = -1;
  std::string Text() const;  // "Kusabi(0).fW(1)(0)"
};
using ResultNumberVisit = std::function<void(double&, const ResultNumberName&)>;

// Hands every number stored in r, its wedge records and its governing
// thrust included, to visit, always in the same order; a number the visit
// changes is stored back.
void ForEachResultNumber(CAntRes& r, const ResultNumberVisit& visit);

// Replaces every NaN or infinity stored in r, its wedge records included, by
// kNullBox ("-----" in the tables). Returns the name of the first member
// replaced; empty when every number was finite.
std::string ClearNonFinite(CAntRes& r);

}  // namespace norva
