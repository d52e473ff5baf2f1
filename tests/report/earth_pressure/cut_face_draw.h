#pragma once
// Random walls behind a cut face, as the tests of its mechanisms and of
// their bounds draw them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>
#include <string>

#include "document/coded_fields.h"
#include "document/data_state.h"
#include "document/document.h"
#include "report/variant_walls.h"

namespace norva::cut_draw {

// A random wall: a sample of a type, a guideline that takes the cut face's
// friction, trial wedges, no water or cohesion, φ 25–42°, δ and δ' each
// 0–2φ/3, δ1 0–30° under road earthworks (0 elsewhere), the cut face 1:0.2
// to 1:2.0 at ｄ 0–0.5 m, and the last case seismic at kh 0–0.3 (none at 0).
struct Draw {
  std::string sample;
  int part = 0;
  Guideline guide = Guideline::kRoadEarthworks;
  double phi = 0, delta = 0, deltaQuake = 0, deltaCut = 0, delta1 = 0, n = 0, kiriD = 0, kh = 0;
};

inline Draw DrawWall(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(0, 1);
  constexpr Guideline kGuides[] = {Guideline::kFarmRoads, Guideline::kRoadEarthworks,
                                   Guideline::kResidentialLand, Guideline::kCanals};
  Draw w;
  const int type = static_cast<int>(u(rng) * 5) % 5;  // the mixed wall's two parts apart
  w.sample = variants::kTypeSamples[std::min(type, 3)];
  w.part = type == 4 ? 1 : 0;
  w.guide = kGuides[static_cast<int>(u(rng) * 4) % 4];
  w.phi = 25 + 17 * u(rng);
  w.delta = 2 * w.phi / 3 * u(rng);
  w.deltaQuake = 2 * w.phi / 3 * u(rng);
  w.deltaCut = 2 * w.phi / 3 * u(rng);
  w.delta1 = w.guide == Guideline::kRoadEarthworks ? 30 * u(rng) : 0.0;
  w.n = 0.2 + 1.8 * u(rng);
  w.kiriD = 0.5 * u(rng);
  w.kh = u(rng) < 0.25 ? 0.0 : 0.3 * u(rng);
  return w;
}

inline std::string Name(const Draw& w) {
  char buf[200];
  std::snprintf(buf, sizeof buf,
                "%s part %d guide %d φ %.3f δ %.3f/%.3f δ' %.3f δ1 %.3f 1:%.4f ｄ %.5f kh %.4f",
                w.sample.c_str(), w.part, static_cast<int>(w.guide), w.phi, w.delta, w.deltaQuake,
                w.deltaCut, w.delta1, w.n, w.kiriD, w.kh);
  return buf;
}

inline void SetWall(CDocument& d, const Draw& w, double kiriD) {
  variants::Load(d, w.sample);
  d.Sisin = static_cast<int32_t>(w.guide);
  variants::SetSeismic(d, w.kh > 0);
  if (w.kh > 0) d.SetKh(1, w.kh);
  variants::SetCut(d);
  d.Doatsu = 1;
  d.nWater = 0;
  d.nWlvlAuto = 0;
  d.SetC(0, 0);
  d.SetC(1, 0);
  d.Fai = w.phi;
  d.Setdelt(0, w.delta);
  d.Setdelt(1, w.deltaQuake);
  d.Deltd = w.deltaCut;
  d.Cd = 0;
  d.KiriDlt = w.delta1;
  d.KiriN = w.n;
  d.KiriD = kiriD;
}

// Whether the input checks take the wall as it is: a cut face in front of
// the face the pressure acts on, say, is refused with the distance that
// works.
inline bool Accepted(const CDocument& d) {
  for (int screen = 0; screen < 4; ++screen) {
    if (!InputProblems(d, screen).empty()) return false;
  }
  return true;
}

}  // namespace norva::cut_draw
