/*
 * Implements the arbitrary loads and load cases of a design document. CNini reads and writes each
 * load as three text lines. NiniBaseY, NiniCutAtBase and NiniOnWall work together: the base height
 * at a load's X feeds the test for whether a horizontal strip crosses the base, and then the cut
 * of that strip. CKajyuCase keeps one switch per arbitrary load in a vector whose reachable length
 * is nNiniCount_. Its Serialize must read fields in exactly the order it writes them. The free
 * functions decide which loads a case may switch on and which earth-pressure state it is
 * calculated with.
 */
#include "document/load_case.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "document/document.h"
#include "document/subscript.h"
#include "text/vb_text_io.h"

namespace norva {

void CNini::Copy(const CNini& source) {
  LoadName = source.LoadName;
  nType = source.nType;
  nTarget = source.nTarget;
  X1 = source.X1;
  X2 = source.X2;
  Y1 = source.Y1;
  Y2 = source.Y2;
  P1 = source.P1;
  P2 = source.P2;
}

// Reads in the same order DataWrite writes: the name line, two int16 values, then six doubles.
bool CNini::DataRead(VbTextReader* in) {
  if (in == nullptr) return false;
  try {
    LoadName = in->LineInput();
    nType = in->InputInt16();
    nTarget = in->InputInt16();
    X1 = in->InputDouble();
    X2 = in->InputDouble();
    Y1 = in->InputDouble();
    Y2 = in->InputDouble();
    P1 = in->InputDouble();
    P2 = in->InputDouble();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

bool CNini::DataWrite(VbTextWriter* out) {
  if (out == nullptr) return false;
  try {
    out->WriteText(LoadName);
    out->WriteLine(nType, nTarget);
    out->WriteLine(X1, X2, Y1, Y2, P1, P2);
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

double NiniBaseY(const KutaiOutline& p, double x) {
  const DPoint toe = p.At(OutlineRole::kToe);
  const DPoint heel = p.At(OutlineRole::kHeel);
  const double B = heel.X - toe.X;
  // The negated test also sends a NaN width to kNiniBaseY.
  if (!(B > 0)) return kNiniBaseY;
  // std::clamp would pass a NaN on, so a non-finite x is sent to the toe first.
  const double along = std::isfinite(x) ? std::clamp((x - toe.X) / B, 0.0, 1.0) : 0.0;
  return toe.Y + (heel.Y - toe.Y) * along;
}

CNini NiniOnWall(const CNini& L, double baseY) {
  CNini c;
  c.Copy(L);
  // From here on, the lower end lies strictly below baseY and the upper end strictly above it, so
  // the divisor below is positive.
  if (!NiniCutAtBase(L, baseY)) return c;
  const bool firstLow = L.Y1 <= L.Y2;
  // These references point into the copy c and select the lower end; the upper end is left
  // untouched.
  double& yLow = firstLow ? c.Y1 : c.Y2;
  double& pLow = firstLow ? c.P1 : c.P2;
  const double yHigh = firstLow ? L.Y2 : L.Y1;
  const double pHigh = firstLow ? L.P2 : L.P1;
  // The intensity must be computed before yLow is overwritten, because the formula uses the old
  // yLow. Example: Y1 = −1, P1 = 10, Y2 = 3, P2 = 30, baseY = 0 gives P1 = 10 + 20·1/4 = 15, and
  // then Y1 = 0.
  pLow += (pHigh - pLow) * (baseY - yLow) / (yHigh - yLow);
  yLow = baseY;
  return c;
}

bool NiniCutAtBase(const CNini& L, double baseY) {
  if (L.nType != 3 || IsNullValue(L.Y1) || IsNullValue(L.Y2)) return false;
  const double lo = L.Y1 <= L.Y2 ? L.Y1 : L.Y2;
  const double hi = L.Y1 <= L.Y2 ? L.Y2 : L.Y1;
  // The test is strict, so an end lying exactly on the base, or a strip with equal ends, is never
  // cut.
  return lo < baseY && hi > baseY;
}

void CKajyuCase::SetnNiniCount(int16_t n) {
  const int16_t old = nNiniCount_;
  nNiniCount_ = n;
  if (n < 1) return;  // the old switches stay, unreachable
  // resize shrinks the vector or appends zeros, but it leaves alone any slots kept from an earlier
  // count.
  nNini_.resize(static_cast<size_t>(n), 0);
  // After a count of 0 the surviving entries were unreachable: they restart at 0.
  for (int i = old < 0 ? 0 : old; i < n; ++i) nNini_[static_cast<size_t>(i)] = 0;
}

int16_t CKajyuCase::nNini(int i) const { return CountedGet(nNini_, nNiniCount_, i); }

void CKajyuCase::SetnNini(int i, int16_t v) { CountedSet(nNini_, nNiniCount_, i, v); }

void CKajyuCase::Copy(const CKajyuCase& source) {
  // Without this guard, assign would zero this object's own switches before source.nNini read them
  // back, leaving them all 0.
  if (&source == this) return;
  CaseName = source.CaseName;
  nQuake = source.nQuake;
  nWater = source.nWater;
  nSoilF = source.nSoilF;
  nAutoMobil = source.nAutoMobil;
  nGunsyu = source.nGunsyu;
  nSnow = source.nSnow;
  nTakuchi = source.nTakuchi;
  nAutoCrash = source.nAutoCrash;
  nStoneCrash = source.nStoneCrash;
  nWind = source.nWind;
  Doat = source.Doat;
  nNiniCount_ = source.nNiniCount_;
  // A count below 1 leaves this object's previous switch vector in place, unreachable.
  if (nNiniCount_ >= 1) {
    nNini_.assign(static_cast<size_t>(nNiniCount_), 0);
    for (int i = 0; i < nNiniCount_; ++i) nNini_[static_cast<size_t>(i)] = source.nNini(i);
  }
  Ea = source.Ea;
  FsTentou = source.FsTentou;
  FsKatsudou = source.FsKatsudou;
  QaPremium = source.QaPremium;
  QuPremium = source.QuPremium;
  AllowPremium = source.AllowPremium;
}

bool CKajyuCase::Serialize(VbTextReader* in, VbTextWriter* out, int16_t nMode, float fFileVer) {
  try {
    if (nMode != 0) {
      if (out == nullptr) return false;
      out->WriteText(CaseName);
      // Ten switches, one per line, in the order the reading loop expects.
      for (int16_t v : {nQuake, nWater, nSoilF, nAutoMobil, nGunsyu, nSnow, nTakuchi, nAutoCrash,
                        nStoneCrash, nWind}) {
        out->WriteLine(v);
      }
      out->WriteLine(Doat);
      out->WriteLine(nNiniCount_);
      for (int i = 0; i < nNiniCount_; ++i) out->WriteLine(nNini(i));
      // QaPremium before AllowPremium; QuPremium is derived on reading.
      for (double v : {Ea, FsTentou, FsKatsudou, QaPremium, AllowPremium}) out->WriteLine(v);
      return true;
    }
    if (in == nullptr) return false;
    CaseName = in->LineInput();
    for (int16_t* v : {&nQuake, &nWater, &nSoilF, &nAutoMobil, &nGunsyu, &nSnow, &nTakuchi,
                       &nAutoCrash, &nStoneCrash, &nWind}) {
      *v = in->InputInt16();
    }
    // The switches were read just above, so the derived Doat sees the file's nQuake.
    if (fFileVer < 2.01f) {
      Doat = DoatBySeismicSwitch(*this);  // older files derive it from the seismic switch
    } else {
      Doat = in->InputInt32();
    }
    nNiniCount_ = in->InputInt16();
    // A count below 1 means no switch lines follow, and the existing vector is kept.
    if (nNiniCount_ >= 1) {
      nNini_.assign(static_cast<size_t>(nNiniCount_), 0);
      for (int i = 0; i < nNiniCount_; ++i) nNini_[static_cast<size_t>(i)] = in->InputInt16();
    }
    for (double* v : {&Ea, &FsTentou, &FsKatsudou, &QaPremium, &AllowPremium})
      *v = in->InputDouble();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool CaseTakesWater(const CDocument& doc, const CKajyuCase& cs) {
  return doc.Water() != WaterEffect::kIgnored && cs.Water() != OnOff::kOff;
}

int32_t DoatBySeismicSwitch(const CKajyuCase& k) { return Acts(k.nQuake) ? 1 : 0; }

int16_t CaseEarthPressureState(const CDocument& doc, const CKajyuCase& k) {
  // A design without earthquakes overrides both the guideline and the case's own Doat.
  if (doc.bQuake == 0) return 0;
  // Here any Doat stored in the case is ignored.
  if (!CaseChoosesEarthPressure(doc.Guide())) return static_cast<int16_t>(DoatBySeismicSwitch(k));
  return k.Doat != 0 ? 1 : 0;
}

int16_t CaseEarthPressureState(const CDocument& doc, int32_t i) {
  const std::shared_ptr<CKajyuCase> k = doc.pCase(i);
  return k ? CaseEarthPressureState(doc, *k) : 0;
}

double StandardVehicleIntensity(int kind, double current) {
  // T-25 and T-20 carry 10 kN/m2; T-14 and T-10 the same scaled by 0.7, 0.5.
  switch (kind) {
    case 0:
    case 1:
      return 10.0;
    case 2:
      return 7.0;
    case 3:
      return 5.0;
    // Kind 4 (free entry) and any unknown kind keep the intensity already entered.
    default:
      return current;
  }
}

int16_t& CaseSwitchOf(CKajyuCase& k, CaseLoad which) {
  switch (which) {
    case CaseLoad::kQuake:
      return k.nQuake;
    case CaseLoad::kWater:
      return k.nWater;
    case CaseLoad::kFrontSoil:
      return k.nSoilF;
    case CaseLoad::kVehicle:
      return k.nAutoMobil;
    case CaseLoad::kCrowd:
      return k.nGunsyu;
    case CaseLoad::kSnow:
      return k.nSnow;
    case CaseLoad::kResidential:
      return k.nTakuchi;
    case CaseLoad::kCollision:
      return k.nAutoCrash;
    case CaseLoad::kRockFall:
      return k.nStoneCrash;
    // kWind shares the final return with any value outside the enum, so every path returns a
    // member reference.
    case CaseLoad::kWind:
      break;
  }
  return k.nWind;
}

// Returns by value, so the const object is never written through the reference.
int16_t CaseSwitchOf(const CKajyuCase& k, CaseLoad which) {
  // The same member, read only.
  return CaseSwitchOf(const_cast<CKajyuCase&>(k), which);
}

std::array<bool, 2> FrontSoilActs(const CDocument& doc) {
  std::array<bool, 2> soil{false, false};
  // Without a unit weight, both states are off whatever the heights.
  if (!(doc.Gamf > 0 || doc.Gamfd > 0)) return soil;
  soil[0] = doc.SoilFH(0) > 0;
  soil[1] = doc.bQuake != 0 && doc.SoilFH(1) > 0;
  return soil;
}

bool CaseLoadOffered(const CDocument& doc, CaseLoad which) {
  switch (which) {
    case CaseLoad::kQuake:
      return doc.bQuake != 0;
    case CaseLoad::kWater:
      return doc.Water() != WaterEffect::kIgnored;
    case CaseLoad::kFrontSoil: {
      const std::array<bool, 2> soil = FrontSoilActs(doc);
      return soil[0] || soil[1];
    }
    case CaseLoad::kVehicle:
      return !NotConsidered(doc.nAutoMobile);
    case CaseLoad::kCrowd:
      return !NotConsidered(doc.nGunsyu);
    case CaseLoad::kSnow:
      return !NotConsidered(doc.nSnow);
    case CaseLoad::kResidential:
      return !NotConsidered(doc.nTakuchi);
    case CaseLoad::kCollision:
      // Collision is offered when either of the document's two collision switches is considered.
      return !(NotConsidered(doc.nAutoCrash(0)) && NotConsidered(doc.nAutoCrash(1)));
    case CaseLoad::kRockFall:
      return !NotConsidered(doc.nStone);
    case CaseLoad::kWind:
      break;
  }
  return !NotConsidered(doc.nWind);
}

}  // namespace norva
