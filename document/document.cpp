// CDocument: scalar and indexed inputs, derived values, snow load and the
// temporary-file registry. Owned records and Copy: document_records.cpp.
#include "document/document.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <stdexcept>

#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document_collection.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/outline.h"
#include "document/subscript.h"
#include "document/temp_files.h"
#include "document/weight.h"
#include "text/vb_text_io.h"

namespace norva {

// Gives each result array and the temp-file registry one slot, and the section heights two zeros,
// so a fresh document's vectors are not empty.
CDocument::CDocument() {
  antRes_[0].resize(1);
  antRes_[1].resize(1);
  wallRes_.Reset(1, 1);
  secCols_ = 1;
  wallSecY_.assign(2, 0.0);
  pFotRes_.resize(1);
  pTokRes_.resize(1);
  tempKeys_.resize(1);
  tempPaths_.resize(1);
}

// Registered files still on disk are deleted with the document, so they last no longer than it
// does.
CDocument::~CDocument() { DeleteRegisteredTempFiles(); }

// ---- Scalar accessors ----------------------------------------------------

double CDocument::LeaningWallHeight() const {
  // Each part counts as 0 when negative before summing: MtwH1 3.0 with MtwH2 -1 gives 3.0.
  return VbFileNumber(std::max(MtwH1, 0.0) + std::max(MtwH2, 0.0));
}
double CDocument::MixedWallHeight() const {
  return VbFileNumber(std::max(MxwH1, 0.0) + std::max(MxwH2, 0.0));
}

// Only leaning and mixed walls derive WallH from their parts; block masonry and gravity walls keep
// WallH as entered.
void CDocument::DeriveWallHeight() {
  switch (Wall()) {
    case WallKind::kLeaning:
      WallH = LeaningWallHeight();
      break;
    case WallKind::kMixed:
      WallH = MixedWallHeight();
      break;
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
      break;
  }
}

// Only a mixed wall has its toe-slab dimensions cleared; any other wall type keeps them.
void CDocument::ClearMixedToeSlab() {
  if (!IsMixed(Wall())) return;
  GrwB4 = 0;
  GrwH1 = 0;
}

// Growing nulls only the new indices, from the old count (or 0 when it was negative), so points
// already entered are kept: going from 3 to 5 nulls indices 3 and 4. A count below 1 is stored but
// leaves the vectors as they were.
void CDocument::SetnUraNini(int16_t v) {
  const int32_t old = nUraNini_;
  nUraNini_ = v;
  if (v < 1) return;
  uraNiniX_.resize(static_cast<size_t>(v));
  uraNiniY_.resize(static_cast<size_t>(v));
  for (int32_t i = old < 0 ? 0 : old; i < v; ++i) {
    uraNiniX_[static_cast<size_t>(i)] = kNullDouble;
    uraNiniY_[static_cast<size_t>(i)] = kNullDouble;
  }
}

// New entries start at 0 rather than null; a count below 1 is stored and leaves the vectors as
// they were.
void CDocument::SetnTokusei(int16_t v) {
  nTokusei_ = v;
  if (v < 1) return;
  tokuseiT_.resize(static_cast<size_t>(v), 0.0);
  tokuseiN_.resize(static_cast<size_t>(v), 0);
  tokuseiS_.resize(static_cast<size_t>(v), 0);
}

// ---- Indexed inputs ----------------------------------------------------------

double CDocument::C(int i) const { return GuardedGet(c_, i); }
void CDocument::SetC(int i, double v) { GuardedSet(c_, i, v); }
double CDocument::delt(int i) const { return GuardedGet(delt_, i); }
void CDocument::Setdelt(int i, double v) { GuardedSet(delt_, i, v); }
double CDocument::Kh(int i) const { return GuardedGet(kh_, i); }
void CDocument::SetKh(int i, double v) { GuardedSet(kh_, i, v); }
double CDocument::SoilFH(int i) const { return GuardedGet(soilFH_, i); }
void CDocument::SetSoilFH(int i, double v) { GuardedSet(soilFH_, i, v); }
double CDocument::WatFH(int i) const { return GuardedGet(watFH_, i); }
void CDocument::SetWatFH(int i, double v) { GuardedSet(watFH_, i, v); }
double CDocument::WatBH(int i) const { return GuardedGet(watBH_, i); }
void CDocument::SetWatBH(int i, double v) { GuardedSet(watBH_, i, v); }

double CDocument::UraNiniX(int i) const { return CountedGet(uraNiniX_, nUraNini_, i); }
void CDocument::SetUraNiniX(int i, double v) { CountedSet(uraNiniX_, nUraNini_, i, v); }
double CDocument::UraNiniY(int i) const { return CountedGet(uraNiniY_, nUraNini_, i); }
void CDocument::SetUraNiniY(int i, double v) { CountedSet(uraNiniY_, nUraNini_, i, v); }

double CDocument::Pp(int i) const { return At(pp_, i, "Pp"); }
void CDocument::SetPp(int i, double v) { At(pp_, i, "Pp") = v; }
double CDocument::AE0(int i) const { return At(ae0_, i, "AE0"); }
void CDocument::SetAE0(int i, double v) { At(ae0_, i, "AE0") = v; }

int16_t CDocument::nAutoCrash(int i) const { return GuardedGet(nAutoCrash_, i); }
// A value other than 0 or 1 is ignored, leaving the stored flag as it was.
void CDocument::SetnAutoCrash(int i, int16_t v) {
  if (v != 0 && v != 1) return;
  GuardedSet(nAutoCrash_, i, v);
}

double CDocument::TokuseiT(int i) const { return CountedGet(tokuseiT_, nTokusei_, i); }
void CDocument::SetTokuseiT(int i, double v) { CountedSet(tokuseiT_, nTokusei_, i, v); }
int16_t CDocument::TokuseiN(int i) const { return CountedGet(tokuseiN_, nTokusei_, i); }
void CDocument::SetTokuseiN(int i, int16_t v) { CountedSet(tokuseiN_, nTokusei_, i, v); }
int16_t CDocument::TokuseiS(int i) const { return CountedGet(tokuseiS_, nTokusei_, i); }
void CDocument::SetTokuseiS(int i, int16_t v) { CountedSet(tokuseiS_, nTokusei_, i, v); }

double CDocument::MizuH1(int i) const { return At(mizuH1_, i, "MizuH1"); }
void CDocument::SetMizuH1(int i, double v) { At(mizuH1_, i, "MizuH1") = v; }
int16_t CDocument::Margin(int i) const { return GuardedGet(margin_, i); }
void CDocument::SetMargin(int i, int16_t v) { GuardedSet(margin_, i, v); }

int16_t CDocument::bInpSt(int i) const { return At(bInpSt_, i, "bInpSt"); }
void CDocument::SetbInpSt(int i, int16_t v) { At(bInpSt_, i, "bInpSt") = v; }

// ---- Derived values ----------------------------------------------------------

double CDocument::thet(double nULflg) const {
  double num = 0;
  double den = 0;
  switch (Wall()) {
    case WallKind::kBlockMasonry:
      return std::atan(BlkN);
    case WallKind::kGravity:
      num = GrwB - GrwB1 - GrwB2 - GrwB4;
      den = WallH - GrwH1;
      break;
    case WallKind::kLeaning: {
      // The back face leans over the heel: the negative of its gradient.
      const std::optional<double> n = LeaningBackGradient(*this);
      return n ? std::atan(-*n) : 0;
    }
    case WallKind::kMixed:
      if (nULflg == 0.0) return std::atan(BlkN);
      num = GrwB - GrwB1 - GrwB2;
      den = MxwH2 - MxwH3;
      break;
  }
  // A section without height has no back-face inclination to speak of; an
  // infinite or undefined angle would poison every later step.
  if (den == 0) return 0;
  return std::atan(num / den);
}

// KiriDlt counts only where the guideline takes the road-cut wedge; under any other guideline it
// is 0.
double CDocument::KiriDltTaken() const { return RoadCutWedge(Guide()) ? KiriDlt : 0.0; }

double CDocument::rKiriDlt() const {
  const double taken = KiriDltTaken();
  // Degrees to radians through kQuarterPi / 45, so 30 gives about 0.5236; a negative value gives
  // null.
  if (taken >= 0) return kQuarterPi * taken / 45.0;
  return kNullDouble;
}

// A toe slab is computed (-1) only when both of its dimensions are positive; block masonry and
// mixed walls never have one here.
int16_t CDocument::bFotCalc() const {
  bool toe = false;
  switch (Wall()) {
    case WallKind::kLeaning:
      toe = MtwB1 > 0 && MtwH2 > 0;
      break;
    case WallKind::kGravity:
      toe = GrwB4 > 0 && GrwH1 > 0;
      break;
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:
      break;
  }
  return toe ? -1 : 0;
}

// Under guidelines that measure snow by depth, type 0 gives 3.5 times the depth (1.2 gives 4.2)
// and type 1 gives 1.0. Other types leave SnowLoad as it was, and the return keeps the type table
// below from applying.
void CDocument::SetSnowLoad() {
  const Guideline guide = Guide();
  if (SnowByDepth(guide)) {
    if (nSnowType == 0) {
      // Either null (document or blank box) means no depth was entered:
      // the load stays unentered rather than a multiple of the null.
      SnowLoad = IsNullValue(SnowDepth) ? kNullDouble : 3.5 * SnowDepth;
    } else if (nSnowType == 1) {
      SnowLoad = 1.0;
    }
    return;
  }
  // The other guidelines, and code 1 that no name lists, take a load by the
  // snow type.
  if (!IsKnown(guide) && Code(guide) != 1) return;
  // A snow type outside 0..3 leaves SnowLoad as it was.
  switch (nSnowType) {
    case 0:
      SnowLoad = 1.5;
      break;
    case 1:
      SnowLoad = 3.0;
      break;
    case 2:
      SnowLoad = 7.0;
      break;
    case 3:
      SnowLoad = 1.0;
      break;
    default:
      break;
  }
}

// ---- Temporary files -----------------------------------------------------

std::string CDocument::AddTempFile(const std::string& sTempFileKey) {
  // A key already registered keeps its slot and gets the new path; a new key takes the slot at
  // tempCount_.
  int32_t n = -1;
  for (int32_t i = 0; i < tempCount_; ++i) {
    if (SameKey(tempKeys_[static_cast<size_t>(i)], sTempFileKey)) {
      n = i;
      break;
    }
  }
  // Throws before the registry changes when no file can be made.
  std::string path = CreateTempFile("Zuv");
  if (n == -1) {
    n = tempCount_;
    ++tempCount_;
  }
  // The vectors grow only when the slot lies past their end; the constructor's single slot serves
  // the first key.
  if (tempKeys_.size() < static_cast<size_t>(n) + 1) {
    tempKeys_.resize(static_cast<size_t>(n) + 1);
    tempPaths_.resize(static_cast<size_t>(n) + 1);
  }
  tempKeys_[static_cast<size_t>(n)] = sTempFileKey;
  tempPaths_[static_cast<size_t>(n)] = path;
  return path;
}

// Returns the path of the first entry with a matching key whose path still exists (links not
// followed), else an empty string.
std::string CDocument::TempFile(const std::string& sTempFileKey) const {
  for (int32_t i = 0; i < tempCount_; ++i) {
    const auto k = static_cast<size_t>(i);
    if (SameKey(tempKeys_[k], sTempFileKey) && PathExistsNoFollow(tempPaths_[k])) {
      return tempPaths_[k];
    }
  }
  return "";
}

// Returns false once a matching file that exists has been deleted and its entry removed; returns
// true when no entry matched.
bool CDocument::RemoveTempFile(const std::string& sTempFileKey) {
  for (int32_t i = 0; i < tempCount_; ++i) {
    const auto k = static_cast<size_t>(i);
    if (!SameKey(tempKeys_[k], sTempFileKey) || !PathExistsNoFollow(tempPaths_[k])) continue;
    DeleteFileQuietly(tempPaths_[k]);
    // Later entries shift down one place, so the registry stays packed in 0..tempCount_-1, the
    // range every loop here walks.
    for (int32_t j = i; j + 1 < tempCount_; ++j) {
      tempKeys_[static_cast<size_t>(j)] = tempKeys_[static_cast<size_t>(j) + 1];
      tempPaths_[static_cast<size_t>(j)] = tempPaths_[static_cast<size_t>(j) + 1];
    }
    --tempCount_;
    return false;
  }
  return true;
}

// Deletes only paths that still exist; the count drops to 0 but the vectors keep their size, and
// later adds overwrite those slots.
void CDocument::DeleteRegisteredTempFiles() {
  for (int32_t i = 0; i < tempCount_; ++i) {
    const auto& path = tempPaths_[static_cast<size_t>(i)];
    if (PathExistsNoFollow(path)) DeleteFileQuietly(path);
  }
  tempCount_ = 0;
}

}  // namespace norva
