#pragma once
// Test helper: an arbitrary load appended to a document, switched on in no
// case yet (the caller says which cases it acts in).
#include <cstdint>
#include <string>

#include "document/document.h"
#include "document/load_case.h"

namespace norva::test {

// Appends the load and returns its index.
inline int16_t AddNiniLoad(CDocument& d, const std::string& name, int16_t type, int16_t target,
                           double X1, double X2, double Y1, double Y2, double P1, double P2) {
  const int16_t i = d.nNiniCount();
  d.SetnNiniCount(static_cast<int16_t>(i + 1));
  CNini& L = *d.pNini(i);
  L.LoadName = name;
  L.nType = type;
  L.nTarget = target;
  L.X1 = X1;
  L.X2 = X2;
  L.Y1 = Y1;
  L.Y2 = Y2;
  L.P1 = P1;
  L.P2 = P2;
  return i;
}

// Switches every load of the document on in every case.
inline void AllLoadsActEverywhere(CDocument& d) {
  for (int32_t c = 0; c < d.nCase(); ++c) {
    d.pCase(c)->SetnNiniCount(d.nNiniCount());
    for (int16_t n = 0; n < d.nNiniCount(); ++n) d.pCase(c)->SetnNini(n, 1);
  }
}

}  // namespace norva::test
