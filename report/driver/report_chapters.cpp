#include "report/driver/report_chapters.h"

#include "document/document.h"
#include "report/driver/prn_antei.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_writers.h"

namespace norva {

namespace {

bool HasToeSlabChapter(const CDocument& doc) { return doc.bFotCalc() != 0; }

void WriteJyouken(PrnFile& f, const CDocument& doc, const std::string& folder) {
  if (const auto& w = PrnWriters().PrnJyouken) w(f, doc, folder);
}

// A mixed wall (WallType 3) reports its lower wall after its upper one, in
// the stability chapter on a page of its own.
void WriteAntei(PrnFile& f, const CDocument& doc, const std::string& folder) {
  PrnAntei(f, doc, folder, 0);
  if (doc.WallType() != 3) return;
  PrnPageBreak(f);
  PrnAntei(f, doc, folder, 1);
}

// The lower wall follows the upper one on the same page run.
void WriteWall(PrnFile& f, const CDocument& doc, const std::string& folder) {
  const auto& w = PrnWriters().PrnWall;
  if (!w) return;
  w(f, doc, folder, 0);
  if (doc.WallType() == 3) w(f, doc, folder, 1);
}

void WriteFot(PrnFile& f, const CDocument& doc, const std::string& folder) {
  if (const auto& w = PrnWriters().PrnFot) w(f, doc, folder);
}

void WriteTokki(PrnFile& f, const CDocument& doc, const std::string& folder) {
  if (const auto& w = PrnWriters().PrnTokki) w(f, doc, folder);
}

const ReportChapter kChapters[] = {
    {"設計条件", "Inpdata", nullptr, &ReportSelection::PrnSelJyouken, nullptr,
     ChapterNeeds::kNothing, nullptr, false,
     [](const ReportWriters& w) { return static_cast<bool>(w.PrnJyouken); }, WriteJyouken},
    {"安定計算結果", "Ant", "cmdAntSel", &ReportSelection::PrnSelAntei,
     &ReportSelection::PrnAnteiCases, ChapterNeeds::kStability, nullptr, false,
     [](const ReportWriters&) { return true; }, WriteAntei},
    {"壁応力度計算結果", "Wall", "cmdWalSel", &ReportSelection::PrnSelWall,
     &ReportSelection::PrnWallCases, ChapterNeeds::kMemberResults, nullptr, true,
     [](const ReportWriters& w) { return static_cast<bool>(w.PrnWall); }, WriteWall},
    {"つま先版応力度計算結果", "Foot", "cmdFotSel", &ReportSelection::PrnSelFot,
     &ReportSelection::PrnFotCases, ChapterNeeds::kMemberResults, HasToeSlabChapter, true,
     [](const ReportWriters& w) { return static_cast<bool>(w.PrnFot); }, WriteFot},
    {"突起応力度計算結果", "Tokki", "cmdTokSel", &ReportSelection::PrnSelTokki,
     &ReportSelection::PrnTokkiCases, ChapterNeeds::kMemberResults, HasShearKeyChapter, true,
     [](const ReportWriters& w) { return static_cast<bool>(w.PrnTokki); }, WriteTokki},
};

}  // namespace

std::span<const ReportChapter> ReportChapters() { return kChapters; }

bool ChapterAvailable(const ReportChapter& c, const CDocument& doc) {
  return !c.available || c.available(doc);
}

}  // namespace norva
