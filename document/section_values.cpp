#include "document/section_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/document.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "text/vb_text_io.h"

namespace norva {

bool BlockBaseWidthRule(CDocument& d) {
  if (d.nBlkFound != 1 || !(d.BlkT >= 0) || !(d.BlkDeltT2 >= 0) || d.BlkN == kNullBox) return false;
  const double theta = std::atan(d.BlkN);
  const double thick = d.BlkT + d.BlkDeltT2;
  d.WallB = VbFileNumber(d.nBlkSetup == 1 ? thick / std::cos(theta) : thick * std::cos(theta));
  return true;
}

void DeriveBlockWallB(CDocument& d) {
  if (!StandsOnBlockFooting(d.Wall())) return;
  if (d.nBlkFound == 1)
    BlockBaseWidthRule(d);
  else if (d.nBlkFound == 0)
    d.WallB = d.BlkB;
}

bool FrontSlopeRule(CDocument& d, bool strict) {
  if (!(d.WallH > 0)) return false;
  if (strict ? !(d.GrwB1 > 0) : !(d.GrwB1 >= 0)) return false;
  const double divisor = (d.KeisyaH > 0 && d.Base() == BaseSlope::kInclined)
                             ? d.WallH - d.KeisyaH - d.GrwH1
                             : d.WallH - d.GrwH1;
  if (divisor == 0) return false;
  const double n = d.GrwB1 / divisor;
  if (!std::isfinite(n)) return false;
  d.GrwN = VbFileNumber(n);
  return true;
}

bool DeriveLeaningValues(CDocument& d) {
  d.WallH = d.LeaningWallHeight();
  // A vertical back (B4 = 0) stores 0 rather than keep the gradient of a
  // former back width.
  const std::optional<double> n2 = LeaningBackGradient(d);
  if (n2) d.MtwN2 = VbFileNumber(*n2);
  if (d.MtwB1 >= 0 && d.MtwB2 >= 0 && d.MtwB3 >= 0 && d.MtwB4 >= 0)
    d.WallB = VbFileNumber(d.MtwB1 + d.MtwB2 + d.MtwB3 - d.MtwB4);
  return n2.has_value();
}

namespace {

// B2 = H1 N1 to the rounding of the product and of the file's 15 digits:
// B2 / H1 times H1 gives B2 back only to the last bit.
bool FrontPairHolds(const CDocument& d) {
  const double b2 = d.MtwH1 * d.MtwN1;
  return std::fabs(b2 - d.MtwB2) <= 1e-12 * std::max(std::fabs(b2), std::fabs(d.MtwB2));
}

}  // namespace

bool LeaningFrontGradientRule(CDocument& d) {
  if (!(d.MtwB2 > 0) || !(d.MtwH1 > 0) || FrontPairHolds(d)) return false;
  d.MtwN1 = VbFileNumber(d.MtwB2 / d.MtwH1);
  return true;
}

bool LeaningFrontWidthRule(CDocument& d) {
  if (!(d.MtwN1 > 0) || !(d.MtwH1 > 0) || FrontPairHolds(d)) return false;
  d.MtwB2 = VbFileNumber(d.MtwH1 * d.MtwN1);
  return true;
}

void DeriveSectionValues(CDocument& d) {
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      DeriveBlockWallB(d);
      break;
    case WallKind::kGravity:
      FrontSlopeRule(d, true);
      d.WallB = d.GrwB;
      break;
    case WallKind::kLeaning:
      DeriveLeaningValues(d);
      // A gradient not entered stays so: its screen was left incomplete.
      if (!IsNullValue(d.MtwN1)) LeaningFrontGradientRule(d);
      break;
    case WallKind::kMixed:
      d.WallB = d.GrwB;
      d.DeriveWallHeight();
      break;
  }
}

}  // namespace norva
