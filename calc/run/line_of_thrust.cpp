// Line of thrust of block masonry and the limit-height search.
#include "calc/run/line_of_thrust.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

#include "calc/member/wall_force.h"
#include "calc/stability/stability_status.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/nulls.h"
#include "document/numeric.h"

namespace norva {

namespace {

// The record r counts the sums of its check.
StabStatus SectionForces(const ThrustLineForceFn& fn, CDocument& doc, int32_t cas,
                         const ThrustLineSection& section, CAntRes& r, ThrustLineSums& s) {
  ++r.ThrustLine.sectionForces;
  return fn(doc, cas, section, s);
}

int Sign(double v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

// Puts WallH (or MxwH1) back when the search ends, however it ends.
class HeightRestore {
 public:
  explicit HeightRestore(double& h) : h_(h), saved_(h) {}
  ~HeightRestore() { h_ = saved_; }
  HeightRestore(const HeightRestore&) = delete;
  HeightRestore& operator=(const HeightRestore&) = delete;
  double Saved() const { return saved_; }

 private:
  double& h_;
  double saved_;
};

// Section height of the check: the base of the masonry.
double BaseY(const CDocument& doc, const KutaiOutline& p) {
  return IsMixed(doc.Wall()) ? p.At(OutlineRole::kBackFoot).Y : 0.0;
}

// The design's height the search varies: the block wall's WallH, the upper
// wall's MxwH1 of a mixed wall.
double& MasonryHeight(CDocument& doc) {
  switch (doc.Wall()) {
    case WallKind::kMixed:
      return doc.MxwH1;
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return doc.WallH;
  }
  return doc.WallH;
}

// X of the line of thrust and its limit for a section with front end xf.
bool ThrustLinePosition(const KutaiOutline& p, double xf, const ThrustLineSums& s, double& X,
                        double& Xd) {
  const double front = p.At(OutlineRole::kCrestFront).X;
  const double W = p.At(OutlineRole::kCrestBack).X - front;
  Xd = W / 2 + (front - xf) - W / 3;
  if (s.V == 0) return false;
  X = W / 2 + (front - xf) - (s.VX - s.HY) / s.V;
  return std::isfinite(X) && std::isfinite(Xd);
}

constexpr int kLevels = 25;

bool Number(double v) { return std::isfinite(v) && !IsNullValue(v); }

// The base section's record: its geometry and the sums of the force table the
// check has just filled.
void StoreBaseRecord(const CDocument& doc, const ThrustLineOutlines& outlines, CAntRes& r) {
  ThrustLineRecord& t = r.ThrustLine;
  const ThrustLineGeometry g = SiryokusenGeometry(doc, outlines);
  t.stored = true;
  t.H = g.H;
  t.b = g.b;
  t.theta0Rad = g.theta0Rad;
  t.V = t.Hsum = t.Mr = t.Mo = 0;
  for (int k = 0; k < CAntRes::kSForceItems; ++k) {
    if (r.nSForce(k) == 0) continue;
    t.V += r.SForceV(k);
    t.Hsum += r.SForceH(k);
    t.Mr += r.SForceMr(k);
    t.Mo += r.SForceMo(k);
  }
  t.d = t.V != 0 ? (t.Mr - t.Mo) / t.V : 0.0;
}

// A trial height's reason without its sentences of advice on mending the
// inputs: the trial is not the user's wall.
std::string WithoutMend(const std::string& why) {
  const std::string out = WithoutAdvice(why);
  return out.empty() ? why : out;
}

}  // namespace

double BaseFrontX(const CDocument& doc, const KutaiOutline& p) {
  return p.At(IsMixed(doc.Wall()) ? OutlineRole::kFrontFoot : OutlineRole::kToe).X;
}

ThrustLineGeometry SiryokusenGeometry(const CDocument& doc) {
  const KutaiOutline full = MakeKutaiOutline(doc, 0);
  const KutaiOutline thrust = MakeKutaiOutline(doc, 1);
  return SiryokusenGeometry(doc, {full, thrust});
}

ThrustLineGeometry SiryokusenGeometry(const CDocument& doc, const ThrustLineOutlines& outlines) {
  ThrustLineGeometry g;
  g.theta0Rad = kCalcHalfPi - std::atan(doc.BlkN);
  g.inputB = doc.BlkDeltT2 + doc.BlkT;
  if (IsMixed(doc.Wall())) {
    const KutaiOutline& w = outlines.full;
    g.inputH = w.At(OutlineRole::kCrestBack).Y - w.At(OutlineRole::kBackFoot).Y;
  } else {
    g.inputH = doc.WallH;
  }
  // The line-of-thrust calculation's own section (the masonry on its base).
  const KutaiOutline& p = outlines.thrustLine;
  const double front = p.At(OutlineRole::kCrestFront).X;
  const double offset = front - BaseFrontX(doc, p);
  const double width = p.At(OutlineRole::kCrestBack).X - front;
  g.H = doc.BlkN != 0 ? offset / doc.BlkN : g.inputH;
  g.b = width * std::sin(g.theta0Rad);
  return g;
}

void CalcSiryokusenLine(CDocument& doc, int32_t cas, CAntRes& r, const ThrustLineForceFn& forces) {
  CalcSiryokusenLine(doc, cas, MakeKutaiOutline(doc, 1), r, forces);
}

void CalcSiryokusenLine(CDocument& doc, int32_t cas, const KutaiOutline& thrust, CAntRes& r,
                        const ThrustLineForceFn& forces) {
  ThrustLineRecord& t = r.ThrustLine;
  t.levels.clear();
  t.topCentre = false;
  if (!HasLineOfThrust(doc.Wall())) return;
  const double dh =
      (thrust.At(OutlineRole::kCrestFront).Y - thrust.At(OutlineRole::kFrontFoot).Y) / kLevels;
  double y = 0;
  for (int k = 0; k < kLevels; ++k, y += dh) {
    const ThrustLinePoint at = GetSiryokuPos(doc, cas, thrust, r, y, forces);
    const ThrustLineLevel l{at.at.X, y, at.V, at.VX, at.HY};
    if (!Number(l.X) || !Number(l.V) || !Number(l.Mr) || !Number(l.Mo)) continue;
    t.levels.push_back(l);
  }
  const ThrustLinePoint top = GetSiryokuPos(doc, cas, thrust, r, y, forces);
  t.topCentre = Number(top.at.X) && std::fabs(top.VX) <= 0.001 && std::fabs(top.HY) <= 0.001;
}

StabStatus ThrustLineSectionForces(CDocument& doc, int32_t cas, const ThrustLineSection& section,
                                   ThrustLineSums& sums) {
  const WallForceResult r = CalcWallForce(
      doc, cas, {section.outline, 0, section.y},
      {WallForceUse::kThrustLine, section.forceTable, section.held, section.base}, nullptr);
  sums = ThrustLineSums{r.sums.V, r.sums.H, r.sums.VX, r.sums.HY};
  return r.status;
}

StabStatus CalcSiryokusen(CDocument& doc, int32_t cas, CAntRes& r,
                          const ThrustLineForceFn& forces) {
  const KutaiOutline full = MakeKutaiOutline(doc, 0);
  const KutaiOutline thrust = MakeKutaiOutline(doc, 1);
  return CalcSiryokusen(doc, cas, {full, thrust}, r, forces);
}

StabStatus CalcSiryokusen(CDocument& doc, int32_t cas, const ThrustLineOutlines& outlines,
                          CAntRes& r, const ThrustLineForceFn& forces) {
  if (!HasLineOfThrust(doc.Wall())) {
    // Only block masonry has a line of thrust; any other outline has no
    // masonry crest to measure it by.
    r.Xh = r.Xd = r.Ha = kNullBox;
    r.ThrustLine = ThrustLineRecord{};
    return StabStatus::Fail("ブロック積み擁壁以外では、示力線を計算できません。");
  }
  r.ThrustLine.sectionForces = 0;
  r.ThrustLine.haTrialH = 0;
  r.ThrustLine.haReason.clear();
  r.ThrustLine.haRising = false;
  // The trials below replace it by the outline of each trial height.
  KutaiOutline o = outlines.thrustLine;
  ThrustLineSums s;
  double X = 0, Xd = 0;
  StabStatus st;
  try {
    st = SectionForces(forces, doc, cas, {o, BaseY(doc, o), true, std::nullopt, true}, r, s);
  } catch (const std::exception& e) {
    st = StabStatus::Fail(e.what());
  }
  if (st && !ThrustLinePosition(o, BaseFrontX(doc, o), s, X, Xd)) {
    st = StabStatus::Fail(kStabReasonZeroV);
  }
  if (!st) {
    r.Xh = r.Xd = r.Ha = kNullBox;
    const int64_t sections = r.ThrustLine.sectionForces;
    r.ThrustLine = ThrustLineRecord{};
    r.ThrustLine.sectionForces = sections;
    return st;
  }
  r.Xh = X;
  r.Xd = Xd;
  StoreBaseRecord(doc, outlines, r);

  // The trials keep the actual wall's coefficient and surcharge terms; the
  // height is put back however the search ends.
  const std::optional<HeldCoefficients> held = HeldCoefficients{r.Ep.Ka, r.Ep.Qd, r.Ep.Qw};
  const bool mixed = IsMixed(doc.Wall());
  double& height = MasonryHeight(doc);
  HeightRestore restore(height);
  const int limit = mixed ? 250 : 100;

  double step = X < Xd ? 1.0 : (X > Xd ? -1.0 : 0.0);
  r.ThrustLine.haRising = step > 0;
  int g = Sign(X - Xd);
  double h = restore.Saved() + step;
  // A wall (or upper wall) lower than the first step turns back at once: a
  // trial at a height of 0 or below has no masonry and no line of thrust.
  if (h <= 0) {
    step = -0.5 * step;
    h = std::fabs(step);
  }
  int i = 0;
  // A trial height is another wall: where it cannot be calculated the search
  // ends without a height, and the case keeps its own check.
  StabStatus trial;
  try {
    do {
      ++i;
      height = h;
      o = MakeKutaiOutline(doc, 1);
      trial = SectionForces(forces, doc, cas, {o, BaseY(doc, o), false, held}, r, s);
      if (!trial) break;
      if (!ThrustLinePosition(o, BaseFrontX(doc, o), s, X, Xd)) {
        trial = StabStatus::Fail(kStabReasonZeroV);
        break;
      }
      if (std::fabs(X - Xd) < 0.001) break;
      if (Sign(X - Xd) != g) {
        step = -0.5 * step;
        if (!mixed) i = 0;
      }
      g = Sign(X - Xd);
      h += step;
      if (h <= 0) {
        step = -0.5 * step;
        h = std::fabs(step);
      }
      if (std::fabs(step) < 0.00001) break;
    } while (i < limit);
  } catch (const std::exception& e) {
    trial = StabStatus::Fail(e.what());
  }
  if (!trial) {
    r.Ha = kNullBox;
    r.ThrustLine.haTrialH = h;
    r.ThrustLine.haReason = WithoutMend(trial.reason);
    return StabStatus::Ok();
  }
  r.Ha = i >= limit ? kNullBox : h;
  return StabStatus::Ok();
}

ThrustLinePoint GetSiryokuPos(CDocument& doc, int32_t cas, CAntRes& r, double y,
                              const ThrustLineForceFn& forces) {
  return GetSiryokuPos(doc, cas, MakeKutaiOutline(doc, 1), r, y, forces);
}

ThrustLinePoint GetSiryokuPos(CDocument& doc, int32_t cas, const KutaiOutline& o, CAntRes& r,
                              double y, const ThrustLineForceFn& forces) {
  const std::optional<HeldCoefficients> held = HeldCoefficients{r.Ep.Ka, r.Ep.Qd, r.Ep.Qw};
  const double yy = y + BaseY(doc, o);
  ThrustLineSums s;
  StabStatus st;
  try {
    // The line starts where the check stands: on the base with the case's
    // earth pressure.
    st = SectionForces(forces, doc, cas, {o, yy, false, held, y == 0}, r, s);
  } catch (const std::exception& e) {
    st = StabStatus::Fail(e.what());
  }
  if (!st) return {.at = {kNullBox, y}};
  if (s.V == 0) return {.at = {0.0, y}, .V = s.V, .VX = s.VX, .HY = s.HY};
  double X = 0, Xd = 0;
  const DPoint foot = o.At(OutlineRole::kFrontFoot);
  ThrustLinePosition(o, InterpolateX(foot, o.At(OutlineRole::kCrestFront), yy), s, X, Xd);
  return {.at = {X, y}, .V = s.V, .VX = s.VX, .HY = s.HY};
}

}  // namespace norva
