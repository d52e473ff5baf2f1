#include <memory>

#include "calc/member/wall_force.h"
#include "document/document.h"
#include "document/member_res.h"
#include "document/numeric.h"
#include "report/driver/prn_file.h"
#include "report/members/member_lists.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"

namespace norva {

namespace {

// Every stem check run sets the section's width and allowable stress: a
// record with neither was never calculated (a report made without the
// member checks).
bool StemCalculated(const CDocument& doc, int16_t part) {
  for (int i = 0; i < doc.nWallSecCnt(part); ++i) {
    for (int32_t k = 0; k < doc.nCase(); ++k) {
      const std::shared_ptr<CWallRes> r = doc.pWallRes(part, k, i);
      if (r && (r->Height(0) != 0 || r->Sgmca != 0)) return true;
    }
  }
  return false;
}

void NotCalculated(PrnFile& f, const CDocument& doc, int16_t part) {
  PrnBlockOpen(f);
  f.Empty();
  if (doc.WallType() == 3) {
    f.Line(part == 0 ? "<H1>上部擁壁の断面計算</H1>" : "<H1>下部擁壁の断面計算</H1>");
  } else {
    f.Line("<H1>たて壁の断面計算</H1>");
  }
  f.Empty();
  f.Line("部材の計算を行っていません。");
  PrnBlockClose(f);
}

}  // namespace

WallCheckSection MakeWallCheckSection(const CDocument& doc, int16_t part, int index) {
  WallCheckSection s;
  s.part = part;
  s.index = index;
  DPoint crest1, crest2;
  MakeKutaiOutline(doc, s.outline, crest1, crest2, 0);
  s.y = WallCheckHeight(doc, s.outline, part, index);
  s.ref = {WallSectionRefX(doc, s.outline, part, s.y, WallForceUse::kStem), s.y};
  return s;
}

void PrnWall(PrnFile& f, const CDocument& doc, const std::string& folder, int16_t part) {
  if (doc.nWallSecCnt(part) > 0 && !StemCalculated(doc, part)) {
    NotCalculated(f, doc, part);
    return;
  }
  for (int i = 0; i < doc.nWallSecCnt(part); ++i) {
    const WallCheckSection s = MakeWallCheckSection(doc, part, i);
    if (i > 0) PrnPageBreak(f);
    PrnWallKutai(f, doc, s, folder);
    PrnWallFuryoku(f, doc, s, folder);
    PrnWallFrontSoil(f, doc, s, folder);
    PrnWallSection(f, doc, s, folder);
  }
  PrnWallList(f, doc, part);
}

}  // namespace norva
