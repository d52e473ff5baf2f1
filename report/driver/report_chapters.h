#pragma once
// The report's chapters, one row each, in the order the report writes them.
// The driver, the selection and the report selection dialog all read this
// table; a new chapter is a new row here and its writer.
#include <cstdint>
#include <span>
#include <string>

#include "report/driver/report_selection.h"

namespace norva {

class CDocument;
class PrnFile;
struct ReportWriters;

// What the dialog computes before it offers a chapter.
enum class ChapterNeeds {
  kNothing,        // the input alone
  kStability,      // a stability run that finished
  kMemberResults,  // member results (a finished stability run, or kept ones)
};

struct ReportChapter {
  // The dialog's check box.
  const char* caption;
  // Stem of the dialog's control names: "Ant" gives fraAnt, chkAnt and lsAnt
  // (a chapter without cases is a plain check box, chk + stem); buttons
  // names the case list's buttons (nullptr without cases).
  const char* control;
  const char* buttons;
  int16_t ReportSelection::*flag;
  // The chapter's load cases; nullptr for a chapter that has none.
  CaseFlags ReportSelection::*cases;
  ChapterNeeds needs;
  // Whether the document has the chapter at all; nullptr: every document.
  bool (*available)(const CDocument& doc);
  // Checks stresses against the allowable ones, which the design conditions
  // then report (JyoukenAllowableFlag).
  bool checksStresses;
  // The writer's slot is filled (the dialog offers no chapter without one).
  bool (*hasWriter)(const ReportWriters& w);
  // Writes the chapter (nothing when its slot is empty).
  void (*write)(PrnFile& f, const CDocument& doc, const std::string& folder);
};

// The rows, in report order.
std::span<const ReportChapter> ReportChapters();

// True when the document has chapter c (its availability rule).
bool ChapterAvailable(const ReportChapter& c, const CDocument& doc);

}  // namespace norva
