#pragma once
// What the hand wedge (tests/hand_wedge.h) takes of a document's load case:
// its state and its strip loads, as the inputs give them.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "document/document.h"
#include "document/load_case.h"
#include "hand_wedge.h"

namespace norva::hand {

// The state of case i: 1 seismic where the document and the case have an
// earthquake, else 0.
inline int16_t StateOf(const CDocument& d, int32_t i) {
  return d.pCase(i)->Doat != 0 && d.bQuake != 0 ? 1 : 0;
}

// The strip loads of case i from x0, the top of the back, as the inputs give
// them (the document's switch 0, the case's 1; snow without end).
inline std::vector<Wall::Strip> StripsOf(const CDocument& d, int32_t i, double x0) {
  const CKajyuCase& c = *d.pCase(i);
  std::vector<Wall::Strip> s;
  auto add = [&](int16_t docSw, int16_t caseSw, double q, double pos, double width, bool snow) {
    if (docSw != 0 || caseSw != 1) return;
    const double xs = x0 + std::max(0.0, pos);
    s.push_back({q, xs, snow ? xs + 99999 : xs + std::max(0.0, width)});
  };
  add(d.nAutoMobile, c.nAutoMobil, d.AutoLoad, d.AutoPos, d.AutoWidth, false);
  add(d.nGunsyu, c.nGunsyu, d.GunsyuLoad, d.GunsyuPos, d.GunsyuWidth, false);
  add(d.nSnow, c.nSnow, d.SnowLoad, d.SnowPos, 0, true);
  add(d.nTakuchi, c.nTakuchi, d.TakuchiLoad, d.TakuchiPos, d.TakuchiWidth, false);
  return s;
}

}  // namespace norva::hand
