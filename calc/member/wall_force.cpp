#include "calc/member/wall_force.h"

#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "calc/earth_pressure/coulomb.h"
#include "calc/earth_pressure/doatsu.h"
#include "calc/member/member_common.h"
#include "calc/stability/force_sum.h"
#include "calc/stability/stability_checks.h"
#include "calc/stability/water.h"
#include "calc/stability/weight_polygons.h"
#include "document/ant_res.h"
#include "document/back_face.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "document/weight.h"

namespace norva {

namespace {

// The running sums and, when a record is given, its item rows.
class Items {
 public:
  explicit Items(CWallRes* r) : r_(r) {}
  void Add(double N, double X, double S, double Y) {
    V += N;
    VX += N * X;
    H += S;
    HY += S * Y;
  }
  void Row(int k, double N, double X, double S, double Y) {
    if (!r_) return;
    r_->SetnAForce(k, 1);
    r_->SetAForceN(k, N);
    r_->SetAForceX(k, X);
    r_->SetAForceS(k, S);
    r_->SetAForceY(k, Y);
  }
  void Depth(double d) {
    if (r_) r_->CrestDepth = d;
  }
  double V = 0, H = 0, VX = 0, HY = 0;

 private:
  CWallRes* r_;
};

void TableRow(CAntRes& a, int k, double V, double X, double H, double Y) {
  a.SetnSForce(k, 1);
  a.SetSForceV(k, V);
  a.SetSForceX(k, X);
  a.SetSForceMr(k, X * V);
  a.SetSForceH(k, H);
  a.SetSForceY(k, Y);
  a.SetSForceMo(k, Y * H);
}

WallForceResult Failed(StabStatus st) {
  WallForceResult r;
  r.status = std::move(st);
  r.sums = {kNullBox, kNullBox, kNullBox, kNullBox};
  return r;
}

}  // namespace

WallReactionFace WallFaceOfReaction(const CDocument& doc, const KutaiOutline& p) {
  using enum OutlineRole;
  const WallKind w = doc.Wall();
  WallReactionFace f;
  f.lo = p.At(kBackFoot);  // a mixed wall's: the upper wall's own back face
  // A leaning wall's own back face at its own angle; a masonry face at its
  // batter. A gravity wall has neither: its face is taken up to (0, 0), a
  // point its outline does not use.
  const bool leaning = LeansOnBackfill(w);
  f.hi = leaning || HasBlockMasonry(w) ? p.At(kCrestBack) : DPoint{};
  f.alpha = std::atan(doc.BlkN);
  if (leaning) {
    const std::optional<double> alpha = FaceAlpha(f.lo, f.hi);
    f.valid = alpha.has_value();
    f.alpha = alpha ? -*alpha : 0.0;
  }
  return f;
}

WallFaceReaction WallFaceReactionOf(double Qtz, double Alpz, double alpha) {
  WallFaceReaction r;
  r.V = -Qtz * std::sin(alpha);
  r.H = Qtz * std::cos(alpha);
  r.dx = Alpz * std::sin(alpha);
  r.dy = Alpz * std::cos(alpha);
  return r;
}

bool WallTakesFaceReaction(const CDocument& doc) {
  return SpringGround(doc.Guide()) || LeaningUnderRoad(doc.Wall(), doc.Guide());
}

WallFaceForce CalcWallHanryoku(const CDocument& doc, int32_t caseNo, const KutaiOutline& p,
                               double secY, CWallRes* wallRes) {
  const double y = secY;
  const WallReactionFace face = WallFaceOfReaction(doc, p);
  const DPoint lo = face.lo;
  const DPoint hi = face.hi;
  if (y < lo.Y) return {};
  if (!face.valid) return {StabStatus::Fail(kMemReasonFaceReaction)};
  const double alpha = face.alpha;
  const std::shared_ptr<CAntRes> r = doc.AntRes(0, caseNo);
  if (!r) return {StabStatus::Fail(kMemReasonNoCase)};
  const double vals[] = {r->qtu, r->qtl, r->l1, r->l2, r->Qt};
  for (double v : vals) {
    if (IsNullValue(v) || !std::isfinite(v)) return {StabStatus::Fail(kMemReasonFaceReaction)};
  }
  const DPoint Pz{InterpolateX(lo, hi, y), y};
  const double Lf = PointDistance(lo, hi);
  const double lz = PointDistance(Pz, hi);
  const double qtu = r->qtu;
  double Qtz = 0, Alpz = 0;
  // Resultant of a linear distribution from qtu at the top to qs at the section.
  auto trapezoid = [&](double qs) -> bool {
    if (qtu + qs == 0) return false;
    Qtz = (qtu + qs) * lz / 2;
    Alpz = (2 * qtu + qs) * (lz / 3) / (qtu + qs);
    return true;
  };
  const bool foot = SpringContactOf(doc, *r) == SpringContact::kFoot;
  if (foot) {
    // Only the foot bears: a triangle from 0 at l2 above the foot to qtl at
    // the foot. The section takes the part of it above the section.
    const double a = Lf - r->l2;
    if (lz > a && r->l2 > 0) {
      const double d = lz - a;
      Qtz = r->qtl * d / r->l2 * d / 2;
      Alpz = d / 3;
    }
  } else if (qtu <= 0 || lz == 0) {
    // No reaction, or nothing of the face above the section.
  } else if (r->l1 <= 0) {
    if (Lf == 0) return {StabStatus::Fail(kMemReasonFaceReaction)};
    if (!trapezoid(qtu - (qtu - r->qtl) / Lf * lz))
      return {StabStatus::Fail(kMemReasonFaceReaction)};
  } else if (lz <= r->l2) {
    if (!trapezoid((r->l2 - lz) / r->l2 * qtu)) return {StabStatus::Fail(kMemReasonFaceReaction)};
  } else {
    Qtz = r->Qt;
    Alpz = lz - r->l2 / 3;
  }
  const WallFaceReaction q = WallFaceReactionOf(Qtz, Alpz, alpha);
  if (wallRes) {
    wallRes->lz = lz;
    wallRes->Qtz = Qtz;
    wallRes->Alpz = Alpz;
  }
  return {.status = StabStatus::Ok(), .V = q.V, .H = q.H, .X = Pz.X + q.dx, .Y = Pz.Y + q.dy};
}

WallCaseState WallForceState(const CDocument& doc, int32_t caseNo) {
  WallCaseState s;
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  if (!cs) return s;
  // The stem's forces take the seismic state only in a case with its seismic
  // switch on (under the residential guideline a normal case may choose the
  // seismic earth pressure, which the stability takes and the stem does not).
  s.st = Acts(cs->nQuake) && CaseEarthPressureState(doc, *cs) == 1 ? 1 : 0;
  s.bodyInertia = BodyInertia(doc, *cs);
  return s;
}

double WallCheckHeight(const CDocument& doc, const KutaiOutline& p, int16_t part, int i) {
  const double base =
      p.At(IsLowerWall(doc.Wall(), part) ? OutlineRole::kHeel : OutlineRole::kFrontFoot).Y;
  return doc.WallSecY(part, i) + base;
}

double CrashSpreadWidth(const CDocument& doc, double d) {
  double b = doc.AutoCrashWidth;
  if (doc.nAutoCrashBougo != 0) b += doc.AutoCrashHigh;
  return b + d;
}

double StoneSpreadWidth(const CDocument& doc, double d) {
  return MinOf(2 * d + 0.1, {doc.StonePich});
}

double WallTopHeight(const KutaiOutline& p) {
  // The base at the heel, y = 0: the toe of an inclined base lies higher.
  return p.At(OutlineRole::kCrestBack).Y - p.At(OutlineRole::kHeel).Y;
}

WallSectionFaces WallSectionFacesAt(const CDocument& doc, const KutaiOutline& p, int16_t part,
                                    double y) {
  using enum OutlineRole;
  const WallKind wt = doc.Wall();
  // The upper wall of a mixed wall: its own back face, not the lower wall's
  // corner.
  OutlineRole f1 = kFrontFoot, f2 = kCrestFront, b1 = kBackFoot, b2 = kCrestBack;
  if (IsLowerWall(wt, part)) {
    f1 = kToe;
    f2 = kToeTop;
    b1 = kLowerWallBackTop;
    b2 = kHeel;
  }
  return {InterpolateX(p.At(f1), p.At(f2), y), InterpolateX(p.At(b1), p.At(b2), y)};
}

double WallSectionRefX(const CDocument& doc, const KutaiOutline& p, int16_t part, double y,
                       WallForceUse use) {
  if (use == WallForceUse::kThrustLine) {
    using enum OutlineRole;
    const WallKind w = doc.Wall();
    const DPoint toe = p.At(kToe), front = p.At(kFrontFoot);
    if (front.Y > y) return IsMixed(w) ? InterpolateX(toe, p.At(kToeTop), y) : toe.X;
    return InterpolateX(front, p.At(kCrestFront), y);
  }
  // Not a line through the middles of foot and crest: where the foot is not
  // level, that line leaves the middle of the sections above it.
  return WallSectionFacesAt(doc, p, part, y).Middle();
}

void WallSectionBody(const CDocument& doc, const KutaiOutline& p, int16_t part, double y,
                     WeightPtr& w0, WeightPtr& w1) {
  switch (doc.Wall()) {
    case WallKind::kBlockMasonry:
      MakeKutaiBlk(doc, p, y, w0, w1);
      break;
    case WallKind::kGravity:
      MakeKutaiGrw(doc, p, y, w0, w1);
      break;
    case WallKind::kLeaning:
      MakeKutaiMtw(doc, p, y, w0, w1);
      break;
    case WallKind::kMixed:
      MakeKutaiMxw(doc, p, y, part, w0, w1);
      break;
  }
}

WeightPtr WallSectionSoil(const CDocument& doc, const KutaiOutline& p, int16_t part, double level,
                          double y, double gam) {
  WeightPtr w;
  switch (doc.Wall()) {
    case WallKind::kBlockMasonry:
      MakeSoilBlk(doc, p, level, y, gam, w);
      break;
    case WallKind::kMixed:
      MakeSoilMxw(p, level, part, y, gam, w);
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      MakeSoil(doc, p, level, y, gam, w);
      break;
  }
  return w;
}

SectionFrontSoil WallSectionFrontSoil(const CDocument& doc, const CKajyuCase& cs,
                                      const KutaiOutline& p, int16_t part, double y, int16_t st) {
  SectionFrontSoil f;
  if (!Acts(cs.nSoilF) || !(doc.SoilFH(st) > y)) return f;
  f.taken = 1;
  f.s0 = WallSectionSoil(doc, p, part, doc.SoilFH(st), y, doc.Gamf);
  const double wf = CaseWaterLevelsOf(doc, cs, st).front;
  if (!(wf > y && doc.Water() == WaterEffect::kBuoyancy && cs.Water() != OnOff::kOff)) return f;
  f.taken = 2;
  f.s1 = WallSectionSoil(doc, p, part, MinOf(doc.SoilFH(st), {wf}), y, doc.Gamfd - doc.Gamf);
  return f;
}

void WallSectionBuoyancy(const CDocument& doc, const KutaiOutline& p, int16_t part, double level,
                         double y, WeightPtr& w) {
  switch (doc.Wall()) {
    case WallKind::kBlockMasonry:
      MakeFuryokuBlk(doc, p, level, y, w);
      break;
    case WallKind::kMixed:
      MakeFuryokuMxw(doc, p, level, part, y, w);
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      MakeFuryoku(doc, p, level, y, w);
      break;
  }
}

ThrustLineUplift ThrustLineBaseUpliftOf(const CDocument& doc, int32_t caseNo,
                                        const KutaiOutline& p) {
  ThrustLineUplift t;
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  if (!cs || doc.Water() != WaterEffect::kUplift || cs->Water() == OnOff::kOff) return t;
  const CaseWaterLevels w = CaseWaterLevelsOf(doc, *cs, WallForceState(doc, caseNo).st);
  t.on = true;
  t.B = UpliftWidth(p);
  t.u = CalcYouatsu(doc, p, w.front, w.back);
  return t;
}

namespace {

// What every phase of one section reads.
struct Section {
  CDocument& doc;
  int32_t caseNo;
  const CKajyuCase& cs;
  CAntRes& res0;
  const KutaiOutline& p;
  int16_t part;
  double y;
  bool stem;
  bool lower;
  double xr;
  WallCaseState state;
};

// The section's polygons.
struct Polygons {
  WeightPtr W0, W1, S0, S1, F;
};

Polygons SectionPolygons(const Section& s, const CaseWaterLevels& w, bool keep) {
  Polygons g;
  CDocument& doc = s.doc;
  const int16_t st = s.state.st;
  WallSectionBody(doc, s.p, s.part, s.y, g.W0, g.W1);
  if (keep) doc.KutaiWS = g.W0;
  const SectionFrontSoil soil = WallSectionFrontSoil(doc, s.cs, s.p, s.part, s.y, st);
  g.S0 = soil.s0;
  g.S1 = soil.s1;
  if (keep && soil.taken >= 1) doc.SetSoilWS(st, 0, g.S0);
  if (keep && soil.taken >= 2) doc.SetSoilWS(st, 1, g.S1);
  if (doc.Water() == WaterEffect::kBuoyancy && s.y < w.back) {
    WallSectionBuoyancy(doc, s.p, s.part, w.back, s.y, g.F);
    if (keep) doc.SetFuryokuS(st, g.F);
  }
  return g;
}

// Earth pressure above the section: PV, PH and their moments MV, MH about
// the outline's origin.
struct EarthPressure {
  double PV = 0, PH = 0, MV = 0, MH = 0;
};

// held: the coefficient and surcharges the Coulomb formula takes as they are.
StabStatus SectionEarthPressure(const Section& s, double wb,
                                const std::optional<HeldCoefficients>& held, EarthPressure& e,
                                CSecDoatsuRes* rec) {
  SecDoatsuInput in{.wall = s.p,
                    .cas = s.caseNo,
                    .state = s.state.st,
                    .wl = wb,
                    .y = s.y,
                    .thrust = static_cast<int16_t>(s.stem ? 0 : 1),
                    .part = s.part,
                    .held = held};
  SecDoatsuResult ep;
  if (IsMixed(s.doc.Wall())) {
    if (s.part != 0 && GroundReachOf(s.doc, s.p, s.part, s.y) == GroundReach::kLoaded) {
      // The upper wall's thrust as the stability check carries it onto the
      // lower wall: one angle and one pressure for the plane in both checks.
      // An upper wall whose earth pressure was not worked out has no thrust
      // to hand down.
      if (!IsReportNumber(s.res0.GoverningThrust().Pa))
        return StabStatus::Fail(kMemReasonUpperPressure);
      const std::optional<double> a = MxwUpperThrustAngle(s.doc, s.p, s.res0);
      if (!a) return StabStatus::Fail(kMemReasonUpperFace);
      in.alphaURad = *a;
      in.PaU = s.res0.GoverningThrust().Pa;
    }
    ep = CalcSecDoatsuMxw(s.doc, in, rec);
  } else {
    ep = CalcSecDoatsu(s.doc, in, rec);
  }
  // The stem chapter reads the trials of the wedges rec keeps.
  ep.status = SaveKusabiTrials(s.doc, ep.trials, ep.status);
  e = {ep.PV, ep.PH, ep.MV, ep.MH};
  if (!ep) return StabStatus::Fail(ep.status.reason);
  return StabStatus::Ok();
}

// The case's earth pressure wholly horizontal at its height, as its chapter
// prints it.
EarthPressure CaseEarthPressure(const CAntRes& r) {
  const EpThrust& t = r.GoverningThrust();
  return {0, t.Pa, 0, t.Pa * t.Pay};
}

// The horizontal loads of the case (collision, rock fall, wind) as the
// stability chapter's table sums them: V, VX, H, HY.
struct HorzSums {
  double V = 0, VX = 0, H = 0, HY = 0;
};

// Adds the case's horizontal loads; a collision acts at the middle of the
// outline's crest, C1 its front and C2 its back.
StabStatus AddHorzLoads(const Section& s, Items& it, HorzSums& h) {
  const CDocument& doc = s.doc;
  const DPoint C1 = s.p.At(OutlineRole::kCrestFront), C2 = s.p.At(OutlineRole::kCrestBack);
  const CKajyuCase& cs = s.cs;
  const double xr = s.xr;
  const double d = WallTopHeight(s.p) - s.y;
  if (s.stem) it.Depth(d);
  if (Acts(cs.nAutoCrash)) {
    if (!s.stem && Considered(doc.nAutoCrash(0))) {
      if (doc.WallL <= 0) return StabStatus::Fail(kStabReasonWallL);
      const double Hc = doc.AutoCrashLoad / doc.WallL;
      const double Yc = doc.AutoCrashHigh + d;
      const double Vc = doc.AutoCrashV / doc.WallL;
      const double Xc = (C1.X + C2.X) / 2 - xr;
      it.Add(Vc, Xc, Hc, Yc);
      h.V = Vc;
      h.VX = Vc * Xc;
      h.H = Hc;
      h.HY = Hc * Yc;
    } else if (s.stem && Considered(doc.nAutoCrash(1))) {
      const double spread = CrashSpreadWidth(doc, d);
      if (spread <= 0) return StabStatus::Fail(kMemReasonCrashWidth);
      const double Hc = doc.AutoCrashLoad / spread;
      const double Yc = doc.AutoCrashHigh + d;
      it.Add(0, 0, Hc, Yc);
      it.Row(10, 0, 0, Hc, Yc);
    }
  }
  // A load the document does not consider has no inputs: the case switch
  // alone would put never-entered values into the sums.
  if (Acts(cs.nStoneCrash) && Considered(doc.nStone)) {
    if (!s.stem) {
      if (doc.WallL <= 0) return StabStatus::Fail(kStabReasonWallL);
      const double Hs = 2 * doc.StoneLoad / doc.WallL;
      const double Ys = doc.StoneHight * 2 / 3 + d;
      it.Add(0, 0, Hs, Ys);
      h.H += Hs;
      h.HY += Hs * Ys;
    } else {
      const double spread = StoneSpreadWidth(doc, d);
      if (spread <= 0) return StabStatus::Fail(kMemReasonStoneWidth);
      const double Hs = doc.StoneLoad / spread;
      const double Ys = doc.StoneHight + d;
      it.Add(0, 0, Hs, Ys);
      it.Row(11, 0, 0, Hs, Ys);
    }
  }
  if (Acts(cs.nWind) && Considered(doc.nWind)) {
    const double Hw = doc.WindHight * doc.WindLoad;
    const double Yw = doc.WindPos + d;
    it.Add(0, 0, Hw, Yw);
    h.H += Hw;
    h.HY += Hw * Yw;
    it.Row(12, 0, 0, Hw, Yw);
  }
  return StabStatus::Ok();
}

// One arbitrary load above the section, taken whole: its vertical part (at
// arm xv from the reference point) and its horizontal part (yh above the
// section).
struct NiniPart {
  bool hasV = false, hasH = false;
  double PV = 0, PH = 0, xv = 0, yh = 0;
};

StabStatus NiniAbove(const CNini& L, double y, double xr, NiniPart& n) {
  switch (L.nType) {
    case 0:
      if (L.Y1 >= y) {
        n.hasV = true;
        n.PV = L.P1;
        n.xv = L.X1 - xr;
      }
      break;
    case 1:
      if (L.Y1 >= y) {
        n.hasH = true;
        n.PH = L.P1;
        n.yh = L.Y1 - y;
      }
      break;
    case 2:
    case 3: {
      // The intensity at the lower coordinate leads, whichever end it was
      // entered at.
      const bool vert = L.nType == 2;
      const double c1 = vert ? L.X1 : L.Y1;
      const double c2 = vert ? L.X2 : L.Y2;
      const double a = MinOf(c1, {c2});
      const double b = MaxOf(c1, {c2});
      const double pa = c1 <= c2 ? L.P1 : L.P2;
      const double pb = c1 <= c2 ? L.P2 : L.P1;
      if (vert && !(L.Y1 >= y)) break;
      if (pa + pb == 0) {
        if (pa == 0) break;  // no load at all
        return StabStatus::Fail(kStabReasonLoadCentroid);
      }
      const double P = (pa + pb) * (b - a) / 2;
      const double c = a + (b - a) * (2 * pb + pa) / (pa + pb) / 3;
      if (vert) {
        n.hasV = true;
        n.PV = P;
        n.xv = c - xr;
      } else if (c >= y) {
        n.hasH = true;
        n.PH = P;
        n.yh = c - y;
      }
      break;
    }
    default:
      break;
  }
  return StabStatus::Ok();
}

void RecordNini(CWallRes& r, const CNini& L, const NiniPart& n) {
  r.SetNiniCnt(static_cast<int16_t>(r.NiniCnt() + 1));
  const int k = r.NiniCnt() - 1;
  r.SetNiniNam(k, L.LoadName);
  r.SetNiniType(k, L.nType);
  if (n.hasV) {
    r.SetNiniV(k, n.PV);
    r.SetNiniX(k, n.xv);
  }
  if (n.hasH) {
    r.SetNiniH(k, n.PH);
    r.SetNiniY(k, n.yh);
  }
}

// The height of the wall's base under a horizontal strip, where its part
// below the base is cut off (nothing else is cut). The base is the full
// section's, as the stability check takes it: the line of thrust's outline
// stands the masonry on a base of its own.
double StripBaseY(const Section& s, const CNini& L) {
  if (L.nType != 3) return kNiniBaseY;
  return NiniBaseY(MakeKutaiOutline(s.doc, 0), L.X1);
}

// The arbitrary loads of the case aimed at this use, summed apart first.
StabStatus AddNiniLoads(const Section& s, CWallRes* wallRes, Items& it, HorzSums& n, bool& any) {
  if (wallRes) wallRes->SetNiniCnt(0);
  const int16_t bit = s.stem ? 2 : 1;
  for (int i = 0; i < s.doc.nNiniCount(); ++i) {
    const std::shared_ptr<CNini> entered = s.doc.pNini(i);
    if (!entered || !Acts(s.cs.nNini(i)) || (entered->nTarget & bit) == 0) continue;
    // Only what lies above the base acts on the wall.
    const CNini on = NiniOnWall(*entered, StripBaseY(s, *entered));
    const CNini* L = &on;
    NiniPart part;
    const StabStatus st = NiniAbove(*L, s.y, s.xr, part);
    if (!st) return st;
    if (part.hasV) {
      n.V += part.PV;
      n.VX += part.xv * part.PV;
    }
    if (part.hasH) {
      n.H += part.PH;
      n.HY += part.PH * part.yh;
    }
    if (wallRes && (part.hasV || part.hasH)) RecordNini(*wallRes, *L, part);
  }
  it.V += n.V;
  it.VX += n.VX;
  it.H += n.H;
  it.HY += n.HY;
  any = n.V != 0 || n.VX != 0 || n.H != 0 || n.HY != 0;
  if (wallRes) {
    wallRes->NiniSgmV = n.V;
    wallRes->NiniSgmVX = n.VX;
    wallRes->NiniSgmH = n.H;
    wallRes->NiniSgmHY = n.HY;
    if (any) it.Row(13, n.V, n.V != 0 ? n.VX / n.V : 0.0, n.H, n.H != 0 ? n.HY / n.H : 0.0);
  }
  return StabStatus::Ok();
}

void ClearForceTable(CAntRes& a) {
  for (int k = 0; k < CAntRes::kSForceItems; ++k) {
    a.SetnSForce(k, 0);
    a.SetSForceV(k, 0);
    a.SetSForceH(k, 0);
    a.SetSForceX(k, 0);
    a.SetSForceY(k, 0);
    a.SetSForceMr(k, 0);
    a.SetSForceMo(k, 0);
  }
}

void ClearItems(CWallRes& r) {
  r.Doatsu = CSecDoatsuRes{};
  for (int k = 0; k < CWallRes::kAForceItems; ++k) {
    r.SetnAForce(k, 0);
    r.SetAForceN(k, 0);
    r.SetAForceS(k, 0);
    r.SetAForceX(k, 0);
    r.SetAForceY(k, 0);
  }
}

// Uplift under the base (line of thrust at the base only).
struct BaseUplift {
  bool on = false;
  double U = 0, Xu = 0;
};

BaseUplift BaseUpliftOf(const Section& s) {
  BaseUplift up;
  if (s.y > 0 || s.stem) return up;
  const ThrustLineUplift t = ThrustLineBaseUpliftOf(s.doc, s.caseNo, s.p);
  up.on = t.on;
  up.U = t.u.V;
  up.Xu = t.u.Xc;
  return up;
}

// What acts on the part above the section besides its polygons: the earth
// pressure with its point (epX, epY) from the reference point, the water,
// the uplift, the horizontal loads h (collision, rock fall, wind) and the
// other loads n (anyNini: the case has some).
struct SectionLoads {
  EarthPressure e;
  double epX = 0, epY = 0;
  WaterPressure water;
  BaseUplift up;
  HorzSums h, n;
  bool anyNini = false;
};

// The force summary table of the stability result (line-of-thrust use).
void FillForceTable(const Section& s, const Polygons& g, const SectionLoads& l) {
  const EarthPressure& e = l.e;
  const double epX = l.epX, epY = l.epY;
  const WaterPressure& water = l.water;
  const BaseUplift& up = l.up;
  const HorzSums &h = l.h, &n = l.n;
  CAntRes& a = s.res0;
  const double xr = s.xr, y = s.y;
  const bool bodyInertia = s.state.bodyInertia, seismic = s.state.st != 0;
  auto polyRow = [&](int k, const WeightPtr& w, bool inertia) {
    if (!w || w->w() == 0) return;
    const double V = w->w();
    TableRow(a, k, V, w->Xc() - xr, inertia ? w->Kh() * V : 0.0, inertia ? w->Yc() - y : 0.0);
  };
  polyRow(0, g.W0, bodyInertia);
  polyRow(1, g.F, seismic);
  polyRow(2, g.S0, seismic);
  polyRow(3, g.S1, seismic);
  TableRow(a, 4, e.PV, epX, e.PH, epY);
  if (water.Pwf != 0) TableRow(a, 5, 0, 0, -water.Pwf, water.Pwfy);
  if (water.Pwb != 0) TableRow(a, 6, 0, 0, water.Pwb, water.Pwby);
  // Upward, so its moment about the front reduces the resisting one.
  if (up.on && up.U != 0) TableRow(a, 7, -up.U, up.Xu - xr, 0, 0);
  if (h.H != 0 || h.HY != 0)
    TableRow(a, 8, h.V, h.V != 0 ? h.VX / h.V : 0.0, h.H, h.H != 0 ? h.HY / h.H : 0.0);
  if (l.anyNini) TableRow(a, 9, n.V, n.V != 0 ? n.VX / n.V : 0.0, n.H, n.H != 0 ? n.HY / n.H : 0.0);
}

}  // namespace

WallForceResult CalcWallForce(CDocument& doc, int32_t caseNo, const WallSectionAt& at,
                              const WallForceOptions& options, CWallRes* wallRes) {
  const KutaiOutline& p = at.outline;
  const int16_t part = at.part;
  const double secY = at.y;
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  const std::shared_ptr<CAntRes> res0 = doc.AntRes(0, caseNo);
  if (!cs || !res0) return Failed(StabStatus::Fail(kMemReasonNoCase));
  const WallKind wall = doc.Wall();
  const bool lower = IsLowerWall(wall, part);
  const bool stem = options.use == WallForceUse::kStem;
  const bool table = options.forceTable;
  const Section s{doc,
                  caseNo,
                  *cs,
                  *res0,
                  p,
                  part,
                  secY,
                  stem,
                  lower,
                  WallSectionRefX(doc, p, part, secY, options.use),
                  WallForceState(doc, caseNo)};
  const double y = s.y, xr = s.xr;
  const int16_t st = s.state.st;

  if (table) ClearForceTable(*res0);
  if (wallRes) ClearItems(*wallRes);

  // Water levels, then the polygons (only the block wall and the upper wall
  // keep theirs in the document).
  const CaseWaterLevels w = CaseWaterLevelsOf(doc, *cs, st);
  const Polygons g = SectionPolygons(s, w, table && HasBlockMasonry(wall) && !lower);

  SectionLoads l;
  const EarthPressure& e = l.e;
  CSecDoatsuRes* rec = stem && wallRes ? &wallRes->Doatsu : nullptr;
  if (options.caseEarthPressure) {
    l.e = CaseEarthPressure(*res0);
  } else if (StabStatus es = SectionEarthPressure(s, w.back, options.held, l.e, rec); !es) {
    return Failed(es);
  }

  l.water = CalcSuiatsu(doc, p, w.front, w.back, part, y);
  const WaterPressure& water = l.water;

  l.up = BaseUpliftOf(s);
  const BaseUplift& up = l.up;

  const WallFaceForce face = stem && WallTakesFaceReaction(doc)
                                 ? CalcWallHanryoku(doc, caseNo, p, y, wallRes)
                                 : WallFaceForce{};
  // The leaning wall's reaction is only shown, so only the spring model's
  // stops the section.
  if (!face && SpringGround(doc.Guide())) return Failed(face.status);

  // The items in the order of their rows.
  Items it(wallRes);
  auto polygon = [&](int row, const WeightPtr& wp, bool inertia) {
    if (!wp) return;
    const double N = wp->w();
    const double X = wp->Xc() - xr;
    const double S = inertia ? wp->Kh() * N : 0.0;
    const double Y = inertia ? wp->Yc() - y : 0.0;
    it.Add(N, X, S, Y);
    if (N != 0) it.Row(row, N, X, S, Y);
  };
  polygon(0, g.W0, s.state.bodyInertia);
  polygon(1, g.W1, s.state.bodyInertia);
  polygon(2, g.F, st != 0);
  polygon(3, g.S0, st != 0);
  polygon(4, g.S1, st != 0);

  l.epX = e.PV != 0 ? e.MV / e.PV - xr : 0.0;
  l.epY = e.PH != 0 ? e.MH / e.PH - y : 0.0;
  it.Add(e.PV, l.epX, e.PH, l.epY);
  it.Row(5, e.PV, l.epX, e.PH, l.epY);

  it.Add(0, 0, -water.Pwf, water.Pwfy);
  if (water.Pwf != 0) it.Row(6, 0, 0, -water.Pwf, water.Pwfy);
  it.Add(0, 0, water.Pwb, water.Pwby);
  if (water.Pwb != 0) it.Row(7, 0, 0, water.Pwb, water.Pwby);

  if (up.on) it.Add(-up.U, up.Xu - xr, 0, 0);

  if (stem && SpringGround(doc.Guide())) {
    it.Add(face.V, face.X - xr, face.H, face.Y - y);
    it.Row(9, face.V, face.X - xr, face.H, face.Y - y);
  }

  if (!s.lower) {
    if (StabStatus hs = AddHorzLoads(s, it, l.h); !hs) return Failed(hs);
  }

  if (StabStatus ns = AddNiniLoads(s, wallRes, it, l.n, l.anyNini); !ns) return Failed(ns);

  // The upper wall on the lower wall: one row on the line of action of its
  // forces, each at its own point; its other loads are among the section's.
  if (s.lower) {
    const UpperWallLoad load = UpperWallStemLoadOf(doc, p, *res0);
    const DPoint q = UpperWallLoadPoint(load);
    const double X = q.X - xr;
    const double Y = q.Y - y;
    it.Add(load.V, X, load.H, Y);
    it.Row(14, load.V, X, load.H, Y);
  }

  if (table) FillForceTable(s, g, l);

  WallForceResult r;
  r.sums = {it.V, it.H, it.VX, it.HY};
  if (!std::isfinite(r.sums.V) || !std::isfinite(r.sums.H) || !std::isfinite(r.sums.VX) ||
      !std::isfinite(r.sums.HY))
    return Failed(StabStatus::Fail(kStabReasonNotFinite));
  return r;
}

}  // namespace norva
