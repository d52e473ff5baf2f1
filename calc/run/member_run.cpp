#include "calc/run/member_run.h"

#include <algorithm>
#include <memory>

#include "calc/member/fot_stress.h"
#include "calc/member/tok_stress.h"
#include "calc/member/wall_stress.h"
#include "document/document.h"
#include "document/member_res.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/wall_rules.h"

namespace norva {
namespace {

void Tell(const MemberNote& note, int32_t caseNo, const StabStatus& status) {
  if (note) note(caseNo, status);
}

template <class Record>
void StartRecord(const std::shared_ptr<Record>& r) {
  if (r) *r = Record{};
}

// Every member record of case i as a document just opened holds it: what
// this run's checks do not reach (a part the wall no longer has, the toe
// slab or the key no longer checked) keeps nothing of an earlier run's.
void StartMemberRecords(CDocument& doc, int32_t i) {
  for (int16_t part = 0; part < 2; ++part)
    for (int s = 0; s < doc.nWallSecCnt(part); ++s) StartRecord(doc.pWallRes(part, i, s));
  StartRecord(doc.pFotRes(i));
  StartRecord(doc.pTokRes(i));
}

}  // namespace

double KeySteelArea(const CDocument& doc) {
  return RebarArea(doc.TokDia, "m") * std::max(0.0, doc.TokHon);
}

void RunStemAndToeChecks(CDocument& doc, const MemberNote& note) {
  const KutaiOutline outline = MakeKutaiOutline(doc, 0);
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    StartMemberRecords(doc, i);
    for (int16_t part = 0; part < WallParts(doc.Wall()); ++part) {
      Tell(note, i, CalcWallStress(doc, outline, i, part));
    }
    if (doc.bFotCalc()) Tell(note, i, CalcFotStress(doc, outline, i));
  }
}

void RunKeyChecks(CDocument& doc, const MemberNote& note) {
  if (!HasKey(doc)) return;
  for (int32_t i = 0; i < doc.nCase(); ++i) Tell(note, i, CalcTokStress(doc, i));
  doc.TokAs = KeySteelArea(doc);
}

void RunMemberChecks(CDocument& doc, const MemberNote& note) {
  doc.TokAs = 0;
  RunStemAndToeChecks(doc, note);
  RunKeyChecks(doc, note);
  doc.SetbInpSt(5, -1);
}

}  // namespace norva
