#pragma once
// The sample walls and the variants of them that the report audit and the
// statics test run: a sample read from examples/, its guideline, water,
// cut face and earthquake set the way a user would set them.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "calc/nini_load.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "fuzz/document_pipeline.h"

namespace norva::variants {

// One sample of each wall type, in WallType order.
inline const char* const kTypeSamples[] = {"block_masonry", "gravity", "leaning", "mixed"};
inline constexpr int kGuidelines[] = {0, 2, 3, 4, 5};

inline void Load(CDocument& doc, const std::string& name) {
  doc.FileName = std::string(NORVA_SOURCE_DIR) + "/examples/" + name + ".nrv";
  EXPECT_TRUE(DataFileRead(doc)) << name;
}

// Water: uplift with levels a third and two thirds up the wall, in every case.
inline void SetWater(CDocument& d) {
  d.nWater = 2;
  d.nWlvlAuto = 0;
  const double top = d.WallType() == 2 ? d.MtwH1 + d.MtwH2 : d.WallH;
  for (int st = 0; st < 2; ++st) {
    d.SetWatFH(st, std::round(top / 3 * 100) / 100);
    d.SetWatBH(st, std::round(top * 2 / 3 * 100) / 100);
  }
  for (int i = 0; i < d.nCase(); ++i) d.pCase(i)->nWater = 1;
}

// Cut: the cut face of the cut sample where the sample has none.
inline void SetCut(CDocument& d) {
  if (d.BackType == 1) return;
  CDocument cut;
  Load(cut, "gravity_cut_shear_key");
  d.BackType = 1;
  d.KiriDoatsu = cut.KiriDoatsu;
  d.KiriD = cut.KiriD;
  d.KiriN = cut.KiriN;
  d.KiriDlt = cut.KiriDlt;
  d.Deltd = cut.Deltd;
  d.Cd = cut.Cd;
}

// Seismic: the last case with seismic earth pressure (the seismic inputs of
// the gravity sample where the sample has none); or no case at all.
inline void SetSeismic(CDocument& d, bool on) {
  d.bQuake = on ? int16_t{-1} : int16_t{0};
  if (on && IsNullValue(d.Kh(1))) {
    CDocument quake;
    Load(quake, "gravity");
    for (int i = 0; i < 2; ++i) d.SetKh(i, quake.Kh(i));
    d.SetC(1, quake.C(1));
    d.Setdelt(1, quake.delt(1));
    d.SetSoilFH(1, d.SoilFH(0));
  }
  for (int i = 0; i < d.nCase(); ++i) {
    const bool quake = on && i + 1 == d.nCase();
    d.pCase(i)->nQuake = quake ? 1 : 0;
    d.pCase(i)->Doat = quake ? 1 : 0;
  }
}

// The large-block guideline's seismic factors, from its sample.
inline void SetGuideline(CDocument& d, int guideline) {
  d.Sisin = guideline;
  if (guideline != 3 || !IsNullValue(d.AE0(0))) return;
  CDocument large;
  Load(large, "large_block");
  for (int i = 0; i < 2; ++i) d.SetAE0(i, large.AE0(i));
}

// Loads on the upper wall of a mixed wall in every case (on the whole of a
// single wall): a vertical point load and a vertical strip on its crest, a
// horizontal point load half way up it, one between the levels of its back
// foot P10 and its front foot P2 (a quarter up a single wall), a strip down
// its face, loads for the stem only and for the stability only, and the wind
// on it.
inline void LoadTheUpperWall(CDocument& d) {
  const KutaiOutline o = MakeKutaiOutline(d, 0);
  const KutaiPoints& p = o.points;
  const bool mixed = d.Wall() == WallKind::kMixed;
  const DPoint crestFront = o.At(OutlineRole::kCrestFront),
               crestBack = o.At(OutlineRole::kCrestBack);
  const double crest = mixed ? p[9].Y : std::max(crestFront.Y, crestBack.Y);
  const double foot = mixed ? p[10].Y : 0;
  const double front = mixed ? p[5].X : crestFront.X, back = mixed ? p[9].X : crestBack.X;
  const double mid = (crest + foot) / 2, low = mixed ? (p[2].Y + p[10].Y) / 2 : crest / 4;
  auto add = [&d](int16_t type, int16_t target, double X1, double X2, double Y1, double Y2,
                  double P1, double P2) {
    test::AddNiniLoad(d, "荷重", type, target, X1, X2, Y1, Y2, P1, P2);
  };
  add(0, 3, (front + back) / 2, 0, crest, 0, 12, 0);
  add(2, 3, front, back, crest, crest, 4, 9);
  add(1, 3, 0, 0, mid, 0, 6, 0);
  add(1, 3, 0, 0, low, 0, 10, 0);
  add(3, 3, 0, 0, foot, crest, 2, 5);
  add(0, 2, back, 0, crest, 0, 7, 0);
  add(1, 1, 0, 0, crest, 0, 3, 0);
  d.nWind = 0;
  d.WindHight = 1.0;
  d.WindLoad = 3.0;
  d.WindPos = 0.5;
  test::AllLoadsActEverywhere(d);
  for (int32_t i = 0; i < d.nCase(); ++i) d.pCase(i)->nWind = 1;
}

// The k-th of a run of random walls by Coulomb's formula: each wall type in
// turn, seismic in two of three, water in one of five, its sizes drawn from
// rng, under a guideline that lets the formula be chosen.
inline void LoadRandomCoulombWall(CDocument& d, int k, std::mt19937& rng) {
  Load(d, kTypeSamples[k % 4]);
  SetSeismic(d, k % 3 != 0);
  if (k % 5 == 0) SetWater(d);
  pipeline::RandomizeWall(d, rng);
  d.Doatsu = 0;
  if (d.Sisin == 3) d.Sisin = 2;
}

}  // namespace norva::variants
