// How screen 3 is laid out: the load groups, the case table and the frame.
// What the controls do is in frm_kajyu.cpp.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

#include "document/document.h"
#include "document/surcharges.h"
#include "screens/loads/frm_kajyu.h"
#include "screens/screen_foot.h"

namespace norva {

// The order of the steps matters: BuildGroups and BuildCases create the controls that BuildFrame
// then places. That includes cmdQload, fgComb and cmdCase, so BuildFrame would receive null
// pointers if it ran first. WireHandlers runs last, once every control it connects exists.
frmKajyu::frmKajyu() {
  setObjectName("frmKajyu");
  auto* lay = new QVBoxLayout(this);
  lay->setContentsMargins(6, 6, 6, 6);
  lay->setSpacing(4);
  BuildGroups();
  BuildCases();
  lay->addWidget(BuildFrame(), 1);
  WireHandlers();
}

// Never smaller than the layout's minimum. For example, a minimum of 700×500 gives 880×690, and a
// minimum of 900×720 stays 900×720.
QSize frmKajyu::sizeHint() const {
  const QSize least = minimumSizeHint();
  return {std::max(least.width(), 880), std::max(least.height(), 690)};
}

// The box is made from the row, registered in bound_ in call order, and stored in `arr` at
// row.index. Its unit label goes into lblUnit at row.unit, with the unit text also kept as its Tag
// property.
NumberBox* frmKajyu::AddBox(ControlArray<NumberBox>& arr, const KajyuField& row) {
  NumberBox* box = arr.Add(row.index, bound_.Bind(BoundBoxes<KajyuField>::MakeBox(row, this), row));
  box->setFixedWidth(66);
  auto* unit = lblUnit.Add(row.unit, new QLabel(row.unitText, this));
  unit->setProperty("Tag", row.unitText);
  return box;
}

// Grid row 0 holds the option pair, with index 0 for 考慮する and 1 for 考慮しない. A list, when given,
// takes caption label 0. Box captions go to firstBoxLabel + f.index, so groups with a list pass 1
// to keep index 0 free. In snow, for example, field index 0 gets label 1.
QGroupBox* frmKajyu::BuildGroup(const char* caption, OptionArray& opt, ControlArray<QLabel>& labels,
                                ControlArray<NumberBox>& boxes, int firstBoxLabel, QComboBox* list,
                                const char* listCaption, QPushButton* button) {
  auto* fra = new QGroupBox(QString::fromUtf8(caption), this);
  auto* grid = new QGridLayout(fra);
  // Tight across, so that the four groups of a row fit beside each other in a
  // document window on a 1280 pixel wide desktop.
  grid->setContentsMargins(4, 2, 4, 2);
  grid->setHorizontalSpacing(3);
  grid->setVerticalSpacing(2);
  auto* opts = new QHBoxLayout;
  auto* on = new QRadioButton(QStringLiteral("考慮する"), fra);
  auto* off = new QRadioButton(QStringLiteral("考慮しない"), fra);
  opt.Add(0, on);
  opt.Add(1, off);
  opts->addWidget(on);
  opts->addWidget(off);
  opts->addStretch(1);
  grid->addLayout(opts, 0, 0, 1, 3);
  int row = 1;
  if (list) {
    auto* lbl = labels.Add(0, new QLabel(QString::fromUtf8(listCaption), fra));
    grid->addWidget(lbl, row, 0);
    grid->addWidget(list, row, 1, 1, 2);
    ++row;
  }
  // Fields are picked by matching the name of `boxes`, so the rows appear in the order of
  // KajyuFields.
  for (const KajyuField& f : KajyuFields()) {
    if (!RowNamed(f, boxes.Name().toUtf8().constData())) continue;
    auto* lbl = labels.Add(firstBoxLabel + f.index, new QLabel(QString::fromUtf8(f.caption), fra));
    NumberBox* box = AddBox(boxes, f);
    grid->addWidget(lbl, row, 0);
    grid->addWidget(box, row, 1);
    // AddBox has just created this unit label, so lblUnit[f.unit] finds it.
    grid->addWidget(lblUnit[f.unit], row, 2);
    ++row;
  }
  // The button sits below the last box row. The stretch on the row after it takes any spare
  // height, so the rows stay packed at the top even when there is no button.
  if (button) grid->addWidget(button, row, 1, 1, 2, Qt::AlignRight);
  grid->setRowStretch(row + 1, 1);
  return fra;
}

// The collision has two switches, each in a frame of its own, and four boxes
// in two columns.
QGroupBox* frmKajyu::BuildCrashGroup() {
  // fraAutoCrash index 0 is the outer frame, and the two switch frames become indices 1 and 2
  // through `sub`.
  auto* fra = fraAutoCrash.Add(0, new QGroupBox(QStringLiteral("自動車の衝突荷重"), this));
  auto* grid = new QGridLayout(fra);
  grid->setContentsMargins(6, 2, 6, 2);
  grid->setVerticalSpacing(3);
  auto* opts = new QHBoxLayout;
  int sub = 1;
  for (auto [title, opt] :
       {std::pair{"安定計算", &optAutoCrash0}, std::pair{"たて壁の設計", &optAutoCrash1}}) {
    auto* box = fraAutoCrash.Add(sub++, new QGroupBox(QString::fromUtf8(title), fra));
    auto* v = new QHBoxLayout(box);
    v->setContentsMargins(4, 0, 4, 0);
    auto* on = new QRadioButton(QStringLiteral("考慮する"), box);
    auto* off = new QRadioButton(QStringLiteral("考慮しない"), box);
    opt->Add(0, on);
    opt->Add(1, off);
    v->addWidget(on);
    v->addWidget(off);
    opts->addWidget(box);
  }
  // The option row spans six columns, the two label/box/unit triples of the box grid.
  grid->addLayout(opts, 0, 0, 1, 6);
  grid->addWidget(lblAutoCrash.Add(0, new QLabel(QStringLiteral("防護柵  ："), fra)), 1, 0);
  grid->addWidget(cmbAutoCrash, 1, 1, 1, 2);
  // cmbAutoCrash and cmdRefAutoCrash are created in BuildGroups before this function is called.
  grid->addWidget(cmdRefAutoCrash, 1, 4, 1, 2, Qt::AlignRight);
  for (const KajyuField& f : KajyuFields()) {
    if (!RowNamed(f, "imnAutoCrash")) continue;
    // Boxes fill two rows per column. Index 0 lands at row 2, col 0; index 1 at row 3, col 0;
    // index 2 at row 2, col 3; index 3 at row 3, col 3. Caption labels shift by one because
    // lblAutoCrash 0 is the fence caption.
    const int row = 2 + f.index % 2;
    const int col = (f.index / 2) * 3;
    grid->addWidget(lblAutoCrash.Add(f.index + 1, new QLabel(QString::fromUtf8(f.caption), fra)),
                    row, col);
    grid->addWidget(AddBox(imnAutoCrash, f), row, col + 1);
    grid->addWidget(lblUnit[f.unit], row, col + 2);
  }
  // Row 4 lies below both box rows and absorbs the spare height.
  grid->setRowStretch(4, 1);
  return fra;
}

// Each list and button is created before the BuildGroup call that places it. cmbSnow is the only
// list not filled here.
void frmKajyu::BuildGroups() {
  cmbAutoMobil = new QComboBox(this);
  cmbAutoMobil->setObjectName("cmbAutoMobil");
  FillList(cmbAutoMobil, TloadKindList());
  cmbAutoMobil->setProperty("Tag", QStringLiteral("Ｔ荷重の種類を選択します。"));
  fraAutoMobil = BuildGroup(SurchargeOf(kSurchargeVehicle).name, optAutoMobil, lblAutoMobil,
                            imnAutoMobil, 1, cmbAutoMobil, "Ｔ荷重　：", nullptr);
  fraAutoMobil->setObjectName("fraAutoMobil");

  cmdRefGunsyu = new QPushButton(QStringLiteral("参照"), this);
  cmdRefGunsyu->setObjectName("cmdRefGunsyu");
  fraGunsyu = BuildGroup(SurchargeOf(kSurchargeCrowd).name, optGunsyu, lblGunsyu, imnGunsyu, 0,
                         nullptr, nullptr, cmdRefGunsyu);
  fraGunsyu->setObjectName("fraGunsyu");

  cmbSnow = new QComboBox(this);
  cmbSnow->setObjectName("cmbSnow");
  cmbSnow->setProperty("Tag", QStringLiteral("雪荷重の種類を選択します。雪だけが荷重としてかかる"
                                             "場合の雪の単位重量はP=3.5kN/m2とします。"));
  fraSnow = BuildGroup(SurchargeOf(kSurchargeSnow).name, optSnow, lblSnow, imnSnow, 1, cmbSnow,
                       "雪の種類：", nullptr);
  fraSnow->setObjectName("fraSnow");

  fraTakuchi = BuildGroup(SurchargeOf(kSurchargeResidential).name, optTakuchi, lblTakuchi,
                          imnTakuchi, 0, nullptr, nullptr, nullptr);
  fraTakuchi->setObjectName("fraTakuchi");

  cmbAutoCrash = new QComboBox(this);
  cmbAutoCrash->setObjectName("cmbAutoCrash");
  // The fence list starts with the kFarmRoads items.
  FillList(cmbAutoCrash, FenceKindList(Guideline::kFarmRoads));
  cmbAutoCrash->setProperty("Tag", QStringLiteral("防護柵の種類を選択します。"));
  cmdRefAutoCrash = new QPushButton(QStringLiteral("計算"), this);
  cmdRefAutoCrash->setObjectName("cmdRefAutoCrash");
  // The returned frame is not stored here, because BuildCrashGroup already keeps it as
  // fraAutoCrash[0].
  BuildCrashGroup();

  cmdStoneCrash = new QPushButton(QStringLiteral("計算"), this);
  cmdStoneCrash->setObjectName("cmdStoneCrash");
  fraStoneCrash = BuildGroup("落石の衝突荷重", optStoneCrash, lblStoneCrash, imnStoneCrash, 0,
                             nullptr, nullptr, cmdStoneCrash);
  fraStoneCrash->setObjectName("fraStoneCrash");

  cmdWind = new QPushButton(QStringLiteral("計算"), this);
  cmdWind->setObjectName("cmdWind");
  fraWind = BuildGroup("風荷重", optWind, lblWind, imnWind, 0, nullptr, nullptr, cmdWind);
  fraWind->setObjectName("fraWind");

  // cmdQload belongs to no group; BuildFrame puts it on the 上載荷重 heading line.
  cmdQload = new QPushButton(QStringLiteral("図表入力"), this);
  cmdQload->setObjectName("cmdQload");
}

// The table starts as the caption column alone, with kRowNini rows whose captions come from the
// layout of a default-constructed document. Row kRowDoat is hidden. The viewport's events pass
// through this screen's eventFilter.
void frmKajyu::BuildCases() {
  fgComb = new FlexGrid(this);
  fgComb->setObjectName("fgComb");
  fgComb->verticalHeader()->setDefaultSectionSize(kCaseRowHeight);
  fgComb->viewport()->installEventFilter(this);
  fgComb->setMinimumHeight(180);
  fgComb->SetCols(1);
  fgComb->SetRows(kRowNini);
  fgComb->SetColWidthTwips(0, 1605);
  // This document serves only to build the captions; it is destroyed when the function returns.
  CDocument blank;
  const CaseTableLayout design = MakeCaseTableLayout(blank);
  for (int r = 0; r < kRowNini; ++r)
    fgComb->SetTextMatrix(r, 0, QString::fromStdString(design.labels[r]));
  fgComb->setRowHidden(kRowDoat, true);

  imtLoadName = new TextBox(this);
  imtLoadName->setObjectName("imtLoadName");
  // The same 30-character limit as the help text states.
  imtLoadName->SetMaxChars(30);
  imtLoadName->SetTag(QStringLiteral("荷重ケース名を30文字以内で入力します。"));
  cmdCase.Add(0, new QPushButton(QStringLiteral("荷重ｹｰｽ追加"), this));
  cmdCase.Add(1, new QPushButton(QStringLiteral("荷重ｹｰｽ削除"), this));
  cmdKajyuComb = new QPushButton(QStringLiteral("荷重ｹｰｽ初期化"), this);
  cmdKajyuComb->setObjectName("cmdKajyuComb");
  cmdKajyuComb->setProperty(
      "Tag", QStringLiteral("荷重ケースを他の入力項目の入力状況より自動で決定します。"));
  cmdNini = new QPushButton(QStringLiteral("任意荷重"), this);
  cmdNini->setObjectName("cmdNini");
  cmdNini->setProperty("Tag", QStringLiteral("任意荷重を考慮する場合はクリックして下さい。"));
  Label1 = new QLabel(QStringLiteral("※注意"), this);
  Label1->setObjectName("Label1");
  Label2.Add(0, new QLabel(QStringLiteral("各種安全率の数値は荷重条件を変更すると自動的に"), this));
  Label2.Add(1, new QLabel(QStringLiteral("標準値が設定されます。"), this));
  // Wider than the column beside the grid on a laptop: it wraps, the next
  // line following on.
  Label2[0]->setWordWrap(true);
}

// The body stacks, top to bottom: the surcharge heading with cmdQload, the four surcharge groups
// at equal stretch, the horizontal-load row, the case table with its side panel, and the help and
// step row. Only the case row has vertical stretch, so the table receives all extra height.
QWidget* frmKajyu::BuildFrame() {
  auto* body = new QWidget(this);
  auto* v = new QVBoxLayout(body);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(2);
  auto section = [this](const char* title) {
    auto* l = new QLabel(QString::fromUtf8(title), this);
    l->setStyleSheet(QStringLiteral("font-weight: bold;"));
    return l;
  };

  auto* head1 = new QHBoxLayout;
  head1->addWidget(section("上載荷重"));
  head1->addStretch(1);
  head1->addWidget(cmdQload);
  v->addLayout(head1);
  auto* row1 = new QHBoxLayout;
  for (QGroupBox* f : {fraAutoMobil, fraGunsyu, fraSnow, fraTakuchi}) row1->addWidget(f, 1);
  v->addLayout(row1);
  v->addWidget(section("水平荷重"));
  auto* row2 = new QHBoxLayout;
  // The collision frame gets stretch 2 against 1 for each of the other two groups, since it lays
  // its boxes out in two columns.
  row2->addWidget(fraAutoCrash[0], 2);
  row2->addWidget(fraStoneCrash, 1);
  row2->addWidget(fraWind, 1);
  v->addLayout(row2);

  auto* cases = new QHBoxLayout;
  cases->addWidget(fgComb, 1);
  auto* sidePanel = new QWidget(this);
  // The fixed width lets fgComb take every change in window width.
  sidePanel->setFixedWidth(230);
  auto* side = new QVBoxLayout(sidePanel);
  side->setContentsMargins(0, 0, 0, 0);
  // The heading beside the table rather than above it: on a laptop the
  // table needs that line for its rows.
  side->addWidget(section("荷重の組合せ"));
  side->addWidget(new QLabel(QStringLiteral("荷重ケース名："), this));
  side->addWidget(imtLoadName);
  auto* addDel = new QHBoxLayout;
  addDel->addWidget(cmdCase[0]);
  addDel->addWidget(cmdCase[1]);
  side->addLayout(addDel);
  side->addWidget(cmdKajyuComb);
  side->addWidget(cmdNini);
  side->addSpacing(8);
  side->addWidget(Label1);
  side->addWidget(Label2[0]);
  side->addWidget(Label2[1]);
  side->addStretch(1);
  cases->addWidget(sidePanel);
  v->addLayout(cases, 1);

  imtHelp = MakeHelpBox(this, 44);
  cmdAntResult = new QPushButton(QStringLiteral("安定計算結果更新"), this);
  cmdAntResult->setObjectName("cmdAntResult");
  MakeStepButtons(this, cmdPrevious, cmdNext);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(imtHelp, 1);
  bottom->addWidget(cmdAntResult);
  bottom->addSpacing(12);
  bottom->addWidget(cmdPrevious);
  bottom->addWidget(cmdNext);
  v->addLayout(bottom);
  return body;
}

}  // namespace norva
