// Trial-wedge drivers: embankment, cut slope, large-block blend, mixed wall.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "document/surcharges.h"
#include "document/temp_files.h"

namespace norva {

KusabiSoil SoilOf(const CDocument& doc) { return {doc.Gamb, doc.Gambd, doc.rKiriDlt()}; }

int16_t CalcKusabiPa(const CDocument& doc, int16_t n, const std::vector<DPoint>& pts,
                     CKusabiRes& w) {
  const int m = std::min<int>(n, static_cast<int>(pts.size()));
  return KusabiTrial(SoilOf(doc), m, pts.data(), w);
}

KusabiLoads GetKusabiLoads(const CDocument& doc, int16_t cas, double x0) {
  KusabiLoads l;
  std::shared_ptr<CKajyuCase> c = doc.pCase(cas);
  if (!c) return l;
  // Under the Coulomb formula a surcharge reaches without end from its
  // position, its width not asked for: the upper wall's thrust, which the
  // lower wedge of a mixed wall carries, took it so, and so must the wedge's
  // weight, or the load would lower the wedge's thrust.
  const bool withoutEnd = doc.EpMethod() != EarthPressureMethod::kTrialWedge;
  auto add = [&](int16_t kind, int16_t docSw, int16_t caseSw, double q, double pos, double width,
                 bool snow) {
    if (!Considered(docSw) || !Acts(caseSw)) return;
    l.kind[l.count] = kind;
    l.load[l.count] = q;
    l.xs[l.count] = x0 + std::max(0.0, pos);
    const double reach = snow || withoutEnd ? 99999 : std::max(0.0, width);
    l.xe[l.count] = l.xs[l.count] + reach;
    ++l.count;
  };
  for (const Surcharge& s : Surcharges()) {
    add(s.kind, doc.*s.docSwitch, (*c).*s.caseSwitch, doc.*s.load, doc.*s.pos,
        s.width ? doc.*s.width : 0.0, s.kind == kSurchargeSnow);
  }
  return l;
}

std::string KusabiKey(int16_t mode, const std::string& suffix, int32_t cas) {
  return "KUSABI" + std::to_string(mode) + suffix + std::to_string(cas);
}

bool KusabiNoForce(const CKusabiRes& k) {
  return k.Nq() >= 0 && IsNullValue(k.fPa) && k.pole == kKusabiPoleNone;
}

std::optional<KusabiNoWedgeCause> KusabiNoWedgeCauseOf(const CKusabiRes& k) {
  if (!KusabiNoForce(k)) return std::nullopt;
  KusabiNoWedgeCause c;
  c.cutFace = CutFaceApart(k.fDist) || k.twoPartsAtHeel;
  c.fixed = k.bChgOmg != 0;
  c.lower = c.fixed ? k.fChgOmg : k.fMinOmg;
  c.upper = c.fixed ? k.fChgOmg : k.fMaxOmg;
  if (c.fixed) {
    c.kind = k.fCrossX == -1000 ? KusabiNoWedge::kNotReached : KusabiNoWedge::kNoBalance;
    if (c.kind == KusabiNoWedge::kNoBalance && k.cannotStand > 0)
      c.kind = KusabiNoWedge::kCannotStand;
  } else if (c.cutFace && c.upper <= c.lower + 1e-5) {
    // The plane to the cut face's top meets it at the ground itself.
    c.kind = KusabiNoWedge::kCutFaceBeyond;
  } else if (c.upper < c.lower - 1e-5) {
    c.kind = KusabiNoWedge::kNoPlane;
  } else {
    c.kind = k.fCrossX == -1000 ? KusabiNoWedge::kNotReached : KusabiNoWedge::kNoBalance;
    if (c.kind == KusabiNoWedge::kNotReached && !c.cutFace && k.unreachedRise != -1000)
      c.groundRise = k.unreachedRise;
    if (c.kind == KusabiNoWedge::kNoBalance && k.cannotStand > 0)
      c.kind = KusabiNoWedge::kCannotStand;
  }
  return c;
}

std::string KusabiNoWedgeCauseText(const KusabiNoWedgeCause& c) {
  // An angle out of all reason (an input gone astray) is not printed.
  const bool shown = std::fabs(c.lower) <= 360 && std::fabs(c.upper) <= 360;
  auto num = [](double v) { return FormatPattern(v, "0.00") + "°"; };
  auto deg = [&](double v) { return shown ? " " + num(v) + " " : std::string(); };
  const bool single = c.fixed || std::fabs(c.upper - c.lower) < 0.005;
  // The search tries planes between its bounds, not every one of them.
  std::string planes = "試したすべり面";
  if (single) {
    planes = (c.fixed ? "指定したすべり角" : "すべり角") + deg(c.lower) + "のすべり面";
  } else if (shown) {
    planes = "すべり角 " + num(c.lower) + "～" + num(c.upper) + " の範囲で試したすべり面";
  }
  switch (c.kind) {
    case KusabiNoWedge::kNoPlane:
      return "すべり角の上限" + deg(c.upper) + "が下限" + deg(c.lower) +
             "より小さく、試すすべり面がありません。";
    case KusabiNoWedge::kCutFaceBeyond:
      return "切土面の上端へのすべり角" + deg(c.upper) + "がすべり角の下限" + deg(c.lower) +
             "以下のため、地表面より下で切土面に達するすべり面がありません。";
    case KusabiNoWedge::kNotReached:
      // The ground is why, not the face: a face that let steeper planes meet
      // it would leave the wedge no largest force either.
      return (c.groundRise ? "背面の地表面がすべり角の下限（φ－θ）以上の勾配" +
                                 (shown ? "（" + num(*c.groundRise) + "）" : std::string()) +
                                 "で限りなく続くため、"
                           : std::string()) +
             planes + (single ? "は、" : "は、どれも") +
             (c.cutFace ? "地表面より下で切土面に達しません。" : "背面の地表面に達しません。");
    case KusabiNoWedge::kNoBalance:
      return planes + (single ? "では" : "では、どれも") + "土くさびの力がつり合いません。";
    case KusabiNoWedge::kCannotStand:
      return planes + (single ? "では" : "では、どれも") +
             "土塊のいずれかの面に引張が生じるため、土くさびが成り立ちません。";
  }
  return "";
}

std::string KusabiNoWedgeReason(const KusabiNoWedgeCause& c) {
  return kEpReasonNoWedge + KusabiNoWedgeCauseText(c);
}

bool KusabiCutFaceBeyondReach(const CKusabiRes& k) {
  const std::optional<KusabiNoWedgeCause> c = KusabiNoWedgeCauseOf(k);
  return c && c->kind == KusabiNoWedge::kCutFaceBeyond;
}

bool KusabiBackfillGoverns(const CKusabiRes* k0, const CKusabiRes* k1) {
  if (!k1 || k1->Nq() < 0 || KusabiNoForce(*k1)) return false;
  if (!k0 || k0->Nq() < 0 || KusabiNoForce(*k0)) return true;
  return !GreaterEqTol(k0->fPa, k1->fPa);
}

StabStatus SaveKusabiTrials(CDocument& doc, KusabiTrialFiles& files, StabStatus st) {
  bool failed = false;
  for (KusabiTrialFile& f : files) {
    std::string path;
    try {
      path = doc.AddTempFile(f.key);
    } catch (const std::exception&) {
      failed = true;
      continue;
    }
    f.wedge->TempFile = path;
    if (f.earlier) {
      // The earlier trials stay on record; without an earlier file the new
      // file stays empty.
      const std::string& oldFile = f.earlier->TempFile;
      if (!oldFile.empty() && PathExistsNoFollow(oldFile)) {
        std::error_code ec;
        std::filesystem::copy_file(oldFile, path, std::filesystem::copy_options::overwrite_existing,
                                   ec);
        if (ec) failed = true;
      }
    } else if (!SaveKusabiFile(path, f.search.count, f.search.trials, true)) {
      failed = true;
    }
  }
  files.clear();
  if (st && failed) st.reason = kEpReasonTrialFile;
  return st;
}

namespace {

std::string Degrees(double deg) { return FormatPattern(deg, "#0.00") + "°"; }

}  // namespace

std::string KusabiPoleReason(const CKusabiRes& w, double dk, bool lowerWall) {
  if (w.pole == kKusabiPoleCutFace) {
    const double eps = w.fTheta * kCalcRadToDeg, phid = w.fFaid * kCalcRadToDeg;
    const double d1 = dk * kCalcRadToDeg;
    std::string text = "試行くさびの切土面側の土塊の式の分母 cos(ε－δ'－δ1) が 0 以下になり";
    text += "（切土面の角度 ε " + Degrees(eps) + "、切土面の摩擦角 δ' " + Degrees(phid) +
            "、土塊間の摩擦角 δ1 " + Degrees(d1) + "）、";
    text += "切土面に達するすべり面では力の多角形が閉じないため、最大主働土圧が定まりません。";
    return text + "δ'＋δ1（" + Degrees(phid + d1) + "）を 90°＋ε（" + Degrees(90 + eps) +
           "）より小さくしてください。";
  }
  const double alpha = w.fAlpha * kCalcRadToDeg, delta = w.fDelta * kCalcRadToDeg;
  const double theta = w.fKh * kCalcRadToDeg;
  std::string text =
      "試行くさびの土圧の式の分母 cos(ω－φ－α－δ) が、調べるすべり角の範囲にある ω = ";
  text += Degrees(w.poleOmega) + " で 0 になり、";
  text += "その付近で土圧の大きさが限りなく大きくなるため、最大主働土圧が定まりません。";
  text += std::string(lowerWall ? "下部擁壁の背面の傾き α2（" : "壁背面の傾き α（") +
          Degrees(alpha) + "）" + (theta != 0 ? "、" : "と") + "壁面摩擦角 δ（" + Degrees(delta) +
          "）";
  if (theta != 0) text += "、地震合成角 θ（" + Degrees(theta) + "）";
  return text + "の和（" + Degrees(alpha + delta + theta) + "）を 90° より小さくしてください。";
}

namespace {

constexpr int16_t kTrue = -1;

bool IsFixed(const std::shared_ptr<CKusabiRes>& k) { return k && k->bChgOmg != 0; }

// What the drivers share: the document, the case, the outline, the trial
// files of the wedges stored and the outcome.
struct Driver {
  int16_t mode;
  const CDocument& doc;
  int32_t cas;
  int16_t state;
  const std::vector<DPoint>& pts;
  int n;  // points of pts in use
  KusabiSoil soil;
  bool keepTrials;         // false: the wedges own no trial file
  bool invalid = false;    // a two-part wedge needed the unset interface friction
  bool endless = false;    // a search's force grew without bound toward the ground
  bool lowerWall = false;  // the lower wall of a mixed wall: its face is α2
  std::string pole;        // why a search reached a pole of its force polygon
  // The steepest admissible slip angle (degrees) where the back has more
  // than one face; -1000: the search's own, 90 + α.
  double steepest = -1000;
  KusabiTrialFiles files;
  // The wall whose back ground pts is.
  const KutaiOutline& wall;

  Driver(const CDocument& d, const EpDriverInput& in)
      : mode(in.mode),
        doc(d),
        cas(in.cas),
        state(in.state),
        pts(in.pts),
        n(std::min<int>(in.count, static_cast<int>(in.pts.size()))),
        soil(SoilOf(d)),
        keepTrials(in.keepTrials),
        wall(in.wall) {}

  int16_t Trial(CKusabiRes& w) {
    const int16_t r = KusabiTrial(soil, n, pts.data(), w);
    if (r == kKusabiInvalid) invalid = true;
    w.cannotStand = r == kKusabiCannotStand ? 1 : 0;
    return r;
  }

  int16_t Search(CKusabiRes& w, KusabiSearch& search) {
    if (search.steepest == -1000) search.steepest = steepest;
    const int16_t r = SearchOmega(soil, n, pts.data(), w, search);
    if (search.invalid) invalid = true;
    if (r == kKusabiSearchEndless) endless = true;
    if (r == kKusabiSearchPole && pole.empty())
      pole = KusabiPoleReason(w, soil.rKiriDlt, lowerWall);
    return r;
  }

  // Stores W as a new holder, which owns no file until the run writes its
  // trial file: the file of the earlier wedge `old` for a user-fixed angle,
  // else the trials of the search. Without keepTrials there is none.
  std::shared_ptr<CKusabiRes> Store(const CKusabiRes& w, const std::string& suffix,
                                    const std::shared_ptr<CKusabiRes>& old, KusabiSearch& search) {
    auto h = std::make_shared<CKusabiRes>();
    h->Copy(w);
    h->TempFile.clear();
    if (keepTrials) {
      files.push_back({.key = KusabiKey(mode, suffix, cas),
                       .wedge = h,
                       .earlier = IsFixed(old) ? old : nullptr,
                       .search = std::move(search)});
    }
    return h;
  }

  // A search without a largest force leaves the case without an earth
  // pressure, whichever wedge the method would have taken.
  StabStatus Done(bool ok, const std::string& reason) const {
    if (ok && !endless && pole.empty()) return StabStatus::Ok();
    if (invalid) return StabStatus::Fail(kEpReasonKiriDlt);
    if (!pole.empty()) return StabStatus::Fail(pole);
    return StabStatus::Fail(endless ? kEpReasonEndlessRise : reason);
  }
};

// The wedge record of a case, back-face angle and cut face excepted: loads
// from x0, water, seismic angle and the backfill.
void CaseRecord(const CDocument& doc, int32_t cas, int16_t state, double wl, double x0,
                CKusabiRes& w) {
  const KusabiLoads l = GetKusabiLoads(doc, static_cast<int16_t>(cas), x0);
  w.SetNq(l.count);
  for (int i = 0; i < l.count; ++i) {
    w.SetfQload(i, l.load[i]);
    w.SetfQxs(i, l.xs[i]);
    w.SetfQxe(i, l.xe[i]);
  }
  w.fWlvl = wl;
  w.kh = SeismicCoefficient(doc, state);
  w.fKh = SeismicAngle(doc, state);
  w.fFai = doc.Fai * kCalcDegToRad;
  w.fDelta = doc.delt(state) * kCalcDegToRad;
  w.fC = doc.C(state);
}

// The loads of the wedge behind a second slip plane whose top lies at
// `from`: what lies before it the soil on the face carries.
void LoadsFrom(double from, CKusabiRes& w) {
  int16_t m = 0;
  for (int i = 0; i < w.Nq(); ++i) {
    if (!(w.fQxe(i) > from)) continue;
    const double q = w.fQload(i), xs = std::max(w.fQxs(i), from), xe = w.fQxe(i);
    w.SetfQload(m, q);
    w.SetfQxs(m, xs);
    w.SetfQxe(m, xe);
    ++m;
  }
  w.SetNq(m);
}

// The common wedge record of the driver's input with the back-face angle of
// the segment in.n-1..in.n of its back ground and no cut face. False for a
// flat segment.
bool BaseRecord(const CDocument& doc, const EpDriverInput& in, CKusabiRes& w) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t iTop = in.n;
  CaseRecord(doc, in.cas, in.state, in.wl, in.loadsFrom.value_or(pts[iTop].X), w);
  if (in.loadsFrom) LoadsFrom(pts[iTop].X, w);
  if (in.deltaDeg) w.fDelta = *in.deltaDeg * kCalcDegToRad;
  const std::optional<double> alpha = FaceAlpha(pts[iTop - 1], pts[iTop]);
  if (!alpha) return false;
  w.fAlpha = *alpha;
  w.fDist = w.fTheta = w.fFaid = w.fCd = 0;
  return true;
}

bool ValidOutline(const std::vector<DPoint>& pts, int16_t n, int16_t iTop) {
  return iTop >= 1 && iTop < n && static_cast<size_t>(n) <= pts.size();
}

// The ground starts above the heel: a face of no height, or of a negative
// one, has no wedge to weigh.
bool FaceLoaded(const std::vector<DPoint>& pts, int16_t iTop) {
  return pts[iTop].Y - pts[0].Y > kEpFaceTol;
}

// The point a third of the face pts[0]..pts[iTop] up, on the back face at
// alpha, with that face.
void PointOfAction(const std::vector<DPoint>& pts, int16_t iTop, double alpha, EpDriverResult& r) {
  const double h = pts[iTop].Y - pts[0].Y;
  r.y = pts[0].Y + h / 3;
  r.x = pts[0].X + (h / 3) * std::tan(-alpha);
  r.H = h;
  r.x0 = pts[0].X;
  r.y0 = pts[0].Y;
}

void SetCutFace(const CDocument& doc, CKusabiRes& w, double dist) {
  w.fDist = dist;
  w.fTheta = CutFaceAngle(doc);
  w.fFaid = doc.Deltd * kCalcDegToRad;
  w.fCd = doc.Cd;
}

void ClearCutFace(CKusabiRes& w) { w.fDist = w.fTheta = w.fFaid = w.fCd = 0; }

// A copy of w that keeps no trial file.
std::shared_ptr<CKusabiRes> Kept(const CKusabiRes& w) {
  auto h = std::make_shared<CKusabiRes>();
  h->Copy(w);
  h->TempFile = "";
  return h;
}

// One trial at the angle omega; the wedge, which keeps no trial file, or null
// when there is none (w then tells why, as a record does).
std::shared_ptr<CKusabiRes> SingleWedge(Driver& dv, CKusabiRes& w, double omega) {
  w.fOmega = omega;
  w.fCrossX = -1000;
  w.largestAtFlattest = false;
  if (dv.Trial(w) != kKusabiOk) {
    w.fMinOmg = w.fMaxOmg = omega * kCalcRadToDeg;
    w.fPa = kNullBox;
    return nullptr;
  }
  return Kept(w);
}

// A two-part wedge needs the friction between its parts.
bool KiriDltMissing(const Driver& dv) {
  return IsNullValue(dv.soil.rKiriDlt) || dv.soil.rKiriDlt < 0;
}

// A case without an earth pressure keeps no wedge of an earlier calculation.
StabStatus NoWedges(KusabiPair& K, const char* why) {
  K = {};
  return StabStatus::Fail(why);
}

// One wedge: a single trial at the user's angle or the search. True when the
// wedge exists. The range offered to the user (fMinOmg, fMaxOmg) is the one
// searched: the search's as it used it, or at the user's angle the earlier
// wedge's, from whose search the angle was chosen.
bool RunWedge(Driver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
              KusabiSearch& search) {
  // A trial that reaches the ground leaves its far end: none left tells
  // that no plane tried reached it.
  w.fCrossX = -1000;
  if (IsFixed(old)) {
    w.fOmega = old->fChgOmg * kCalcDegToRad;
    w.fChgOmg = old->fChgOmg;
    w.bChgOmg = kTrue;
    w.fMinOmg = old->fMinOmg;
    w.fMaxOmg = old->fMaxOmg;
    w.largestAtFlattest = false;
    const bool ok = dv.Trial(w) == kKusabiOk;
    if (!ok) w.fPa = kNullBox;
    return ok;
  }
  w.bChgOmg = 0;
  const int16_t r = dv.Search(w, search);
  w.fMinOmg = search.lower;
  w.fMaxOmg = search.upper;
  // A wedge without a force keeps none; a search whose force grows without
  // bound toward the ground's endless stretch keeps the largest it found.
  if (r != 0 && r != kKusabiSearchEndless) w.fPa = kNullBox;
  return r == 0;
}

// The reason of a case none of whose wedges formed: that of the first of
// them (a worked-out record or a failed single trial) that tells why.
std::string NoWedgeReason(std::initializer_list<const CKusabiRes*> wedges) {
  for (const CKusabiRes* k : wedges) {
    if (!k) continue;
    if (const std::optional<KusabiNoWedgeCause> c = KusabiNoWedgeCauseOf(*k)) {
      return KusabiNoWedgeReason(*c);
    }
  }
  return kEpReasonNoWedge;
}

// The plane along a cut face through the heel: one trial along it, kept also
// when it forms none, so that its case can tell why (its force is then no
// result). ok: whether it formed; why: the reason where it did not.
std::shared_ptr<CKusabiRes> PlaneAlongCutFaceAtHeel(Driver& dv, CKusabiRes& w, bool& ok,
                                                    std::string& why) {
  std::shared_ptr<CKusabiRes> k = SingleWedge(dv, w, w.fTheta);
  ok = k != nullptr;
  if (ok) return k;
  why = NoWedgeReason({&w});
  return Kept(w);
}

// The larger of two wedges (a tie keeps the cut-face wedge); only wedges that
// exist take part. Pa is the pressure adopted from it; backfill whether it
// is the backfill's own wedge k1.
bool ChooseWedge(bool ok0, const std::shared_ptr<CKusabiRes>& k0, bool ok1,
                 const std::shared_ptr<CKusabiRes>& k1, double& Pa, bool& backfill) {
  Pa = 0;
  backfill = false;
  if (!ok0 && !ok1) return false;
  backfill = ok1 && KusabiBackfillGoverns(ok0 ? k0.get() : nullptr, k1.get());
  Pa = KusabiAdoptedPa(backfill ? k1->fPa : k0->fPa);
  return true;
}

// The cut-face wedge of a part and the slip angle (degrees) the backfill
// wedge's search starts from: whether it exists, why not, and at a cut face
// through the heel the other of its two wedges (other).
struct CutWedge {
  bool ok = false;
  double omega = 0;
  std::string why = kEpReasonNoWedge;
  std::shared_ptr<CKusabiRes> other{};
};

// At a cut face through the heel the wedge on it is the larger of the single
// plane along it and the wedge of two parts as the cut face nears the heel:
// its slip line from the heel shrinks to nothing at its angle, and the soil
// above the cut face slides on it. Just beyond the heel the wedges of two
// parts tend to that limit where their blocks stand. A tie keeps the plane
// along the cut face. keep: a wedge of the case, whose two parts' search
// keeps its trial file under suffix and takes the earlier wedge's fixed
// angle; else neither (the face through the heel worked beside the case's
// own, CarryHeel).
CutWedge LargerWedgeAtHeel(Driver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
                           const std::string& suffix, std::shared_ptr<CKusabiRes>& out,
                           bool keep = true) {
  CutWedge c;
  c.omega = w.fTheta * kCalcRadToDeg;
  CKusabiRes along;
  along.Copy(w);
  bool okAlong = false;
  std::string whyAlong;
  const std::shared_ptr<CKusabiRes> kAlong = PlaneAlongCutFaceAtHeel(dv, along, okAlong, whyAlong);
  w.twoPartsAtHeel = true;
  KusabiSearch search{.upper = c.omega, .lower = 0, .flattest = 0};
  const std::shared_ptr<CKusabiRes> earlier = keep ? old : nullptr;
  const bool okParts = RunWedge(dv, w, earlier, search);
  const std::shared_ptr<CKusabiRes> kParts = keep ? dv.Store(w, suffix, old, search) : Kept(w);
  w.twoPartsAtHeel = false;
  const bool parts = okParts && (!okAlong || !GreaterEqTol(kAlong->fPa, kParts->fPa));
  out = parts ? kParts : kAlong;
  c.other = parts ? kAlong : kParts;
  c.ok = okAlong || okParts;
  if (!c.ok) c.why = whyAlong;
  return c;
}

// The cut-face wedge of a part into out: apart from the heel, the planes
// from the horizontal up to the one to the cut face's top, where it meets
// the ground, those whose blocks stand; none where it meets no ground.
CutWedge CutFaceWedge(Driver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
                      const std::string& suffix, std::shared_ptr<CKusabiRes>& out) {
  if (!(w.fDist > 0)) return LargerWedgeAtHeel(dv, w, old, suffix, out);
  const std::optional<CutFaceTop> top = KusabiCutFaceTop(dv.n, dv.pts.data(), w);
  if (!top) {
    // Every plane flatter than the cut face meets it below the ground; an
    // earlier record must not stand for it.
    out = nullptr;
    return {.omega = w.fTheta * kCalcRadToDeg, .why = kEpReasonCutFaceNoTop};
  }
  KusabiSearch search{.upper = top->omega, .lower = 0, .flattest = 0};
  search.alongCutFace = std::pair{DPoint{dv.pts[0].X + w.fDist, dv.pts[0].Y}, top->at};
  const bool ok = RunWedge(dv, w, old, search);
  out = dv.Store(w, suffix, old, search);
  return {.ok = ok, .omega = top->omega, .why = NoWedgeReason({out.get()})};
}

// The decimals d of a carry prints with (HeelCarry::dDecimals): the blend
// at d rounded to them gives its Pa within 0.004.
int CarryDistanceDecimals(const HeelCarry& c) {
  for (int k = 3; k < 8; ++k) {
    const double scale = std::pow(10.0, k);
    const double d = std::round(c.d * scale) / scale;
    if (d >= c.d1 || d < 0) continue;
    if (std::fabs(OogataBlend(c.PaHeel, c.PaWedges, d, c.d1) - c.Pa) < 0.004) return k;
  }
  return 8;
}

// A cut face apart from the start p0 of the pressure face: the wedges at its
// distance d give wedgesPa, the larger of the two, and with the face through
// p0 the larger of the two wedges on it gives P_A0. Nearer than d1 the
// thrust runs from P_A0 at d = 0 down to the wedges' own along the
// large-block guideline's blend,
//   P_A = √(1 − ((d − d1)/d1)²)·(P_A1 − P_A0) + P_A0   (P_A1 = wedgesPa),
// so that it never steps as d leaves 0 (the soil resting on a weak face
// through p0 rests on it still a little behind, where the wedges of two
// blocks whose lower block is a sliver cannot stand) and is never less than
// the wedges'. d1: where the face through p0 meets the ground, the width of
// the soil that rests on it there; moved back that far, the face has none
// of that soil on it. Empty where the blend does not lift wedgesPa. The
// two parts' search at p0 keeps its trial file under suffix where the carry
// is kept; it leaves the case's flags alone: a pole among its planes only
// leaves the carry out.
std::optional<HeelCarry> CarryHeel(Driver& dv, const CKusabiRes& w, double wedgesPa,
                                   const std::string& suffix) {
  CKusabiRes h;
  h.Copy(w);
  h.TempFile.clear();
  h.fDist = 0;
  const std::optional<CutFaceTop> top = KusabiCutFaceTop(dv.n, dv.pts.data(), h);
  if (!top) return std::nullopt;
  HeelCarry c;
  c.d = w.fDist;
  c.d1 = top->at.X - dv.pts[0].X;
  if (!(c.d < c.d1)) return std::nullopt;
  Driver at = dv;
  at.files.clear();
  std::shared_ptr<CKusabiRes> heel;
  const CutWedge hw = LargerWedgeAtHeel(at, h, nullptr, suffix, heel);
  if (!hw.ok || !at.pole.empty() || at.invalid) return std::nullopt;
  c.PaHeel = KusabiAdoptedPa(heel->fPa);
  c.PaWedges = wedgesPa;
  if (!(c.PaHeel > wedgesPa)) return std::nullopt;
  c.Pa = OogataBlend(c.PaHeel, wedgesPa, c.d, c.d1);
  c.dDecimals = CarryDistanceDecimals(c);
  c.startAtHeel = PressureFaceStartsAtHeel(dv.doc, dv.wall, dv.pts[0]);
  c.heel = heel;
  c.heelOther = hw.other;
  // A search that formed no wedge has no table to keep.
  for (KusabiTrialFile& file : at.files) {
    if (!KusabiNoForce(*file.wedge)) dv.files.push_back(std::move(file));
  }
  return c;
}

// Pa of the wedges at a cut face apart from the heel, with the carry of the
// face through the heel where it lifts Pa (CarryHeel).
void CarryInto(Driver& dv, const CKusabiRes& cutRecord, const std::string& suffix, double& Pa,
               std::optional<HeelCarry>& carry) {
  carry = CarryHeel(dv, cutRecord, Pa, suffix);
  if (carry) Pa = carry->Pa;
}

}  // namespace

EpDriverResult CalcKusabiMori(const CDocument& doc, const EpDriverInput& in,
                              std::shared_ptr<CKusabiRes>& holder) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  // A case without an earth pressure keeps no wedge of an earlier calculation.
  CKusabiRes w;
  if (ValidOutline(pts, n, iTop) && !FaceLoaded(pts, iTop)) {
    holder = nullptr;
    return {StabStatus::Fail(kEpReasonNoLoadedFace)};
  }
  if (!ValidOutline(pts, n, iTop) || !BaseRecord(doc, in, w)) {
    holder = nullptr;
    return {StabStatus::Fail(kEpReasonFlatBackFace)};
  }
  Driver dv(doc, in);
  const std::shared_ptr<CKusabiRes> old = holder;
  KusabiSearch search;
  const bool ok = RunWedge(dv, w, old, search);
  holder = dv.Store(w, "", old, search);
  EpDriverResult r;
  PointOfAction(pts, iTop, w.fAlpha, r);
  if (ok) r.Pa = KusabiAdoptedPa(w.fPa);
  r.status = dv.Done(ok, NoWedgeReason({holder.get()}));
  r.trials = std::move(dv.files);
  return r;
}

EpDriverResult CalcKusabiKiri(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes w;
  if (ValidOutline(pts, n, iTop) && !FaceLoaded(pts, iTop))
    return {NoWedges(K, kEpReasonNoLoadedFace)};
  if (!ValidOutline(pts, n, iTop) || !BaseRecord(doc, in, w))
    return {NoWedges(K, kEpReasonFlatBackFace)};
  Driver dv(doc, in);
  const KusabiPair old = K;
  const double alpha = w.fAlpha;
  SetCutFace(doc, w, CutFaceOf(doc, wall).DistanceFrom(pts[0]));
  const bool apart = CutFaceApart(w.fDist);
  // The wedges on the cut face are of two parts wherever it lies.
  if (KiriDltMissing(dv)) return {NoWedges(K, kEpReasonKiriDlt)};
  CKusabiRes cutRecord;
  cutRecord.Copy(w);
  const CutWedge cut = CutFaceWedge(dv, w, old[0], "0", K[0]);

  // Wedge inside the backfill, on the planes steeper than the one to the cut
  // face's top: they leave the ground before they reach the cut face, so
  // they are admissible under either method, and the larger wedge governs.
  ClearCutFace(w);
  KusabiSearch search{.lower = cut.omega};
  const bool ok1 = RunWedge(dv, w, old[1], search);
  K[1] = dv.Store(w, "1", old[1], search);

  EpDriverResult r;
  PointOfAction(pts, iTop, alpha, r);
  r.cutFaceApart = apart;
  r.heelOther = cut.other;
  std::string why = cut.why;
  const bool ok = ChooseWedge(cut.ok, K[0], ok1, K[1], r.Pa, r.backfill);
  if (!ok) why = NoWedgeReason({K[1].get(), K[0].get()});
  if (ok && apart) CarryInto(dv, cutRecord, "2", r.Pa, r.carry);
  r.status = dv.Done(ok, why);
  r.trials = std::move(dv.files);
  return r;
}

double CutFaceAngle(const CDocument& doc) { return kCalcHalfPi - std::atan(doc.KiriN); }

bool OogataBlends(double d, double d1) { return d1 != 0 && d < d1; }

bool OogataTakesPa1(double Pa0, double Pa1, double d, double d1) {
  if (d1 == 0) return Pa1 > Pa0;
  return !OogataBlends(d, d1);
}

namespace {

// The least ｄ on the box's 0.001 grid whose face stands d1 or more behind
// p0 as the blend measures it (CutFace::DistanceFrom): there it takes the
// embankment wedge alone. d grows with ｄ one for one; the rounding of the
// sum may leave the grid's first value a hair short, and the next one then.
double LeastKiriDBeyond(const CutFace& cut, const DPoint& p0, double d1) {
  double v = std::ceil(cut.KiriDFor(p0, d1) * 1000 - 1e-6) / 1000;
  for (int k = 0; k < 3; ++k) {
    CutFace at = cut;
    at.d = v;
    if (!OogataBlends(at.DistanceFrom(p0), d1)) break;
    v = std::round(v * 1000 + 1) / 1000;
  }
  return v;
}

// Why a case whose blend needs the wedge at the heel, which formed none
// (w0 tells why), has no earth pressure, and the cut face's distance ｄ
// that lets the blend take the embankment wedge alone (its foot d1 or more
// behind the heel), where the box admits it. d and d1 print with as many
// decimals as show d the nearer.
std::string OogataNoHeelWedgeReason(const CDocument& doc, const KutaiOutline& wall,
                                    const DPoint& p0, const CKusabiRes& w0, double d, double d1) {
  const std::string why = NoWedgeReason({&w0});
  const std::string needed = "d = 0 とした場合の土圧が必要です。";
  const std::string pattern = DecimalPattern(DecimalsApart(d, d1, 3));
  auto metres = [&](double v) { return FormatPattern(v, pattern) + " m"; };
  // d is taken at the foot of the pressure face, which a block wall's
  // footing puts in front of the heel ｄ is measured from.
  const CutFace cut = CutFaceOf(doc, wall);
  const bool atHeel = PressureFaceStartsAtHeel(doc, wall, p0);
  return why + "地山が" + (atHeel ? "擁壁かかと" : "土圧作用面の下端") + "から d = " + metres(d) +
         " にあり、地山の影響を無視できる距離 d1 = " + metres(d1) + " より近いため、" + needed +
         BlendHeelWedgeOffer(doc, LeastKiriDBeyond(cut, p0, d1));
}

}  // namespace

double OogataBlend(double Pa0, double Pa1, double d, double d1) {
  // Beyond d1 the natural ground no longer matters: the embankment wedge;
  // without a d1 the larger of the two.
  if (!OogataBlends(d, d1)) return OogataTakesPa1(Pa0, Pa1, d, d1) ? Pa1 : Pa0;
  const double r = (d - d1) / d1;
  return Pa0 + (Pa1 - Pa0) * std::sqrt(1 - r * r);
}

EpDriverResult CalcKusabiOogata(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes base;
  if (ValidOutline(pts, n, iTop) && !FaceLoaded(pts, iTop))
    return {NoWedges(K, kEpReasonNoLoadedFace)};
  if (!ValidOutline(pts, n, iTop) || !BaseRecord(doc, in, base))
    return {NoWedges(K, kEpReasonFlatBackFace)};
  Driver dv(doc, in);
  const DPoint p0 = pts[0];
  EpDriverResult r;
  r.dist = CutFaceOf(doc, wall).DistanceFrom(p0);

  // Embankment wedge (natural ground ignored).
  CKusabiRes w1;
  w1.Copy(base);
  KusabiSearch search;
  const bool ok1 = RunWedge(dv, w1, nullptr, search);
  K[0] = dv.Store(w1, "", nullptr, search);
  const double pa1 = K[0]->fPa;
  if (ok1) r.d1 = std::max(0.0, (K[0]->fCrossX - p0.X) - (K[0]->fCrossY - p0.Y) * doc.KiriN);

  // Wedge with the natural ground at the heel.
  const double thetaN = CutFaceAngle(doc);
  CKusabiRes w0;
  w0.Copy(base);
  K[1] = SingleWedge(dv, w0, thetaN);
  const bool ok0 = K[1] != nullptr;
  if (!ok1) {
    r.status = dv.Done(false, NoWedgeReason({K[0].get(), &w0}));
    r.trials = std::move(dv.files);
    return r;
  }
  // The blend needs the wedge at the heel only where the natural ground lies
  // nearer than d1; beyond, the embankment wedge alone gives the pressure,
  // and without a d1 the larger of the two that formed.
  if (!ok0 && OogataBlends(r.dist, r.d1)) {
    r.status = dv.Done(false, OogataNoHeelWedgeReason(doc, wall, p0, w0, r.dist, r.d1));
    r.trials = std::move(dv.files);
    return r;
  }

  // Neither wedge pulls: the blend runs between the pressures each puts on
  // the wall.
  const double Pa0 = KusabiAdoptedPa(w0.fPa), Pa1 = KusabiAdoptedPa(pa1);
  r.Pa = ok0 ? OogataBlend(Pa0, Pa1, r.dist, r.d1) : Pa1;
  r.blended = ok0 && OogataBlends(r.dist, r.d1);
  r.backfill = r.d1 == 0 && (!ok0 || OogataTakesPa1(Pa0, Pa1, r.dist, r.d1));
  PointOfAction(pts, iTop, base.fAlpha, r);
  r.status = dv.Done(true, kEpReasonNoWedge);
  r.trials = std::move(dv.files);
  return r;
}

EpDriverResult CalcWedgeMechanism(const CDocument& doc, EpMechanism mechanism,
                                  const EpDriverInput& in, KusabiPair& K) {
  switch (mechanism) {
    case EpMechanism::kWedgeEmbankment: {
      EpDriverResult e = CalcKusabiMori(doc, in, K[0]);
      K[1] = nullptr;
      return e;
    }
    case EpMechanism::kWedgeLargeBlock:
      return CalcKusabiOogata(doc, in, K);
    case EpMechanism::kWedgeCut:
    case EpMechanism::kCoulomb:
      break;
  }
  return CalcKusabiKiri(doc, in, K);
}

namespace {

// The largest value of s(x) = sin x + cos x tan th (the factor of a part's
// weight in its term, KusabiPartTerm) for x from x1 to x2: it rises up to
// x = π/2 − th and falls beyond.
double PartFactorMax(double x1, double x2, double th) {
  const double t = std::tan(th);
  auto s = [t](double x) { return std::sin(x) + std::cos(x) * t; };
  double m = std::max(s(x1), s(x2));
  const double peak = kCalcHalfPi - th;
  if (x1 < peak && peak < x2) m = std::max(m, s(peak));
  return m;
}

// The least and largest cosine over [x1, x2]; the whole of [-1, 1] beyond
// one turn about 0.
std::pair<double, double> CosineRange(double x1, double x2) {
  if (!(x1 >= -kCalcPi && x2 <= kCalcPi)) return {-1, 1};
  const double lo = std::min(std::cos(x1), std::cos(x2));
  const double hi = x1 <= 0 && 0 <= x2 ? 1.0 : std::max(std::cos(x1), std::cos(x2));
  return {lo, hi};
}

// The largest n / d for n at most nHi and d from dLo to dHi (dLo > 0).
double QuotientMax(double nHi, double dLo, double dHi) { return nHi >= 0 ? nHi / dLo : nHi / dHi; }

// The part of polygon p on the side of the line through q along (dx, dy)
// to its left (Sutherland–Hodgman, one edge).
std::vector<DPoint> ClipLeftOf(const std::vector<DPoint>& p, const DPoint& q, double dx,
                               double dy) {
  auto side = [&](const DPoint& r) { return dx * (r.Y - q.Y) - dy * (r.X - q.X); };
  std::vector<DPoint> out;
  for (size_t k = 0; k < p.size(); ++k) {
    const DPoint& a = p[k];
    const DPoint& b = p[(k + 1) % p.size()];
    const double sa = side(a), sb = side(b);
    if (sa >= 0) out.push_back(a);
    if ((sa >= 0) != (sb >= 0)) {
      const double t = sa / (sa - sb);
      out.push_back({a.X + t * (b.X - a.X), a.Y + t * (b.Y - a.Y)});
    }
  }
  return out;
}

// Where the ray from p0 along (dx, dy) first meets the polyline g[from..n-1];
// empty where it meets none.
std::optional<DPoint> RayOnPolyline(const DPoint& p0, double dx, double dy, const DPoint* g,
                                    int from, int n) {
  for (int k = from; k + 1 < n; ++k) {
    const double ex = g[k + 1].X - g[k].X, ey = g[k + 1].Y - g[k].Y;
    const double den = dx * ey - dy * ex;
    if (std::fabs(den) < 1e-14) continue;
    const double t = ((g[k].X - p0.X) * ey - (g[k].Y - p0.Y) * ex) / den;
    const double u = ((g[k].X - p0.X) * dy - (g[k].Y - p0.Y) * dx) / den;
    if (t > 0 && u >= 0 && u <= 1) return DPoint{p0.X + t * dx, p0.Y + t * dy};
  }
  return std::nullopt;
}

// Bounds of the wedges a driver finds on a family of back grounds: the
// outline in.pts (the heel, its face's top, the ground beyond) and those whose
// face, through the same heel, leans less, from alphaLo up to in.pts's own,
// with its top on the same ground further out. A wedge of the family at a
// slip angle lies within this outline's at that angle and in every steeper
// one's, so its weight (soil at unit weights that are not negative, loads
// that are not negative, no tension crack, which only makes it less) is at
// most that of this outline's wedge at the flattest angle of a stretch of
// slip angles; its force then at most that weight times the largest factor of
// the force polygon over the stretch and the family's faces, the cohesions
// left out. A stretch whose bound exceeds the limit is halved, down to
// kLeastStretch; each trial made counts in work.
class WedgeFamilyBound {
 public:
  WedgeFamilyBound(Driver& dv, double alphaLo, double limit, int64_t& work, int64_t budget,
                   WedgeBoundTrials& trials)
      : dv_(dv), alphaLo_(alphaLo), limit_(limit), work_(work), budget_(budget), trials_(trials) {}

  // Every trial of record w (kind: 0 the backfill's, 1 with its cut face, 2
  // the two parts' limit at a cut face through the heel; 3 the plane along
  // that face, a single trial)
  // from omegaLo to omegaHi (degrees), as SearchOmega takes its bracket: one
  // 0.00001° short of its foot still tries its top, and a pass's rows reach
  // 0.00001° beyond its ends.
  bool Searched(const CKusabiRes& w, int kind, double omegaLo, double omegaHi) {
    if (omegaHi < omegaLo - 1e-5) return true;
    omegaLo = std::min(omegaLo, omegaHi) - 1e-5;
    omegaHi += 1e-5;
    if (!Usable(w)) return false;
    const int cells = std::max(1, static_cast<int>(std::ceil((omegaHi - omegaLo) / kFirstStretch)));
    for (int i = 0; i < cells; ++i) {
      const double a = omegaLo + (omegaHi - omegaLo) * i / cells;
      const double b = i + 1 == cells ? omegaHi : omegaLo + (omegaHi - omegaLo) * (i + 1) / cells;
      if (!Stretch(w, kind, a, b)) return false;
    }
    return true;
  }

  // The single trial of record w at omega (degrees), its part sliding with
  // the friction phi0 (radians).
  bool Single(const CKusabiRes& w, int kind, double omega, double phi0) {
    if (!Usable(w)) return false;
    const Trial t = At(w, kind, omega);
    return t.formed && SinglePart(w, t.weight, omega, omega, phi0) <= limit_;
  }

 private:
  using Trial = WedgeBoundTrials::Trial;
  static constexpr double kFirstStretch = 16;    // degrees
  static constexpr double kLeastStretch = 0.01;  // degrees
  // Cohesions that are not negative may be left out; the force polygon of a
  // second part needs its divisor and friction.
  bool Usable(const CKusabiRes& w) const {
    if (!(w.fC >= 0) || w.nMix != 0 || !(dv_.soil.Gamb >= 0) || !(dv_.soil.Gambd >= 0) ||
        !(w.fFai >= 0 && w.fFai <= kCalcHalfPi))
      return false;
    for (int k = 0; k < std::max<int>(0, w.Nq()); ++k) {
      if (!(w.fQload(k) >= 0)) return false;
    }
    if (w.fDist == 0 && w.fTheta == 0) return true;
    const double dk = dv_.soil.rKiriDlt;
    return w.fCd >= 0 && w.fFaid >= 0 && w.fFaid <= kCalcHalfPi && !IsNullValue(dk) && dk >= 0 &&
           KusabiCutFaceDivisor(w, dk) > 1e-12;
  }

  // The trial at omega without the backfill's cohesion, which keeps it from
  // a tension crack (that only makes the wedge less).
  Trial At(const CKusabiRes& w, int kind, double omega) {
    auto it = trials_.trials.find({kind, omega});
    if (it != trials_.trials.end()) return it->second;
    ++work_;
    CKusabiRes t;
    t.Copy(w);
    t.TempFile.clear();
    t.fC = 0;
    t.fOmega = omega * kCalcDegToRad;
    KusabiShape shape;
    const int16_t r = KusabiTrial(dv_.soil, dv_.n, dv_.pts.data(), t, &shape);
    Trial out;
    out.formed = shape.kA != 0;
    out.wedge = r == kKusabiOk;
    out.twoParts = shape.kA == 3;
    out.weight = t.fWQ(0) + t.fWQ(1);
    out.weight1 = t.fWQ(1);
    out.l1 = t.fL(1);
    out.pa = t.fPa;
    trials_.trials.emplace(std::pair{kind, omega}, out);
    return out;
  }

  // The divisor cos(ω − φ0 − α − δ) over the stretch and the family's faces;
  // a trial whose divisor is below 1e-5 forms no wedge.
  std::optional<std::pair<double, double>> Divisor(const CKusabiRes& w, double a, double b,
                                                   double phi0) const {
    return Divisor(w, a, b, phi0, alphaLo_, w.fAlpha);
  }
  // The same over the family's faces from alpha1 to alpha2 (radians).
  static std::optional<std::pair<double, double>> Divisor(const CKusabiRes& w, double a, double b,
                                                          double phi0, double alpha1,
                                                          double alpha2) {
    auto [lo, hi] = CosineRange(a * kCalcDegToRad - phi0 - (alpha2 + 1e-9) - w.fDelta,
                                b * kCalcDegToRad - phi0 - (alpha1 - 1e-9) - w.fDelta);
    if (!(hi >= 1e-5)) return std::nullopt;
    return std::pair{std::max(lo, 1e-5), hi};
  }

  // A wedge of one part sliding at a..b with the friction phi0.
  double SinglePart(const CKusabiRes& w, double weight, double a, double b, double phi0) const {
    const auto d = Divisor(w, a, b, phi0);
    if (!d) return 0;  // no wedge forms anywhere on the stretch
    const double n =
        weight * PartFactorMax(a * kCalcDegToRad - phi0, b * kCalcDegToRad - phi0, w.fKh);
    return QuotientMax(n, d->first, d->second);
  }

  // A wedge of two parts (ForcePolygon) between the trials ta at a and tb
  // at b: the part on the cut face, which rises up the face on steeper
  // slip lines and so weighs between tb's and ta's (its slip line between
  // their lengths), the whole at most ta's, and the part on the slip line
  // the whole less the part on the cut face. Without the backfill's
  // cohesion no tension crack takes a piece of the part on the cut face.
  double TwoParts(const CKusabiRes& w, const Trial& ta, const Trial& tb, double a, double b) const {
    const double phi0 = w.fFai, phi1 = w.fFaid, dk = dv_.soil.rKiriDlt;
    const auto d = Divisor(w, a, b, phi0);
    if (!d) return 0;
    const double w1Lo =
        w.fC == 0 && tb.formed && !w.twoPartsAtHeel ? std::max(0.0, tb.weight1) : 0.0;
    const double w1Hi = ta.twoParts ? ta.weight1 : ta.weight;
    // At the heel the block in front of its vertical is the same on every
    // plane, and on the family's faces only less.
    const double w0 =
        std::max(0.0, w.twoPartsAtHeel && ta.twoParts ? ta.weight - ta.weight1 : ta.weight - w1Lo);
    const double x1 = a * kCalcDegToRad - phi0, x2 = b * kCalcDegToRad - phi0;
    const double s0 = PartFactorMax(x1, x2, w.fKh);
    const double s0Lo =
        std::min(KusabiPartTerm(1, 0, x1, 0, 0, w.fKh), KusabiPartTerm(1, 0, x2, 0, 0, w.fKh));
    // Flatter than φ − θ the block in front of the cut face holds back: its
    // term is at most its least weight over the stretch times that factor.
    const double w0Lo = LeastFrontWeight(w, a, b);
    const double t0 = s0 >= 0 ? w0 * s0 : w0Lo * s0;
    const double t0Lo = std::min({w0Lo * s0Lo, w0 * s0Lo, w0Lo * s0, w0 * s0});
    const double s1 = PartFactorMax(w.fTheta - phi1, w.fTheta - phi1, w.fKh);
    const double k1Lo = std::min(w1Lo * s1, w1Hi * s1) - ta.l1 * w.fCd * std::cos(phi1);
    const double k1Hi = std::max(w1Lo * s1, w1Hi * s1);
    const double den = KusabiCutFaceDivisor(w, dk);
    const auto [mLo, mHi] = CosineRange(x1 - dk, x2 - dk);
    const double t1 = std::max({k1Lo * mLo, k1Lo * mHi, k1Hi * mLo, k1Hi * mHi}) / den;
    const double t1Lo = std::min({k1Lo * mLo, k1Lo * mHi, k1Hi * mLo, k1Hi * mHi}) / den;
    // Both the force polygon and the blocks' standing bound every face of
    // the family; the polygon bounds the faces nearer its pole poorly and
    // the standing those on the other side, so the family is split and each
    // side takes the lesser of the two, the best split taken. Where even the
    // least force the polygon gives exceeds what lets the blocks stand, none
    // of them stands (a least only where the backfill has no cohesion, whose
    // tension crack would take a piece of the block in front).
    const double eHi = std::max(0.0, k1Hi) / den;
    auto side = [&](double alpha1, double alpha2) {
      const auto dv = Divisor(w, a, b, phi0, alpha1, alpha2);
      if (!dv) return 0.0;
      const double polygon = QuotientMax(t0 + t1, dv->first, dv->second);
      const double standing = Standing(w, w0, eHi, a, b, alpha1, alpha2);
      const double least = t0Lo + t1Lo > 0 ? (t0Lo + t1Lo) / dv->second : 0.0;
      if (w.fC == 0 && least > standing) return 0.0;
      return std::min(polygon, standing);
    };
    double most = side(alphaLo_, w.fAlpha);
    constexpr int kSplits = 8;
    for (int k = 1; k < kSplits; ++k) {
      const double m = alphaLo_ + (w.fAlpha - alphaLo_) * k / kSplits;
      most = std::min(most, std::max(side(alphaLo_, m), side(m, w.fAlpha)));
    }
    return most;
  }

  // A least weight of the block in front of the cut face on every face of
  // the family and every slip angle from a to b (degrees): the soil of the
  // face that leans least (alphaLo: its block lies within every other's)
  // above the slip line at b (every flatter plane's block holds what lies
  // above it) and in front of where the plane at a meets the cut face (the
  // vertical through that point moves back as the plane steepens). Loads
  // left out, which weigh; 0 where a tension crack may cut the block or
  // the water makes the soil weigh less than nothing.
  double LeastFrontWeight(const CKusabiRes& w, double a, double b) const {
    if (w.fC != 0 || w.nMix != 0 || !(dv_.soil.Gamb >= 0 && dv_.soil.Gambd >= 0)) return 0;
    const DPoint p0 = dv_.pts[0];
    double xa = p0.X;
    if (!w.twoPartsAtHeel) {
      const double ta = std::tan(std::max(0.0, a) * kCalcDegToRad), tc = std::tan(w.fTheta);
      if (!(tc > ta)) return 0;
      xa = p0.X + w.fDist * tc / (tc - ta);
    }
    // The face that leans least runs from the heel along (−sin αLo, cos αLo).
    const double ux = -std::sin(alphaLo_), uy = std::cos(alphaLo_);
    const std::optional<DPoint> top = RayOnPolyline(p0, ux, uy, dv_.pts.data(), 1, dv_.n);
    if (!top) return 0;
    std::vector<DPoint> soil{p0, *top};
    for (int k = 1; k < dv_.n; ++k) {
      if (dv_.pts[k].X > top->X) soil.push_back(dv_.pts[k]);
    }
    soil.push_back({soil.back().X, p0.Y});
    // In front of the vertical x = xa, above the slip line at b.
    soil = ClipLeftOf(soil, {xa, p0.Y}, 0, 1);
    const double rb = b * kCalcDegToRad;
    soil = ClipLeftOf(soil, p0, std::cos(rb), std::sin(rb));
    double dry = 0, sub = 0;
    KusabiPolygonWeight(soil, w.fWlvl, dv_.soil.Gamb, dv_.soil.Gambd, dry, sub);
    return std::max(0.0, dry + sub);
  }

  // A trial counts only where its blocks stand (KusabiBlocksStand): the
  // lower block pressed on its plane, N0 >= 0, and the blocks on each other,
  // E >= 0. Where the wall's thrust presses that block off its plane
  // (ω − α − δ < 0 over the stretch and the faces from alpha1 to alpha2),
  // N0 >= 0 bounds the thrust:
  //   P <= (W0·(cos ω − kh sin ω) − E·sin(ω − δk)) / sin(α + δ − ω),
  // W0 at most w0, E from 0 to eHi. Unbounded (HUGE_VAL) elsewhere.
  double Standing(const CKusabiRes& w, double w0, double eHi, double a, double b, double alpha1,
                  double alpha2) const {
    const double ra = a * kCalcDegToRad, rb = b * kCalcDegToRad;
    const double lo = alpha1 - 1e-9 + w.fDelta - rb, hi = alpha2 + 1e-9 + w.fDelta - ra;
    if (!(lo > 0 && hi < kCalcPi) || w.nMix != 0) return HUGE_VAL;
    const double sinLo = std::min(std::sin(lo), std::sin(hi));
    if (!(sinLo > 1e-9)) return HUGE_VAL;
    // cos ω − kh sin ω falls as ω rises from 0 to 90°.
    const double kh = std::tan(w.fKh);
    const double c0 = std::max(0.0, std::cos(ra) - kh * std::sin(ra));
    const double dk = dv_.soil.rKiriDlt;
    const double sinDk = std::min(std::sin(ra - dk), std::sin(rb - dk));
    return (w0 * c0 + eHi * std::max(0.0, -sinDk)) / sinLo;
  }

  bool Stretch(const CKusabiRes& w, int kind, double a, double b) {
    if (work_ > budget_) return false;
    const Trial ta = At(w, kind, a);
    // The bound of every stretch holding a is at least the force there.
    if (ta.wedge && ta.pa > limit_) return false;
    if (ta.formed) {
      const Trial tb = kind != 0 ? At(w, kind, b) : ta;
      // A wedge of one part where either end has one.
      double bound = !ta.twoParts || !tb.twoParts ? SinglePart(w, ta.weight, a, b, w.fFai) : 0.0;
      if (ta.twoParts || tb.twoParts) bound = std::max(bound, TwoParts(w, ta, tb, a, b));
      if (bound <= limit_) return true;
    }
    if (b - a < 2 * kLeastStretch) return false;
    const double m = a + (b - a) / 2;
    return Stretch(w, kind, a, m) && Stretch(w, kind, m, b);
  }

  Driver& dv_;
  double alphaLo_, limit_;
  int64_t& work_;
  int64_t budget_;
  WedgeBoundTrials& trials_;
};

}  // namespace

bool WedgeMechanismAtMost(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in,
                          double alphaLo, double limit, int64_t& work, int64_t budget,
                          WedgeBoundTrials& trials) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes base;
  if (!ValidOutline(pts, n, iTop) || !FaceLoaded(pts, iTop) || !BaseRecord(doc, in, base))
    return false;
  Driver dv(doc, in);
  WedgeFamilyBound bound(dv, alphaLo, limit, work, budget, trials);
  const double flattest = KusabiFlattestOmega(base.fFai, base.fKh);
  switch (mechanism) {
    case EpMechanism::kWedgeEmbankment:
      return bound.Searched(base, 0, flattest, 90);
    case EpMechanism::kWedgeLargeBlock:
      return bound.Searched(base, 0, flattest, 90) &&
             bound.Single(base, 0, CutFaceAngle(doc) * kCalcRadToDeg, base.fFai);
    case EpMechanism::kWedgeCut:
      break;
    case EpMechanism::kCoulomb:
      return false;
  }
  // The cut's pair (CalcKusabiKiri): the wedge on the cut face, then the
  // backfill's own from the plane to the cut face's top on.
  CKusabiRes w;
  w.Copy(base);
  SetCutFace(doc, w, CutFaceOf(doc, in.wall).DistanceFrom(pts[0]));
  if (KiriDltMissing(dv)) return false;
  double omegaB = w.fTheta * kCalcRadToDeg;
  // The wedges on the cut face try the planes down to the horizontal.
  if (w.fDist > 0) {
    if (const std::optional<CutFaceTop> top = KusabiCutFaceTop(dv.n, pts.data(), w)) {
      omegaB = top->omega;
      if (!bound.Searched(w, 1, 0, omegaB)) return false;
    }
  }
  // At the heel, and apart from it where the thrust with the face through
  // the heel may be carried into its distance (CarryHeel, never above that
  // thrust or the wedges'): the plane along the cut face (its friction), and
  // the two parts' limit, whose part on the cut face the family's backs can
  // only make less.
  CKusabiRes heel;
  heel.Copy(w);
  heel.TempFile.clear();
  heel.fDist = 0;
  const std::optional<CutFaceTop> heelTop = KusabiCutFaceTop(dv.n, pts.data(), heel);
  if (!(w.fDist > 0) || (heelTop && w.fDist < heelTop->at.X - pts[0].X)) {
    const double thetaDeg = w.fTheta * kCalcRadToDeg;
    if (!bound.Single(heel, 3, thetaDeg, w.fFaid)) return false;
    heel.twoPartsAtHeel = true;
    if (!bound.Searched(heel, 2, 0, thetaDeg)) return false;
  }
  return bound.Searched(base, 0, std::max(flattest, omegaB), 90);
}

namespace {

// Lower bounds of the wedges a driver finds on a family of back grounds seen
// from its least member: the outline in.pts (the heel, its face's top, the
// ground beyond) and those whose face, through the same heel, leans more, up
// to alphaHi, with its top on the same ground nearer the wall. A one-part
// wedge of the family at a slip angle holds in.pts's wedge at that angle:
// its slip line is the same (it meets the ground behind the heel, where
// every member's ground is in.pts's), and so is its tension crack (found on
// that ground alone). Its term W s(ω) − c l cos φ, s(ω) = sin(ω − φ) +
// cos(ω − φ) tan θ, is then at least in.pts's where s(ω) >= 0 (soil at unit
// weights and loads that are not negative, a member's loads starting at its
// nearer top), and its force, that term over cos(ω − φ − α − δ), at least
// in.pts's term over the largest divisor of the family's faces where the
// term is not negative. Where the least divisor stays at 1e-5 or more the
// trial forms a wedge on every member.
class WedgeFamilyLeast {
 public:
  WedgeFamilyLeast(Driver& dv, double alphaHi, int64_t& work, int64_t budget,
                   WedgeBoundTrials& trials)
      : dv_(dv), alphaHi_(alphaHi), work_(work), budget_(budget), trials_(trials) {}

  // Whether the bounds hold for the one-part record w: soil and loads that
  // weigh, no upper wall's thrust, a friction the slip angles can take.
  bool Usable(const CKusabiRes& w) const {
    if (w.nMix != 0 || !(dv_.soil.Gamb >= 0) || !(dv_.soil.Gambd >= 0) ||
        !(w.fFai >= 0 && w.fFai <= kCalcHalfPi) || w.fDist != 0 || w.fTheta != 0 ||
        w.twoPartsAtHeel || !(alphaHi_ >= w.fAlpha))
      return false;
    for (int k = 0; k < std::max<int>(0, w.Nq()); ++k) {
      if (!(w.fQload(k) >= 0)) return false;
    }
    return true;
  }

  // The least force over the family of the trial of w at om (radians):
  // empty where a member may form no wedge there, 0 where the term may be
  // negative.
  std::optional<double> At(const CKusabiRes& w, double om) {
    const double s = std::sin(om - w.fFai) + std::cos(om - w.fFai) * std::tan(w.fKh);
    const double t = Term(w, om);
    if (!std::isfinite(t) || !(s >= 0)) return std::nullopt;
    const auto [lo, hi] = CosineRange(om - w.fFai - (alphaHi_ + 1e-9) - w.fDelta,
                                      om - w.fFai - (w.fAlpha - 1e-9) - w.fDelta);
    if (!(lo >= 1e-5)) return std::nullopt;
    return t > 0 ? t / hi : 0.0;
  }

  // The largest least force of the trials every member's search of w from
  // `lower` (degrees; -1000 for the flattest) tries in its first pass, as
  // SearchOmega opens its bracket (the steepest plane the face admits, the
  // same over the family, down to the flattest): trials on a coarse grid,
  // then beside the largest.
  double Search(const CKusabiRes& w, double lower) {
    const double degLo = w.fAlpha * kCalcRadToDeg, degHi = alphaHi_ * kCalcRadToDeg;
    const double U = SteepestSlipDeg(degLo, std::min(90.0, 90 + degLo));
    if (U != SteepestSlipDeg(degHi, std::min(90.0, 90 + degHi))) return 0;
    const double L = std::max(KusabiFlattestOmega(w.fFai, w.fKh), lower);
    if (U < L - 1e-5) return 0;
    const std::vector<double> rows = KusabiPassAngles(U, L, KusabiFirstStep(U, L));
    double best = 0;
    size_t at = 0;
    auto take = [&](size_t i) {
      if (work_ > budget_) return;
      const std::optional<double> f = At(w, rows[i] * kCalcDegToRad);
      if (f && *f > best) {
        best = *f;
        at = i;
      }
    };
    constexpr size_t kCoarse = 5;
    for (size_t i = 0; i < rows.size(); i += kCoarse) take(i);
    const size_t from = at >= kCoarse ? at - kCoarse + 1 : 0;
    for (size_t i = from; i < std::min(rows.size(), at + kCoarse); ++i) {
      if (i != at) take(i);
    }
    return best;
  }

 private:
  // The term of the one-part trial of w at om (radians) on in.pts as the
  // driver works it; NaN where it forms none.
  double Term(const CKusabiRes& w, double om) {
    auto it = trials_.terms.find(om);
    if (it != trials_.terms.end()) return it->second;
    ++work_;
    CKusabiRes t;
    t.Copy(w);
    t.TempFile.clear();
    t.fOmega = om;
    KusabiShape shape;
    double term = std::numeric_limits<double>::quiet_NaN();
    if (KusabiTrial(dv_.soil, dv_.n, dv_.pts.data(), t, &shape) == kKusabiOk && shape.kA == 2)
      term = KusabiPartTerm(t.fWQ(0), t.fL(0), t.fOmega, t.fFai, t.fC, t.fKh);
    trials_.terms.emplace(om, term);
    return term;
  }

  Driver& dv_;
  double alphaHi_;
  int64_t& work_;
  int64_t budget_;
  WedgeBoundTrials& trials_;
};

// The slip angle (degrees) from which the backfill's own wedge of a cut is
// searched (CutFaceWedge): that of the plane to the cut face's top where the
// face stands apart from the heel and meets the ground, else the cut face's.
double CutBackfillFrom(const Driver& dv, const CKusabiRes& w) {
  if (w.fDist > 0) {
    if (const std::optional<CutFaceTop> top = KusabiCutFaceTop(dv.n, dv.pts.data(), w)) {
      return top->omega;
    }
  }
  return w.fTheta * kCalcRadToDeg;
}

}  // namespace

double WedgeMechanismAtLeast(const CDocument& doc, EpMechanism mechanism, const EpDriverInput& in,
                             double alphaHi, int64_t& work, int64_t budget,
                             WedgeBoundTrials& trials) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t n = in.count, iTop = in.n;
  CKusabiRes base;
  if (mechanism == EpMechanism::kCoulomb || !ValidOutline(pts, n, iTop) || !FaceLoaded(pts, iTop) ||
      !BaseRecord(doc, in, base))
    return 0;
  Driver dv(doc, in);
  WedgeFamilyLeast least(dv, alphaHi, work, budget, trials);
  if (!least.Usable(base)) return 0;
  switch (mechanism) {
    case EpMechanism::kWedgeEmbankment:
      // The search's largest force is at least its first pass's.
      return least.Search(base, -1000);
    case EpMechanism::kWedgeLargeBlock: {
      // The blend lies between the embankment wedge and the wedge at the cut
      // face's angle, and without the latter is the former.
      const double embankment = least.Search(base, -1000);
      const std::optional<double> atCut = least.At(base, CutFaceAngle(doc));
      return std::min(embankment, atCut.value_or(0.0));
    }
    case EpMechanism::kWedgeCut:
      break;
    case EpMechanism::kCoulomb:
      return 0;
  }
  // The cut takes the larger of its two wedges, so at least the backfill's
  // own, searched from the plane to the cut face's top (whose last pass
  // tries the first pass's largest again).
  CKusabiRes w;
  w.Copy(base);
  SetCutFace(doc, w, CutFaceOf(doc, in.wall).DistanceFrom(pts[0]));
  if (KiriDltMissing(dv)) return 0;
  const double from = CutBackfillFrom(dv, w);
  return least.Search(base, from);
}

namespace {

// The wedges of a part: whether one was found and the resultant Pa taken
// (0 without one), or why none was.
struct WedgeOutcome {
  bool ok = false;
  double Pa = 0;
  std::string why = kEpReasonNoWedge;
  bool backfill = false;                    // the backfill's own wedge gave Pa
  std::shared_ptr<CKusabiRes> heelOther{};  // CutWedge::other
  std::optional<HeelCarry> carry{};         // CarryHeel
};

// Backfill wedge of a mixed-wall part, on the planes steeper than the one to
// the cut face's top, and the larger of it and the cut-face wedge K[0] (w
// still holds the cut face), with the carry of the face through the heel.
WedgeOutcome MxwBackfillWedge(Driver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
                              const std::string& suffix, const CutWedge& cut, KusabiPair& K) {
  const CDocument& doc = dv.doc;
  CKusabiRes cutRecord;
  cutRecord.Copy(w);
  cutRecord.TempFile.clear();
  w.fFai = doc.Fai * kCalcDegToRad;
  w.fDelta = doc.delt(dv.state) * kCalcDegToRad;
  w.fC = doc.C(dv.state);
  ClearCutFace(w);
  KusabiSearch search{.lower = cut.omega};
  const bool ok1 = RunWedge(dv, w, old, search);
  K[1] = dv.Store(w, suffix, old, search);
  WedgeOutcome o;
  o.ok = ChooseWedge(cut.ok, K[0], ok1, K[1], o.Pa, o.backfill);
  if (!o.ok) o.why = NoWedgeReason({K[1].get(), K[0].get()});
  o.heelOther = cut.other;
  // The heel's two parts keep their trials beside the part's two wedges.
  const std::string heelSuffix = suffix.substr(0, suffix.size() - 1) + "2";
  if (o.ok && CutFaceApart(cutRecord.fDist)) CarryInto(dv, cutRecord, heelSuffix, o.Pa, o.carry);
  return o;
}

// Either part of a mixed wall behind an embankment: the backfill wedge alone.
WedgeOutcome MxwEmbankmentWedge(Driver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
                                const std::string& suffix, std::shared_ptr<CKusabiRes>& out) {
  ClearCutFace(w);
  KusabiSearch search;
  const bool ok = RunWedge(dv, w, old, search);
  out = dv.Store(w, suffix, old, search);
  return {ok, ok ? KusabiAdoptedPa(w.fPa) : 0, NoWedgeReason({out.get()})};
}

// Either part of a mixed wall: the cut face, its foot measured from the heel.
// False when the interface friction angle its wedges of two parts need is
// unset.
bool MxwCutFace(const Driver& dv, const CDocument& doc, const KutaiOutline& wall, const DPoint& p0,
                CKusabiRes& w) {
  SetCutFace(doc, w, CutFaceOf(doc, wall).DistanceFrom(p0));
  return !KiriDltMissing(dv);
}

// The upper wall of a mixed wall; embankment: its back ground taken as an
// embankment whatever the document's.
EpDriverResult MxwUpper(const CDocument& doc, const EpDriverInput& in, bool embankment,
                        KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t count = in.count, n = in.n, state = in.state;
  const int32_t cas = in.cas;
  const double wl = in.wl;
  double Pa = 0, x = 0, y = 0;
  if (n < 1 || n >= count || static_cast<size_t>(count) > pts.size())
    return {NoWedges(K, kEpReasonFlatBackFace)};
  const double dy = pts[n].Y - pts[n - 1].Y;
  if (!(dy > kEpFaceTol)) return {NoWedges(K, kEpReasonNoLoadedFace)};
  Driver dv(doc, in);
  const KusabiPair old = K;
  CKusabiRes w;
  CaseRecord(doc, cas, state, wl, pts[n].X, w);
  w.fAlpha = *FaceAlpha(pts[n - 1], pts[n]);
  const double alpha = w.fAlpha;
  const DPoint p0 = pts[0];
  WedgeOutcome o;
  std::optional<bool> apart;
  if (embankment || doc.Back() == BackGround::kEmbankment) {
    o = MxwEmbankmentWedge(dv, w, old[0], "0", K[0]);
  } else {
    if (!MxwCutFace(dv, doc, wall, p0, w)) return {NoWedges(K, kEpReasonKiriDlt)};
    apart = CutFaceApart(w.fDist);
    const CutWedge cut = CutFaceWedge(dv, w, old[0], "00", K[0]);
    o = MxwBackfillWedge(dv, w, old[1], "01", cut, K);
  }
  const bool ok = o.ok;
  Pa = o.Pa;
  y = pts[n - 1].Y + dy / 3;
  x = pts[n - 1].X + (dy / 3) * std::tan(-alpha);
  if (!ok) Pa = 0;
  return {.status = dv.Done(ok, o.why),
          .Pa = Pa,
          .x = x,
          .y = y,
          .H = dy,
          .x0 = pts[n - 1].X,
          .y0 = pts[n - 1].Y,
          .cutFaceApart = apart,
          .backfill = o.backfill,
          .heelOther = o.heelOther,
          .carry = o.carry,
          .trials = std::move(dv.files)};
}

}  // namespace

EpDriverResult CalcKusabiMxwUpper(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  return MxwUpper(doc, in, false, K);
}

EpDriverResult CalcEmbankmentWedge(const CDocument& doc, const EpDriverInput& in, bool upper,
                                   KusabiPair& K) {
  if (upper) return MxwUpper(doc, in, true, K);
  K[1] = nullptr;
  return CalcKusabiMori(doc, in, K[0]);
}

double MxwLowerThrustHeight(double h1, double h2) {
  const double den = h1 + 2 * h2;
  return den != 0 ? (3 * h2 + h1) * (h1 / 3) / den : 0.0;
}

EpDriverResult CalcKusabiMxwLower(const CDocument& doc, const EpDriverInput& in, KusabiPair& K) {
  const KutaiOutline& wall = in.wall;
  const std::vector<DPoint>& pts = in.pts;
  const int16_t count = in.count, n = in.n, state = in.state;
  const int32_t cas = in.cas;
  const double wl = in.wl, alphaU = in.alphaURad, PaU = in.PaU;
  double Pa = 0, x = 0, y = 0;
  if (n < 1 || n >= count || static_cast<size_t>(count) > pts.size())
    return {NoWedges(K, kEpReasonFlatBackFace)};
  const DPoint top = wall.At(OutlineRole::kLowerWallBackTop);
  const DPoint heel = wall.At(OutlineRole::kHeel);
  const std::optional<double> alpha = FaceAlpha(heel, top);
  if (!alpha) return {NoWedges(K, kEpReasonFlatBackFace)};
  // The ground may start on the lower wall's own back (below its top).
  const MxwLowerFace face = MxwLowerFaceOf(wall, pts[0].Y, pts[n].Y);
  if (!(face.h1 > kEpFaceTol)) return {NoWedges(K, kEpReasonNoLoadedFace)};
  Driver dv(doc, in);
  dv.lowerWall = true;
  // The back runs up the lower wall, across its top and up the upper wall:
  // a slip plane steeper than the line to any of those points cuts a wall.
  dv.steepest = KusabiSteepestOmega(pts, n);
  const KusabiPair old = K;
  CKusabiRes w;
  CaseRecord(doc, cas, state, wl, pts[n].X, w);
  w.fAlpha = *alpha;
  w.nMix = 1;
  w.fAlphaU = alphaU;
  w.fPaU = PaU;
  const DPoint p0 = pts[0];
  WedgeOutcome o;
  std::optional<bool> apart;
  if (doc.Back() == BackGround::kEmbankment) {
    o = MxwEmbankmentWedge(dv, w, old[0], "1", K[0]);
  } else {
    if (!MxwCutFace(dv, doc, wall, p0, w)) return {NoWedges(K, kEpReasonKiriDlt)};
    apart = CutFaceApart(w.fDist);
    const CutWedge cut = CutFaceWedge(dv, w, old[0], "10", K[0]);
    o = MxwBackfillWedge(dv, w, old[1], "11", cut, K);
  }
  const bool ok = o.ok;
  Pa = o.Pa;
  y = p0.Y + MxwLowerThrustHeight(face.h1, face.h2);
  x = InterpolateX(p0, top, y);
  if (!ok) Pa = 0;
  return {.status = dv.Done(ok, o.why),
          .Pa = Pa,
          .x = x,
          .y = y,
          .h1 = face.h1,
          .h2 = face.h2,
          .H = face.h1,
          .x0 = p0.X,
          .y0 = p0.Y,
          .cutFaceApart = apart,
          .backfill = o.backfill,
          .heelOther = o.heelOther,
          .carry = o.carry,
          .trials = std::move(dv.files)};
}

}  // namespace norva
