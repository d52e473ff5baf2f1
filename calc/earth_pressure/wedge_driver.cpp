// The envelope every trial-wedge driver runs a case in (WedgeDriver), the
// wedge record of a case and one wedge worked: a single trial at the user's
// angle or the slip-angle search.
#include "calc/earth_pressure/wedge_driver.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "document/back_face.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/surcharges.h"

namespace norva {

// Gathers the three soil values every trial of a case uses; WedgeDriver takes them once when it is
// built and passes them to each trial and search.
KusabiSoil SoilOf(const CDocument& doc) { return {doc.Gamb, doc.Gambd, doc.rKiriDlt()}; }

int16_t CalcKusabiPa(const CDocument& doc, int16_t n, const std::vector<DPoint>& pts,
                     CKusabiRes& w) {
  // Clamping the count to the points held keeps KusabiTrial from reading past the end of pts when
  // n asks for more points than exist.
  const int m = std::min<int>(n, static_cast<int>(pts.size()));
  return KusabiTrial(SoilOf(doc), m, pts.data(), w);
}

KusabiLoads GetKusabiLoads(const CDocument& doc, int16_t cas, double x0) {
  KusabiLoads l;
  std::shared_ptr<CKajyuCase> c = doc.pCase(cas);
  // A case the document does not hold yields the empty loads, so the wedge then carries its own
  // weight alone.
  if (!c) return l;
  // Under the Coulomb formula a surcharge reaches without end from its
  // position, its width not asked for: the upper wall's thrust, which the
  // lower wedge of a mixed wall carries, took it so, and so must the wedge's
  // weight, or the load would lower the wedge's thrust.
  const bool withoutEnd = doc.EpMethod() != EarthPressureMethod::kTrialWedge;
  // A load enters only when the document considers it and the case applies it; its start is x0
  // plus a position clamped at zero. For example, x0 = 2, pos = −1 and width 3 give a load from 2
  // to 5.
  auto add = [&](int16_t kind, int16_t docSw, int16_t caseSw, double q, double pos, double width,
                 bool snow) {
    if (!Considered(docSw) || !Acts(caseSw)) return;
    l.kind[l.count] = kind;
    l.load[l.count] = q;
    l.xs[l.count] = x0 + std::max(0.0, pos);
    // Snow, and every load outside the trial-wedge method, reaches 99999 beyond its start; any
    // other load reaches its width, with a negative width taken as zero.
    const double reach = snow || withoutEnd ? 99999 : std::max(0.0, width);
    l.xe[l.count] = l.xs[l.count] + reach;
    ++l.count;
  };
  for (const Surcharge& s : Surcharges()) {
    // Each table entry names, through member pointers, the document's switch, load and position
    // and the case's switch; an entry without a width field passes 0.
    add(s.kind, doc.*s.docSwitch, (*c).*s.caseSwitch, doc.*s.load, doc.*s.pos,
        s.width ? doc.*s.width : 0.0, s.kind == kSurchargeSnow);
  }
  return l;
}

namespace {

// The value stored in bChgOmg to mark a fixed slip angle; IsFixed tests only for nonzero.
constexpr int16_t kTrue = -1;

// A null record counts as not fixed.
bool IsFixed(const std::shared_ptr<CKusabiRes>& k) { return k && k->bChgOmg != 0; }

// The loads of the wedge behind a second slip plane whose top lies at
// `from`: what lies before it the soil on the face carries.
void LoadsFrom(double from, CKusabiRes& w) {
  int16_t m = 0;
  // Compacts the loads in place: m never passes i, so each write lands on a slot already read. A
  // load ending at or before `from` is dropped; one from 1 to 4 with from = 2 keeps 2 to 4.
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

}  // namespace

WedgeDriver::WedgeDriver(const CDocument& d, const EpDriverInput& in)
    : mode(in.mode),
      doc(d),
      cas(in.cas),
      state(in.state),
      pts(in.pts),
      n(std::min<int>(in.count, static_cast<int>(in.pts.size()))),
      soil(SoilOf(d)),
      keepTrials(in.keepTrials),
      wall(in.wall) {}

int16_t WedgeDriver::Trial(CKusabiRes& w) {
  const int16_t r = KusabiTrial(soil, n, pts.data(), w);
  if (r == kKusabiInvalid) invalid = true;
  // The invalid flag stays set for the whole case so that Done reports it; cannotStand is
  // rewritten by every trial.
  w.cannotStand = r == kKusabiCannotStand ? 1 : 0;
  return r;
}

int16_t WedgeDriver::Search(CKusabiRes& w, KusabiSearch& search) {
  // −1000 marks a search that asks for no steepest angle of its own, so it takes the driver's.
  if (search.steepest == -1000) search.steepest = steepest;
  const int16_t r = SearchOmega(soil, n, pts.data(), w, search);
  if (search.invalid) invalid = true;
  if (r == kKusabiSearchEndless) endless = true;
  // Only the first pole reason is kept, and Done reports it.
  if (r == kKusabiSearchPole && pole.empty()) pole = KusabiPoleReason(w, soil.rKiriDlt, lowerWall);
  return r;
}

// The kept copy drops its TempFile. The caller's search is moved into the kept entry, so it is
// left moved-from; the earlier wedge is attached only when its angle was fixed.
std::shared_ptr<CKusabiRes> WedgeDriver::Store(const CKusabiRes& w, const std::string& suffix,
                                               const std::shared_ptr<CKusabiRes>& old,
                                               KusabiSearch& search) {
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

StabStatus WedgeDriver::Done(bool ok, const std::string& reason) const {
  // Success needs ok with no endless rise and no pole. On failure the reasons rank as follows: an
  // invalid trial, then a pole, then an endless rise, then the caller's reason.
  if (ok && !endless && pole.empty()) return StabStatus::Ok();
  if (invalid) return StabStatus::Fail(kEpReasonKiriDlt);
  if (!pole.empty()) return StabStatus::Fail(pole);
  return StabStatus::Fail(endless ? kEpReasonEndlessRise : reason);
}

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
  w.seismicCoefficient = SeismicCoefficient(doc, state);
  w.fKh = SeismicAngle(doc, state);
  // The document keeps angles in degrees; the record works in radians.
  w.fFai = doc.Fai * kCalcDegToRad;
  w.fDelta = doc.delt(state) * kCalcDegToRad;
  w.fC = doc.C(state);
}

bool BaseRecord(const CDocument& doc, const EpDriverInput& in, CKusabiRes& w) {
  const std::vector<DPoint>& pts = in.pts;
  const int16_t iTop = in.n;
  // With loadsFrom set, loads are laid out from that origin and then cut at the face's top;
  // otherwise they start at the top point. iTop must be at least 1, since the face runs from
  // pts[iTop − 1].
  CaseRecord(doc, in.cas, in.state, in.wl, in.loadsFrom.value_or(pts[iTop].X), w);
  if (in.loadsFrom) LoadsFrom(pts[iTop].X, w);
  if (in.deltaDeg) w.fDelta = *in.deltaDeg * kCalcDegToRad;
  const std::optional<double> alpha = FaceAlpha(pts[iTop - 1], pts[iTop]);
  // A face without an angle gives no record; the cut face is always cleared, and SetCutFace adds
  // it later.
  if (!alpha) return false;
  w.fAlpha = *alpha;
  w.fDist = w.fTheta = w.fFaid = w.fCd = 0;
  return true;
}

bool ValidOutline(const std::vector<DPoint>& pts, int16_t n, int16_t iTop) {
  // The top may not be the first or last point, and the count may not exceed the points held.
  return iTop >= 1 && iTop < n && static_cast<size_t>(n) <= pts.size();
}

bool FaceLoaded(const std::vector<DPoint>& pts, int16_t iTop) {
  return pts[iTop].Y - pts[0].Y > kEpFaceTol;
}

void PointOfAction(const std::vector<DPoint>& pts, int16_t iTop, double alpha, EpDriverResult& r) {
  const double h = pts[iTop].Y - pts[0].Y;
  // The force acts at a third of the face height above the heel: with h = 6, r.y = y0 + 2, and x
  // moves along the face by 2·tan(−alpha).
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

std::shared_ptr<CKusabiRes> Kept(const CKusabiRes& w) {
  auto h = std::make_shared<CKusabiRes>();
  h->Copy(w);
  h->TempFile = "";
  return h;
}

std::shared_ptr<CKusabiRes> SingleWedge(WedgeDriver& dv, CKusabiRes& w, double omega) {
  w.fOmega = omega;
  w.fCrossX = -1000;
  w.largestAtFlattest = false;
  if (dv.Trial(w) != kKusabiOk) {
    // A failed trial records its angle, in degrees, as both ends of its stretch, keeps no force
    // and returns null.
    w.fMinOmg = w.fMaxOmg = omega * kCalcRadToDeg;
    w.fPa = kNullBox;
    return nullptr;
  }
  return Kept(w);
}

bool KiriDltMissing(const WedgeDriver& dv) {
  // A null or negative value counts as missing.
  return IsNullValue(dv.soil.rKiriDlt) || dv.soil.rKiriDlt < 0;
}

StabStatus NoWedges(KusabiPair& K, const char* why) {
  K = {};
  return StabStatus::Fail(why);
}

bool RunWedge(WedgeDriver& dv, CKusabiRes& w, const std::shared_ptr<CKusabiRes>& old,
              KusabiSearch& search) {
  // A trial that reaches the ground leaves its far end: none left tells
  // that no plane tried reached it.
  w.fCrossX = -1000;
  // A fixed earlier wedge is retried at its stored angle (degrees converted to radians), and its
  // stretch and search are carried over without searching again.
  if (IsFixed(old)) {
    w.fOmega = old->fChgOmg * kCalcDegToRad;
    w.fChgOmg = old->fChgOmg;
    w.bChgOmg = kTrue;
    w.fMinOmg = old->fMinOmg;
    w.fMaxOmg = old->fMaxOmg;
    w.searched = old->searched;
    w.largestAtFlattest = false;
    const bool ok = dv.Trial(w) == kKusabiOk;
    if (!ok) w.fPa = kNullBox;
    return ok;
  }
  w.bChgOmg = 0;
  w.searched.reset();
  const int16_t r = dv.Search(w, search);
  // The search's lower and upper ends become the record's stretch, whatever the outcome.
  w.fMinOmg = search.lower;
  w.fMaxOmg = search.upper;
  // A wedge without a force keeps none; a search whose force grows without
  // bound toward the ground's endless stretch keeps the largest it found.
  if (r != 0 && r != kKusabiSearchEndless) w.fPa = kNullBox;
  return r == 0;
}

std::string NoWedgeReason(std::initializer_list<const CKusabiRes*> wedges) {
  // Returns the cause of the first non-null wedge, in the order given, that has one.
  for (const CKusabiRes* k : wedges) {
    if (!k) continue;
    if (const std::optional<KusabiNoWedgeCause> c = KusabiNoWedgeCauseOf(*k)) {
      return KusabiNoWedgeReason(*c);
    }
  }
  return kEpReasonNoWedge;
}

bool ChooseWedge(bool ok0, const std::shared_ptr<CKusabiRes>& k0, bool ok1,
                 const std::shared_ptr<CKusabiRes>& k1, double& Pa, bool& backfill) {
  Pa = 0;
  backfill = false;
  if (!ok0 && !ok1) return false;
  // The backfill wedge is weighed only when it formed; a first wedge that failed is passed as
  // null.
  backfill = ok1 && KusabiBackfillGoverns(ok0 ? k0.get() : nullptr, k1.get());
  Pa = KusabiAdoptedPa(backfill ? k1->fPa : k0->fPa);
  return true;
}

// KiriN = 1 gives π/4, and KiriN = 0 gives π/2.
double CutFaceAngle(const CDocument& doc) { return kCalcHalfPi - std::atan(doc.KiriN); }

}  // namespace norva
