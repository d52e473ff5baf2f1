/*
 * Calculates the rockfall impact load Py = 3σy·Z/(2hp) from three inputs, shows the formula with
 * the inputs copied into it, and writes the inputs and result to the document on Apply. Each
 * quantity has two NumberBoxes: index 0 is editable and index 1 is a locked copy inside the
 * formula; Input_Change copies 0 into 1 and recomputes Py. SetDoc loads the document values and
 * must come before Apply. frmHSteel lists steel sections from a file; its Apply writes the chosen
 * section modulus into the document and into both Z boxes of the owning form, after which
 * cmdRef_Click recomputes Py.
 */
#include "screens/loads/frm_stone_crash.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "calc/loads/load_calculators.h"
#include "document/document.h"
#include "platform/controls/control_helpers.h"
#include "screens/loads/load_dialogs.h"
#include "screens/rules/loads/hsteel_table.h"
#include "shell/startup.h"

namespace norva {

frmStoneCrash::frmStoneCrash(QWidget* owner) : QDialog(owner) {
  setObjectName("frmStoneCrash");
  setWindowTitle(QStringLiteral("落石の衝突荷重"));
  // The table file path is built once; frmHSteel reads the file each time the table opens.
  hsteelPath_ = HSteelPath(ProgramFolder());
  auto* lay = new QVBoxLayout(this);

  // Each quantity: the input (Index 0) and its copy in the formula (Index 1).
  struct Input {
    ControlArray<NumberBox>* arr;
    const char* caption;
    const char* mask;
    double hi;
    const char* unit;
  };
  // Ranges start at 0: σy up to 9999999.9 with 1 decimal, Z up to 9.9999999 with 7, hp up to
  // 99.999 with 3.
  const Input inputs[] = {{&imnSgmy, "σy：", "######0.0", 9999999.9, "(kN/㎡)"},
                          {&imnZ, "Ｚ ：", "0.0000000", 9.9999999, "(m3)"},
                          {&imnHp, "hp：", "#0.000", 99.999, "(m)"}};
  auto* grid = new QGridLayout;
  int row = 0;
  int label = 0;
  // Each caption goes into lblStone under a running index, so the labels are numbered in creation
  // order across the grid and the formula.
  auto text = [this, &label](const QString& t, QWidget* parent) {
    return lblStone.Add(label++, NewLabel(t, parent));
  };
  for (const Input& in : inputs) {
    for (int i = 0; i < 2; ++i) {
      // Both boxes share the range and mask, so the copy can show every value the input accepts.
      auto* box = in.arr->Add(i, new NumberBox(0, in.hi, in.mask, this));
      box->setFixedWidth(100);
    }
    grid->addWidget(text(QString::fromUtf8(in.caption), this), row, 0);
    grid->addWidget((*in.arr)[0], row, 1);
    // lblUnit indices 0 to 2 are the input rows; index 3 is the Py unit added below.
    grid->addWidget(lblUnit.Add(row, NewLabel(QString::fromUtf8(in.unit), this)), row, 2);
    ++row;
  }
  cmdRef = new QPushButton(QStringLiteral("参照"), this);
  cmdRef->setObjectName("cmdRef");
  // The button sits on row 1, the Z row, which is the quantity the table fills.
  grid->addWidget(cmdRef, 1, 3);
  grid->setColumnStretch(4, 1);
  lay->addLayout(grid);

  fraPy = new QGroupBox(QString(), this);
  fraPy->setObjectName("fraPy");
  auto* fl = new QHBoxLayout(fraPy);
  fl->setSpacing(3);
  fl->addWidget(text(QStringLiteral("Py = "), fraPy));
  fl->addWidget(NewFraction({text(QStringLiteral("3σy･Z"), fraPy)},
                            {text(QStringLiteral("2hp"), fraPy)}, fraPy));
  fl->addWidget(text("=", fraPy));
  fl->addWidget(NewFraction(
      {text(QStringLiteral("3×"), fraPy), imnSgmy[1], text(QStringLiteral("×"), fraPy), imnZ[1]},
      {text(QStringLiteral("2×"), fraPy), imnHp[1]}, fraPy));
  fl->addWidget(text("=", fraPy));
  imnPy = new NumberBox(0, 9999999.99, "######0.00", fraPy);
  imnPy->setObjectName("imnPy");
  imnPy->setFixedWidth(100);
  fl->addWidget(imnPy);
  fl->addWidget(lblUnit.Add(3, NewLabel("(kN)", fraPy)));
  fl->addStretch(1);
  lay->addWidget(fraPy);
  // The copies and the result are display fields.
  for (auto* arr : {&imnSgmy, &imnZ, &imnHp}) (*arr)[1]->SetLocked(true);
  imnPy->SetLocked(true);

  lblHelp =
      NewLabel(QStringLiteral("【新・擁壁の設計法と計算例】のP.38に記載の簡易式です。"), this);
  lblHelp->setObjectName("lblHelp");
  lay->addWidget(lblHelp);

  lay->addLayout(ApplyCloseRow(this, QStringLiteral("適用(&A)"), &cmdApply, &cmdClose));

  for (auto* arr : {&imnSgmy, &imnZ, &imnHp})
    for (const auto& [i, box] : *arr)
      connect(box, &NumberBox::Change, this, [this, arr, i = i] { Input_Change(*arr, i); });
  connect(cmdRef, &QPushButton::clicked, this, [this] { cmdRef_Click(); });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
}

void frmStoneCrash::SetDoc(CDocument* doc) {
  m_cDoc = doc;
  if (!doc) return;
  ApplyUnitCaptions(static_cast<int16_t>(doc->Unit), this);
  // The test !(x > 0) also catches NaN; any value that is not positive is replaced in the document
  // itself before it is shown.
  if (!(doc->StoneSgmy > 0)) doc->StoneSgmy = kDefaultStoneSgmy;
  const std::pair<ControlArray<NumberBox>*, double> values[] = {
      {&imnSgmy, doc->StoneSgmy}, {&imnZ, doc->StoneZ}, {&imnHp, doc->StoneHight}};
  for (const auto& [arr, v] : values) {
    SetNumBox((*arr)[0], v);
    SetNumBox((*arr)[1], v);
  }
  // Py is computed from the loaded inputs, not read from the stored StoneLoad.
  CalcStoneLoad();
}

void frmStoneCrash::Input_Change(ControlArray<NumberBox>& arr, int index) {
  // Only index 0 is user input; a Change from the copy returns here.
  if (index != 0) return;
  SetNumBox(arr[1], GetNumBox(arr[0]));
  CalcStoneLoad();
}

void frmStoneCrash::CalcStoneLoad() {
  // Zero or blank inputs leave the load shown as it is.
  if (const auto py = RockFallLoad(GetNumBox(imnSgmy[0]), GetNumBox(imnZ[0]), GetNumBox(imnHp[0])))
    SetNumBox(imnPy, *py);
}

void frmStoneCrash::cmdRef_Click() {
  // The table gets this form so its Apply can fill the Z boxes; Py is recomputed afterwards with
  // the possibly new Z.
  frmHSteel table(this, hsteelPath_, this);
  table.SetDoc(m_cDoc);
  table.exec();
  CalcStoneLoad();
}

void frmStoneCrash::cmdApply_Click() {
  if (!m_cDoc) return;
  // If the confirmation is declined, nothing is written.
  if (!AskApply()) return;
  CDocument& d = *m_cDoc;
  // Py is read before any input is written to the document.
  const double py = GetNumBox(imnPy);
  // A box blank because the stored value did not fit keeps that value.
  if (NumBoxWritesBack(imnSgmy[0])) d.StoneSgmy = GetNumBox(imnSgmy[0]);
  if (NumBoxWritesBack(imnZ[0])) d.StoneZ = GetNumBox(imnZ[0]);
  // hp and Py are written only from non-blank boxes, and each is also put into the screen box
  // "imnStoneCrash", hp at index 0 and Py at index 2.
  if (!imnHp[0]->IsBlank()) {
    d.StoneHight = GetNumBox(imnHp[0]);
    SetScreenBox(d, "imnStoneCrash", 0, d.StoneHight);
  }
  if (!imnPy->IsBlank()) {
    d.StoneLoad = py;
    SetScreenBox(d, "imnStoneCrash", 2, d.StoneLoad);
  }
}

// ---- Steel-post table
// ---------------------------------------------------------

frmHSteel::frmHSteel(frmStoneCrash* stone, const std::string& csvPath, QWidget* owner)
    : QDialog(owner), stone_(stone) {
  setObjectName("frmHSteel");
  setWindowTitle(QStringLiteral("参照 - H形鋼"));
  auto* lay = new QVBoxLayout(this);
  vsHSteel = new SpreadGrid(this);
  vsHSteel->setObjectName("vsHSteel");
  vsHSteel->horizontalHeader()->hide();
  vsHSteel->verticalHeader()->hide();
  // Whole rows are selected and no cell can be edited.
  vsHSteel->SetRowSelectMode(true);
  vsHSteel->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const std::vector<HSteelRow> rows = ReadHSteelFile(csvPath);
  vsHSteel->SetMaxCols(5);
  // One extra row for the headings.
  vsHSteel->SetMaxRows(static_cast<int>(rows.size()) + 1);
  // Row 1 holds the headings; the sections follow from row 2.
  SetHeadingRow(
      vsHSteel, 1,
      {QStringLiteral("呼称"), QStringLiteral("ｳｪﾌﾞ厚\n(mm)"), QStringLiteral("ﾌﾗﾝｼﾞ厚\n(mm)"),
       QStringLiteral("断面積\n(cm2)"), QStringLiteral("断面係数 Zx\n(cm3)")});
  // Per-column decimals for columns 1 to 5; column 1 holds text, so its entry, like values[0], is
  // not used.
  const int decimals[] = {0, 1, 1, 2, 1};
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const HSteelRow& s = rows[static_cast<size_t>(r)];
    // Data row r goes to grid row r + 2; the first section in the file lands on row 2.
    const int row = r + 2;
    vsHSteel->SetText(1, row, QString::fromStdString(s.name));
    vsHSteel->SetCellType(1, row, SpreadGrid::kStaticText);
    const double values[] = {0, s.web, s.flange, s.area, s.zx};
    for (int c = 2; c <= 5; ++c) {
      // A very wide range, so any value read from the file can be shown.
      vsHSteel->SetNumberCell(c, row, -1e300, 1e300, decimals[c - 1]);
      vsHSteel->SetNumber(c, row, values[c - 1]);
      // item(row-1, c-1) turns grid indices into Qt's 0-based ones; the flags leave out editing.
      vsHSteel->item(row - 1, c - 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
  }
  SetSpreadColors(vsHSteel);
  vsHSteel->resizeColumnsToContents();
  vsHSteel->resizeRowsToContents();
  vsHSteel->setMinimumWidth(vsHSteel->horizontalHeader()->length() + 24);
  vsHSteel->setMinimumHeight(320);
  lay->addWidget(vsHSteel, 1);

  lblHSteel = NewLabel(QStringLiteral("参照するH形鋼を選択し更新(A)をクリックして下さい。"), this);
  lblHSteel->setObjectName("lblHSteel");
  lay->addWidget(lblHSteel);
  lay->addLayout(ApplyCloseRow(this, QStringLiteral("更新(&A)"), &cmdApply, &cmdClose));

  // The selection stays on the sections.
  connect(vsHSteel, &SpreadGrid::LeaveCell, this,
          [](int, int, int, int newRow, bool* cancel) { *cancel = newRow <= 1; });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
}

void frmHSteel::SetDoc(CDocument* doc) {
  m_cDoc = doc;
  // Starts on the first section, so Apply works without a click.
  vsHSteel->SetActiveCell(1, 2);
}

void frmHSteel::cmdApply_Click() {
  const int row = vsHSteel->ActiveRow();
  double zx = 0;
  // The heading row, or a row without a number in the Zx column, applies nothing.
  if (row <= 1 || !vsHSteel->CellNumber(5, row, &zx)) return;
  if (!AskApply()) return;
  // Zx is listed in cm3, while the Z box is in m3.
  const double z = SectionModulusM3(zx);
  // The document's StoneZ changes here, apart from frmStoneCrash's own Apply.
  if (m_cDoc) m_cDoc->StoneZ = z;
  if (stone_) {
    SetNumBox(stone_->imnZ[0], z);
    SetNumBox(stone_->imnZ[1], z);
  }
}

void RunStoneCrash(CDocument& doc, QWidget* owner) {
  frmStoneCrash dlg(owner);
  dlg.SetDoc(&doc);
  dlg.exec();
}

}  // namespace norva
