// Every number of a case's results, and their sweep for NaN and infinity.
#include "calc/stability/finite_results.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "document/ant_res.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"

namespace norva {

namespace {

// Hands each number to the visit and stores back what it left.
class Walk {
 public:
  // The visit is held by reference, not copied, so it must outlive the Walk; in
  // ForEachResultNumber the Walk lives only for that call.
  explicit Walk(const ResultNumberVisit& visit) : visit_(visit) {}
  // Names of wedge and thrust members start with their record's.
  void SetPrefix(const char* prefix) { prefix_ = prefix; }
  // The visit gets the member itself, so whatever it writes lands in the record at once; the name
  // carries the current prefix and no indexes (i and j stay -1).
  void Value(const char* name, double& v) { visit_(v, {prefix_, name}); }
  // An indexed member read and written through its accessors.
  template <class Obj, class Get, class Set, class... Index>
  void Indexed(const char* name, Obj& o, Get get, Set set, Index... i) {
    // Indexed members are reachable only through their getter and setter, so the value is read
    // into a local copy, handed to the visit, and written back through the setter only if it
    // changed.
    double v = (o.*get)(i...);
    const double before = v;
    // At least one index is required, since index[0] is read; a second index (fW, Ann) goes to j,
    // and any further index is ignored.
    const int index[] = {i...};
    ResultNumberName n{prefix_, name, index[0]};
    if constexpr (sizeof...(Index) > 1) n.j = index[1];
    visit_(v, n);
    // Bit patterns are compared instead of using ==, because NaN never equals itself. A NaN the
    // visit leaves alone has equal bits and is not written back; a NaN that ClearNonFinite turns
    // into kNullBox has different bits, so the setter stores it.
    if (std::bit_cast<std::uint64_t>(v) != std::bit_cast<std::uint64_t>(before)) (o.*set)(i..., v);
  }

 private:
  const ResultNumberVisit& visit_;
  // Only the pointer is kept; every prefix passed in is a string literal. The empty default names
  // the case's own members with no prefix.
  const char* prefix_ = "";
};

// The member's identifier is turned into a string (#m), so the reported name is exactly the
// member's name.
#define NORVA_PLAIN(m) \
  { #m, &CAntRes::m }
// The order of this table is the order of the visits, and so decides which member ClearNonFinite
// names first when several are not finite.
const struct {
  const char* name;
  double CAntRes::*member;
} kPlain[] = {
    NORVA_PLAIN(Pwf),
    NORVA_PLAIN(Pwfy),
    NORVA_PLAIN(Pwb),
    NORVA_PLAIN(Pwby),
    NORVA_PLAIN(FuryokuV),
    NORVA_PLAIN(FuryokuH),
    NORVA_PLAIN(FuryokuXc),
    NORVA_PLAIN(FuryokuYc),
    NORVA_PLAIN(YouatsuV),
    NORVA_PLAIN(YouatsuV1),
    NORVA_PLAIN(YouatsuV2),
    NORVA_PLAIN(YouatsuXc),
    NORVA_PLAIN(HorzLoadSgmH),
    NORVA_PLAIN(HorzLoadSgmHY),
    NORVA_PLAIN(HorzLoadSgmV),
    NORVA_PLAIN(HorzLoadSgmVX),
    NORVA_PLAIN(NiniSgmV),
    NORVA_PLAIN(NiniSgmH),
    NORVA_PLAIN(NiniSgmVX),
    NORVA_PLAIN(NiniSgmHY),
    NORVA_PLAIN(SgmV),
    NORVA_PLAIN(SgmH),
    NORVA_PLAIN(SgmMr),
    NORVA_PLAIN(SgmMo),
    NORVA_PLAIN(SgmVX),
    NORVA_PLAIN(SgmHY),
    NORVA_PLAIN(Breadth),
    NORVA_PLAIN(Fm),
    NORVA_PLAIN(Fma),
    NORVA_PLAIN(Xh),
    NORVA_PLAIN(Xd),
    NORVA_PLAIN(Ha),
    NORVA_PLAIN(D),
    NORVA_PLAIN(E),
    NORVA_PLAIN(Ea),
    NORVA_PLAIN(Qmax),
    NORVA_PLAIN(Qmin),
    NORVA_PLAIN(Kv),
    NORVA_PLAIN(Ks),
    NORVA_PLAIN(Kt),
    NORVA_PLAIN(Bd),
    NORVA_PLAIN(Ld),
    NORVA_PLAIN(dx),
    NORVA_PLAIN(dy),
    NORVA_PLAIN(l1),
    NORVA_PLAIN(l2),
    NORVA_PLAIN(thet),
    NORVA_PLAIN(Qt),
    NORVA_PLAIN(Qv),
    NORVA_PLAIN(Qh),
    NORVA_PLAIN(qtu),
    NORVA_PLAIN(qtl),
    NORVA_PLAIN(Fs),
    NORVA_PLAIN(Fsa),
    NORVA_PLAIN(Hu),
    NORVA_PLAIN(fB),
    NORVA_PLAIN(Fba),
    NORVA_PLAIN(Qu),
    NORVA_PLAIN(Qa),
    NORVA_PLAIN(Nc),
    NORVA_PLAIN(Nq),
    NORVA_PLAIN(Ng),
    NORVA_PLAIN(Sc),
    NORVA_PLAIN(Sq),
    NORVA_PLAIN(Sg),
    NORVA_PLAIN(Eta),
    NORVA_PLAIN(SijiOmg),
    NORVA_PLAIN(Alpha),
    NORVA_PLAIN(Beta),
    NORVA_PLAIN(Kappa),
    NORVA_PLAIN(Q),
};
#undef NORVA_PLAIN

// The face's own terms the sweep takes (EpRecord), under their own names,
// first after the thrust.
const struct {
  const char* name;
  double EpRecord::*member;
} kFacePlain[] = {
    {"Ka", &EpRecord::Ka},
    {"D1", &EpRecord::D1},
    {"Qd", &EpRecord::Qd},
    {"Qw", &EpRecord::Qw},
};

// These terms are read through CAntRes::GoverningThrust() under the prefix "GoverningThrust.".
const struct {
  const char* name;
  double EpThrust::*member;
} kThrustPlain[] = {
    {"Pa", &EpThrust::Pa},   {"Pah", &EpThrust::Pah}, {"Pav", &EpThrust::Pav},
    {"Pax", &EpThrust::Pax}, {"Pay", &EpThrust::Pay},
};

#define NORVA_WEDGE(m) \
  { #m, &CKusabiRes::m }
const struct {
  const char* name;
  double CKusabiRes::*member;
} kWedgePlain[] = {
    NORVA_WEDGE(fKh),    NORVA_WEDGE(fWlvl),   NORVA_WEDGE(fAlpha),  NORVA_WEDGE(fFai),
    NORVA_WEDGE(fFaid),  NORVA_WEDGE(fDelta),  NORVA_WEDGE(fC),      NORVA_WEDGE(fCd),
    NORVA_WEDGE(fOmega), NORVA_WEDGE(fDist),   NORVA_WEDGE(fTheta),  NORVA_WEDGE(fZc),
    NORVA_WEDGE(fPa),    NORVA_WEDGE(fCrossX), NORVA_WEDGE(fCrossY), NORVA_WEDGE(fAlphaU),
    NORVA_WEDGE(fPaU),   NORVA_WEDGE(fChgOmg), NORVA_WEDGE(fMinOmg), NORVA_WEDGE(fMaxOmg),
};
#undef NORVA_WEDGE

const struct {
  const char* name;
  double KeyedBaseRecord::*member;
} kKeyedPlain[] = {
    {"b1", &KeyedBaseRecord::b1},       {"b2", &KeyedBaseRecord::b2},
    {"b3", &KeyedBaseRecord::b3},       {"v1", &KeyedBaseRecord::v1},
    {"v2", &KeyedBaseRecord::v2},       {"v3", &KeyedBaseRecord::v3},
    {"qToe", &KeyedBaseRecord::qToe},   {"qKey", &KeyedBaseRecord::qKey},
    {"qHeel", &KeyedBaseRecord::qHeel},
};

// The caller sets the prefix "KeyedBase."; nested members carry their own dotted names, giving for
// example "KeyedBase.front.qFrom".
void WalkKeyedBase(KeyedBaseRecord& k, Walk& s) {
  for (const auto& f : kKeyedPlain) s.Value(f.name, k.*f.member);
  s.Value("contact.from", k.contact.from);
  s.Value("contact.to", k.contact.to);
  s.Value("front.length", k.front.length);
  s.Value("front.qFrom", k.front.qFrom);
  s.Value("front.qTo", k.front.qTo);
  s.Value("back.length", k.back.length);
  s.Value("back.qFrom", k.back.qFrom);
  s.Value("back.qTo", k.back.qTo);
}

void WalkWedge(CKusabiRes& w, Walk& s) {
  for (const auto& f : kWedgePlain) s.Value(f.name, w.*f.member);
  // Nq() bounds the load entries, so only the entries the wedge holds are visited.
  for (int i = 0; i < w.Nq(); ++i) {
    s.Indexed("fQxs", w, &CKusabiRes::fQxs, &CKusabiRes::SetfQxs, i);
    s.Indexed("fQxe", w, &CKusabiRes::fQxe, &CKusabiRes::SetfQxe, i);
    s.Indexed("fQload", w, &CKusabiRes::fQload, &CKusabiRes::SetfQload, i);
  }
  // fW is walked as 2 by 2 in the inner loop; fWQ and fL have 2 entries each.
  for (int i = 0; i < 2; ++i) {
    for (int j = 0; j < 2; ++j) s.Indexed("fW", w, &CKusabiRes::fW, &CKusabiRes::SetfW, i, j);
    s.Indexed("fWQ", w, &CKusabiRes::fWQ, &CKusabiRes::SetfWQ, i);
    s.Indexed("fL", w, &CKusabiRes::fL, &CKusabiRes::SetfL, i);
  }
}

}  // namespace

// An index below 0 adds nothing; for example, prefix "", name "NiniV", i 3, j -1 gives "NiniV(3)".
std::string ResultNumberName::Text() const {
  std::string s = std::string(prefix) + name;
  if (i >= 0) s += "(" + std::to_string(i) + ")";
  if (j >= 0) s += "(" + std::to_string(j) + ")";
  return s;
}

// The visit order is fixed: governing thrust, face terms, plain members, keyed base, indexed
// arrays, then the wedges.
void ForEachResultNumber(CAntRes& r, const ResultNumberVisit& visit) {
  Walk s(visit);
  s.SetPrefix("GoverningThrust.");
  for (const auto& f : kThrustPlain) s.Value(f.name, r.GoverningThrust().*f.member);
  // The prefix stays set until it is changed, so it is reset here; otherwise the face and plain
  // members would be named under the thrust's prefix.
  s.SetPrefix("");
  for (const auto& f : kFacePlain) s.Value(f.name, r.Ep.*f.member);
  for (const auto& f : kPlain) s.Value(f.name, r.*f.member);
  s.SetPrefix("KeyedBase.");
  WalkKeyedBase(r.KeyedBase, s);
  s.SetPrefix("");
  for (int i = 0; i < 3; ++i) {
    for (int j = 0; j < 3; ++j) s.Indexed("Ann", r, &CAntRes::Ann, &CAntRes::SetAnn, i, j);
  }
  for (int i = 0; i < 2; ++i) {
    s.Indexed("KutaiV", r, &CAntRes::KutaiV, &CAntRes::SetKutaiV, i);
    s.Indexed("KutaiH", r, &CAntRes::KutaiH, &CAntRes::SetKutaiH, i);
    s.Indexed("KutaiXc", r, &CAntRes::KutaiXc, &CAntRes::SetKutaiXc, i);
    s.Indexed("KutaiYc", r, &CAntRes::KutaiYc, &CAntRes::SetKutaiYc, i);
    s.Indexed("ZensaiV", r, &CAntRes::ZensaiV, &CAntRes::SetZensaiV, i);
    s.Indexed("ZensaiH", r, &CAntRes::ZensaiH, &CAntRes::SetZensaiH, i);
    s.Indexed("ZensaiXc", r, &CAntRes::ZensaiXc, &CAntRes::SetZensaiXc, i);
    s.Indexed("ZensaiYc", r, &CAntRes::ZensaiYc, &CAntRes::SetZensaiYc, i);
  }
  for (int i = 0; i < 3; ++i) {
    s.Indexed("HorzLoadH", r, &CAntRes::HorzLoadH, &CAntRes::SetHorzLoadH, i);
    s.Indexed("HorzLoadY", r, &CAntRes::HorzLoadY, &CAntRes::SetHorzLoadY, i);
    s.Indexed("HorzLoadV", r, &CAntRes::HorzLoadV, &CAntRes::SetHorzLoadV, i);
    s.Indexed("HorzLoadX", r, &CAntRes::HorzLoadX, &CAntRes::SetHorzLoadX, i);
  }
  // Only the first NiniCnt() slots are visited, and slots past the count are skipped.
  for (int i = 0; i < r.NiniCnt(); ++i) {
    s.Indexed("NiniV", r, &CAntRes::NiniV, &CAntRes::SetNiniV, i);
    s.Indexed("NiniH", r, &CAntRes::NiniH, &CAntRes::SetNiniH, i);
    s.Indexed("NiniX", r, &CAntRes::NiniX, &CAntRes::SetNiniX, i);
    s.Indexed("NiniY", r, &CAntRes::NiniY, &CAntRes::SetNiniY, i);
  }
  for (int i = 0; i < CAntRes::kSForceItems; ++i) {
    s.Indexed("SForceV", r, &CAntRes::SForceV, &CAntRes::SetSForceV, i);
    s.Indexed("SForceH", r, &CAntRes::SForceH, &CAntRes::SetSForceH, i);
    s.Indexed("SForceMr", r, &CAntRes::SForceMr, &CAntRes::SetSForceMr, i);
    s.Indexed("SForceMo", r, &CAntRes::SForceMo, &CAntRes::SetSForceMo, i);
    s.Indexed("SForceX", r, &CAntRes::SForceX, &CAntRes::SetSForceX, i);
    s.Indexed("SForceY", r, &CAntRes::SForceY, &CAntRes::SetSForceY, i);
  }
  for (int k = 0; k < 2; ++k) {
    // A wedge slot that holds no record is skipped. The prefix is not reset afterwards, since
    // nothing is visited after the wedges.
    if (const std::shared_ptr<CKusabiRes> w = r.Kusabi(k)) {
      s.SetPrefix(k == 0 ? "Kusabi(0)." : "Kusabi(1).");
      WalkWedge(*w, s);
    }
  }
}

std::string ClearNonFinite(CAntRes& r) {
  std::string first;
  ForEachResultNumber(r, [&first](double& v, const ResultNumberName& name) {
    // std::isfinite is false for NaN and for both infinities, and only those are replaced.
    if (std::isfinite(v)) return;
    v = kNullBox;
    // Only the first name is kept, but every later non-finite number is still replaced.
    if (first.empty()) first = name.Text();
  });
  return first;
}

}  // namespace norva
