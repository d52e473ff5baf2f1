/*
 * Implements the result record of one stability case and the points of its water-level search. The
 * constructor and StartRun give a record with two distinct fresh wedges and the line-of-thrust
 * labels. Indexed accessors check their index before reading or writing. The Nini lists, and the
 * water-level and factor lists, are resized together so entries stay paired. The Governing...
 * methods answer from whichever mechanism governs, the second slip plane or the face.
 */
#include "document/ant_res.h"

#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "document/angles.h"
#include "document/numeric.h"
#include "document/subscript.h"

namespace norva {

namespace {

// Labels of the line-of-thrust force table (the rest stay empty).
const char* const kSForceLabels[] = {
    "く体自重", "浮　力",   "前面土", "前面土(浮力)", "土　圧",
    "前面水圧", "背面水圧", "揚圧力", "水平荷重",     "その他の荷重",
};

// Both indices of the 3 by 3 grid are checked, and the error carries the one that is out: Ann(1,
// 3) reports 3.
void CheckAnnIndex(int row, int col) {
  if (row < 0 || row > 2) ThrowSubscript("Ann", row);
  if (col < 0 || col > 2) ThrowSubscript("Ann", col);
}

// Water-level lists: a negative index throws like any subscript; one at or
// past Count reads 0 and writes nothing.
bool InList(const std::vector<double>& v, int32_t i, const char* what) {
  // A negative index is refused here, before ValidIndex; any other index past the list returns
  // false, so the caller reads 0 or skips the write.
  if (i < 0) ThrowSubscript(what, i);
  return ValidIndex(v, i);
}

}  // namespace

CAntRes::CAntRes() {
  NewWedges();
  // Only the ten labelled rows of the 21 get a label; rows 10 to 20 keep empty strings.
  for (int i = 0; i < 10; ++i) sSforce_[static_cast<size_t>(i)] = kSForceLabels[i];
}

void CAntRes::NewWedges() {
  kusabi_[0] = std::make_shared<CKusabiRes>();
  kusabi_[1] = std::make_shared<CKusabiRes>();
}

void CAntRes::StartRun() {
  // A copy keeps the room the record's texts and lists already have, where
  // constructing one allocates anew: the water-level search starts its cases
  // many times.
  static const CAntRes kNeverWritten;
  *this = kNeverWritten;
  // The copy shares the static record's two wedges, so new ones are made; without this every
  // started record would write into the same CKusabiRes objects.
  NewWedges();
}

// Only the earth-pressure record is reset; SecondPlane and governing_ stay until StartSecondPlane.
void CAntRes::StartEp() { Ep = EpRecord{}; }

double CAntRes::Ann(int row, int col) const {
  CheckAnnIndex(row, col);
  return ann_[row][col];
}
void CAntRes::SetAnn(int row, int col, double v) {
  CheckAnnIndex(row, col);
  ann_[row][col] = v;
}

std::shared_ptr<CKusabiRes> CAntRes::Kusabi(int i) const { return At(kusabi_, i, "Kusabi"); }
void CAntRes::SetKusabi(int i, std::shared_ptr<CKusabiRes> v) {
  At(kusabi_, i, "Kusabi") = std::move(v);
}

// Defines a checked getter and setter for each fixed array, with the accessor's name as the label
// of the subscript error: KutaiV gives KutaiV(i) and SetKutaiV(i, v) on kutaiV_.
#define NORVA_FIXED(Name, member, Type)                            \
  Type CAntRes::Name(int i) const { return At(member, i, #Name); } \
  void CAntRes::Set##Name(int i, Type v) { At(member, i, #Name) = v; }

NORVA_FIXED(KutaiV, kutaiV_, double)
NORVA_FIXED(KutaiH, kutaiH_, double)
NORVA_FIXED(KutaiXc, kutaiXc_, double)
NORVA_FIXED(KutaiYc, kutaiYc_, double)
NORVA_FIXED(ZensaiV, zensaiV_, double)
NORVA_FIXED(ZensaiH, zensaiH_, double)
NORVA_FIXED(ZensaiXc, zensaiXc_, double)
NORVA_FIXED(ZensaiYc, zensaiYc_, double)
NORVA_FIXED(HorzLoadH, horzH_, double)
NORVA_FIXED(HorzLoadY, horzY_, double)
NORVA_FIXED(HorzLoadV, horzV_, double)
NORVA_FIXED(HorzLoadX, horzX_, double)
NORVA_FIXED(NiniType, niniType_, int16_t)
NORVA_FIXED(NiniV, niniV_, double)
NORVA_FIXED(NiniH, niniH_, double)
NORVA_FIXED(NiniX, niniX_, double)
NORVA_FIXED(NiniY, niniY_, double)
NORVA_FIXED(SForceV, sfV_, double)
NORVA_FIXED(SForceH, sfH_, double)
NORVA_FIXED(SForceMr, sfMr_, double)
NORVA_FIXED(SForceMo, sfMo_, double)
NORVA_FIXED(SForceX, sfX_, double)
NORVA_FIXED(SForceY, sfY_, double)
NORVA_FIXED(nSForce, nSforce_, int16_t)
#undef NORVA_FIXED

std::string CAntRes::HorzLoadNam(int i) const { return At(horzNam_, i, "HorzLoadNam"); }
void CAntRes::SetHorzLoadNam(int i, const std::string& v) { At(horzNam_, i, "HorzLoadNam") = v; }
std::string CAntRes::NiniNam(int i) const { return At(niniNam_, i, "NiniNam"); }
void CAntRes::SetNiniNam(int i, const std::string& v) { At(niniNam_, i, "NiniNam") = v; }
std::string CAntRes::sSForce(int i) const { return At(sSforce_, i, "sSForce"); }

void CAntRes::SetNiniCnt(int16_t n) {
  // The six lists take the same new length, so an index valid for one is valid for all; new types
  // start at -1 rather than 0.
  niniCnt_ = n;
  ResizeKeep(niniNam_, n, std::string());
  ResizeKeep(niniType_, n, int16_t{-1});
  ResizeKeep(niniV_, n, 0.0);
  ResizeKeep(niniH_, n, 0.0);
  ResizeKeep(niniX_, n, 0.0);
  ResizeKeep(niniY_, n, 0.0);
}

double CAntRes::tanTH() const {
  if (SgmV == 0) throw std::domain_error("tanTH: division by zero (SgmV = 0)");
  // The sign of SgmH is dropped, so a push toward either side gives the same ratio: SgmH -30 with
  // SgmV 120 gives 0.25.
  return std::fabs(SgmH) / SgmV;
}

double CAntRes::Theata() const {
  if (SgmV == 0) throw std::domain_error("Theata: division by zero (SgmV = 0)");
  // The same ratio through atan and RadToDeg: a ratio of 1 gives 45 degrees.
  return RadToDeg(std::atan(std::fabs(SgmH) / SgmV));
}

void CWlvlCalc::SetCount(int32_t n) {
  // Both lists take the same length, so Wlvl(i) and Fs(i) stay one point of the search.
  count_ = n;
  ResizeKeep(wlvl_, n, 0.0);
  ResizeKeep(fs_, n, 0.0);
}

double CWlvlCalc::Wlvl(int32_t i) const {
  return InList(wlvl_, i, "Wlvl") ? wlvl_[static_cast<size_t>(i)] : 0.0;
}
void CWlvlCalc::SetWlvl(int32_t i, double v) {
  if (InList(wlvl_, i, "Wlvl")) wlvl_[static_cast<size_t>(i)] = v;
}
double CWlvlCalc::Fs(int32_t i) const {
  return InList(fs_, i, "Fs") ? fs_[static_cast<size_t>(i)] : 0.0;
}
void CWlvlCalc::SetFs(int32_t i, double v) {
  if (InList(fs_, i, "Fs")) fs_[static_cast<size_t>(i)] = v;
}

const char* CAntRes::GoverningThrustName() const {
  return PlaneGoverns() ? "土圧(第二すべり面)" : "土圧";
}

std::vector<MechanismItem> CAntRes::GoverningItems() const {
  if (!PlaneGoverns()) return {};
  const SecondPlaneRecord& sp = SecondPlane;
  // The items are read from SecondPlane at each call, in the order the force-sum table prints
  // them: dry soil, submerged soil, loads.
  return {{"裏込め土", sp.soil[0]}, {"裏込め土(水中)", sp.soil[1]}, {"上載荷重", sp.load}};
}

bool CAntRes::GoverningMovesBackfill() const { return PlaneGoverns(); }

std::optional<MechanismDecision> CAntRes::GoverningDecision() const {
  if (!PlaneGoverns()) return std::nullopt;
  return MechanismDecision{"第二すべり面に土圧が作用する場合の方が滑動に対する安全率が小さい",
                           {"安定計算は、第二すべり面に作用する土圧と、第二すべり面と壁背面の間の",
                            "土砂及び上載荷重を用いて行う。"}};
}

}  // namespace norva
