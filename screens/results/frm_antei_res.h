#pragma once
// Screen 4 of a document: the stability results. The summary grids judge
// every load case; below them the detail pages of the case chosen in the
// list (earth pressure with its wedge trials, line of thrust, overturning,
// sliding, bearing). A slip angle typed on an earth-pressure page is fixed
// for that wedge and recalculates the one case.
//
// What the controls show is worked out by the plain functions of
// antei_res_rules.h and antei_res_pages.h; this class only applies it.
#include <QBoxLayout>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/canvas/canvas_render.h"
#include "platform/controls/control_array.h"
#include "platform/controls/number_box.h"
#include "platform/controls/option_array.h"
#include "platform/controls/page_stack.h"
#include "platform/controls/spread_grid.h"
#include "platform/controls/text_box.h"
#include "shell/screen.h"

namespace norva {

class CAntRes;
class CDocument;
class CKusabiRes;
class cDraw;
class FigureRedraw;
struct DoatsuBoxes;
struct JudgeRow;

// What the screen calls outside itself; tests replace them to count the
// calls. Empty entries do nothing.
struct AnteiResServices {
  // The full calculation with its progress window; true when it ran, else
  // whyNot says why nothing was calculated (CalculateWithProgress).
  std::function<bool(CDocument& doc, std::string* whyNot)> calculate;
  // The one-case recalculation after a fixed slip angle.
  std::function<bool(CDocument& doc, int32_t caseIndex)> recalcCase;
  // The figures of the detail pages, drawn on a canvas of the picture's
  // size in twips.
  std::function<void(const CDocument& doc, cDraw& canvas, const std::string& trialFile,
                     const CKusabiRes& wedge)>
      kusabiGraph;
  std::function<void(CDocument& doc, int16_t caseIndex, CAntRes& result, cDraw& canvas, bool colour,
                     const std::string& pointFile)>
      siryokusen;
  // The water-level window, modal over owner.
  std::function<void(CDocument& doc, QWidget* owner)> wlvlWindow;
};
AnteiResServices& AnteiResHooks();

class frmAnteiRes : public QWidget, public IScreen {
  Q_OBJECT

 public:
  frmAnteiRes();
  ~frmAnteiRes() override;

  void SetDoc(CDocument* doc) override;
  int16_t No() const override { return 4; }
  void DataSet() override;
  void SetFormState() override;
  QWidget* Widget() override { return this; }
  // The grids and the case on show again from the stored results.
  void ResultsRecalculated() override;
  QSize sizeHint() const override;

  // Summary.
  QGroupBox* fraAntSummary = nullptr;
  // In place of the grids and the detail pages where the opening's
  // calculation did not run: that nothing was calculated, and why.
  QLabel* lblAntNotCalculated = nullptr;
  OptionArray optAntei{"optAntei"};
  QPushButton* cmdWlvl = nullptr;
  IndexTab* vstAntRes = nullptr;
  ControlArray<SpreadGrid> vsAntRes{"vsAntRes"};
  // Under each grid, in red: why its cells that show no value have none,
  // or why a check fails that its numbers do not show failing
  // (SummaryNoteLines); hidden where no such note is. Under it, in blue, the
  // notes of the verdicts that pass (lblAntOkNotes): why a check passes
  // that its numbers do not show passing, or is omitted.
  ControlArray<QLabel> lblAntNotes{"lblAntNotes"};
  ControlArray<QLabel> lblAntOkNotes{"lblAntOkNotes"};
  // In blue, while a slip angle the user fixed is in force: that the results
  // are the fixed angle's, beside the angle the search found and its force
  // (FixedSlipAngleNotes). Index 0 and 1 under the grids (every case of
  // their wall part), 2 over the detail pages (the case on show); hidden
  // where no angle is fixed.
  ControlArray<QLabel> lblAntFixed{"lblAntFixed"};

  // Detail frame.
  QGroupBox* fraAntDetail = nullptr;
  QLabel* lblAntDetail = nullptr;
  QListWidget* lsAntDetail = nullptr;
  IndexTab* vstWall = nullptr;
  ControlArray<QWidget> picWall{"picWall"};
  ControlArray<IndexTab> vstAntDetail{"vstAntDetail"};
  ControlArray<QWidget> picAntDetail{"picAntDetail"};

  // Earth pressure (page sets 0: upper wall, 1: the wall or lower wall).
  ControlArray<IndexTab> vstDoatsu{"vstDoatsu"};
  ControlArray<QWidget> picDoatsu{"picDoatsu"};
  QGroupBox* fraDoatsu1 = nullptr;
  QGroupBox* fraDoatsu3 = nullptr;
  ControlArray<QGroupBox> fraDoatsu2{"fraDoatsu2"};
  ControlArray<QGroupBox> fraDoatsu4{"fraDoatsu4"};
  ControlArray<QGroupBox> fraDoatsu5{"fraDoatsu5"};
  ControlArray<NumberBox> imnDoatsu1{"imnDoatsu1"};
  ControlArray<NumberBox> imnDoatsu2{"imnDoatsu2"};
  ControlArray<NumberBox> imnDoatsu3{"imnDoatsu3"};
  ControlArray<NumberBox> imnDoatsu4{"imnDoatsu4"};
  ControlArray<NumberBox> imnDoatsu5{"imnDoatsu5"};
  // Where the second slip plane governs the case, beside the adopted
  // pressure of each earth-pressure page (Index: the page's picDoatsu
  // index): the thrust the stability took, headed as the plane's, its boxes
  // and their captions (Index page * 4 + 0 P'_A, 1 K_A', 2 P'_AV, 3 P'_AH),
  // and why it was taken.
  ControlArray<QGroupBox> fraDoatsuTaken{"fraDoatsuTaken"};
  ControlArray<QLabel> lblDoatsuPlane{"lblDoatsuPlane"};
  ControlArray<NumberBox> imnDoatsuTaken{"imnDoatsuTaken"};
  ControlArray<QLabel> lblDoatsuTaken{"lblDoatsuTaken"};
  ControlArray<QLabel> lblDoatsuWhy{"lblDoatsuWhy"};
  // Below the adopted pressure of each earth-pressure page (Index: its
  // picDoatsu index), where a cut face apart from the heel carried the
  // thrust with the face through the heel: how, as the report says it
  // (DoatsuBoxes::paNote); hidden elsewhere.
  ControlArray<QLabel> lblDoatsuCarry{"lblDoatsuCarry"};
  // On the upper wall's earth-pressure pages of a mixed wall, beside its
  // P_AV 0 and P_AH P_A: the components it hands down to the lower wall,
  // under the report's heading (kLowerWallThrustFrame). Index of the heading
  // 0 the embankment page, 1 the cut page; of the boxes 2 * page + 0 P_AV,
  // + 1 P_AH.
  ControlArray<QLabel> lblDoatsuLower{"lblDoatsuLower"};
  ControlArray<NumberBox> imnDoatsuLower{"imnDoatsuLower"};
  SpreadGrid* vsDoatsu1 = nullptr;
  SpreadGrid* vsDoatsu3 = nullptr;
  CanvasWidget* vsdDoatsu1 = nullptr;
  CanvasWidget* vsdDoatsu3 = nullptr;

  // Line of thrust (index 0..5 upper wall, 10..15 the main page).
  ControlArray<CanvasWidget> vsdSiryoku{"vsdSiryoku"};
  ControlArray<NumberBox> imnSiryoku{"imnSiryoku"};
  ControlArray<TextBox> imtSiryoku{"imtSiryoku"};
  ControlArray<QLabel> lblSiryoku{"lblSiryoku"};

  // Overturning.
  ControlArray<QLabel> lblTentou{"lblTentou"};
  NumberBox* imnMr = nullptr;
  NumberBox* imnMo = nullptr;
  ControlArray<NumberBox> imnV{"imnV"};
  ControlArray<NumberBox> imnFm{"imnFm"};
  ControlArray<NumberBox> imnD{"imnD"};
  ControlArray<NumberBox> imnE{"imnE"};
  ControlArray<TextBox> imtFm{"imtFm"};
  ControlArray<QFrame> Line1{"Line1"};
  // Row groups of the overturning page that the form state shows or hides.
  QWidget* rowTentouFm = nullptr;
  QWidget* rowTentouD = nullptr;
  QWidget* rowTentouE = nullptr;

  // Sliding.
  IndexTab* vstKatsudou = nullptr;
  ControlArray<QWidget> picKatsudou{"picKatsudou"};
  ControlArray<QLabel> lblKatsu{"lblKatsu"};
  ControlArray<NumberBox> imnH{"imnH"};
  ControlArray<NumberBox> imnH1{"imnH1"};
  ControlArray<NumberBox> imnQ{"imnQ"};
  ControlArray<NumberBox> imnFs{"imnFs"};
  ControlArray<TextBox> imtFs{"imtFs"};
  ControlArray<QFrame> Line5{"Line5"};
  QFrame* Line4 = nullptr;

  // Bearing.
  ControlArray<QLabel> lblSiji{"lblSiji"};
  NumberBox* imnNc = nullptr;
  NumberBox* imnNq = nullptr;
  NumberBox* imnNg = nullptr;
  IndexTab* vstSiji = nullptr;
  ControlArray<QWidget> picSiji{"picSiji"};
  ControlArray<QWidget> vsEShiji{"vsEShiji"};
  ControlArray<TextBox> imnQmax{"imnQmax"};
  ControlArray<TextBox> imnQmin{"imnQmin"};
  ControlArray<NumberBox> imnQa{"imnQa"};
  ControlArray<NumberBox> imnFb{"imnFb"};
  ControlArray<TextBox> imtFb{"imtFb"};
  QFrame* Line2 = nullptr;

  // Under the judgement rows of each detail page, in red: why a value or a
  // verdict reads "-----", or why the check fails beyond its numbers (the
  // rows' reasons and the reactions' qReason, each once); hidden where none
  // does. Index: 0 the upper wall's and 1 the main line-of-thrust page,
  // 2 overturning, 3 sliding on a plain base, 4 with a shear key, 5 the
  // allowable reaction, 6 the large-block bearing.
  ControlArray<QLabel> lblAntCause{"lblAntCause"};

  // Frame.
  TextArea* imtHelp = nullptr;
  QPushButton* cmdPrint = nullptr;
  QPushButton* cmdPrevious = nullptr;
  QPushButton* cmdNext = nullptr;

  // Event handlers (also driven by the tests).
  void lsAntDetail_Click();
  void optAntei_Click(int index);
  void cmdNext_Click();
  void cmdPrevious_Click();
  void cmdPrint_Click();
  void cmdWlvl_Click();

  // Procedures of the screen.
  void SetAntSummary(int caseIndex);
  void ShowAntDetail(int caseIndex);
  void SetUserOmega(double angle, int wedge, int part);

  // The slip-angle boxes: `box` of page set `pageSet` fixes wedge `wedge`.
  struct OmegaBox {
    NumberBox* box;
    int pageSet;
    int wedge;
  };
  const std::vector<OmegaBox>& OmegaBoxes() const { return omegaBoxes_; }

 private:
  // Building (frm_antei_res_pages.cpp builds the detail pages).
  QWidget* BuildSummary();
  QWidget* BuildDetail();
  QWidget* BuildDoatsuPages(int pageSet);
  QWidget* BuildEmbankmentPage(int pageSet);
  QWidget* BuildCutPage(int pageSet);
  QWidget* BuildLargeBlockPage();
  void BuildTakenThrust(int pic, QBoxLayout* beside, QBoxLayout* below);
  QLabel* CarryLabel(int pic, QWidget* parent);
  void ShowTaken(int pic, const DoatsuBoxes& values);
  QWidget* BuildLineOfThrustPage(int first);
  QWidget* BuildTentouPage();
  QWidget* BuildKatsudouPages();
  QWidget* BuildSijiPage();
  void WireHandlers();
  // The stacks whose tabs are hidden ask for their pages' height; again,
  // once the events on hand are done, where a page's reasons take a new
  // height.
  void FitPageStacks();
  void PageHeightsChanged();

  // What the screen shows where nothing was calculated, or the results.
  void ShowCalculated(bool calculated);
  // Summary grids.
  void SetupGrid(int grid);
  // Detail pages.
  void ShowDoatsuDetail(int pageSet, const CAntRes& r);
  void SetKusabiTable(int pageSet, const std::string& path, const CAntRes& r);
  void ShowThrustLine(int first, const CAntRes& r);
  void ShowTentou(int caseIndex, const CAntRes& r);
  void ShowKatsudou(const CAntRes& r);
  void ShowSijiFactors(const CAntRes& r);
  void ShowSijiDetail(int part, int caseIndex);
  void DrawKusabiGraphPic(CanvasWidget* pic, const std::string& path,
                          const std::shared_ptr<CKusabiRes>& wedge);
  void DrawSiryokusenPic(CanvasWidget* pic, int caseIndex, const std::shared_ptr<CAntRes>& r);
  void SetJudge(NumberBox* value, TextBox* mark, NumberBox* limit, TextBox* verdict,
                const JudgeRow& row);
  // A label of wrapped reasons, hidden, as lblAntNotes and lblAntCause hold
  // them (red) and lblAntFixed (blue); colour: a Windows colour number.
  QLabel* CauseLabel(ControlArray<QLabel>& labels, int index, QWidget* parent,
                     uint32_t colour = 255);
  // Label `index` of lblAntCause shows each reason once, one a line, in
  // `colour` (a Windows colour number): red where the reasons are why a
  // check fails or has no value, blue where why one passes.
  void ShowCauses(int index, const std::vector<std::string>& reasons, uint32_t colour = 255);
  // A label of reasons shows `lines`, one a line, and only where there are
  // some.
  void ShowLines(QLabel* l, const std::vector<std::string>& lines);
  void ShowSummaryNotes();
  // lblAntFixed from the slip angles fixed now.
  void ShowFixedAngles();
  // Slip-angle boxes.
  void OmegaGotFocus(const OmegaBox& b);
  void OmegaLostFocus(const OmegaBox& b);

  CDocument* doc_ = nullptr;
  int detailCase_ = -1;  // the case the detail pages show
  bool calcFailed_ = false;
  std::string whyNot_;  // why the opening's calculation did not run
  std::vector<OmegaBox> omegaBoxes_;
  double omegaOnFocus_ = 0;
  QString omegaTextOnFocus_;
  FigureRedraw* redraw_ = nullptr;
  bool fitPending_ = false;
};

// Puts screen 4 into the shell's registry.
void RegisterStabilityResultWindows();

}  // namespace norva
