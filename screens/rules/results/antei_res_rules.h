#pragma once
// What the stability results screen (screen 4) shows, worked out from the
// document without any control: which pages and tabs can be chosen, the case
// list, and the cells of the summary grids. The screen only applies these.
//
// Verdicts come from calc/stability/verdicts.h; the marks next to them are
// the grid's own (a safety factor equal to its allowable passes and reads
// "<"). A value that was not computed shows "-----" and never passes. The
// overturning, ground-reaction and bearing checks of a wall its loads lift
// (ΣV <= 0) show kLiftedCell in red in place of the value, no mark, and the
// reason kStabReasonLifted as the cell's tip. Each group's value takes the
// colour of its check's verdict (CheckVerdictOf: blue passing or omitted,
// red otherwise) and the check's reason as its tip, as does every other cell
// of the group that shows no value; the grid's notes say each tip under the
// grid (SummaryNotes), in the colour of its verdict. So an overturning value
// whose verdict its numbers do not read says why: off the base
// (kOffBaseOut), beyond B/n on the heel side of a masonry face
// (kHeelSideOverturningOk), the factor of a wall nothing turns over its toe,
// which shows kNoOverturningMomentCell in its place (kNoOverturningMoment),
// or whose moments both turn it over (kNoResistingMomentCell, kOffBaseOut);
// and a reaction worked on the nearly bare width of a resultant at the edge
// of its base (AtBaseEdgeReason).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace norva {

class CDocument;

// Text colours of judged values (Windows colour numbers &HBBGGRR).
inline constexpr uint32_t kResultRed = 0x0000FF;
inline constexpr uint32_t kResultBlue = 0xFF0000;
inline constexpr uint32_t kResultBlack = 0x000000;
// What a value that was not computed shows.
inline constexpr const char* kNotComputedCell = "-----";

// ---- Pages and tabs ------------------------------------------------------------

// Tabs of the detail pages of the wall (or lower wall).
enum AnteiTab { kTabDoatsu = 0, kTabSiryoku = 1, kTabTentou = 2, kTabKatsudou = 3, kTabSiji = 4 };

struct AnteiResState {
  bool mixed = false;
  int optAntei = 1;  // the wall-part option selected
  bool optAnteiEnabled = false;
  int wallPage = 1;  // page of vstAntRes and vstWall
  bool upperPageAvailable = false;
  bool cmdWlvlEnabled = false;
  // Upper wall of a mixed wall: its earth-pressure tab and page.
  bool upperDoatsuTab = false;
  int upperFirstTab = 1;
  int upperDoatsuPage = 0;  // vstDoatsu(0): 0 embankment, 1 cut
  // Wall or lower wall.
  std::array<bool, 5> tabs{};  // vstAntDetail(1) tabs that can be chosen
  int doatsuPage = 0;          // vstDoatsu(1): 0 embankment, 1 cut, 2 cut under large block
  int katsudouPage = 0;        // vstKatsudou: 0 plain base, 1 shear key
  int sijiPage = 0;            // vstSiji: 0 allowable reaction, 1 large block
  int firstTab = kTabTentou;   // first tab that can be chosen
  // Rows of the overturning page: the check of the part on the ground
  // (GroundTentouCheck), none for the line of thrust.
  bool rowSafety = true;        // Fm against Fma
  bool rowPosition = true;      // d against L = B/2 - B/n
  bool rowEccentricity = true;  // e against B/n
};
AnteiResState AnteiResFormState(const CDocument& doc);

// What the screen says in place of its results where the opening's
// calculation did not run and the run gave no reason.
inline constexpr const char* kNotCalculatedText = "安定計算を行っていません。";
// The help line's reason that "次へ" is closed where the opening's
// calculation did not run: that there are no results to go on with, then the
// first line of why it did not run, which says what to do (whyNot, as
// CalculateWithProgress gives it; kNotCalculatedText where empty).
std::string NotCalculatedHint(const std::string& whyNot);

// The case list item: the number right-aligned in two characters, a point
// and the name (" 3.常時", "12.地震時").
std::string CaseListItem(int caseIndex, const std::string& caseName);

// ---- Summary grids -------------------------------------------------------------

// One check group of three columns: value, mark, allowable.
struct SummaryGroup {
  int firstCol = 0;
  std::string heading;
  int decimals = 2;
};

struct SummaryLayout {
  int cols = 0;
  std::vector<SummaryGroup> groups;
  std::vector<int> hiddenCols;
};
// grid 0: the upper wall of a mixed wall; grid 1: the wall or lower wall.
SummaryLayout SummaryGridLayout(const CDocument& doc, int grid);

struct SummaryCell {
  std::string text;
  bool coloured = false;  // the text takes `colour`; else the grid's own
  uint32_t colour = kResultBlack;
  // Why the check failed beyond its numbers, or what the limit of the
  // leaning wall's distance is worked from ("L=1.800/2-1.800/6=0.600");
  // "" for none.
  std::string tip;
};
struct SummaryGroupCells {
  SummaryCell value, mark, limit;
};
struct SummaryRow {
  std::string name;
  std::array<std::string, 4> sums;        // ΣV, ΣH, ΣMr, ΣMo
  std::string sumsTip;                    // why the sums show "-----"; "" where they do not
  std::vector<SummaryGroupCells> groups;  // parallel to SummaryLayout::groups
  // Why no check of the case has a value, or every one fails
  // (CaseWithoutValuesCause); "" for any other case.
  std::string cause;
};
// The row of case caseIndex in grid 0 or 1, from the document's results.
// Grid 0 (the upper wall of a mixed wall, checked by its line of thrust)
// shows the sums of the line of thrust's base section, which give its Xh
// ("-----" where the check stored none); grid 1 the force sums of the base.
SummaryRow SummaryRowCells(const CDocument& doc, int grid, int caseIndex);

// What the notes under grid 0 or 1 say: for each cell that shows no value
// or gives why its verdict is not the one its numbers read (and the sliding
// check omitted for want of a force), why, as its tip says it, one line for each cause: the cases
// it holds for ("2.seismic", the case list's items, joined by "、"), the check
// ("の滑動に対する検討", its group's heading without the method in brackets, checks of the same
// cases with the same cause joined by "・"; none where the whole case has one cause,
// SummaryRow::cause), "：" and the cause. Empty where every cell has a value.
std::vector<std::string> SummaryNotes(const CDocument& doc, int grid);
// The same notes, each with the verdict it explains: passes where its cell
// is coloured as passing (an OK, an omitted check), so that the screen shows
// it in the passing colour, the others in red. Notes of the same words but
// of verdicts apart are two lines.
struct SummaryNote {
  std::string text;
  bool passes = false;
};
std::vector<SummaryNote> SummaryNoteLines(const CDocument& doc, int grid);

// The cell text of a result: "-----" when not computed, else the value with
// `decimals` decimals (0 to 9), rounded half away from zero.
std::string ResultCellText(double v, int decimals);

}  // namespace norva
