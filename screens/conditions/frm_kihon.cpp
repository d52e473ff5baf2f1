/*
 * Builds and drives the first design-condition input screen: seismic coefficient, background
 * ground type, earth-pressure options, allowable stresses, soil constants and unit weights, in two
 * columns. The numeric boxes come from the KihonFields table and are placed by name and index.
 * DataSet copies the document into the controls; each option or check change goes through Edit
 * into the document, after which SetFormState recomputes which controls are enabled from
 * KihonFormState and gates Next on DocDataState. The three Reference buttons open modal dialogs
 * over the same document, then refresh the enablement.
 */
#include "screens/conditions/frm_kihon.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <cstdlib>

#include "document/document.h"
#include "document/setting_rules.h"
#include "platform/controls/control_helpers.h"
#include "screens/conditions/form_parts.h"
#include "screens/conditions/frm_allow.h"
#include "screens/conditions/frm_jiban.h"
#include "screens/conditions/frm_ref_weight.h"
#include "screens/screen_foot.h"
#include "shell/document_forms.h"
#include "shell/small_windows.h"

namespace norva {

using conditions::AddLabel;
using conditions::AttachSubscript;
using conditions::TitleBar;

using conditions::Frame;

namespace {

// Adds one radio button per caption, numbered from 0 in caption order, so the option index stored
// in the document is the caption's position.
void AddOptions(OptionArray* arr, QWidget* frame, QBoxLayout* lay,
                std::initializer_list<const char*> captions) {
  int i = 0;
  for (const char* c : captions) {
    auto* b = new QRadioButton(QString::fromUtf8(c), frame);
    arr->Add(i++, b);
    lay->addWidget(b);
  }
}

const QString kDegree = QStringLiteral("(度)");
const QString kStress = QStringLiteral("(kN/㎡)");
const QString kWeight = QStringLiteral("(kN/m3)");
const QString kNmm2 = QStringLiteral("(N/mm2)");

}  // namespace

frmKihon::frmKihon() : InputScreen(0, "frmKihon") {
  // PlaceRow receives only a box name and index, so the boxes from the field table must exist
  // before the columns are built.
  AddFields(KihonFields(), this);
  QWidget* left = BuildLeft();
  QWidget* right = BuildRight();
  LayOutColumns(left, right);
  // Previous stays disabled on this screen; Next is set by SetFormState.
  cmdPrevious->setEnabled(false);

  // Focusing these controls writes their hint into imtHelp.
  conditions::HintOnFocus(chkKh, imtHelp, "地震時を考慮する場合はチェック状態にして下さい。");
  for (const auto& [i, b] : optKirido->Members())
    conditions::HintOnFocus(b, imtHelp, "盛土部擁壁か切土部擁壁かを選択します。");
  for (const auto& [i, b] : optDoatsu2->Members())
    conditions::HintOnFocus(b, imtHelp, "切土部擁壁時の土圧の算出方法を選択します。");

  // ChooseQuake decides what else changes when quake is turned on or off; the option handlers
  // below set one field each and report no settled settings. Every handler ends in SetFormState so
  // enablement follows the new value.
  connect(chkKh, &QCheckBox::toggled, this, [this](bool on) {
    Edit([on](CDocument& d) { return ChooseQuake(d, on); });
    SetFormState();
  });
  connect(optKirido, &OptionArray::Click, this, [this](int i) {
    Edit([i](CDocument& d) {
      d.BackType = i;
      return std::vector<SettledSetting>{};
    });
    SetFormState();
  });
  connect(optDoatsu2, &OptionArray::Click, this, [this](int i) {
    Edit([i](CDocument& d) {
      d.KiriDoatsu = i;
      return std::vector<SettledSetting>{};
    });
    SetFormState();
  });
  connect(optSecDoatsu, &OptionArray::Click, this, [this](int i) {
    Edit([i](CDocument& d) {
      d.SecDoatsu = static_cast<int16_t>(i);
      return std::vector<SettledSetting>{};
    });
    SetFormState();
  });
  connect(cmdJibanRef, &QPushButton::clicked, this, &frmKihon::cmdJibanRef_Click);
  connect(cmdUnitWRef, &QPushButton::clicked, this, &frmKihon::cmdUnitWRef_Click);
  connect(cmdAllowRef, &QPushButton::clicked, this, &frmKihon::cmdAllowRef_Click);
  connect(cmdPaHelp, &QPushButton::clicked, this,
          [] { ShowHelpPage(QStringLiteral("/help/SecDoatsu.htm")); });
}

QWidget* frmKihon::BuildLeft() {
  auto* col = new QWidget(this);
  auto* lay = new QVBoxLayout(col);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(3);

  lay->addWidget(new TitleBar(QStringLiteral("設計水平震度"), col));
  fraKh = Frame("fraKh", QStringLiteral("設計水平震度"), col);
  auto* kh = new QGridLayout(fraKh);
  conditions::Tight(kh);
  chkKh = new QCheckBox(QString::fromUtf8(kQuakeCaption), fraKh);
  chkKh->setObjectName("chkKh");
  // lblKh[0] is the symbol base and lblKh[1] its subscript H; lblKh[2] labels the backfill row,
  // and SetFormState toggles all three together.
  QLabel* k0 = AddLabel(lblKh, 0, QStringLiteral("ｋ　 く　体  :"), fraKh);
  AttachSubscript(k0, AddLabel(lblKh, 1, QStringLiteral("H"), fraKh), QStringLiteral("ｋ"));
  // Row 0 holds imnKh[0] and row 1 imnKh[1]; nullptr means no unit label, the coefficient having
  // none.
  PlaceRow(kh, 0, k0, "imnKh", 0, nullptr);
  PlaceRow(kh, 1, AddLabel(lblKh, 2, QStringLiteral("  　 裏込め土:"), fraKh), "imnKh", 1, nullptr);
  // Beside the boxes rather than above them: a line less for a laptop.
  kh->setColumnMinimumWidth(2, 16);
  kh->addWidget(chkKh, 0, 3);
  kh->setColumnStretch(3, 1);
  conditions::UnderTitleBar(fraKh);
  lay->addWidget(fraKh);

  lay->addWidget(new TitleBar(QStringLiteral("背後地盤"), col));
  fraSoilType = Frame("fraSoilType", QStringLiteral("背後地盤"), col);
  auto* soilType = new QVBoxLayout(fraSoilType);
  conditions::Tight(soilType);
  auto* kirido = new QHBoxLayout;
  optKirido = new OptionArray("optKirido", this);
  // Index 0 is 盛土部擁壁 and 1 is 切土部擁壁, the value Edit stores in BackType.
  AddOptions(optKirido, fraSoilType, kirido, {"盛土部擁壁", "切土部擁壁"});
  kirido->addStretch(1);
  soilType->addLayout(kirido);
  // Both cut-face frames sit inside fraSoilType and are enabled only while KihonFormState reports
  // cutFace.
  fraDoatsu2 = Frame("fraDoatsu2", QStringLiteral("切土部擁壁時の土圧"), fraSoilType);
  auto* doatsu2 = new QVBoxLayout(fraDoatsu2);
  conditions::Tight(doatsu2);
  optDoatsu2 = new OptionArray("optDoatsu2", this);
  AddOptions(optDoatsu2, fraDoatsu2, doatsu2,
             {"裏込め土内部のすべり面と境界面の土圧を比較して大きいほうを採用する",
              "境界面での土圧を採用する"});
  soilType->addWidget(fraDoatsu2);
  fraKirido = Frame("fraKirido", QStringLiteral("切土面"), fraSoilType);
  auto* cut = new QGridLayout(fraKirido);
  conditions::Tight(cut);
  // imnKirido and imnCd are single boxes, hence index -1; their units are lblUnit[6] and
  // lblUnit[7].
  PlaceRow(cut, 0,
           AddLabel(lblKirido, 0, QStringLiteral("切土面の摩擦角       　　   :"), fraKirido),
           "imnKirido", -1, AddLabel(lblUnit, 6, kDegree, fraKirido));
  PlaceRow(cut, 1,
           AddLabel(lblKirido, 1, QStringLiteral("切土面と裏込め土の間の粘着力:"), fraKirido),
           "imnCd", -1, AddLabel(lblUnit, 7, kStress, fraKirido));
  cut->setColumnStretch(3, 1);
  soilType->addWidget(fraKirido);
  conditions::UnderTitleBar(fraSoilType);
  lay->addWidget(fraSoilType);

  auto* pressure = new TitleBar(QStringLiteral("土圧"), col);
  cmdPaHelp = conditions::PictureButton("cmdPaHelp", kHelpButtonPicture, pressure);
  pressure->AddButton(cmdPaHelp);
  lay->addWidget(pressure);
  fraSecDoatsu = Frame("fraSecDoatsu", QStringLiteral("任意位置の土圧算出方法"), col);
  auto* sec = new QVBoxLayout(fraSecDoatsu);
  conditions::Tight(sec);
  optSecDoatsu = new OptionArray("optSecDoatsu", this);
  AddOptions(
      optSecDoatsu, fraSecDoatsu, sec,
      {"逆算した土圧係数(Ka)を用いて算出する", "各断面毎に試行くさび法により最大土圧を算出する"});
  lay->addWidget(fraSecDoatsu);
  auto* allow = new TitleBar(QStringLiteral("許容応力度"), col);
  cmdAllowRef = new QPushButton(QStringLiteral("参照"), allow);
  cmdAllowRef->setObjectName("cmdAllowRef");
  allow->AddButton(cmdAllowRef);
  lay->addWidget(allow);
  fraAllow = Frame("fraAllow", QStringLiteral("許容応力度 "), col);
  auto* agrid = new QGridLayout(fraAllow);
  conditions::Tight(agrid);
  struct AllowLine {
    const char* text;
    const char* symbolPrefix;
    const char* sub;
    const char* box;
  };
  // Each line gives the full caption, the caption up to the symbol for placing the subscript, the
  // subscript, and the box name.
  const AllowLine kAllow[5] = {
      {"設計基準強度　　　　　σ　　:", "設計基準強度　　　　　σ", "ck", "imnSgmck"},
      {"許容圧縮応力度　　　　σ　　:", "許容圧縮応力度　　　　σ", "ca", "imnSgmca"},
      {"許容引張応力度　　　　σ　　:", "許容引張応力度　　　　σ", "ta", "imnSgmta"},
      {"許容せん断応力度　　　τ　　:", "許容せん断応力度　　　τ", "a", "imnTaua"},
      {"鉄筋の許容引張応力度　σ　　:", "鉄筋の許容引張応力度　σ", "sa", "imnSgmsa"}};
  // Labels come in pairs: lblAllow[2i] is the caption and lblAllow[2i+1] its subscript; for i = 1
  // these are lblAllow[2] and lblAllow[3] ("ca"), with box imnSgmca and unit lblUnit[16].
  for (int i = 0; i < 5; ++i) {
    QLabel* base = AddLabel(lblAllow, 2 * i, QString::fromUtf8(kAllow[i].text), fraAllow);
    AttachSubscript(base, AddLabel(lblAllow, 2 * i + 1, QString::fromUtf8(kAllow[i].sub), fraAllow),
                    QString::fromUtf8(kAllow[i].symbolPrefix));
    PlaceRow(agrid, i, base, kAllow[i].box, -1, AddLabel(lblUnit, 15 + i, kNmm2, fraAllow));
  }
  agrid->setColumnStretch(3, 1);
  conditions::UnderTitleBar(fraAllow);
  lay->addWidget(fraAllow);
  lay->addStretch(1);
  return col;
}

QWidget* frmKihon::BuildRight() {
  auto* col = new QWidget(this);
  auto* lay = new QVBoxLayout(col);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(3);

  auto* ground = new TitleBar(QStringLiteral("地盤定数"), col);
  cmdJibanRef = new QPushButton(QStringLiteral("参照"), ground);
  cmdJibanRef->setObjectName("cmdJibanRef");
  ground->AddButton(cmdJibanRef);
  lay->addWidget(ground);
  fraSoil = Frame("fraSoil", QStringLiteral("裏込め土"), col);
  auto* soil = new QGridLayout(fraSoil);
  conditions::Tight(soil);
  PlaceRow(soil, 0, AddLabel(lblSoil, 0, QStringLiteral("内部摩擦角  φ              :"), fraSoil),
           "imnFai", -1, AddLabel(lblUnit, 1, kDegree, fraSoil));
  // imnC[0] is normal-time cohesion and imnC[1] seismic cohesion; SetFormState enables them by
  // wedge and by wedgeQuake respectively.
  PlaceRow(soil, 1, AddLabel(lblSoil, 1, QStringLiteral("粘着力      ｃ    　 常　時 :"), fraSoil),
           "imnC", 0, AddLabel(lblUnit, 2, kStress, fraSoil));
  PlaceRow(soil, 2, AddLabel(lblSoil, 2, QStringLiteral("　　　　　　　　　　 地震時 :"), fraSoil),
           "imnC", 1, AddLabel(lblUnit, 3, kStress, fraSoil));
  soil->addWidget(AddLabel(lblSoil, 3, QStringLiteral("壁面摩擦角  δ"), fraSoil), 3, 0);
  auto* d0 = AddLabel(lblSoil, 4, QStringLiteral("常　時 :"), fraSoil);
  auto* d1 = AddLabel(lblSoil, 5, QStringLiteral("地震時 :"), fraSoil);
  d0->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  d1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Rows 4 and 5 are imnDelt[0] and imnDelt[1]; only the seismic row follows the quake flag.
  PlaceRow(soil, 4, d0, "imnDelt", 0, AddLabel(lblUnit, 4, kDegree, fraSoil));
  PlaceRow(soil, 5, d1, "imnDelt", 1, AddLabel(lblUnit, 5, kDegree, fraSoil));
  soil->setColumnStretch(3, 1);
  lay->addWidget(fraSoil);

  auto* weights = new TitleBar(QStringLiteral("単位重量"), col);
  cmdUnitWRef = new QPushButton(QStringLiteral("参照"), weights);
  cmdUnitWRef->setObjectName("cmdUnitWRef");
  weights->AddButton(cmdUnitWRef);
  lay->addWidget(weights);
  fraWeight[0] = Frame("fraWeight[0]", QStringLiteral("単位重量           "), col);
  auto* wgrid = new QGridLayout(fraWeight[0]);
  conditions::Tight(wgrid);
  const char* const kGroups[4] = {"裏込め土", "前面土砂", "コンクリート", "その他"};
  const char* const kRows[7] = {"湿潤重量 :", "水中重量 :", "湿潤重量 :", "水中重量 :",
                                "壁部     :", "基礎部   :", "水       :"};
  // kFirst[g] up to kFirst[g+1] is group g's range of rows and imnUnitW indices: 0-1 backfill, 2-3
  // front soil, 4-5 concrete, 6 water. For g = 2 this gives imnUnitW[4] (wall) and imnUnitW[5]
  // (foundation) with units lblUnit[12] and lblUnit[13].
  const int kFirst[5] = {0, 2, 4, 6, 7};
  for (int g = 0; g < 4; ++g) {
    QGroupBox* f = Frame(QStringLiteral("fraWeight[%1]").arg(g + 1), QString::fromUtf8(kGroups[g]),
                         fraWeight[0]);
    fraWeight[g + 1] = f;
    auto* grid = new QGridLayout(f);
    conditions::Tight(grid);
    // Rows restart at 0 inside each group box while the label and box index keep the overall row
    // number.
    for (int i = kFirst[g]; i < kFirst[g + 1]; ++i)
      PlaceRow(grid, i - kFirst[g], AddLabel(lblWeight, i, QString::fromUtf8(kRows[i]), f),
               "imnUnitW", i, AddLabel(lblUnit, 8 + i, kWeight, f));
    wgrid->addWidget(f, g, 0);
  }
  conditions::UnderTitleBar(fraWeight[0]);
  lay->addWidget(fraWeight[0]);

  lay->addStretch(1);
  return col;
}

void frmKihon::DataSet() {
  // Without a document the controls keep whatever they showed.
  if (doc_ == nullptr) return;
  ApplyUnitCaptions(static_cast<int16_t>(doc_->Unit), this);
  // The reader and the initial conditions filled the blanks that take a
  // default, and Coulomb's formula already holds an embankment.
  Filling([this] {
    // std::abs lets a stored -1 show as checked just as 1 does.
    SetCheckValue(chkKh, std::abs(doc_->bQuake));
    FillBoxes("imnKh");
    SetOptionIndex(*optKirido, doc_->BackType);
    SetOptionIndex(*optDoatsu2, doc_->KiriDoatsu);
    // Each name covers all the boxes of that field, whatever their indices.
    for (const char* name : {"imnUnitW", "imnFai", "imnC", "imnDelt", "imnKirido", "imnCd",
                             "imnSgmck", "imnSgmca", "imnSgmta", "imnTaua", "imnSgmsa"})
      FillBoxes(name);
    SetOptionIndex(*optSecDoatsu, doc_->SecDoatsu);
  });
  // Runs after the fills so enablement matches the values just shown.
  SetFormState();
}

void frmKihon::SetFormState() {
  if (doc_ == nullptr) return;
  // Next is allowed only when DocDataState reports screen 0's data as complete.
  const bool complete = DocDataState(*doc_, 0) != 0;
  ShowInputProblem(this, *doc_, 0);
  const KihonState s = KihonFormState(*doc_);

  // Quake flag: the kh boxes with their three labels, and the seismic wall friction row.
  for (int i = 0; i <= 2; ++i) lblKh[i]->setEnabled(s.quake);
  SetFrameEnabled(Box("imnKh", 0), s.quake);
  SetFrameEnabled(Box("imnKh", 1), s.quake);
  lblSoil[5]->setEnabled(s.quake);
  SetFrameEnabled(Box("imnDelt", 1), s.quake);
  lblUnit[5]->setEnabled(s.quake);

  // Wedge flag: the background options, the normal-time cohesion row and the arbitrary-position
  // pressure method.
  for (const auto& [i, b] : optKirido->Members()) b->setEnabled(s.wedge);
  lblSoil[1]->setEnabled(s.wedge);
  SetFrameEnabled(Box("imnC", 0), s.wedge);
  lblUnit[2]->setEnabled(s.wedge);
  fraSecDoatsu->setEnabled(s.wedge);
  for (const auto& [i, b] : optSecDoatsu->Members()) b->setEnabled(s.wedge);

  // The seismic cohesion row has its own flag, wedgeQuake, rather than the wedge flag.
  lblSoil[2]->setEnabled(s.wedgeQuake);
  SetFrameEnabled(Box("imnC", 1), s.wedgeQuake);
  lblUnit[3]->setEnabled(s.wedgeQuake);

  // Cut-face flag: the cut-face pressure choice and both cut-face inputs with their labels and
  // units.
  fraDoatsu2->setEnabled(s.cutFace);
  for (const auto& [i, b] : optDoatsu2->Members()) b->setEnabled(s.cutFace);
  fraKirido->setEnabled(s.cutFace);
  for (int i : {0, 1}) lblKirido[i]->setEnabled(s.cutFace);
  for (int i : {6, 7}) lblUnit[i]->setEnabled(s.cutFace);
  SetFrameEnabled(Box("imnKirido"), s.cutFace);
  SetFrameEnabled(Box("imnCd"), s.cutFace);

  // Footing flag: only the foundation unit weight row, imnUnitW[5].
  lblWeight[5]->setEnabled(s.footing);
  SetFrameEnabled(Box("imnUnitW", 5), s.footing);

  cmdNext->setEnabled(complete);
}

// Each reference dialog works on doc_ directly while modal; afterwards only enablement is
// recomputed, as frmJiban for one writes its values into the form's boxes itself.
void frmKihon::cmdAllowRef_Click() {
  if (doc_ == nullptr) return;
  frmAllow dlg(conditions::DialogOwner(this));
  dlg.SetDoc(doc_);
  dlg.exec();
  SetFormState();
}

void frmKihon::cmdJibanRef_Click() {
  if (doc_ == nullptr) return;
  frmJiban dlg(conditions::DialogOwner(this));
  dlg.SetDoc(doc_);
  dlg.exec();
  SetFormState();
}

void frmKihon::cmdUnitWRef_Click() {
  if (doc_ == nullptr) return;
  frmRefWeight dlg(conditions::DialogOwner(this));
  dlg.SetDoc(doc_);
  // The weight dialog is also given this screen, besides the document.
  dlg.SetFrm(this);
  dlg.exec();
  SetFormState();
}

// The int argument is ignored; the caller receives the new screen.
IScreen* MakeKihonScreen(int) { return new frmKihon; }

}  // namespace norva
