#pragma once
// The two summary drawings of the main window's right-hand panel: the design
// data of the active document and the stability results of a calculated one.
// Both draw on a Canvas, so they can be checked without a screen.
#include <string>

#include "calc/stability/verdicts.h"
#include "document/coded_fields.h"
#include "drawing/base/canvas.h"

namespace norva {

class CDocument;

// Colours of the judgments (Windows colour numbers &HBBGGRR).
inline constexpr uint32_t kJudgeBlack = 0x000000;
inline constexpr uint32_t kJudgeRed = 0x0000FF;
inline constexpr uint32_t kJudgeBlue = 0xFF0000;

// Title, unit system, guideline, wall type and earth-pressure formula of the
// document on a space 1000 wide and `height` tall; a null document clears the
// surface. Returns the bottom of the last line (0 without a document). A
// surface shorter than that is made taller and drawn again with `height`
// grown in the same ratio, so the text keeps its size and its breaks.
double DrawDataSummary(Canvas& surface, const CDocument* doc, double height = 1000);

// Sizes that the result drawing needs from its window, in twips: the
// scrolling viewport, the dialog-frame widths and a vertical scroll bar.
struct ResultPanelFrame {
  double viewportWidth = 0;
  double viewportHeight = 0;
  double frameX = 0;
  double frameY = 0;
  double scrollBar = 0;
};

// Size (twips) the drawing takes; 0 x 0 when nothing is drawn.
struct ResultPanelSize {
  double width = 0;
  double height = 0;
};

// The checks of every load case of a calculated document (inputs complete
// and results present); otherwise the surface is cleared. What the report
// says beside a check that its numbers cannot (and why a check shows no
// value, no_value_causes.h) stands under the check's line in its colour (a
// factor with no moment to bound shows kNoOverturningMomentCell, one whose
// moments both overturn the wall kNoResistingMomentCell, the reason under
// it), and
// why a whole case fails or has no value under the case's label in red (see
// LiftedLine). While a slip angle the user fixed on the results screen is in
// force, the case's label has under it, in blue, that its results are the
// fixed angle's, beside the angle the search found (FixedSlipAngleNotes).
ResultPanelSize DrawResultSummary(Canvas& surface, const CDocument* doc,
                                  const ResultPanelFrame& frame);

// The judged text lines of one case, as the panel draws them (exposed for
// the tests of the signs and colours). The line of thrust's and a factor's
// give the numbers and the mark of their relation; the panel colours them
// with their check's verdict.
struct JudgedLine {
  std::string text;
  uint32_t color = kJudgeBlack;
};
JudgedLine ThrustLine(double Xd, double Xh);
JudgedLine SafetyLine(const char* name, double value, double allowed);
// The eccentricity's and the distance's lines of an overturning judgement
// (JudgeTentou); divisor: the case's n of the allowed eccentricity B/n
// (the case's Ea), Breadth: the base width the distance's L is worked from.
// Off the base they hold |e| against B/2 and d against B.
JudgedLine EccentricityLine(const TentouJudgement& t, double divisor);
JudgedLine LeaningLine(const TentouJudgement& t, double Breadth, double divisor);
// The overturning, ground-reaction and bearing line of a wall its loads lift
// (ΣV <= 0): kLiftedCell in red. The case's reason (kStabReasonLifted) stands
// in red under its label, wrapped to the panel; so does, for a case whose
// forces the run could not sum, the cause the report gives
// ("土圧が求まらないため、検討は行っていない。"), its lines showing "-----".
JudgedLine LiftedLine();

// The sliding line where no force pushes the wall (the calculation's marker,
// or ΣH <= 0), as the report's summary table words it.
inline constexpr const char* kSlideOmittedLine = "滑動力≦0 → 検討省略";
// The overturning factor's line where nothing turns the wall over its toe and
// its resultant lies on the base: the condition and the verdict, as the
// sliding line says its own.
inline constexpr const char* kNoOverturningMomentLine = "ΣMo≦0 → OK";

}  // namespace norva
