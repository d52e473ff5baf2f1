#include "calc/stability/force_sum.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "calc/stability/finite_results.h"
#include "calc/stability/verdicts.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/weight.h"

namespace norva {

namespace {

// One force of the table of items: V at x, H at y (outline coordinates).
struct Item {
  double V = 0, x = 0, H = 0, y = 0;
};

// Body item j cleared, then its weight and, in an earthquake, its inertia
// force; the levers are left to the caller. False without a polygon.
bool BodyForces(const std::shared_ptr<CWeight>& w, int j, bool inertia, CAntRes& r) {
  r.SetKutaiV(j, 0);
  r.SetKutaiH(j, 0);
  r.SetKutaiXc(j, 0);
  r.SetKutaiYc(j, 0);
  if (!w) return false;
  r.SetKutaiV(j, w->w());
  if (inertia) r.SetKutaiH(j, w->Kh() * w->w());
  return true;
}

// Buoyancy item (positions 0 when it is not taken, as in a new record).
void Buoyancy(const CDocument& doc, const CKajyuCase& k, const std::shared_ptr<CWeight>& w,
              CAntRes& r) {
  r.FuryokuV = r.FuryokuH = r.FuryokuXc = r.FuryokuYc = 0;
  if (!CaseTakesWater(doc, k) || !w) return;
  r.FuryokuV = w->w();
  r.FuryokuH = w->Kh() * w->w();
  r.FuryokuXc = w->Xc();
  r.FuryokuYc = w->Yc();
}

// Front-soil items j = 0 (dry, whole height) and 1 (submerged correction).
template <class SlotFn>
void FrontSoil(const CDocument& doc, const CKajyuCase& k, int16_t state, SlotFn slot, CAntRes& r) {
  for (int j = 0; j < 2; ++j) {
    r.SetZensaiV(j, 0);
    r.SetZensaiH(j, 0);
    r.SetZensaiXc(j, 0);
    r.SetZensaiYc(j, 0);
  }
  if (!Acts(k.nSoilF)) return;
  for (int j = 0; j < 2; ++j) {
    if (j == 1 && !CaseTakesWater(doc, k)) break;
    double mx = 0, my = 0;
    const std::shared_ptr<CWeight> w = slot(state, j);
    if (w) {
      r.SetZensaiV(j, r.ZensaiV(j) + w->w());
      mx = w->VX();
      if (state != 0) {
        r.SetZensaiH(j, r.ZensaiH(j) + w->Kh() * w->w());
        my = w->HY();
      }
    }
    if (r.ZensaiV(j) != 0) r.SetZensaiXc(j, mx / r.ZensaiV(j));
    if (r.ZensaiH(j) != 0) r.SetZensaiYc(j, my / r.ZensaiH(j));
  }
}

// Self items in the order of the sums: body 0, body 1, buoyancy, soil 0, soil
// 1, and those the governing mechanism adds (CAntRes::GoverningItems).
std::vector<Item> SelfItems(const CAntRes& r) {
  std::vector<Item> items{Item{r.KutaiV(0), r.KutaiXc(0), r.KutaiH(0), r.KutaiYc(0)},
                          Item{r.KutaiV(1), r.KutaiXc(1), r.KutaiH(1), r.KutaiYc(1)},
                          Item{r.FuryokuV, r.FuryokuXc, r.FuryokuH, r.FuryokuYc},
                          Item{r.ZensaiV(0), r.ZensaiXc(0), r.ZensaiH(0), r.ZensaiYc(0)},
                          Item{r.ZensaiV(1), r.ZensaiXc(1), r.ZensaiH(1), r.ZensaiYc(1)}};
  for (const MechanismItem& m : r.GoverningItems())
    items.push_back({m.force.V, m.force.x, m.force.H, m.force.y});
  return items;
}

bool Finite(std::initializer_list<double> values) {
  for (double v : values) {
    if (!std::isfinite(v)) return false;
  }
  return true;
}

// A load whose force or moment overflows: named to the user, and nothing of
// it left in the record.
StabStatus LoadTooLarge(const std::string& name, CAntRes& r) {
  ClearNonFinite(r);
  return StabStatus::Fail(std::string(kStabReasonLoadTooLarge) +
                          (name.empty() ? "" : "（" + name + "）"));
}

// Arbitrary loads of the case that act on the stability check. `counts`
// decides by the height of the load (Y1, or the resultant's height for a
// horizontal distributed load); levers are measured from (x0, y0). The base
// the loads stand on is the outline p's.
template <class CountsFn>
StabStatus OtherLoads(const CDocument& doc, const CKajyuCase& k, const KutaiOutline& p, double x0,
                      double y0, CountsFn counts, CAntRes& r) {
  r.SetNiniCnt(0);
  for (int i = 0; i < doc.nNiniCount(); ++i) {
    const std::shared_ptr<CNini> entered = doc.pNini(i);
    if (!entered || !Acts(k.nNini(i)) || (entered->nTarget & 1) == 0) continue;
    // Only what lies above the base acts on the wall.
    const CNini on = NiniOnWall(*entered, NiniBaseY(p, entered->X1));
    const CNini* L = &on;
    const int16_t type = L->nType;
    if (type < 0 || type > 3) continue;
    double V = 0, H = 0, X = 0, Y = 0;
    if (type == 2 || type == 3) {
      // P1 belongs to the first position and P2 to the second, as entered and
      // drawn, also when the positions were entered right to left (the stem
      // and toe-slab checks take the same load the same way).
      const double c1 = type == 2 ? L->X1 : L->Y1;
      const double c2 = type == 2 ? L->X2 : L->Y2;
      const double pa = c1 <= c2 ? L->P1 : L->P2;  // at the smaller coordinate
      const double pb = c1 <= c2 ? L->P2 : L->P1;
      const double sum = pb + pa;
      double c = 1.5;  // a load of zero intensity: its middle (it weighs nothing)
      if (sum != 0) {
        c = (2 * pb + pa) / sum;
      } else if (pa != 0) {
        return StabStatus::Fail(std::string(kStabReasonLoadCentroid) + "（" + L->LoadName + "）");
      }
      const double lo = MinOf(c1, {c2}), hi = MaxOf(c1, {c2});
      if (type == 2) {
        V = (hi - lo) / 2 * (pa + pb);
        X = lo + (hi - lo) * c / 3;
      } else {
        H = (hi - lo) / 2 * (pa + pb);
        Y = lo + (hi - lo) * c / 3;
      }
    } else if (type == 0) {
      V = L->P1;
      X = L->X1;
    } else {
      H = L->P1;
      Y = L->Y1;
    }
    if (!counts(type == 3 ? Y : L->Y1)) continue;
    const int16_t n = r.NiniCnt();
    r.SetNiniCnt(static_cast<int16_t>(n + 1));
    r.SetNiniNam(n, L->LoadName);
    r.SetNiniType(n, type);
    if (type == 0 || type == 2) {
      r.SetNiniV(n, V);
      r.SetNiniX(n, X - x0);
    } else {
      r.SetNiniH(n, H);
      r.SetNiniY(n, Y - y0);
    }
  }
  r.NiniSgmV = r.NiniSgmVX = r.NiniSgmH = r.NiniSgmHY = 0;
  for (int n = 0; n < r.NiniCnt(); ++n) {
    const double mv = r.NiniX(n) * r.NiniV(n), mh = r.NiniY(n) * r.NiniH(n);
    if (!Finite({r.NiniV(n), r.NiniH(n), mv, mh})) return LoadTooLarge(r.NiniNam(n), r);
    r.NiniSgmV += r.NiniV(n);
    r.NiniSgmVX += mv;
    r.NiniSgmH += r.NiniH(n);
    r.NiniSgmHY += mh;
  }
  if (!Finite({r.NiniSgmV, r.NiniSgmVX, r.NiniSgmH, r.NiniSgmHY})) return LoadTooLarge("", r);
  return StabStatus::Ok();
}

// Vehicle collision, rock fall and wind in slots 0.. in that order, their
// heights measured up from the crest of the outline (HorzLoadCrestHeight); a
// collision acts at the middle of that crest, its arm from x0.
StabStatus HorizontalLoads(const CDocument& doc, const CKajyuCase& k, double x0,
                           const KutaiOutline& outline, CAntRes& r) {
  const double Hc = HorzLoadCrestHeight(doc, outline);
  const DPoint crestFront = outline.At(OutlineRole::kCrestFront);
  const DPoint crestBack = outline.At(OutlineRole::kCrestBack);
  r.HorzLoadSgmV = r.HorzLoadSgmVX = r.HorzLoadSgmH = r.HorzLoadSgmHY = 0;
  for (int i = 0; i < 3; ++i) {
    r.SetHorzLoadH(i, 0);
    r.SetHorzLoadY(i, 0);
    r.SetHorzLoadV(i, 0);
    r.SetHorzLoadX(i, 0);
  }
  const bool crash = Considered(doc.nAutoCrash(0)) && Acts(k.nAutoCrash);
  const bool stone = Considered(doc.nStone) && Acts(k.nStoneCrash);
  const bool wind = Considered(doc.nWind) && Acts(k.nWind);
  if ((crash || stone) && !(doc.WallL > 0)) return StabStatus::Fail(kStabReasonWallL);

  int n = 0;
  auto place = [&](const char* name, double H, double Y, double V, double X) {
    r.SetHorzLoadNam(n, name);
    r.SetHorzLoadH(n, H);
    r.SetHorzLoadY(n, Y);
    r.SetHorzLoadV(n, V);
    r.SetHorzLoadX(n, X);
    r.HorzLoadSgmH += H;
    r.HorzLoadSgmHY += Y * H;
    r.HorzLoadSgmV += V;
    r.HorzLoadSgmVX += X * V;
    ++n;
  };
  if (crash)
    place("自動車衝突荷重", doc.AutoCrashLoad / doc.WallL, doc.AutoCrashHigh + Hc,
          doc.AutoCrashV / doc.WallL, (crestFront.X + crestBack.X) / 2 - x0);
  if (stone)
    place("落石衝突荷重", 2 * doc.StoneLoad / doc.WallL, doc.StoneHight * 2 / 3 + Hc, 0, 0);
  if (wind) place("風荷重", doc.WindHight * doc.WindLoad, doc.WindPos + Hc, 0, 0);
  // A slot no load fills has no name, as in a new record.
  for (int i = n; i < 3; ++i) r.SetHorzLoadNam(i, "");
  for (int i = 0; i < n; ++i) {
    if (!Finite({r.HorzLoadH(i), r.HorzLoadV(i), r.HorzLoadY(i) * r.HorzLoadH(i),
                 r.HorzLoadX(i) * r.HorzLoadV(i)})) {
      return LoadTooLarge(r.HorzLoadNam(i), r);
    }
  }
  if (!Finite({r.HorzLoadSgmH, r.HorzLoadSgmHY, r.HorzLoadSgmV, r.HorzLoadSgmVX})) {
    return LoadTooLarge("", r);
  }
  return StabStatus::Ok();
}

void MarkSumsMissing(CAntRes& r) {
  r.SgmV = r.SgmH = r.SgmMr = r.SgmMo = r.SgmVX = r.SgmHY = kNullBox;
}

// Sums the checks can use: finite, and within the size of a computed result.
// A sum beyond it (a unit weight of -1e300 in a hand-edited file) is shown as
// "-----", and a check over it would judge numbers nobody can see.
bool AllFinite(const CAntRes& r) {
  for (double v : {r.SgmV, r.SgmH, r.SgmMr, r.SgmMo, r.SgmVX, r.SgmHY}) {
    if (!IsComputedResult(v)) return false;
  }
  return true;
}

// Weights and levers of the wall's own polygons. Dimensions far beyond any
// wall overflow the polygon sums; such a case has no weight to sum.
StabStatus CheckSelfItems(CAntRes& r) {
  for (const Item& it : SelfItems(r)) {
    if (!Finite({it.V, it.x, it.H, it.y, it.V * it.x, it.H * it.y})) {
      ClearNonFinite(r);
      MarkSumsMissing(r);
      return StabStatus::Fail(kStabReasonSizeTooLarge);
    }
  }
  return StabStatus::Ok();
}

StabStatus Finish(CAntRes& r) {
  if (AllFinite(r)) return StabStatus::Ok();
  MarkSumsMissing(r);
  return StabStatus::Fail(kStabReasonNotFinite);
}

}  // namespace

bool BodyInertia(const CDocument& doc, const CKajyuCase& k) {
  return Acts(k.nQuake) && (!CaseChoosesEarthPressure(doc.Guide()) || k.Doat == 0);
}

StabStatus CalcForceSum(const CDocument& doc, int32_t caseIndex, int16_t state,
                        const KutaiOutline& outline, CAntRes& r) {
  const StabStatus st = CalcCaseForces(doc, caseIndex, state, outline, r);
  return st ? SumCaseForces(doc, outline, r) : st;
}

StabStatus CalcCaseForces(const CDocument& doc, int32_t caseIndex, int16_t state,
                          const KutaiOutline& outline, CAntRes& r) {
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(caseIndex);
  if (!kc) {
    MarkSumsMissing(r);
    return StabStatus::Fail(kStabReasonNoSums);
  }
  const CKajyuCase& k = *kc;
  const bool mixed = IsMixed(doc.Wall());

  // 1. Reference values.
  const DPoint origin = ForceSumOrigin(doc, outline);
  const double x0 = origin.X, y0 = origin.Y;
  r.Breadth =
      mixed ? outline.At(OutlineRole::kLowerWallBackTop).X - outline.At(OutlineRole::kFrontFoot).X
            : outline.At(OutlineRole::kHeel).X - outline.At(OutlineRole::kToe).X;

  // 2. Body.
  const bool inertia = BodyInertia(doc, k);
  for (int j = 0; j < 2; ++j) {
    const std::shared_ptr<CWeight> w = doc.KutaiW1(j);
    if (!BodyForces(w, j, inertia, r)) continue;
    if (r.KutaiV(j) != 0) r.SetKutaiXc(j, w->VX() / r.KutaiV(j));
    if (inertia && r.KutaiH(j) != 0) r.SetKutaiYc(j, w->HY() / r.KutaiH(j));
  }

  // 3. Buoyancy, 4. front soil.
  Buoyancy(doc, k, doc.Furyoku1(state), r);
  FrontSoil(
      doc, k, state, [&doc](int s, int j) { return doc.SoilW1(s, j); }, r);

  // 5. Horizontal loads, 6. other loads.
  StabStatus st = HorizontalLoads(doc, k, x0, outline, r);
  if (st)
    st = OtherLoads(
        doc, k, outline, x0, y0, [y0](double y) { return y >= y0; }, r);
  if (!st) MarkSumsMissing(r);
  return st;
}

StabStatus SumCaseForces(const CDocument& doc, const KutaiOutline& p, CAntRes& r) {
  if (const StabStatus st = CheckSelfItems(r); !st) {
    MarkSumsMissing(r);
    return st;
  }
  const bool mixed = IsMixed(doc.Wall());
  const DPoint origin = ForceSumOrigin(doc, p);
  const double x0 = origin.X, y0 = origin.Y;

  // 7. Sums of forces. The earth pressure as its run chose to take it
  // (EpRecord::chosen): wholly horizontal on the upper wall of a mixed wall
  // and under the line of thrust.
  const bool horizontal = r.Ep.chosen && r.Ep.chosen->horizontal;
  const EpThrust& thrust = r.GoverningThrust();
  const std::vector<Item> self = SelfItems(r);
  double V = 0, H = 0;
  for (const Item& it : self) V += it.V;
  if (!horizontal) V += thrust.Pav;
  V = V - r.YouatsuV + r.HorzLoadSgmV + r.NiniSgmV;
  for (const Item& it : self) H += it.H;
  const double Ep = horizontal ? thrust.Pa : thrust.Pah;
  H = H + Ep + r.Pwb - r.Pwf + r.HorzLoadSgmH + r.NiniSgmH;

  // Water levers. The upper wall's water heights are already measured from
  // its foot, the origin's level, so they are the levers themselves.
  const double lb = mixed ? r.Pwby : r.Pwby - y0;
  const double lf = mixed ? r.Pwfy : r.Pwfy - y0;

  // 8. Moments about the origin.
  double Mr = 0, Mo = 0, VX = 0, HY = 0;
  if (LargeBlockMasonry(doc.Guide())) {
    for (const Item& it : self) Mr += it.V * (it.x - x0) - it.H * (it.y - y0);
    Mr = Mr - r.YouatsuV * (r.YouatsuXc - x0) + r.HorzLoadSgmVX + r.NiniSgmVX;
    Mo = thrust.Pah * (thrust.Pay - y0) - thrust.Pav * (thrust.Pax - x0) + r.Pwb * lb - r.Pwf * lf +
         r.HorzLoadSgmHY + r.NiniSgmHY;
    for (const Item& it : self) VX += it.V * (it.x - x0);
    VX = VX - r.YouatsuV * (r.YouatsuXc - x0) + r.HorzLoadSgmVX + r.NiniSgmVX +
         thrust.Pav * (thrust.Pax - x0);
    for (const Item& it : self) HY += it.H * (it.y - y0);
    HY = HY + thrust.Pah * (thrust.Pay - y0) + r.Pwb * lb - r.Pwf * lf + r.HorzLoadSgmHY +
         r.NiniSgmHY;
  } else {
    Mr = horizontal ? 0.0 : thrust.Pav * (thrust.Pax - x0);
    for (const Item& it : self) Mr += it.V * (it.x - x0);
    Mr = Mr - r.YouatsuV * (r.YouatsuXc - x0) + r.HorzLoadSgmVX + r.NiniSgmVX;
    Mo = Ep * (thrust.Pay - y0) + r.Pwb * lb - r.Pwf * lf;
    for (const Item& it : self) Mo += it.H * (it.y - y0);
    Mo = Mo + r.HorzLoadSgmHY + r.NiniSgmHY;
    VX = Mr;
    HY = Mo;
  }

  // 9. Store.
  r.SgmV = V;
  r.SgmH = H;
  r.SgmMr = Mr;
  r.SgmMo = Mo;
  r.SgmVX = VX;
  r.SgmHY = HY;
  return Finish(r);
}

namespace {

void SumItems(UpperWallLoad& load) {
  load.V = load.H = load.Vx = load.Hy = 0;
  for (const UpperWallItem& it : load.items) {
    load.V += it.V;
    load.H += it.H;
    load.Vx += it.Vx;
    load.Hy += it.Hy;
  }
}

}  // namespace

DPoint ForceSumOrigin(const CDocument& doc, const KutaiOutline& p) {
  if (IsMixed(doc.Wall())) return UpperWallBaseFront(doc, p);
  return {p.At(OutlineRole::kToe).X, p.At(OutlineRole::kHeel).Y};
}

double HorzLoadCrestHeight(const CDocument& doc, const KutaiOutline& outline) {
  return (outline.At(OutlineRole::kCrestFront).Y + outline.At(OutlineRole::kCrestBack).Y) / 2 -
         ForceSumOrigin(doc, outline).Y;
}

UpperWallLoad UpperWallLoadOf(const CDocument& doc, const KutaiOutline& p, const CAntRes& u) {
  using Kind = UpperWallItemKind;
  UpperWallLoad load;
  load.base = UpperWallBaseFront(doc, p);
  const double x0 = load.base.X, y0 = load.base.Y;
  // A force with its own point: V at x, H at y.
  auto at = [&load](Kind kind, double V, double x, double H, double y) {
    if (V == 0 && H == 0) return;
    load.items.push_back({kind, V, H, V != 0 ? x : 0, H != 0 ? y : 0, V * x, H * y});
  };
  // A sum of loads with its moments about the upper wall's base front.
  auto moved = [&load, x0, y0](Kind kind, double V, double VX, double H, double HY) {
    const double Vx = VX + x0 * V, Hy = HY + y0 * H;
    if (V == 0 && H == 0 && Vx == 0 && Hy == 0) return;
    load.items.push_back({kind, V, H, V != 0 ? Vx / V : 0, H != 0 ? Hy / H : 0, Vx, Hy});
  };
  at(Kind::kBody, u.KutaiV(0), u.KutaiXc(0), u.KutaiH(0), u.KutaiYc(0));
  at(Kind::kFooting, u.KutaiV(1), u.KutaiXc(1), u.KutaiH(1), u.KutaiYc(1));
  at(Kind::kBuoyancy, u.FuryokuV, u.FuryokuXc, u.FuryokuH, u.FuryokuYc);
  at(Kind::kFrontSoil, u.ZensaiV(0), u.ZensaiXc(0), u.ZensaiH(0), u.ZensaiYc(0));
  at(Kind::kFrontSoilWet, u.ZensaiV(1), u.ZensaiXc(1), u.ZensaiH(1), u.ZensaiYc(1));
  const EpThrust& thrust = u.GoverningThrust();
  at(Kind::kEarthPressure, thrust.Pav, thrust.Pax, thrust.Pah, thrust.Pay);
  // The upper wall's water heights are measured from its foot.
  at(Kind::kFrontWater, 0, 0, -u.Pwf, u.Pwfy + y0);
  at(Kind::kBackWater, 0, 0, u.Pwb, u.Pwby + y0);
  at(Kind::kUplift, -u.YouatsuV, u.YouatsuXc, 0, 0);
  moved(Kind::kHorizontalLoads, u.HorzLoadSgmV, u.HorzLoadSgmVX, u.HorzLoadSgmH, u.HorzLoadSgmHY);
  moved(Kind::kOtherLoads, u.NiniSgmV, u.NiniSgmVX, u.NiniSgmH, u.NiniSgmHY);
  SumItems(load);
  return load;
}

UpperWallLoad UpperWallLoadOn(const CDocument& doc, const KutaiOutline& p, const CAntRes& u,
                              const CAntRes& lower) {
  UpperWallLoad load = UpperWallLoadOf(doc, p, u);
  if (!lower.GoverningMovesBackfill()) return load;
  std::erase_if(load.items, [](const UpperWallItem& it) {
    return it.kind == UpperWallItemKind::kEarthPressure;
  });
  SumItems(load);
  return load;
}

UpperWallLoad UpperWallStemLoadOf(const CDocument& doc, const KutaiOutline& p, const CAntRes& u) {
  UpperWallLoad load = UpperWallLoadOf(doc, p, u);
  std::erase_if(load.items,
                [](const UpperWallItem& it) { return it.kind == UpperWallItemKind::kOtherLoads; });
  SumItems(load);
  return load;
}

DPoint UpperWallLoadPoint(const UpperWallLoad& load) {
  if (load.H != 0 && load.V != 0) return {load.Vx / load.V, load.Hy / load.H};
  if (load.V != 0) return {(load.Vx - load.Hy) / load.V, 0};
  if (load.H != 0) return {0, (load.Hy - load.Vx) / load.H};
  return {0, 0};
}

StabStatus CalcForceSumLower(const CDocument& doc, int32_t caseIndex, int16_t state,
                             const KutaiOutline& p, const CAntRes& u, CAntRes& r) {
  const StabStatus st = CalcCaseForcesLower(doc, caseIndex, state, p, u, r);
  return st ? SumCaseForcesLower(doc, p, u, r) : st;
}

StabStatus CalcCaseForcesLower(const CDocument& doc, int32_t caseIndex, int16_t state,
                               const KutaiOutline& p, const CAntRes& u, CAntRes& r) {
  const std::shared_ptr<CKajyuCase> kc = doc.pCase(caseIndex);
  r.Breadth = p.At(OutlineRole::kHeel).X - p.At(OutlineRole::kToe).X;
  if (!kc || IsNullValue(u.SgmV) || IsNullValue(u.SgmH)) {
    MarkSumsMissing(r);
    return StabStatus::Fail(kStabReasonNoSums);
  }
  const CKajyuCase& k = *kc;

  // 1. Body.
  const bool inertia = BodyInertia(doc, k);
  for (int j = 0; j < 2; ++j) {
    const std::shared_ptr<CWeight> w = doc.KutaiW2(j);
    if (!BodyForces(w, j, inertia, r)) continue;
    r.SetKutaiXc(j, w->Xc());
    if (inertia) r.SetKutaiYc(j, w->Yc());
  }

  // 2. Buoyancy, 3. front soil, 4. other loads below the level from which
  // the upper wall counts them (its base, through its back foot), so
  // that each load is counted by one wall only.
  Buoyancy(doc, k, doc.Furyoku2(state), r);
  FrontSoil(
      doc, k, state, [&doc](int s, int j) { return doc.SoilW2(s, j); }, r);
  const double yu = UpperWallBaseFront(doc, p).Y;
  const StabStatus st = OtherLoads(
      doc, k, p, 0, 0, [yu](double y) { return y < yu; }, r);
  if (!st) MarkSumsMissing(r);
  return st;
}

StabStatus SumCaseForcesLower(const CDocument& doc, const KutaiOutline& p, const CAntRes& u,
                              CAntRes& r) {
  if (const StabStatus st = CheckSelfItems(r); !st) {
    MarkSumsMissing(r);
    return st;
  }

  // 5. Sums; each force of the upper wall acts at its own point.
  const UpperWallLoad load = UpperWallLoadOn(doc, p, u, r);
  const std::vector<Item> self = SelfItems(r);
  const EpThrust& thrust = r.GoverningThrust();

  double V = load.V, H = load.H, Mr = load.Vx, Mo = load.Hy;
  for (const Item& it : self) V += it.V;
  V = V + thrust.Pav - r.YouatsuV + r.NiniSgmV;
  for (const Item& it : self) H += it.H;
  H = H + thrust.Pah + r.Pwb - r.Pwf + r.NiniSgmH;
  for (const Item& it : self) Mr += it.x * it.V;
  Mr = Mr + thrust.Pax * thrust.Pav - r.YouatsuXc * r.YouatsuV + r.NiniSgmVX;
  for (const Item& it : self) Mo += it.y * it.H;
  Mo = Mo + thrust.Pay * thrust.Pah + r.Pwby * r.Pwb - r.Pwfy * r.Pwf + r.NiniSgmHY;

  // 6. Store.
  r.SgmV = V;
  r.SgmH = H;
  r.SgmMr = Mr;
  r.SgmMo = Mo;
  r.SgmVX = r.SgmMr;
  r.SgmHY = r.SgmMo;
  return Finish(r);
}

}  // namespace norva
