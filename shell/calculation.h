#pragma once
// The calculation run of the main window: the stability results of one
// document, with the progress window, while the main window and the
// navigation bar are disabled; and the report command, which calculates
// afresh.
#include <cstdint>
#include <string>

class QWidget;

namespace norva {

class CDocument;

// What stops or spoils a run, checked before it: a screen of screens 0 to 3
// left incomplete (the input flags are recomputed) stops it, with every
// problem of every such screen named (the field, its tab and its range or
// limit);
// a section without height or base width is named, and the run goes on to
// tell each case's reason. An empty message: nothing to say.
struct RunInputCheck {
  std::string message;
  bool stops = false;
};
RunInputCheck InputProblemBeforeRun(CDocument& doc);

// Steps of the run shared by the screens that calculate: the input check above
// (its message first; an incomplete screen ends the run there), check sections
// outside the wall (the user is asked to delete them; the run ends when not),
// progress window, disabled commands, the calculate command (RunCalculation:
// the water-level search when the design asks for it, the stability
// calculation), whose messages come as one once the progress window is
// closed. True when both steps ran; a run that began and did not finish marks
// the results absent (bInpSt 4 and 5). Where nothing was calculated, whyNot
// (when given) gets why, as a screen says it in place of results, and what to
// do, on its first line: the inputs incomplete (the refusal itself on the
// lines after), the sections outside the wall kept, the water level's search
// refused, an error in the run.
bool CalculateWithProgress(CDocument& doc, std::string* whyNot = nullptr);

// CalculateWithProgress, then the results are marked present, the result
// summary is redrawn and the screen on show is filled again. True when the
// results were computed.
bool RecalculateDocument(CDocument& doc);

// The button "安定計算結果更新": RecalculateDocument on the active document.
void cmdAntResApply_Click();

// A report command (the main window's, the navigation bar's, the print
// button of a result screen): the report selection over owner in `mode`
// (0 print, 1 preview, 2 word processor), which calculates afresh; then
// the result summary and the screen on show show the results it stored,
// those the report printed.
void RunReportCommand(CDocument& doc, int16_t mode, QWidget* owner);

// True while a run is in progress.
bool CalculationRunning();

// True when the document's stability results are those of a whole run on its
// inputs as they are now (marked present, inputs unchanged since, no slip
// angle fixed by the user since): showing or printing them needs no new run,
// and a run would only say again what it said.
bool ResultsCurrent(const CDocument& doc);

}  // namespace norva
