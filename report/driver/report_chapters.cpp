/*
 * Holds the report's chapter table in the order the report writes them and answers two questions
 * about a row: whether a document has that chapter and whether a writer registry fills its slot.
 * The driver, the selection and the dialog all walk ReportChapters(), and each row reaches its
 * flag, case array and writer through member pointers.
 */
#include "report/driver/report_chapters.h"

#include "document/document.h"

namespace norva {

namespace {

// The toe-slab row is offered only when bFotCalc is non-zero; a document with 0 has no toe-slab
// chapter.
bool HasToeSlabChapter(const CDocument& doc) { return doc.bFotCalc() != 0; }

// A mixed wall reports its lower wall after its upper one: in the stability
// chapter on a page of its own, in the stem chapter on the same page run.
const ReportChapter kChapters[] = {
    {.caption = "設計条件",
     .control = "Inpdata",
     .flag = &ReportSelection::PrnSelJyouken,
     .writer = &ReportWriters::PrnJyouken},
    {.caption = "安定計算結果",
     .control = "Ant",
     .buttons = "cmdAntSel",
     .flag = &ReportSelection::PrnSelAntei,
     .cases = &ReportSelection::PrnAnteiCases,
     .needs = ChapterNeeds::kStability,
     .writer = &ReportWriters::PrnAntei,
     .parts = ChapterParts::kEachPartOnItsOwnPage},
    {.caption = "壁応力度計算結果",
     .control = "Wall",
     .buttons = "cmdWalSel",
     .flag = &ReportSelection::PrnSelWall,
     .cases = &ReportSelection::PrnWallCases,
     .needs = ChapterNeeds::kMemberResults,
     .checksStresses = true,
     .writer = &ReportWriters::PrnWall,
     .parts = ChapterParts::kEachPart},
    {.caption = "つま先版応力度計算結果",
     .control = "Foot",
     .buttons = "cmdFotSel",
     .flag = &ReportSelection::PrnSelFot,
     .cases = &ReportSelection::PrnFotCases,
     .needs = ChapterNeeds::kMemberResults,
     .available = HasToeSlabChapter,
     .checksStresses = true,
     .writer = &ReportWriters::PrnFot},
    {.caption = "突起応力度計算結果",
     .control = "Tokki",
     .buttons = "cmdTokSel",
     .flag = &ReportSelection::PrnSelTokki,
     .cases = &ReportSelection::PrnTokkiCases,
     .needs = ChapterNeeds::kMemberResults,
     .available = HasShearKeyChapter,
     .checksStresses = true,
     .writer = &ReportWriters::PrnTokki},
};

}  // namespace

// A span over the static array, so report order is the array order: design conditions, stability,
// stem, toe slab, shear key.
std::span<const ReportChapter> ReportChapters() { return kChapters; }

bool ChapterAvailable(const ReportChapter& c, const CDocument& doc) {
  // A row with no availability rule belongs to every document.
  return !c.available || c.available(doc);
}

bool ChapterHasWriter(const ReportChapter& c, const ReportWriters& w) {
  // An empty std::function slot converts to false, so a chapter whose writer was never registered
  // reports false here.
  return static_cast<bool>(w.*c.writer);
}

}  // namespace norva
