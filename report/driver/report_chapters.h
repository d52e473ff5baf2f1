#pragma once
// The report's chapters, one row each, in the order the report writes them.
// The driver, the selection and the report selection dialog all read this
// table; a new chapter is a new row here and its writer.
#include <cstdint>
#include <span>

#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"

namespace norva {

class CDocument;

// What the dialog computes before it offers a chapter.
enum class ChapterNeeds {
  kNothing,        // the input alone
  kStability,      // a stability run that finished
  kMemberResults,  // member results (a finished stability run, or kept ones)
};

// The wall parts a chapter is written for.
enum class ChapterParts {
  kWhole,                 // once, part 0
  kEachPart,              // part 0, then the lower wall of a mixed wall at once
  kEachPartOnItsOwnPage,  // part 0, then the lower wall of a mixed wall on a new page
};

struct ReportChapter {
  // The dialog's check box.
  const char* caption = nullptr;
  // Stem of the dialog's control names: "Ant" gives fraAnt, chkAnt and lsAnt
  // (a chapter without cases is a plain check box, chk + stem); buttons
  // names the case list's buttons (nullptr without cases).
  const char* control = nullptr;
  const char* buttons = nullptr;
  int16_t ReportSelection::*flag = nullptr;
  // The chapter's load cases; nullptr for a chapter that has none.
  CaseFlags ReportSelection::*cases = nullptr;
  ChapterNeeds needs = ChapterNeeds::kNothing;
  // Whether the document has the chapter at all; nullptr: every document.
  bool (*available)(const CDocument& doc) = nullptr;
  // Checks stresses against the allowable ones, which the design conditions
  // then report (JyoukenAllowableFlag).
  bool checksStresses = false;
  // The writer's slot: an empty slot writes nothing, and the dialog offers
  // no chapter whose slot is empty.
  ChapterWriter ReportWriters::*writer = nullptr;
  ChapterParts parts = ChapterParts::kWhole;
};

// The rows, in report order.
std::span<const ReportChapter> ReportChapters();

// True when the document has chapter c (its availability rule).
bool ChapterAvailable(const ReportChapter& c, const CDocument& doc);

// True when the slot of chapter c in w is filled.
bool ChapterHasWriter(const ReportChapter& c, const ReportWriters& w);

}  // namespace norva
