/*
 * Prints the stem check chapter for one wall part. If the part has sections but no case calculated
 * any of them, it prints only a notice titled for a single wall or for the upper or lower wall of
 * a mixed one. Otherwise each section gets its body, buoyancy, front-soil and section pages, and
 * the chapter ends with the list.
 */
#include "calc/member/wall_force.h"
#include "document/document.h"
#include "document/numeric.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/members/member_lists.h"
#include "report/members/member_writers.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"

namespace norva {

namespace {

// Returns true at the first section and case with a calculated result. It returns false when there
// are no sections or no cases.
bool StemCalculated(const CDocument& doc, int16_t part) {
  for (int i = 0; i < doc.nWallSecCnt(part); ++i) {
    for (int32_t k = 0; k < doc.nCase(); ++k)
      if (MemberCalculated(doc.pWallRes(part, k, i))) return true;
  }
  return false;
}

}  // namespace

WallCheckSection MakeWallCheckSection(const CDocument& doc, int16_t part, int index) {
  return MakeWallCheckSection(doc, MakeKutaiOutline(doc, 0), part, index);
}

WallCheckSection MakeWallCheckSection(const CDocument& doc, const KutaiOutline& outline,
                                      int16_t part, int index) {
  WallCheckSection s;
  s.part = part;
  s.index = index;
  s.outline = outline;
  s.y = WallCheckHeight(doc, s.outline, part, index);
  // The reference X is found at the section's height, so y must be set first.
  s.ref = {WallSectionRefX(doc, s.outline, part, s.y, WallForceUse::kStem), s.y};
  return s;
}

void PrnWall(PrnFile& f, const CDocument& doc, const ChapterInput& in) {
  const std::string& folder = in.folder;
  const int16_t part = in.part;
  // With no sections the loop is skipped and only the list prints.
  if (doc.nWallSecCnt(part) > 0 && !StemCalculated(doc, part)) {
    const bool mixed = IsMixed(doc.Wall());
    PrnMemberNotCalculated(f, !mixed      ? "たて壁の断面計算"
                              : part == 0 ? "上部擁壁の断面計算"
                                          : "下部擁壁の断面計算");
    return;
  }
  for (int i = 0; i < doc.nWallSecCnt(part); ++i) {
    const WallCheckSection s = MakeWallCheckSection(doc, in.outline, part, i);
    if (i > 0) PrnPageBreak(f);
    PrnWallKutai(f, doc, s, folder);
    PrnWallFuryoku(f, doc, s, folder);
    PrnWallFrontSoil(f, doc, s, folder);
    PrnWallSection(f, doc, s, folder, in.cases);
  }
  PrnWallList(f, doc, part);
}

}  // namespace norva
