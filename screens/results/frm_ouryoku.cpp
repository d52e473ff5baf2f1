/*
 * Builds and drives the member-stress results screen: three framed grids (the stem on two tab
 * pages, the toe slab and the shear key), the key's rebar inputs, a hint box and three buttons.
 * DataSet runs the stem, toe and key checks on the document and fills the section lists and grids.
 * SetFormState then writes captions, sizes the grids and sets which parts are enabled. Each grid
 * filler writes one row per load case through WriteRow and a red cause label through ShowCauses.
 * Failed cases gather in failures_ through Note; DataSet and the section buttons report them once
 * at the end, while the rebar handlers drop theirs. A 100 ms timer runs only while the screen is
 * shown and puts the hint of the control under the cursor into the help box.
 */
#include "screens/results/frm_ouryoku.h"

#include <QApplication>
#include <QCursor>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <map>
#include <string>

#include "calc/member/tok_stress.h"
#include "calc/member/wall_stress.h"
#include "calc/run/calc_antei.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/result_staleness.h"
#include "document/wall_rules.h"
#include "platform/controls/colors.h"
#include "platform/controls/control_helpers.h"
#include "screens/results/frm_add_sec_pos.h"
#include "screens/rules/results/member_checks.h"
#include "screens/rules/results/member_rebar.h"
#include "screens/rules/results/member_sections.h"
#include "screens/screen_foot.h"
#include "shell/calculation.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"
#include "shell/main_window.h"
#include "shell/shell_state.h"

namespace norva {
namespace {

// Rows a grid shows without scrolling: the caption row and four cases.
constexpr int kVisibleRows = 5;
// Height in pixels of every case row; MakeGrid sizes the caption row separately, from the font.
constexpr int kRowHeight = 20;

const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kWhite(255, 255, 255);

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The frames' margins as on the stability results screen: the three frames
// fit a laptop's screen.
void Compact(QBoxLayout* v) {
  v->setContentsMargins(6, 4, 6, 4);
  v->setSpacing(4);
}

}  // namespace

// Returns one process-wide set of dialog openers, created on the first call. Callers get a
// reference, so a replaced addSecPos stays in force for every later section button. The default
// opens frmAddSecPos modally for the given document and wall part.
OuryokuDialogs& MemberDialogs() {
  static OuryokuDialogs dialogs{[](CDocument& doc, int16_t part, QWidget* owner) {
    frmAddSecPos dlg(owner);
    dlg.SetDoc(&doc);
    dlg.SetnULflg(part);
    dlg.exec();
  }};
  return dialogs;
}

// ---- Building -----------------------------------------------------------------

frmOuryoku::frmOuryoku() {
  // The Build steps run before hints_ and Wire, which take their control pointers from the members
  // and arrays those steps fill.
  setObjectName(QStringLiteral("frmOuryoku"));
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(6, 6, 6, 6);
  v->setSpacing(4);
  BuildWall();
  BuildFot();
  BuildTok();
  v->addWidget(fraWall);
  v->addWidget(fraFot);
  v->addWidget(fraTok);

  imtHelp = MakeHelpBox(this, 44);
  cmdPrint = new QPushButton(QStringLiteral("印刷(&P)"), this);
  cmdPrint->setObjectName(QStringLiteral("cmdPrint"));
  cmdPrevious = new QPushButton(QStringLiteral("< 戻る(&B)"), this);
  cmdPrevious->setObjectName(QStringLiteral("cmdPrevious"));
  cmdNext = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  cmdNext->setObjectName(QStringLiteral("cmdNext"));
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(imtHelp, 1);
  bottom->addWidget(cmdPrint);
  bottom->addSpacing(12);
  bottom->addWidget(cmdPrevious);
  bottom->addWidget(cmdNext);
  v->addLayout(bottom);

  // Form_Load: the timer waits for the screen to be shown.
  tmOuryoku = new QTimer(this);
  tmOuryoku->setObjectName(QStringLiteral("tmOuryoku"));
  // Polling interval for the hover hint; showEvent starts the timer and hideEvent stops it.
  tmOuryoku->setInterval(100);
  const QString sec0 = QStringLiteral("現在選択されている応力度照査位置の計算結果が表示されます。");
  const QString sec1 = QStringLiteral("応力度照査位置を切り替えます。");
  const QString sec2 =
      QStringLiteral("応力度照査を行う断面位置を追加するには、このボタンをクリックして下さい。");
  const QString sec3 =
      QStringLiteral("登録済みの応力度照査位置を削除するには、このボタンをクリックして下さい。");
  // tmOuryoku_Timer searches this list in order, and the first visible control under the cursor
  // gives the hint. The two stem pages share their texts, and page p's add and delete buttons are
  // cmdWallSecPos 2p and 2p+1.
  hints_ = {
      {vsWallRes[0], sec0},
      {cmbWallSecPos[0], sec1},
      {cmdWallSecPos[0], sec2},
      {cmdWallSecPos[1], sec3},
      {vsWallRes[1], sec0},
      {cmbWallSecPos[1], sec1},
      {cmdWallSecPos[2], sec2},
      {cmdWallSecPos[3], sec3},
      {vsFot, QStringLiteral("もたれ式擁壁の場合のみ、つま先版の応力度計算結果が表示されます。")},
      {cmbDia, QStringLiteral("突起部に配筋する鉄筋の径を選択します。")},
      {imnHon, QStringLiteral("突起部に配筋する鉄筋の1m当りの本数を入力します。")},
      {imnKab, QStringLiteral("突起部の鉄筋のかぶりを入力します。")},
      {imnAs, QStringLiteral("突起部の使用鉄筋量が表示されます。")},
      {vsTok, QStringLiteral("突起部の応力度計算結果を表示します。")},
  };
  // Only the two stem grids are passed to SetSpreadColors here.
  for (int i : {0, 1}) SetSpreadColors(vsWallRes[i]);
  Wire();
}

// Makes one results grid with widths.size() columns counted from 0. A non-negative index stores
// the grid in vsWallRes at that index; `name` becomes its object name only when index is negative.
SpreadGrid* frmOuryoku::MakeGrid(const QString& name, int index,
                                 std::initializer_list<double> widths, QWidget* parent) {
  auto* g = new SpreadGrid(parent);
  if (index < 0)
    g->setObjectName(name);
  else
    vsWallRes.Add(index, g);
  g->SetMaxCols(static_cast<int>(widths.size()) - 1);
  g->SetMaxRows(kVisibleRows);
  g->horizontalHeader()->hide();  // the column-header row is not shown
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setSelectionMode(QAbstractItemView::NoSelection);
  g->setFocusPolicy(Qt::NoFocus);
  g->verticalHeader()->setDefaultSectionSize(kRowHeight);
  g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Designed widths are in characters of the grid's font.
  const int ch = QFontMetrics(g->font()).horizontalAdvance(QLatin1Char('0'));
  int col = 0, total = 0, names = 0;
  for (double w : widths) {
    // The case names are Japanese: their column gets room for them.
    const double scale = col == 1 ? 1.7 : 1.05;
    // Example with a '0' 7 px wide: width 2.62 in column 0 gives int(2.62*7*1.05)+6 = 25 px, and
    // the case-name width 10.75 gives int(10.75*7*1.7)+6 = 133 px.
    const int px = static_cast<int>(w * ch * scale) + 6;
    g->SetColWidthPixels(col, px);
    // Keeps column 1's pixel width for the minimum-width sum below.
    if (col++ == 1) names = px;
    total += px;
  }
  // The case names keep their width (widened to the longest name): a narrow
  // window scrolls the grid rather than cutting a name off.
  g->setRowHeight(0, 2 * QFontMetrics(g->font()).height() + 6);  // the two-line caption row
  // The name column counts for at most 8 characters here. With ch 7, a 133 px name column adds
  // only 56 px, so the window can be narrower than the full grid and the scroll bar takes over.
  g->setMinimumWidth(total - names + std::min(names, 8 * ch) + 24);
  // The height fits the caption row, four case rows and a small margin, so a fifth case onward
  // scrolls vertically.
  g->setFixedHeight(g->rowHeight(0) + (kVisibleRows - 1) * kRowHeight + 4);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  g->SetFrameColor(2, Qt::black);
  // doc_ is still null while the constructor runs, so this first sizing gives only kVisibleRows
  // rows; the fillers call SizeGrid again once there is a document.
  SizeGrid(g);
  return g;
}

// Builds two identical tab pages, upper (0) and lower (1). Page p owns combo p, add button 2p,
// delete button 2p+1, grid vsWallRes[p] and cause label p. Its unit label is lblUnit 0 on page 0
// and lblUnit 3 on page 1, because 1 and 2 belong to the key line.
void frmOuryoku::BuildWall() {
  fraWall = new QGroupBox(QStringLiteral("たて壁 - 応力度計算結果"), this);
  fraWall->setObjectName(QStringLiteral("fraWall"));
  auto* v = new QVBoxLayout(fraWall);
  Compact(v);
  vstWall = new QTabWidget(fraWall);
  vstWall->setObjectName(QStringLiteral("vstWall"));
  v->addWidget(vstWall);
  for (int page : {0, 1}) {
    QWidget* pic = picWall.Add(page, new QWidget(vstWall));
    auto* pv = new QVBoxLayout(pic);
    Compact(pv);
    auto* row = new QHBoxLayout;
    row->addWidget(
        lblWall.Add(page, new QLabel(QStringLiteral("照査位置(たて壁付け根からの距離) :"), pic)));
    QComboBox* list = cmbWallSecPos.Add(page, new QComboBox(pic));
    list->setMinimumWidth(90);
    row->addWidget(list);
    row->addWidget(lblUnit.Add(page == 0 ? 0 : 3, new QLabel(QStringLiteral("(m)"), pic)));
    row->addStretch(1);
    row->addWidget(
        cmdWallSecPos.Add(2 * page, new QPushButton(QStringLiteral("照査位置追加"), pic)));
    row->addWidget(
        cmdWallSecPos.Add(2 * page + 1, new QPushButton(QStringLiteral("照査位置削除"), pic)));
    pv->addLayout(row);
    pv->addWidget(MakeGrid(QStringLiteral("vsWallRes"), page,
                           {2.62, 10.75, 6.5, 6.5, 7.25, 6.25, 11, 11, 11, 4.12}, pic));
    pv->addWidget(CauseLabel(page, pic));
    vstWall->addTab(pic, page == 0 ? QStringLiteral("上部擁壁") : QStringLiteral("下部擁壁"));
    SpreadGrid* g = vsWallRes[page];
    // Row 1 holds the captions: column 1 is the case name and column 9 the verdict; SetFormState
    // fills columns 2 to 8 with names and units.
    g->SetText(1, 1, QStringLiteral("荷重ケース"));
    g->SetText(9, 1, QStringLiteral("判定"));
  }
}

// Nine widths give columns 0 to 8 and there is no axial-force column, so the verdict sits in
// column 8; its cause label is index 2.
void frmOuryoku::BuildFot() {
  fraFot = new QGroupBox(QStringLiteral("つま先版 - 応力度計算結果(付け根位置)"), this);
  fraFot->setObjectName(QStringLiteral("fraFot"));
  auto* v = new QVBoxLayout(fraFot);
  Compact(v);
  vsFot = MakeGrid(QStringLiteral("vsFot"), -1, {2.62, 10.75, 6.5, 7.25, 6.25, 11, 11, 11, 4.12},
                   fraFot);
  vsFot->SetText(1, 1, QStringLiteral("荷重ケース"));
  vsFot->SetText(8, 1, QStringLiteral("判定"));
  v->addWidget(vsFot);
  v->addWidget(CauseLabel(2, fraFot));
}

void frmOuryoku::BuildTok() {
  fraTok = new QGroupBox(QStringLiteral("突起 - 応力度計算結果"), this);
  fraTok->setObjectName(QStringLiteral("fraTok"));
  auto* v = new QVBoxLayout(fraTok);
  Compact(v);
  auto* line = new QHBoxLayout;
  lblTok = new QLabel(QStringLiteral("主鉄筋　　D"), fraTok);
  lblTok->setObjectName(QStringLiteral("lblTok"));
  cmbDia = new QComboBox(fraTok);
  cmbDia->setObjectName(QStringLiteral("cmbDia"));
  // The list starts with no selection; DataSet selects the document's diameter.
  for (int16_t d : kKeyBarDiameters) cmbDia->addItem(QString::number(d));
  cmbDia->setCurrentIndex(-1);
  auto box = [this](const char* name, double max, const char* mask) {
    auto* b = new NumberBox(0, max, QString::fromLatin1(mask), fraTok);
    b->setObjectName(QString::fromLatin1(name));
    b->setFixedWidth(80);
    return b;
  };
  imnPich = box("imnPich", 999.9, "##0.0");
  imnHon = box("imnHon", 999.9, "##0.0");
  imnKab = box("imnKab", 999.9, "##0.0");
  // imnAs only shows a value: it is locked, skipped by focus and written by ShowTokRes.
  imnAs = box("imnAs", 99999999.99, "#####0.00");
  imnAs->SetLocked(true);
  imnAs->setFocusPolicy(Qt::NoFocus);
  auto part = [this](int i, const char* text) {
    return lblTokPart.Add(i, new QLabel(QString::fromUtf8(text), fraTok));
  };
  line->addWidget(lblTok);
  line->addWidget(cmbDia);
  line->addWidget(part(0, "- ctc"));
  line->addWidget(imnPich);
  line->addWidget(part(1, "　("));
  line->addWidget(imnHon);
  line->addWidget(part(2, "本)  鉄筋のかぶり"));
  line->addWidget(imnKab);
  auto* unit1 = lblUnit.Add(1, new QLabel(QStringLiteral("(mm)"), fraTok));
  // The Tag property carries both unit captions, separated by '|'.
  unit1->setProperty("Tag", QStringLiteral("(mm)|(cm)"));
  line->addWidget(unit1);
  line->addWidget(part(3, "　使用鉄筋量　Ａs :"));
  line->addWidget(imnAs);
  auto* unit2 = lblUnit.Add(2, new QLabel(QStringLiteral("(mm2)"), fraTok));
  unit2->setProperty("Tag", QStringLiteral("(mm2)|(cm2)"));
  line->addWidget(unit2);
  line->addStretch(1);
  v->addLayout(line);
  vsTok = MakeGrid(QStringLiteral("vsTok"), -1, {2.62, 10.75, 6.5, 7.25, 6.25, 11, 11, 11, 8, 4.12},
                   fraTok);
  vsTok->SetText(1, 1, QStringLiteral("荷重ケース"));
  vsTok->SetText(9, 1, QStringLiteral("判定"));
  v->addWidget(vsTok);
  v->addWidget(CauseLabel(3, fraTok));
}

// Creates cause label `index` under a grid, red and wrapping, hidden until ShowCauses gives it
// text.
QLabel* frmOuryoku::CauseLabel(int index, QWidget* parent) {
  QLabel* l = lblOuryokuCause.Add(index, new QLabel(parent));
  // The key's causes keep the chapter's subscripts (H<sub>T</sub>).
  l->setTextFormat(Qt::RichText);
  l->setWordWrap(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, kRed);
  l->setPalette(pal);
  l->hide();
  return l;
}

// Turns the causes for each case into the grid's notes, one per line joined with <br>. An empty
// result hides the label, so the grid gets its room back.
void frmOuryoku::ShowCauses(int index, const std::vector<std::string>& causes) {
  QLabel* l = lblOuryokuCause[index];
  if (l == nullptr || doc_ == nullptr) return;
  QString text;
  for (const std::string& line : MemberGridNotes(*doc_, causes))
    text += (text.isEmpty() ? QString() : QStringLiteral("<br>")) + Q(line);
  l->setText(text);
  l->setVisible(!text.isEmpty());
}

// Every handler runs through GuardedCall except the timer and the two buttons that leave the
// screen.
void frmOuryoku::Wire() {
  auto guarded = [](const std::function<void()>& fn) { GuardedCall(fn); };
  for (int page : {0, 1}) {
    connect(cmbWallSecPos[page], &QComboBox::currentIndexChanged, this,
            [this, guarded, page] { guarded([this, page] { cmbWallSecPos_Click(page); }); });
  }
  // Button i goes to cmdWallSecPos_Click, which turns it into page i/2 and an add or a delete.
  for (const auto& [i, b] : cmdWallSecPos)
    connect(b, &QPushButton::clicked, this,
            [this, guarded, i = i] { guarded([this, i] { cmdWallSecPos_Click(i); }); });
  connect(cmbDia, &QComboBox::currentIndexChanged, this,
          [this, guarded] { guarded([this] { cmbDia_Click(); }); });
  for (auto [b, handler] : {std::pair{imnHon, &frmOuryoku::imnHon_LostFocus},
                            std::pair{imnPich, &frmOuryoku::imnPich_LostFocus},
                            std::pair{imnKab, &frmOuryoku::imnKab_LostFocus}}) {
    // Entering a box records its blank state and value; Changed compares against this when focus
    // leaves.
    connect(b, &NumberBox::GotFocus, this, [this, b = b] { KeepFocusState(b); });
    connect(b, &NumberBox::LostFocus, this, [this, guarded, b = b, handler = handler] {
      // A box left as it was found acts on nothing.
      if (!Changed(b)) return;
      // The state is recorded again before the handler runs, so leaving the box a second time
      // without an edit does nothing.
      KeepFocusState(b);
      guarded([this, handler] { (this->*handler)(); });
    });
  }
  connect(tmOuryoku, &QTimer::timeout, this, [this] { tmOuryoku_Timer(); });
  connect(cmdPrint, &QPushButton::clicked, this,
          [this, guarded] { guarded([this] { cmdPrint_Click(); }); });
  // These two replace or close the screen: nothing of it is used after.
  connect(cmdPrevious, &QPushButton::clicked, this, [this] { cmdPrevious_Click(); });
  connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
}

// At least 860 by 700 pixels, and larger where the layout needs more.
QSize frmOuryoku::sizeHint() const {
  const QSize least = minimumSizeHint();
  return {std::max(least.width(), 860), std::max(least.height(), 700)};
}

void frmOuryoku::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  tmOuryoku->start();
}

void frmOuryoku::hideEvent(QHideEvent* e) {
  tmOuryoku->stop();
  QWidget::hideEvent(e);
}

// ---- Filling ----------------------------------------------------------------------

void frmOuryoku::DataSet() {
  if (doc_ == nullptr) return;
  CDocument& d = *doc_;
  ApplyUnitCaptions(d.Unit, this);
  // TokAs starts at 0 on each fill; ShowTokRes shows it only when the key checks leave it
  // positive.
  d.TokAs = 0;
  // Stem and toe results of every case are recomputed, and Note gathers each failed case's reason
  // for ReportFailures at the end.
  RunStemAndToeChecks(d, [this](int32_t i, const StabStatus& s) { Note(i, s); });
  // A mixed wall shows part 0 on page 0 and part 1 on page 1. Any other wall has only part 0,
  // shown on page 1. Each list selects its first section.
  if (IsMixed(d.Wall())) {
    FillSectionList(0, 0, 0);
    FillSectionList(1, 1, 0);
  } else {
    FillSectionList(1, 0, 0);
  }
  if (d.bFotCalc()) ShowFotRes();
  // The key part runs only when Tokki is 1 and the wall type allows a key.
  if (d.Tokki == 1 && MayHaveShearKey(d.Wall())) {
    // Caps the cover at 1000 × TokB − 1, so TokB 0.5 allows at most 499; when TokB is 0 or less
    // the box keeps its earlier cap.
    if (d.TokB > 0) imnKab->SetMaxValue(1000 * d.TokB - 1);
    ShowTokRes();
    // gNavLock makes cmbDia_Click return at once. Selecting the stored diameter therefore neither
    // writes TokDia back nor runs the key checks a second time.
    gNavLock = true;
    int select = -1;
    // Finds the entry whose diameter equals TokDia; if none matches, the index stays -1 and the
    // combo is blank.
    for (int k = 0; k < cmbDia->count(); ++k)
      if (DiameterFromText(cmbDia->itemText(k).toStdString()) == d.TokDia) {
        select = k;
        break;
      }
    cmbDia->setCurrentIndex(select);
    SetNumBox(imnPich, d.TokPich);
    SetNumBox(imnHon, d.TokHon);
    ShowCover();
    gNavLock = false;
  }
  SetFormState();
  ReportFailures();
}

// Collects a failed case's reason for ReportFailures. A passing status adds nothing, and a reason
// already held for that case is not added again, so repeated checks name it once.
void frmOuryoku::Note(int32_t caseNo, const StabStatus& s) {
  if (s.ok) return;
  std::vector<std::string>& reasons = failures_[caseNo];
  if (std::find(reasons.begin(), reasons.end(), s.reason) == reasons.end())
    reasons.push_back(s.reason);
}

// The failures are taken out before reporting, and clear puts the moved-from map back into a known
// empty state. Each case is then reported with its reasons, in ascending case number as the map
// orders them.
void frmOuryoku::ReportFailures() {
  const auto failures = std::move(failures_);
  failures_.clear();
  if (doc_ == nullptr) return;
  for (const auto& [caseNo, reasons] : failures) ReportCaseFailure(*doc_, {caseNo, reasons});
}

// Refills page `page`'s list with the section texts of wall part `part` and selects `select`, or
// nothing when the part has no sections. Signals are blocked during the refill so that clear and
// addItem do not fill the grid on passing indexes; the grid is filled once afterwards for the
// final choice.
void frmOuryoku::FillSectionList(int page, int16_t part, int select) {
  QComboBox* list = cmbWallSecPos[page];
  {
    const QSignalBlocker quiet(list);
    list->clear();
    for (const std::string& t : SectionTexts(*doc_, part)) list->addItem(Q(t));
    list->setCurrentIndex(list->count() > 0 ? select : -1);
  }
  if (list->count() > 0) cmbWallSecPos_Click(page);
}

// Writes each (name, unit) pair as a two-line caption from column 2 onward, so the stem's seven
// pairs fill columns 2 to 8. It then centres every caption cell from column 1.
void frmOuryoku::CaptionRow(SpreadGrid* grid,
                            const std::vector<std::pair<const char*, const char*>>& cols) {
  int c = 2;
  for (const auto& [name, unit] : cols)
    grid->SetText(c++, 1,
                  QString::fromUtf8(name) + QStringLiteral("\r\n") + QString::fromUtf8(unit));
  for (int col = 1; col <= grid->MaxCols(); ++col)
    if (QTableWidgetItem* it = grid->item(0, col - 1)) it->setTextAlignment(Qt::AlignCenter);
}

// Gives the grid one row per case plus the caption row, and never fewer than kVisibleRows: 7 cases
// give 8 rows, while 2 cases still give 5. In rows 2 onward, column 0 shows the case numbers 1, 2,
// and so on.
void frmOuryoku::SizeGrid(SpreadGrid* grid) {
  const int rows = std::max<int>(kVisibleRows, doc_ ? doc_->nCase() + 1 : 0);
  if (grid->MaxRows() != rows) grid->SetMaxRows(rows);
  grid->SetText(0, 1, QStringLiteral("No"));
  for (int r = 2; r <= rows; ++r) {
    grid->setRowHeight(r - 1, kRowHeight);
    grid->SetText(0, r, QString::number(r - 1));  // the case number
  }
}

void frmOuryoku::SetFormState() {
  if (doc_ == nullptr) return;
  CDocument& d = *doc_;
  d.SetbInpSt(5, -1);
  // This screen's own inputs (check sections) leave the stability results valid.
  if (d.bInpSt(4) != 0) MarkResultsCurrent(d);
  DocDataState(d, 5);
  const bool mixed = IsMixed(d.Wall());
  // Page 0 (upper wall) can be used only for a mixed wall. Page 1 is always enabled and is the
  // page shown for any other wall.
  vstWall->setTabEnabled(0, mixed);
  vstWall->setTabEnabled(1, true);
  vstWall->setCurrentIndex(mixed ? 0 : 1);
  // A wall of one part shows its page alone, without the parts' tabs.
  vstWall->tabBar()->setVisible(mixed);
  // For a non-mixed wall grid 0 is unused, so it is greyed as well.
  if (!mixed) SetSpreadEnabled(vsWallRes[0], false);

  const std::vector<std::pair<const char*, const char*>> wallCols = {
      {"Ｎ", "(kN/m)"},  {"Ｓ", "(kN/m)"},  {"Ｍ", "(kN･m/m)"}, {"部材高", "(mm)"},
      {"σc", "(N/mm2)"}, {"σt", "(N/mm2)"}, {"τc", "(N/mm2)"}};
  // The grids whose captions are written here are resized afterwards, so their rows follow the
  // current case count; vsWallRes[0] is among them only for a mixed wall.
  std::vector<SpreadGrid*> captioned = {vsWallRes[1], vsFot, vsTok};
  CaptionRow(vsWallRes[1], wallCols);
  if (mixed) {
    CaptionRow(vsWallRes[0], wallCols);
    captioned.push_back(vsWallRes[0]);
  }
  CaptionRow(vsFot, {{"Ｓ", "(kN/m)"},
                     {"Ｍ", "(kN･m/m)"},
                     {"部材高", "(mm)"},
                     {"σc", "(N/mm2)"},
                     {"σt", "(N/mm2)"},
                     {"τc", "(N/mm2)"}});
  CaptionRow(vsTok, {{"Ｓ", "(kN/m)"},
                     {"Ｍ", "(kN･m/m)"},
                     {"有効高", "(mm)"},
                     {"σc", "(N/mm2)"},
                     {"σs", "(N/mm2)"},
                     {"τc", "(N/mm2)"},
                     {"必要鉄筋量", "(mm2)"}});
  for (SpreadGrid* g : captioned) SizeGrid(g);

  if (!d.bFotCalc()) {
    fraFot->setEnabled(false);
    SetSpreadEnabled(vsFot, false);
  }
  // Without a key, every part of the key frame is greyed: labels, unit captions, grid, combo and
  // boxes.
  if (!HasKey(d)) {
    fraTok->setEnabled(false);
    lblTok->setEnabled(false);
    for (const auto& [i, l] : lblTokPart) l->setEnabled(false);
    lblUnit[1]->setEnabled(false);
    lblUnit[2]->setEnabled(false);
    SetSpreadEnabled(vsTok, false);
    cmbDia->setEnabled(false);
    for (NumberBox* b : {imnPich, imnHon, imnKab, imnAs}) SetFrameEnabled(b, false);
  }
  // Print is enabled only when a report dialog opener is registered.
  cmdPrint->setEnabled(static_cast<bool>(Windows().reportDialog));
}

// Worked layouts. The stem uses checkCol 6: N, S, M and depth go in columns 2 to 5, σc, σt and τc
// in 6 to 8, and the verdict in 9. The key uses checkCol 5 and areaCol 8: S, M and effective depth
// go in 2 to 4, the fourth number in 8 and the checks in 5 to 7. c then reaches 8, which equals
// areaCol, so it steps on and the verdict goes in 9.
void frmOuryoku::WriteRow(SpreadGrid* grid, int caseNo, const MemberRow& row, int checkCol,
                          int areaCol, const std::string& cause) {
  // Case i is grid row i + 2 because row 1 holds the captions; item(r - 1, col - 1) is the same
  // cell as SetText(col, r).
  const int r = caseNo + 2;
  const std::shared_ptr<CKajyuCase> k = doc_->pCase(caseNo);
  // A case with no load-case object gets an empty name.
  grid->SetText(1, r, k ? Q(k->CaseName) : QString());
  // A cell's text, right-aligned, with why where it reads "-----" or "－".
  auto put = [&](int col, const std::string& text) {
    grid->SetText(col, r, Q(text));
    QTableWidgetItem* it = grid->item(r - 1, col - 1);
    it->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    it->setToolTip(text == kNullCellText || text == kNotMadeText ? Q(cause) : QString());
  };
  size_t n = 0;
  // Numbers fill from column 2 and stop before the first check column; a number left over goes to
  // the area column.
  for (; n < row.numbers.size() && 2 + static_cast<int>(n) < checkCol; ++n)
    put(2 + static_cast<int>(n), row.numbers[n]);
  // Only a grid with an area column (the key's) shows that next number; with areaCol 0 a leftover
  // number is not written.
  if (areaCol > 0 && n < row.numbers.size()) {
    put(areaCol, row.numbers[n]);
    if (row.areaColor == CheckColor::kRed) grid->SetCellForeColor(areaCol, r, kRed);
    if (row.areaColor == CheckColor::kBlue) grid->SetCellForeColor(areaCol, r, kBlue);
    if (row.areaColor == CheckColor::kBlack) grid->SetCellForeColor(areaCol, r, Qt::black);
  }
  int c = checkCol;
  for (const CheckCell& cell : row.checks) {
    put(c, cell.text);
    if (cell.color == CheckColor::kRed) grid->SetCellForeColor(c, r, kRed);
    if (cell.color == CheckColor::kBlue) grid->SetCellForeColor(c, r, kBlue);
    if (cell.color == CheckColor::kBlack) grid->SetCellForeColor(c, r, Qt::black);
    ++c;
  }
  // Steps past the area column when the checks end just before it, so the verdict never overwrites
  // that value.
  if (areaCol == c) ++c;
  const Judgement& j = row.judgement;
  // A verdict that cannot be computed keeps the window colour with black text. Otherwise a pass is
  // blue and a fail red, both with white text.
  if (!j.computable) {
    grid->SetCellBackColor(c, r, VbColor(kSysWindow));
    grid->SetCellForeColor(c, r, Qt::black);
  } else {
    grid->SetCellBackColor(c, r, j.ok ? kBlue : kRed);
    grid->SetCellForeColor(c, r, kWhite);
  }
  grid->SetText(c, r, Q(j.text));
  grid->item(r - 1, c - 1)->setTextAlignment(Qt::AlignCenter);
  // Why the row reads as it does where its numbers do not tell it.
  grid->item(r - 1, c - 1)->setToolTip(Q(cause));
}

// Fills stem page `page` for check section `section`, which is the combo index, of the part that
// page shows. Cases with no stored result are skipped and keep an empty cause. The others get
// their row and cause, and the label under the grid is then rebuilt.
void frmOuryoku::ShowWallRes(int page, int section) {
  if (doc_ == nullptr) return;
  const int16_t part = PagePart(doc_->Wall(), page);
  SpreadGrid* g = vsWallRes[page];
  SizeGrid(g);
  // The max with 0 leaves the vector empty if nCase is negative.
  std::vector<std::string> causes(static_cast<size_t>(std::max<int>(0, doc_->nCase())));
  // The stresses as the section's list prints them.
  const ListDecimals decimals = WallListDecimals(*doc_, part, section);
  for (int i = 0; i < doc_->nCase(); ++i) {
    const std::shared_ptr<CWallRes> res = doc_->pWallRes(part, i, section);
    if (!res) continue;
    causes[static_cast<size_t>(i)] = WallRowCause(*doc_, part, section, i);
    WriteRow(g, i, WallRow(*res, decimals), 6, 0, causes[static_cast<size_t>(i)]);
  }
  ShowCauses(page, causes);
}

// Works like ShowWallRes but for the toe slab's root section, and writes to cause label 2.
void frmOuryoku::ShowFotRes() {
  if (doc_ == nullptr) return;
  SizeGrid(vsFot);
  std::vector<std::string> causes(static_cast<size_t>(std::max<int>(0, doc_->nCase())));
  const ListDecimals decimals = FotListDecimals(*doc_);
  for (int i = 0; i < doc_->nCase(); ++i) {
    const std::shared_ptr<CFotRes> res = doc_->pFotRes(i);
    if (!res) continue;
    causes[static_cast<size_t>(i)] = FotRowCause(*doc_, i);
    WriteRow(vsFot, i, FotRow(*res, decimals), 5, 0, causes[static_cast<size_t>(i)]);
  }
  ShowCauses(2, causes);
}

void frmOuryoku::ShowTokRes() {
  if (doc_ == nullptr || !HasKey(*doc_)) return;
  CDocument& d = *doc_;
  // Each call recomputes the key for every case and collects failures through Note; the handlers
  // clear these afterwards, and DataSet reports them.
  RunKeyChecks(d, [this](int32_t i, const StabStatus& s) { Note(i, s); });
  // The area is shown multiplied by 1 000 000, so TokAs 0.001 shows as 1000; a value of zero or
  // less blanks the box.
  if (d.TokAs > 0)
    SetNumBox(imnAs, 1000000 * d.TokAs);
  else
    imnAs->SetBlank();
  SizeGrid(vsTok);
  std::vector<std::string> causes(static_cast<size_t>(std::max<int>(0, d.nCase())));
  const ListDecimals decimals = TokListDecimals(d);
  for (int i = 0; i < d.nCase(); ++i) {
    const std::shared_ptr<CTokRes> res = d.pTokRes(i);
    if (!res) continue;
    causes[static_cast<size_t>(i)] = KeyRowCause(d, i);
    WriteRow(vsTok, i, TokRow(d, *res, decimals), 5, 8, causes[static_cast<size_t>(i)]);
  }
  ShowCauses(3, causes);
}

void frmOuryoku::ShowCover() {
  // A cover left blank is checked with the default: the box shows that value.
  if (doc_ != nullptr) SetNumBox(imnKab, KeyCover(*doc_));
}

// ---- Handlers --------------------------------------------------------------------

void frmOuryoku::cmbWallSecPos_Click(int index) {
  // An empty list gives index -1 and leaves the grid as it is.
  const int s = cmbWallSecPos[index]->currentIndex();
  if (s >= 0) ShowWallRes(index, s);
}

void frmOuryoku::cmbDia_Click() {
  // Returns while DataSet is selecting the stored diameter. Otherwise a cleared selection stores
  // diameter 0, and the key is checked again.
  if (gNavLock || doc_ == nullptr) return;
  const int i = cmbDia->currentIndex();
  doc_->TokDia = i < 0 ? 0 : DiameterFromText(cmbDia->itemText(i).toStdString());
  ShowTokRes();
  failures_.clear();  // told when the screen was filled
}

void frmOuryoku::KeepFocusState(NumberBox* box) {
  focusBox_ = box;
  focusBlank_ = box->IsBlank();
  focusValue_ = box->Value();
}

bool frmOuryoku::Changed(NumberBox* box) const {
  if (box != focusBox_) return true;
  return box->IsBlank() != focusBlank_ || (!box->IsBlank() && box->Value() != focusValue_);
}

void frmOuryoku::imnHon_LostFocus() {
  if (doc_ == nullptr) return;
  CDocument& d = *doc_;
  // The old count is kept so PairedRebarValue can work from the change. When it returns a value,
  // the document and the spacing box both take it.
  const double before = d.TokHon;
  d.TokHon = GetNumBox(imnHon);
  if (const auto pich = PairedRebarValue(before, d.TokHon)) {
    d.TokPich = *pich;
    SetNumBox(imnPich, *pich);
  }
  ShowTokRes();
  failures_.clear();  // told when the screen was filled
}

void frmOuryoku::imnPich_LostFocus() {
  if (doc_ == nullptr) return;
  CDocument& d = *doc_;
  const double before = d.TokPich;
  d.TokPich = GetNumBox(imnPich);
  // A paired count goes into the box first and TokHon is read back from the box, so the document
  // holds the value as the box keeps it.
  if (const auto hon = PairedRebarValue(before, d.TokPich)) {
    SetNumBox(imnHon, *hon);
    d.TokHon = GetNumBox(imnHon);
  }
  ShowTokRes();
  failures_.clear();  // told when the screen was filled
}

void frmOuryoku::imnKab_LostFocus() {
  if (doc_ == nullptr) return;
  // The typed cover is stored, then ShowCover replaces the box's text with the cover the check
  // uses, so a blank entry shows the default.
  doc_->TokKab = GetNumBox(imnKab);
  ShowCover();
  ShowTokRes();
  failures_.clear();  // told when the screen was filled
}

void frmOuryoku::cmdWallSecPos_Click(int index) {
  if (doc_ == nullptr) return;
  CDocument& d = *doc_;
  // Buttons 0 and 1 belong to page 0, and buttons 2 and 3 to page 1.
  const int page = index / 2;
  SectionActions actions;
  // SectionButton may call these actions: the add dialog, through the replaceable MemberDialogs
  // opener, and a stem recalculation for each case whose failures Note collects.
  actions.addDialog = [this, &d](int16_t part) {
    if (MemberDialogs().addSecPos) MemberDialogs().addSecPos(d, part, DialogOwner());
  };
  actions.recalc = [this, &d](int32_t caseNo, int16_t part) {
    Note(caseNo, CalcWallStress(d, caseNo, part));
  };
  // SectionButton gets the button index, the page's current section and the actions. When it
  // reports no change, the screen stays as it is.
  const SectionClick click =
      SectionButton(d, index, cmbWallSecPos[page]->currentIndex(), actions, MessageSink());
  if (!click.changed) return;
  // After a change, the page is refilled with the part and selection SectionButton returns, and
  // the failures from the recalculation are named.
  FillSectionList(page, click.part, click.select);
  ReportFailures();
}

void frmOuryoku::cmdPrevious_Click() {
  // doc_ is copied first because ShowForm replaces this screen; the lambda captures only the
  // document pointer and touches nothing of the screen afterwards.
  CDocument* d = doc_;
  if (d == nullptr) return;
  GuardedCall([d] {
    d->ReAntCalc = -1;
    ShowForm(*d, 4);
  });
}

void frmOuryoku::cmdPrint_Click() {
  // Runs report command 1 on this document, with DialogOwner as the dialogs' owner.
  if (doc_) RunReportCommand(*doc_, 1, DialogOwner());
}

void frmOuryoku::ResultsRecalculated() {
  if (!doc_) return;
  // The report calculates afresh (a fixed slip angle is searched again): the
  // grids show what the report printed.
  for (int page : {0, 1}) cmbWallSecPos_Click(page);
  if (doc_->bFotCalc()) ShowFotRes();
  ShowTokRes();
  failures_.clear();  // told when the screen was filled
}

void frmOuryoku::cmdNext_Click() {
  // As the window's close box: the save question, then the document closes.
  if (doc_ == nullptr) return;
  if (ScreenWindow* w = WindowOf(*doc_)) w->close();
}

// Dialogs are owned by the main window when there is one, otherwise by this screen's top-level
// window.
QWidget* frmOuryoku::DialogOwner() {
  if (QWidget* m = MainWindow()) return m;
  return window();
}

void frmOuryoku::tmOuryoku_Timer() {
  // Only while the screen's window is the active one: a dialog over it, or
  // another document's window, keeps the hint as it is.
  if (QApplication::activeModalWidget() != nullptr || !window()->isActiveWindow()) return;
  // Inside an MDI area, a sub-window that is not the active one also leaves the hint alone.
  for (QWidget* w = parentWidget(); w != nullptr; w = w->parentWidget()) {
    auto* sub = qobject_cast<QMdiSubWindow*>(w);
    if (sub && sub->mdiArea() && sub->mdiArea()->activeSubWindow() != sub) return;
  }
  const QPoint at = QCursor::pos();
  QString text;
  for (const auto& [w, hint] : hints_) {
    if (!w->isVisible()) continue;
    const QRect r(w->mapToGlobal(QPoint(0, 0)), w->size());
    // A QRect built from a point and a size ends one pixel short of point + size, so it is grown
    // by one pixel to include the right and bottom edges. The first hit in hints_ order wins.
    if (r.adjusted(0, 0, 1, 1).contains(at)) {
      text = hint;
      break;
    }
  }
  // The first tick always writes, even an empty hint. Later ticks write only when the text under
  // the cursor changes, so moving from a combo to empty space clears the box once.
  if (hintShown_ && text == lastHint_) return;
  hintShown_ = true;
  lastHint_ = text;
  ShowHint(imtHelp, text.toStdString());
}

}  // namespace norva
