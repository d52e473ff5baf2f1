/*
 * Puts PrnWall into the PrnWriters() registry, and gives the member chapters their test for
 * results that exist and the page they print when there are none.
 */
#include "report/members/member_writers.h"

#include "document/member_res.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"
#include "report/members/wall_section.h"

namespace norva {

void RegisterMemberWriters() {
  ReportWriters& w = PrnWriters();
  w.PrnWall = PrnWall;
}

bool MemberCalculated(const std::shared_ptr<CWallRes>& r) {
  // Calculated means the record exists and its first height or any of its allowables is nonzero; a
  // null pointer or an all-zero record counts as not calculated.
  return r && (r->Height(0) != 0 || r->Sgmca != 0 || r->Sgmta != 0 || r->Taua != 0);
}

bool MemberCalculated(const std::shared_ptr<CFotRes>& r) {
  return r && (r->Height != 0 || r->Sgmca != 0 || r->Sgmta != 0 || r->Taua != 0);
}

bool MemberCalculated(const std::shared_ptr<CTokRes>& r) {
  return r && (r->Ht != 0 || r->Sgmca != 0 || r->Sgmsa != 0 || r->Taua != 0);
}

void PrnMemberNotCalculated(PrnFile& f, const std::string& heading) {
  PrnBlockOpen(f);
  f.Empty();
  f.Line("<H1>" + heading + "</H1>");
  f.Empty();
  f.Line("部材の計算を行っていません。");
  PrnBlockClose(f);
}

}  // namespace norva
