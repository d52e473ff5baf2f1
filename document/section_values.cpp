/*
 * Derives wall section values from a CDocument's entered dimensions. Private helpers compute a
 * candidate as an optional, or test a condition, without touching the document. The public rules
 * write the result back through VbFileNumber only when one exists, and report whether they did.
 * DeriveSectionValues picks the rules by the wall kind.
 */
#include "document/section_values.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "document/document.h"
#include "document/nulls.h"
#include "document/outline.h"
#include "text/vb_text_io.h"

namespace norva {

namespace {

std::optional<double> BlockBaseWidth(const CDocument& d) {
  if (d.nBlkFound != 1 || !(d.BlkT >= 0) || !(d.BlkDeltT2 >= 0) || d.BlkN == kNullBox)
    return std::nullopt;
  // Example: BlkT 0.3, BlkDeltT2 0.05 and BlkN 0 give theta 0, so the width is 0.35 under either
  // setup.
  const double theta = std::atan(d.BlkN);
  const double thick = d.BlkT + d.BlkDeltT2;
  return d.nBlkSetup == 1 ? thick / std::cos(theta) : thick * std::cos(theta);
}

std::optional<double> FrontSlope(const CDocument& d, bool strict) {
  // Written as !(x > 0) so that a NaN height also yields no slope.
  if (!(d.WallH > 0)) return std::nullopt;
  if (strict ? !(d.GrwB1 > 0) : !(d.GrwB1 >= 0)) return std::nullopt;
  const double divisor = (d.KeisyaH > 0 && d.Base() == BaseSlope::kInclined)
                             ? d.WallH - d.KeisyaH - d.GrwH1
                             : d.WallH - d.GrwH1;
  if (divisor == 0) return std::nullopt;
  const double n = d.GrwB1 / divisor;
  // A divisor close to zero can overflow the quotient to infinity, which is not stored.
  if (!std::isfinite(n)) return std::nullopt;
  return n;
}

struct LeaningValues {
  double wallH = 0;
  std::optional<double> n2, wallB;
};

LeaningValues Leaning(const CDocument& d) {
  LeaningValues v{d.LeaningWallHeight(), LeaningBackGradient(d), std::nullopt};
  // A null (negative) width among the four leaves wallB empty, so WallB keeps its value.
  if (d.MtwB1 >= 0 && d.MtwB2 >= 0 && d.MtwB3 >= 0 && d.MtwB4 >= 0)
    v.wallB = d.MtwB1 + d.MtwB2 + d.MtwB3 - d.MtwB4;
  return v;
}

// B2 = H1 N1 to the rounding of the product and of the file's 15 digits:
// B2 / H1 times H1 gives B2 back only to the last bit.
bool FrontPairHolds(const CDocument& d) {
  const double b2 = d.MtwH1 * d.MtwN1;
  // The tolerance is relative to the larger magnitude, so it scales with the wall's size.
  return std::fabs(b2 - d.MtwB2) <= 1e-12 * std::max(std::fabs(b2), std::fabs(d.MtwB2));
}

}  // namespace

bool BlockBaseWidthRule(CDocument& d) {
  const std::optional<double> b = BlockBaseWidth(d);
  if (!b) return false;
  d.WallB = VbFileNumber(*b);
  return true;
}

void DeriveBlockWallB(CDocument& d) {
  if (!StandsOnBlockFooting(d.Wall())) return;
  // nBlkFound values other than 0 and 1 leave WallB as it was.
  if (d.nBlkFound == 1)
    BlockBaseWidthRule(d);
  else if (d.nBlkFound == 0)
    d.WallB = d.BlkB;
}

bool FrontSlopeRule(CDocument& d, bool strict) {
  const std::optional<double> n = FrontSlope(d, strict);
  if (!n) return false;
  d.GrwN = VbFileNumber(*n);
  return true;
}

bool DeriveLeaningValues(CDocument& d) {
  const LeaningValues v = Leaning(d);
  d.WallH = v.wallH;
  // A vertical back (B4 = 0) stores 0 rather than keep the gradient of a
  // former back width.
  if (v.n2) d.MtwN2 = VbFileNumber(*v.n2);
  if (v.wallB) d.WallB = VbFileNumber(*v.wallB);
  // WallH is always overwritten; the result reports only whether MtwN2 was set, not whether WallB
  // was.
  return v.n2.has_value();
}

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
      // The result is ignored: without a slope GrwN keeps its value, while WallB is still copied
      // from GrwB.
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
      d.WallH = d.MixedWallHeight();
      break;
  }
}

}  // namespace norva
