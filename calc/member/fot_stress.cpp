/*
 * Works out the shear, moment and stresses at a section of the toe slab for one load case.
 * CalcFotStress finds or makes the case's CFotRes, sets the allowable stresses and calls
 * CalcFotForce, which fills the record in a fixed order: the slab, buoyancy and front-soil
 * weights, then the uplift, then the ground reaction from the stability results, then the user's
 * vertical loads. SumFotForces adds these with upward forces positive, and the stresses follow
 * from that sum and the section height. A failure leaves the record's forces and stresses null.
 */
#include "calc/member/fot_stress.h"

#include <cmath>
#include <initializer_list>
#include <memory>

#include "calc/earth_pressure/doatsu.h"
#include "calc/member/member_common.h"
#include "calc/stability/stability_checks.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/weight.h"

namespace norva {

namespace {

// Points are stored in the order given, so callers close each polygon by repeating its first
// point; buoyancy passes a negative unit weight.
std::shared_ptr<CWeight> Polygon(std::initializer_list<DPoint> pts, double gam) {
  auto w = std::make_shared<CWeight>();
  w->SetnPoint(static_cast<int32_t>(pts.size()));
  int32_t i = 0;
  for (const DPoint& q : pts) {
    w->SetX(i, q.X);
    w->SetY(i, q.Y);
    ++i;
  }
  w->SetGam(gam);
  return w;
}

// Only the results are nulled; the allowable stresses set before the calculation stay.
void MarkNotComputable(CFotRes& r) {
  r.ForceS = r.ForceM = kNullBox;
  r.SetSgmc(0, kNullBox);
  r.SetSgmc(1, kNullBox);
  r.Tauc = kNullBox;
}

}  // namespace

FotLevels FotCaseLevels(const CDocument& doc, int32_t caseNo) {
  FotLevels v;
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  if (!cs) return v;
  v.state = RunState(doc, caseNo);
  v.soilFront = Acts(cs->nSoilF) ? doc.SoilFH(v.state) : 0.0;
  const CaseWaterLevels water = CaseWaterLevelsOf(doc, *cs, v.state);
  v.waterFront = water.front;
  v.waterBack = water.back;
  return v;
}

ToeSlabSpan ToeSlabSpanOf(const KutaiOutline& p, double secX) {
  using enum OutlineRole;
  // l runs from SecX to the front foot; B is the whole base width, heel to toe, over which the
  // uplift line is spread.
  return {p.At(kFrontFoot).X - secX, p.At(kHeel).X - p.At(kToe).X};
}

ToeSlabUplift ToeSlabUpliftOf(double wf, double wb, double gamw, const ToeSlabSpan& s) {
  const double xs = s.l;
  ToeSlabUplift u;
  u.P1 = MaxOf(wf, {0.0}) * gamw;
  u.P2 = MaxOf(wb, {0.0}) * gamw;
  // P3 is the pressure at the section on the line from P1 at the toe to P2 at B. With wf 2, wb 4,
  // γw 10, B 4 and l 1: P1 20, P2 40, P3 25, so P = 22.5 and X = 1 − 70/135 ≈ 0.48.
  u.P3 = u.P1 + (u.P2 - u.P1) / s.B * xs;
  u.P = (u.P3 + u.P1) * xs * 0.5;
  u.X = xs - xs * (2 * u.P3 + u.P1) / (3 * (u.P3 + u.P1));
  return u;
}

namespace {

// 3-6. The slab between the toe and the section xs, the buoyancy of its part
// below the water behind the wall, and the front soil on it (wet, then the
// submerged correction).
void FotWeights(const CDocument& doc, const KutaiOutline& p, double xs, const FotLevels& lv,
                CFotRes& rec) {
  const DPoint P0 = p.At(OutlineRole::kToe);
  const DPoint P1 = p.At(OutlineRole::kToeTop);
  const DPoint P4 = p.At(OutlineRole::kHeel);
  // yb is the base level at xs on the toe-to-heel line, so a sloping base gives the section its
  // true depth; CalcFotForce rules out a heel and toe at one X before this division.
  const double yb = P0.Y + (P4.Y - P0.Y) * (xs - P0.X) / (P4.X - P0.X);
  const DPoint C0 = P0, C1 = P1, C2{xs, P1.Y}, C3{xs, yb};
  rec.Height = C2.Y - C3.Y;
  rec.FotW = Polygon({C0, C1, C2, C3, C0}, doc.Gamcf);
  rec.FotwX = xs - rec.FotW->Xc();

  // Cleared first, as are the soil polygons below, so a case without them keeps none from an
  // earlier run.
  rec.Furyoku = nullptr;
  if (lv.waterBack > 0 && doc.Water() == WaterEffect::kBuoyancy) {
    const double h = lv.waterBack;
    if (h >= C1.Y) {
      rec.Furyoku = Polygon({C0, C1, C2, C3, C0}, -doc.Gamw);
    } else if (h >= C0.Y) {
      rec.Furyoku = Polygon({C3, C0, {C0.X, h}, {xs, h}, C3}, -doc.Gamw);
    } else if (h > C3.Y) {
      // Sloping base: only the wedge under the water near the section.
      rec.Furyoku = Polygon({C3, {InterpolateX(C0, C3, h), h}, {xs, h}, C3}, -doc.Gamw);
    }
    // Water below the bottom of the slab: nothing buoyant.
    if (rec.Furyoku) rec.FuryokuX = xs - rec.Furyoku->Xc();
  }

  rec.SetSoilW(0, nullptr);
  rec.SetSoilW(1, nullptr);
  const double hf = lv.soilFront, wf = lv.waterFront;
  if (hf > C1.Y) {
    auto s0 = Polygon({C1, {C1.X, hf}, {xs, hf}, C2, C1}, doc.Gamf);
    rec.SetSoilW(0, s0);
    rec.SetSoilwX(0, xs - s0->Xc());
    if (wf > C1.Y) {
      const double hs = MinOf(wf, {hf});
      // The correction's unit weight, Gamfd − Gamf, makes the part under water weigh Gamfd in all,
      // up to whichever of the water and soil levels is lower.
      auto s1 = Polygon({C1, {C1.X, hs}, {xs, hs}, C2, C1}, doc.Gamfd - doc.Gamf);
      rec.SetSoilW(1, s1);
      rec.SetSoilwX(1, xs - s1->Xc());
    }
  }
}

// 7. Uplift between the toe and the section, from the front and back levels.
void FotUplift(const CDocument& doc, const ToeSlabSpan& span, const FotLevels& lv, CFotRes& rec) {
  const double wf = lv.waterFront, wb = lv.waterBack;
  rec.Youatsu = rec.Youatsu1 = rec.Youatsu2 = 0;
  // Uplift needs the uplift water setting and two different positive levels; otherwise all three
  // uplift values stay 0.
  if (doc.Water() != WaterEffect::kUplift || !(wf > 0) || !(wb > 0) || wf == wb) return;
  const ToeSlabUplift u = ToeSlabUpliftOf(wf, wb, doc.Gamw, span);
  rec.Youatsu1 = u.P1;
  rec.Youatsu2 = u.P3;
  rec.Youatsu = u.P;
  rec.YouatsuX = u.X;
}

// 8. The ground reaction between the toe and the section.
StabStatus FotReaction(const CDocument& doc, const CAntRes& res, double B, double xs,
                       CFotRes& rec) {
  ToeSlabReaction t;
  if (StabStatus st = ToeSlabReactionOf(doc, res, B, xs, t); !st) return st;
  rec.FotQ1 = t.q1;
  rec.FotQ2 = t.q0;
  rec.FotQ = t.Q;
  rec.FotQX = t.XQ;
  return StabStatus::Ok();
}

// 9. The user's vertical loads on the slab acting in the case, with their
// arms about the section.
StabStatus FotLoads(const CDocument& doc, const CKajyuCase& cs, double xs, CFotRes& rec) {
  rec.SetnNini(0);
  auto append = [&](int j, double load, double arm) {
    rec.SetnNini(static_cast<int16_t>(rec.nNini() + 1));
    const int k = rec.nNini() - 1;
    rec.SetNiniNo(k, static_cast<int16_t>(j));
    rec.SetNiniLoad(k, load);
    rec.SetNiniX(k, arm);
  };
  for (int j = 0; j < doc.nNiniCount(); ++j) {
    const std::shared_ptr<CNini> L = doc.pNini(j);
    if (!L || (L->nTarget & 4) == 0 || !Acts(cs.nNini(j))) continue;
    // A point load counts when it stands at or before the section; an nType other than 0 or 2 adds
    // nothing.
    if (L->nType == 0) {
      if (xs >= L->X1) append(j, L->P1, xs - L->X1);
    } else if (L->nType == 2) {
      double xa = L->X1, qa = L->P1, xe = L->X2, qe = L->P2;
      if (L->X1 > L->X2) {
        xa = L->X2;
        qa = L->P2;
        xe = L->X1;
        qe = L->P1;
      }
      if (xa > xs) continue;
      const double xb = MinOf(xe, {xs});
      // The load is cut at the section, its intensity there interpolated; this division runs only
      // when xe > xs ≥ xa, so xe − xa is never 0.
      const double qb = xe <= xs ? qe : qa + (qe - qa) / (xe - xa) * (xs - xa);
      // Equal and opposite end intensities leave the trapezoid's centroid undefined, so the case
      // fails; two zero ends add a zero load instead.
      if (qa + qb == 0) {
        if (qa != 0) return StabStatus::Fail(kStabReasonLoadCentroid);
        append(j, 0.0, xs - (xa + xb) / 2);  // no load on this part
        continue;
      }
      // For example xa 0, qa 10, xe 2, qe 30 and xs 1 give qb 20, a load of 15 and an arm of 1 −
      // 50/90 ≈ 0.44.
      append(j, (qa + qb) * (xb - xa) * 0.5,
             xs - (xa + (xb - xa) * (2 * qb + qa) / (3 * (qb + qa))));
    }
  }
  return StabStatus::Ok();
}

}  // namespace

StabStatus ToeSlabReactionOf(const CDocument& doc, const CAntRes& res, double B, double l,
                             ToeSlabReaction& t) {
  t = ToeSlabReaction{};
  double q1 = 0;
  StabStatus st = ReactionAt(doc, res, 0, q1);
  t.q1 = q1;
  const BaseContact c = ReactionContact(doc, res);
  double q2 = 0;
  const bool eKnown = !IsNullValue(res.E) && std::isfinite(res.E);
  // The ends, shape and contact length are filled only when the eccentricity E is known and both
  // end reactions could be read.
  t.ends = eKnown && st && ReactionAt(doc, res, B, q2);
  if (t.ends) {
    t.q2 = q2;
    const double e = res.E;
    if (SpringGround(doc.Guide())) {
      // Where the line reaches zero inside the base, the part in contact is
      // a triangle from the toe or from the heel.
      const bool fromToe = c.from <= 0 && c.to < B;
      const bool fromHeel = c.from > 0;
      t.shape = fromToe    ? ToeReactionShape::kLineFromToe
                : fromHeel ? ToeReactionShape::kLineFromHeel
                           : ToeReactionShape::kLineWhole;
      // On spring ground the contact range decides: a triangle from the toe of length c.to, one
      // from the heel of length B − c.from, or else the whole base with x = 3(B/2 − e).
      t.x = fromToe ? c.to : fromHeel ? B - c.from : 3 * (B / 2 - e);
    } else if (e < -B / 6) {
      t.shape = ToeReactionShape::kHeelTriangle;
      t.x = 3 * (B / 2 + e);
    } else {
      t.x = 3 * (B / 2 - e);
      // Elsewhere e decides. With B 4, e 1 gives x = 3 m < 4, a toe triangle; e 0.5 gives 4.5 m, a
      // trapezoid; e below −B/6 gives a triangle from the heel.
      t.shape = e > 0 && t.x < B ? ToeReactionShape::kToeTriangle : ToeReactionShape::kTrapezoid;
    }
  }

  // Only the part of the slab in contact carries the reaction, linear
  // between the ends of that part.
  double q0 = 0;
  if (st) st = ReactionAt(doc, res, l, q0);
  if (!st) return st;
  const double a = MinOf(MaxOf(c.from, {0.0}), {l});
  const double b = MinOf(c.to, {l});
  if (!(b > a)) {
    t.q0 = q0;
    t.Q = 0;
    t.XQ = l - a;
    return StabStatus::Ok();
  }
  double qa = q1, qb = q0;
  if (a != 0) st = ReactionAt(doc, res, a, qa);
  if (st && b != l) st = ReactionAt(doc, res, b, qb);
  if (!st) return st;
  t.q0 = q0;
  t.Q = (qb + qa) * (b - a) * 0.5;
  const double d = (qa + qb == 0) ? 0.0 : (b - a) * (2 * qb + qa) / (3 * (qb + qa));
  t.XQ = l - (a + d);
  return StabStatus::Ok();
}

FotSums SumFotForces(const CFotRes& rec) {
  FotSums sums;
  double& S = sums.S;
  double& M = sums.M;
  // Weights push down and so are subtracted; the buoyancy polygon, built with −Gamw, goes through
  // the same subtraction.
  auto weight = [&](const std::shared_ptr<CWeight>& w, double arm) {
    if (!w) return;
    S -= w->w();
    M -= arm * w->w();
  };
  weight(rec.FotW, rec.FotwX);
  weight(rec.Furyoku, rec.FuryokuX);
  weight(rec.SoilW(0), rec.SoilwX(0));
  weight(rec.SoilW(1), rec.SoilwX(1));
  S += rec.Youatsu;
  M += rec.YouatsuX * rec.Youatsu;
  S += rec.FotQ;
  M += rec.FotQX * rec.FotQ;
  for (int k = 0; k < rec.nNini(); ++k) {
    S -= rec.NiniLoad(k);
    M -= rec.NiniX(k) * rec.NiniLoad(k);
  }
  return sums;
}

StabStatus CalcFotForce(const CDocument& doc, int32_t caseNo, const KutaiOutline& p, CFotRes& rec) {
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  const std::shared_ptr<CAntRes> res = doc.AntRes(0, caseNo);
  if (!cs || !res) return StabStatus::Fail(kMemReasonNoCase);
  // A zero base width would divide by zero in the base-level interpolation and in the uplift line,
  // so the case fails here.
  if (p.At(OutlineRole::kHeel).X == p.At(OutlineRole::kToe).X)
    return StabStatus::Fail(kMemReasonBaseWidth);

  // The section, and the state and levels the stability run used for this
  // case, so the slab carries the soil and water that the ground reaction
  // below it was computed with.
  const ToeSlabSpan span = ToeSlabSpanOf(p, rec.SecX);
  const double xs = span.l;
  const FotLevels lv = FotCaseLevels(doc, caseNo);
  FotWeights(doc, p, xs, lv, rec);
  FotUplift(doc, span, lv, rec);
  // Weights and uplift are already written when the reaction or loads fail; CalcFotStress then
  // nulls the results.
  if (StabStatus st = FotReaction(doc, *res, span.B, xs, rec); !st) return st;
  if (StabStatus st = FotLoads(doc, *cs, xs, rec); !st) return st;

  // Shear and moment at the section, upward forces positive.
  const FotSums sums = SumFotForces(rec);
  rec.ForceS = sums.S;
  rec.ForceM = sums.M;
  if (!std::isfinite(sums.S) || !std::isfinite(sums.M)) {
    return StabStatus::Fail(kStabReasonNotFinite);
  }
  return StabStatus::Ok();
}

StabStatus CalcFotStress(CDocument& doc, int32_t caseNo) {
  return CalcFotStress(doc, MakeKutaiOutline(doc, 0), caseNo);
}

StabStatus CalcFotStress(CDocument& doc, const KutaiOutline& p, int32_t caseNo) {
  if (doc.bFotCalc() == 0) return StabStatus::Ok();
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  if (!cs) return StabStatus::Fail(kMemReasonNoCase);
  std::shared_ptr<CFotRes> rec = doc.pFotRes(caseNo);
  if (!rec) {
    doc.SetpFotRes(caseNo, std::make_shared<CFotRes>());
    rec = doc.pFotRes(caseNo);
    if (!rec) return StabStatus::Fail(kMemReasonNoCase);
  }
  CFotRes& r = *rec;
  // The section is always taken at SecX 0, so l is the front foot's X.
  r.SecX = 0;
  const double AP = cs->AllowPremium;
  r.Sgmca = AP * doc.Sgmca;
  r.Sgmta = AP * doc.Sgmta;
  r.Taua = AP * doc.Taua;
  const StabStatus st = CalcFotForce(doc, caseNo, p, r);
  if (!st) {
    MarkNotComputable(r);
    return st;
  }
  const double H = r.Height;
  double s0 = 0, tau = 0;
  if (H != 0) {
    // For a unit-width rectangle σ = 6M/H² and τ = S/H. For example M 30 and H 1 give 180, stored
    // as 0.18 after the division by 1000. The two fibres get equal and opposite values; a zero
    // height leaves both stresses 0.
    s0 = 6 * r.ForceM / (H * H);
    tau = r.ForceS / H;
  }
  r.SetSgmc(0, s0 / 1000);
  r.SetSgmc(1, -s0 / 1000);
  r.Tauc = tau / 1000;
  return StabStatus::Ok();
}

}  // namespace norva
