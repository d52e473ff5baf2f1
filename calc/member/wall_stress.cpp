/*
 * Computes the wall stem's concrete stresses at each check section of one wall part for one load
 * case. Each section's result record is reset, then CalcWallForce gives the force sums above the
 * section, with moments about its middle. The section widths and the case's raised allowables are
 * worked out, then the edge stresses and mean shear are written. A section whose forces fail gets
 * kNullBox values, the remaining sections still run, and the first failure is returned.
 */
#include "calc/member/wall_stress.h"

#include <cmath>
#include <memory>

#include "calc/member/member_common.h"
#include "calc/member/wall_force.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/numeric.h"
#include "document/outline.h"

namespace norva {

double BlockSectionCos(const CDocument& doc) { return std::cos(std::atan(doc.BlkN)); }

bool StemSectionIsBlock(const CDocument& doc) { return LargeBlockWall(doc.Wall(), doc.Guide()); }

StabStatus CalcWallStress(CDocument& doc, int32_t caseNo, int16_t part) {
  return CalcWallStress(doc, MakeKutaiOutline(doc, 0), caseNo, part);
}

StabStatus CalcWallStress(CDocument& doc, const KutaiOutline& outline, int32_t caseNo,
                          int16_t part) {
  const std::shared_ptr<CKajyuCase> cs = doc.pCase(caseNo);
  if (!cs || part < 0 || part > 1) return StabStatus::Fail(kMemReasonNoCase);
  StabStatus first;
  for (int i = 0; i < doc.nWallSecCnt(part); ++i) {
    std::shared_ptr<CWallRes> rec = doc.pWallRes(part, caseNo, i);
    if (!rec) {
      rec = std::make_shared<CWallRes>();
      doc.SetpWallRes(part, caseNo, i, rec);
      // The record is read back from the document, so r is the one the document holds; if it
      // cannot be read back, the case fails.
      rec = doc.pWallRes(part, caseNo, i);
      if (!rec) return StabStatus::Fail(kMemReasonNoCase);
    }
    // The section's check starts its record as a document just opened holds
    // it: nothing of an earlier check stays where this one does not reach.
    CWallRes& r = *rec;
    r = CWallRes{};
    const double y = WallCheckHeight(doc, outline, part, i);
    const WallForceResult forces =
        CalcWallForce(doc, caseNo, {outline, part, y}, {WallForceUse::kStem, false}, &r);
    const StabStatus& st = forces.status;
    const double sV = forces.sums.V, sH = forces.sums.H, sVX = forces.sums.VX, sHY = forces.sums.HY;

    // Widths.
    double B0 = 0, B1 = 0;
    // A block section's bending width B0 and shear width B1 differ; any other section uses its
    // face width for both.
    if (StemSectionIsBlock(doc)) {
      const double c = BlockSectionCos(doc);
      B0 = (doc.BlkT - doc.BlkT2) / c;
      B1 = (doc.BlkT - 2 * doc.BlkT2) / c;
    } else {
      B0 = WallSectionFacesAt(doc, outline, part, y).Width();
      B1 = B0;
    }
    r.SetHeight(0, B0);
    r.SetHeight(1, B1);

    const double AP = cs->AllowPremium;
    r.Sgmca = AP * doc.Sgmca;
    r.Sgmta = AP * doc.Sgmta;
    r.Taua = AP * doc.Taua;

    if (!st) {
      r.ForceN = r.ForceS = r.ForceM = kNullBox;
      r.SetSgmc(0, kNullBox);
      r.SetSgmc(1, kNullBox);
      r.Tauc = kNullBox;
      // A default status converts to true, so only the first failing section's status is kept.
      if (first) first = st;
      continue;
    }
    r.ForceN = sV;
    r.ForceS = sH;
    // M is taken with HY - VX, the sign the force header gives.
    r.ForceM = sHY - sVX;
    const double N = r.ForceN, M = r.ForceM;
    double s0 = 0, s1 = 0, tau = 0;
    if (B0 != 0) {
      // Compression is positive: N=100, M=10, B0=2 give s0=65 and s1=35.
      s0 = 6 * M / (B0 * B0) + N / B0;
      s1 = N / B0 - 6 * M / (B0 * B0);
    }
    if (B1 != 0) tau = r.ForceS / B1;
    // The results are scaled by 1/1000 to the N/mm2 the header states.
    r.SetSgmc(0, s0 / 1000);
    r.SetSgmc(1, s1 / 1000);
    r.Tauc = tau / 1000;
  }
  return first;
}

}  // namespace norva
