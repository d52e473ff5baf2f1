/*
 * Builds the quantity table for the document's wall. Each wall kind's section area, formwork
 * length and block-face length are worked from the document's dimensions and multiplied by the
 * wall length WallL. Rows formats each quantity and caps the table at 101 rows. A block wall on a
 * concrete footing takes that footing from BlockFootingOf, which uses the same outline and polygon
 * the stability run weighs. The levelling-concrete and foundation-material rows follow the
 * wall-kind rows, spread over the width W that the wall-kind branch sets.
 */
#include "calc/member/suryou.h"

#include <cmath>

#include "calc/member/wall_stress.h"
#include "calc/stability/weight_polygons.h"
#include "document/document.h"
#include "document/outline.h"
#include "document/report_format.h"
#include "document/weight.h"

namespace norva {

namespace {

constexpr int kMaxRows = 101;

class Rows {
 public:
  void Add(const char* item, const char* unit, double q) {
    // Rows beyond kMaxRows are dropped without notice, so a caller never receives more than 101
    // rows.
    if (static_cast<int>(rows_.size()) >= kMaxRows) return;
    // A quantity with no value, or beyond any wall (1e8), shows "-----".
    rows_.push_back({item, unit, ReportNumber(q, "##0.00"), ""});
  }
  std::vector<SuryouRec> rows_;
};

constexpr const char* kConcrete = "コンクリート量";
constexpr const char* kForm = "型　枠";
constexpr const char* kEndForm = "端型枠(断面)";
constexpr const char* kBlock = "ブロック積";
constexpr const char* kLevelling = "均しｺﾝｸﾘｰﾄ";
constexpr const char* kFoundation = "基 礎 材";

}  // namespace

BlockFooting BlockFootingOf(const CDocument& doc) {
  using enum OutlineRole;
  const KutaiOutline p = MakeKutaiOutline(doc, 0);
  // The polygon the stability weighs, uncut.
  WeightPtr body, footing;
  MakeKutaiBlk(doc, p, 0, body, footing);
  BlockFooting f;
  // With no footing polygon the area stays 0; fabs keeps it non-negative whatever sign A()
  // returns.
  if (footing) f.area = std::fabs(footing->A());
  f.frontHeight = p.At(kToeTop).Y - p.At(kToe).Y;
  f.backHeight = p.At(kFootingBackTop).Y - p.At(kHeel).Y;
  return f;
}

std::vector<SuryouRec> CalcSuryou(const CDocument& d) {
  Rows out;
  const double L = d.WallL;
  const double c = BlockSectionCos(d);
  const bool sloped = d.Base() == BaseSlope::kInclined;
  // The key's section TokB × TokL is added to a cast wall's concrete area A. It is taken off again
  // for that wall's end formwork, 2 × (A − key), so the end formwork does not include the key.
  const double key = d.Tokki == 1 ? d.TokB * d.TokL : 0.0;
  // W is the width the levelling and foundation rows spread over, and each wall branch sets it.
  double W = 0;

  switch (d.Wall()) {
    case WallKind::kBlockMasonry: {
      const double run = d.BlkB - d.BlkB1;
      if (d.nBlkFound == 0) {
        W = d.BlkB;
        const BlockFooting footing = BlockFootingOf(d);
        const double A = footing.area;
        // Formed at its front, and where the courses stand normal to the
        // face, at its back.
        double F = footing.frontHeight;
        if (d.nBlkSetup == 0) F += footing.backHeight;
        out.Add(kConcrete, "m3", L * A);
        out.Add(kForm, "m2", L * F);
        out.Add(kEndForm, "m2", 2 * A);
      } else {
        // On a block foundation the width is the block thickness BlkDeltT2 + BlkT: multiplied by c
        // when nBlkSetup is 0, divided by c otherwise.
        W = d.nBlkSetup == 0 ? (d.BlkDeltT2 + d.BlkT) * c : (d.BlkDeltT2 + d.BlkT) / c;
      }
      // The block-face length starts from the wall height, less BlkH1 where the wall stands on a
      // footing, plus BlkN × run when nBlkSetup is 0. It is then divided by c.
      double K = d.WallH;
      if (d.nBlkFound == 0) K -= d.BlkH1;
      if (d.nBlkSetup == 0) K += d.BlkN * run;
      K /= c;
      out.Add(kBlock, "m2", L * K);
      break;
    }
    case WallKind::kGravity: {
      W = d.GrwB;
      const double h = sloped ? d.WallH - d.GrwH1 - d.KeisyaH : d.WallH - d.GrwH1;
      const double r = d.GrwB - d.GrwB1 - d.GrwB2 - d.GrwB4;
      double A = d.GrwB * d.WallH - h * (d.GrwB1 / 2 + d.GrwB4) - r * h / 2;
      if (sloped) A -= d.KeisyaH * d.GrwB / 2;
      A += key;
      // The formwork length is the two sloped face lengths plus twice GrwH1, with KeisyaH added on
      // an inclined base.
      double F = std::sqrt(d.GrwB1 * d.GrwB1 + h * h) + std::sqrt(r * r + h * h) + 2 * d.GrwH1;
      if (sloped) F += d.KeisyaH;
      out.Add(kConcrete, "m3", L * A);
      out.Add(kForm, "m2", L * F);
      out.Add(kEndForm, "m2", 2 * (A - key));
      break;
    }
    case WallKind::kLeaning: {
      W = d.MtwB1 + d.MtwB2 + d.MtwB3 - d.MtwB4;
      double A = (d.MtwB1 + d.MtwB2 + d.MtwB3) * (d.MtwH1 + d.MtwH2) - d.MtwH1 * d.MtwB1 -
                 d.MtwB2 * d.MtwH1 / 2 - (d.MtwH3 + d.MtwH1) * d.MtwB4 / 2 -
                 (d.MtwH2 - d.MtwH3) * d.MtwB4;
      if (sloped) A -= d.KeisyaH * W / 2;
      A += key;
      const double a = d.MtwH3 + d.MtwH1;
      double F = std::sqrt(d.MtwH1 * d.MtwH1 + d.MtwB2 * d.MtwB2) + d.MtwH2 +
                 std::sqrt(a * a + d.MtwB4 * d.MtwB4) + (d.MtwH2 - d.MtwH3);
      if (sloped) F -= d.KeisyaH;
      out.Add(kConcrete, "m3", L * A);
      out.Add(kForm, "m2", L * F);
      out.Add(kEndForm, "m2", 2 * (A - key));
      break;
    }
    case WallKind::kMixed: {
      W = d.GrwB;
      const double r = d.GrwB - d.GrwB1 - d.GrwB2;
      const double v = d.MxwH2 - d.MxwH3;
      double A = d.GrwB * d.MxwH2 - d.GrwB1 * d.MxwH2 / 2 - (d.GrwB2 - d.GrwB3) * d.MxwH3 / 2 -
                 r * v / 2 - d.MxwH3 * r;
      if (sloped) A -= d.KeisyaH * d.GrwB / 2;
      A += key;
      const double hf = sloped ? d.MxwH2 - d.KeisyaH : d.MxwH2;
      const double F = std::sqrt(hf * hf + d.GrwB1 * d.GrwB1) + std::sqrt(v * v + r * r);
      out.Add(kConcrete, "m3", L * A);
      out.Add(kForm, "m2", L * F);
      out.Add(kEndForm, "m2", 2 * (A - key));
      // The block-face length is the block thickness times BlkN plus MxwH1, divided by c.
      const double K = ((d.BlkDeltT2 + d.BlkT) * d.BlkN + d.MxwH1) / c;
      out.Add(kBlock, "m2", L * K);
      break;
    }
  }
  // Each row widens W by KisoB on both sides. For example, L 10, KisoB 0.1, W 2 and KisoH1 0.1
  // give 10 × 2.2 × 0.1 = 2.2 m3. A thickness of 0 or less adds no row.
  if (d.KisoH1 > 0) out.Add(kLevelling, "m3", L * (2 * d.KisoB + W) * d.KisoH1);
  if (d.KisoH2 > 0) out.Add(kFoundation, "m3", L * (2 * d.KisoB + W) * d.KisoH2);

  return std::move(out.rows_);
}

}  // namespace norva
