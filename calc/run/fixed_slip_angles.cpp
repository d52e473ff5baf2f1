/*
 * Finds the slip angles a user fixed by scanning each case's results part by part and wedge by
 * wedge, and words them for the results displays. FixedSlipAngleNotes filters that list to one
 * case, names each angle by CaseLabel and WedgeName, and adds in brackets what the search found
 * where the wedge kept it.
 */
#include "calc/run/fixed_slip_angles.h"

#include <memory>

#include "calc/run/case_outcome.h"
#include "calc/stability/verdicts.h"
#include "document/angles.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/nulls.h"
#include "document/report_format.h"

namespace norva {

namespace {

// The wedge of a slip-angle box as the frames of the page name it.
std::string WedgeName(const CDocument& doc, int part, int wedge) {
  std::string name;
  // Only a mixed wall names its part: part 0 upper, any other part lower.
  if (IsMixed(doc.Wall())) name = part == 0 ? "上部擁壁の" : "下部擁壁の";
  // An embankment back ground names no slip plane; otherwise wedge 0 is the boundary plane and any
  // other the backfill's inner plane.
  if (doc.Back() != BackGround::kEmbankment)
    name += wedge == 0 ? "境界面での" : "裏込め土内部のすべり面の";
  return name + "すべり角 ω";
}

// What the search had found for a wedge the user fixed, in brackets.
std::string SearchedText(const KusabiSearched& s) {
  // A P_A that is not a computed result means the search formed no wedge.
  if (!IsComputedResult(s.pa)) return "（探索では土くさびなし）";
  return "（探索した ω=" + SlipAngleText(s.omega * kCalcRadToDeg) +
         "、P_A=" + FormatPattern(s.pa, "0.00") + " kN/m）";
}

}  // namespace

std::vector<FixedSlipAngle> FixedSlipAngles(const CDocument& doc) {
  std::vector<FixedSlipAngle> out;
  for (int i = 0; i < doc.nCase(); ++i) {
    for (int part = 0; part < WallParts(doc.Wall()); ++part) {
      const std::shared_ptr<CAntRes> r = doc.AntRes(part, i);
      // At most two wedges per part; a part without a result adds none.
      for (int k = 0; k < 2 && r; ++k) {
        const std::shared_ptr<CKusabiRes> w = r->Kusabi(k);
        if (w && w->bChgOmg != 0) out.push_back({i, part, k, w->fChgOmg});
      }
    }
  }
  return out;
}

std::string SlipAngleText(double deg) { return FormatPattern(deg, "0.00") + "°"; }

std::string FixedSlipAngleName(const CDocument& doc, const FixedSlipAngle& f) {
  return CaseLabel(doc, f.caseIndex) + "の" + WedgeName(doc, f.part, f.wedge);
}

std::vector<std::string> FixedSlipAngleNotes(const CDocument& doc, int part, int caseIndex) {
  std::vector<std::string> notes;
  for (const FixedSlipAngle& f : FixedSlipAngles(doc)) {
    // Parts above `part` are skipped, so part 1 also shows part 0's fixed angles.
    if (f.caseIndex != caseIndex || f.part > part) continue;
    const std::shared_ptr<CKusabiRes> w = doc.AntRes(f.part, f.caseIndex)->Kusabi(f.wedge);
    std::string note =
        FixedSlipAngleName(doc, f) + "：指定 " + SlipAngleText(f.angle) + " で計算した結果です";
    if (w && w->searched) note += SearchedText(*w->searched);
    notes.push_back(note);
  }
  return notes;
}

}  // namespace norva
