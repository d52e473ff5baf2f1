/*
 * Edits four surcharges (vehicle, crowd, snow, residential), one per tab, beside a figure drawn
 * from the document. Each tab comes from a Group record. Its option pair writes a switch member,
 * and its three number boxes are bound through bound_ to the get and set of SurchargeRows. After
 * each change its state method sets what is enabled from SurchargeFormState. SetDoc must run
 * before exec: it fills options, lists and boxes tab by tab and ends by running every state method
 * and redrawing the figure.
 */
#include "screens/loads/frm_jyousai.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <stdexcept>
#include <vector>

#include "document/document.h"
#include "document/surcharges.h"
#include "drawing/figures/jyousai_figure.h"
#include "platform/controls/control_helpers.h"
#include "screens/rules/loads/kajyu_fields.h"
#include "screens/rules/loads/load_dialog_rules.h"
#include "screens/rules/loads/loads_rules.h"
#include "shell/shell_state.h"

namespace norva {
namespace {

// The boxes of the loads screen's four surcharges with the dialog's own
// range and display and no hint.
const std::vector<BoxField>& SurchargeRows() {
  // Built once on first use, in KajyuFields order; each row keeps its field's get and set, so the
  // boxes read and write that field's members.
  static const std::vector<BoxField> rows = [] {
    std::vector<BoxField> out;
    for (const KajyuField& f : KajyuFields())
      for (const char* name : {"imnAutoMobil", "imnGunsyu", "imnSnow", "imnTakuchi"})
        if (RowNamed(f, name))
          out.push_back({f.name, f.index, -99999, 99999, "##0.000", f.get, f.set, nullptr});
    return out;
  }();
  return rows;
}

const BoxField& SurchargeRow(const QString& name, int index) {
  for (const BoxField& r : SurchargeRows())
    if (r.index == index && name == QLatin1String(r.name)) return r;
  // Every box of the dialog has its row; a missing one is a fault of this file.
  throw std::logic_error("no surcharge row " + name.toStdString());
}

}  // namespace

// One tab: its frame, option pair, optional list, three boxes and button.
struct frmJyousai::Group {
  const char* caption;
  OptionArray* opt;
  // The document switch the option pair writes: 0 for the first button, 1 for the second.
  int16_t CDocumentInputs::*sw;
  ControlArray<QLabel>* labels;
  QComboBox* list;
  const char* listCaption;
  ControlArray<NumberBox>* boxes;
  const char* boxCaptions[3];
  // Index in lblUnit of the tab's first unit label: 0, 3, 6 and 9 in the order of the groups.
  int firstUnit;
  QPushButton* button;
  // The tab's enabling method, run again after each change on that tab.
  void (frmJyousai::*state)();
};

frmJyousai::frmJyousai(QWidget* owner) : QDialog(owner) {
  setObjectName("frmJyousai");
  setWindowTitle(QStringLiteral("上載荷重"));
  auto* lay = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;
  vstLoad = new QTabWidget(this);
  vstLoad->setObjectName("vstLoad");

  // Created before the group records, which point to them; BuildPage moves them into their tab's
  // frame.
  cmbAutoMobil = new QComboBox(this);
  cmbAutoMobil->setObjectName("cmbAutoMobil");
  FillListQuietly(cmbAutoMobil, TloadKindList());
  cmbSnow = new QComboBox(this);
  cmbSnow->setObjectName("cmbSnow");
  cmdRefGunsyu = new QPushButton(QStringLiteral("参照"), this);
  cmdRefGunsyu->setObjectName("cmdRefGunsyu");

  using D = CDocumentInputs;
  // One group per paragraph.
  // clang-format off
  const Group groups[] = {
      {SurchargeOf(kSurchargeVehicle).name, &optAutoMobil, &D::nAutoMobile, &lblAutoMobil,
       cmbAutoMobil, "Ｔ荷重　：", &imnAutoMobil, {"載荷位置：", "載荷幅　：", "荷重強度："}, 0,
       nullptr, &frmJyousai::SetAutoMobilState},
      {SurchargeOf(kSurchargeCrowd).name, &optGunsyu, &D::nGunsyu, &lblGunsyu, nullptr, nullptr,
       &imnGunsyu, {"載荷位置：", "載荷幅　：", "荷重強度："}, 3, cmdRefGunsyu,
       &frmJyousai::SetGunsyuState},
      {SurchargeOf(kSurchargeSnow).name, &optSnow, &D::nSnow, &lblSnow, cmbSnow, "雪の種類：",
       &imnSnow, {"載荷位置：", "積雪深さ：", "荷重強度："}, 6, nullptr,
       &frmJyousai::SetSnowState},
      {SurchargeOf(kSurchargeResidential).name, &optTakuchi, &D::nTakuchi, &lblTakuchi, nullptr,
       nullptr, &imnTakuchi, {"載荷位置：", "載荷幅　：", "荷重強度："}, 9, nullptr,
       &frmJyousai::SetTakuchiState}};
  // clang-format on
  const char* tabs[] = {"自動車", "群集", "雪", "宅地"};
  for (int i = 0; i < 4; ++i) vstLoad->addTab(BuildPage(i, groups[i]), QString::fromUtf8(tabs[i]));
  vstLoad->setCurrentIndex(0);
  left->addWidget(vstLoad);
  left->addStretch(1);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  // Carries the close caption and only accepts the dialog, as the last connect below shows.
  cmdApply = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  cmdApply->setObjectName("cmdApply");
  buttons->addWidget(cmdApply);
  left->addLayout(buttons);
  lay->addLayout(left);

  vsdLoad = new FigureCanvas(
      [this](cDraw& d) {
        // The figure reads the document at each redraw and draws nothing before SetDoc.
        if (m_cDoc) DrawJyousai(*m_cDoc, d);
      },
      this);
  vsdLoad->setObjectName("vsdLoad");
  // Wide enough that the wall is fitted by its height, leaving room for the
  // surcharge names at its left.
  vsdLoad->setMinimumSize(540, 340);
  lay->addWidget(vsdLoad, 1);

  // Handlers. Every change goes into the document at once.
  for (const Group& g : groups) {
    // g is captured by copy because groups lives only in the constructor; its pointers lead to
    // members of the dialog.
    connect(g.opt, &OptionArray::Click, this, [this, g](int i) {
      if (!m_cDoc) return;
      m_cDoc->*g.sw = static_cast<int16_t>(i);
      DrawLoadDiagram();
      (this->*g.state)();
    });
    for (int i = 0; i < 3; ++i) {
      NumberBox* box = (*g.boxes)[i];
      // Snow boxes have a handler of their own, in which a depth may derive the load again.
      if (g.boxes == &imnSnow) {
        connect(box, &NumberBox::LostFocus, this, [this, i] { imnSnow_LostFocus(i); });
        continue;
      }
      connect(box, &NumberBox::LostFocus, this,
              [this, box, s = g.state] { BoxLostFocus(*bound_.Of(box), s); });
    }
  }
  connect(cmbAutoMobil, &QComboBox::currentIndexChanged, this, [this] { cmbAutoMobil_Click(); });
  connect(cmbSnow, &QComboBox::currentIndexChanged, this, [this] { cmbSnow_Click(); });
  connect(cmdRefGunsyu, &QPushButton::clicked, this, [this] { cmdRefGunsyu_Click(); });
  connect(cmdApply, &QPushButton::clicked, this, &QDialog::accept);
}

QWidget* frmJyousai::BuildPage(int page, const Group& g) {
  auto* pic = picCont.Add(page, new QWidget(vstLoad));
  auto* pv = new QVBoxLayout(pic);
  auto* fra = new QGroupBox(QString::fromUtf8(g.caption), pic);
  pv->addWidget(fra);
  pv->addStretch(1);
  auto* grid = new QGridLayout(fra);
  auto* opts = new QHBoxLayout;
  auto* on = new QRadioButton(QStringLiteral("考慮する"), fra);
  auto* off = new QRadioButton(QStringLiteral("考慮しない"), fra);
  g.opt->Add(0, on);
  g.opt->Add(1, off);
  opts->addWidget(on);
  opts->addWidget(off);
  opts->addStretch(1);
  grid->addLayout(opts, 0, 0, 1, 3);
  int row = 1;
  int label = 0;
  if (g.list) {
    // With a list, its caption takes labels[0] and the box captions take 1 to 3; without one, they
    // take 0 to 2. The state methods index the labels the same way.
    grid->addWidget(g.labels->Add(label++, new QLabel(QString::fromUtf8(g.listCaption), fra)), row,
                    0);
    g.list->setParent(fra);
    grid->addWidget(g.list, row++, 1, 1, 2);
  }
  for (int i = 0; i < 3; ++i, ++row) {
    // Throws if the field table has no row for this box, so the array's Name must be one of the
    // four box names.
    const BoxField& r = SurchargeRow(g.boxes->Name(), i);
    auto* box = g.boxes->Add(i, bound_.Bind(BoundBoxes<>::MakeBox(r, fra), r));
    box->setFixedWidth(90);
    const bool intensity = i == 2;
    // Row 2 is the intensity: the crowd tab (firstUnit 3) fills lblUnit 3 to 5, with its intensity
    // unit at 5.
    auto* unit = lblUnit.Add(g.firstUnit + i,
                             new QLabel(intensity ? QStringLiteral("(kN/㎡)") : "(m)", fra));
    grid->addWidget(g.labels->Add(label++, new QLabel(QString::fromUtf8(g.boxCaptions[i]), fra)),
                    row, 0);
    grid->addWidget(box, row, 1);
    grid->addWidget(unit, row, 2);
  }
  if (g.button) {
    g.button->setParent(fra);
    // Only the crowd tab has a button; it goes under the boxes.
    grid->addWidget(g.button, row, 1, 1, 2, Qt::AlignRight);
  }
  grid->setColumnStretch(3, 1);
  return pic;
}

void frmJyousai::SetDoc(CDocument* doc) {
  m_cDoc = doc;
  if (!doc) return;
  CDocument& d = *doc;
  ApplyUnitCaptions(static_cast<int16_t>(d.Unit), this);

  SetOptionIndex(optAutoMobil, d.nAutoMobile);
  // The list's Click rewrites the standard intensity of kinds 0 to 3.
  if (d.nAutoTload >= 0) SetListIndex(cmbAutoMobil, d.nAutoTload);
  auto boxes = [&](const char* name) {
    bound_.Fill(d, [name](const BoxField& f) { return RowNamed(f, name); });
  };
  boxes("imnAutoMobil");

  SetOptionIndex(optGunsyu, d.nGunsyu);
  boxes("imnGunsyu");

  // The snow kinds depend on the document's guideline, so this list is filled here and not in the
  // constructor.
  FillListQuietly(cmbSnow, SnowKindList(d.Guide()));
  SetOptionIndex(optSnow, d.nSnow);
  if (d.nSnowType >= 0) {
    gNavLock = true;  // the stored kind's load is not derived again
    SetListIndex(cmbSnow, d.nSnowType);
    gNavLock = false;
  }
  boxes("imnSnow");

  // Runs before the residential option and boxes are set, so they show what it leaves in the
  // document.
  ApplyTakuchiDefault(d);
  SetOptionIndex(optTakuchi, d.nTakuchi);
  boxes("imnTakuchi");

  SetAutoMobilState();
  SetGunsyuState();
  SetSnowState();
  SetTakuchiState();
  DrawLoadDiagram();
}

void frmJyousai::DrawLoadDiagram() { vsdLoad->Redraw(); }

// ---- Enabling ----------------------------------------------------------------

void frmJyousai::SetAutoMobilState() {
  if (!m_cDoc) return;
  // Computed from the document at each call, so it follows a switch that was just written.
  const LoadsState s = SurchargeFormState(*m_cDoc);
  for (QWidget* w : {static_cast<QWidget*>(lblAutoMobil[0]), static_cast<QWidget*>(cmbAutoMobil)})
    w->setEnabled(s.autoOn);
  // Position and intensity follow the switch, while the width has a flag of its own.
  const bool on[] = {s.autoOn, s.autoWidth, s.autoOn};
  for (int i = 0; i < 3; ++i) {
    lblAutoMobil[i + 1]->setEnabled(on[i]);
    SetFrameEnabled(imnAutoMobil[i], on[i]);
    lblUnit[i]->setEnabled(on[i]);
  }
  // The intensity is locked when autoLoadEditable is false, and only while the group is on.
  if (s.autoOn) imnAutoMobil[2]->SetLocked(!s.autoLoadEditable);
}

void frmJyousai::SetGunsyuState() {
  if (!m_cDoc) return;
  const LoadsState s = SurchargeFormState(*m_cDoc);
  const bool on[] = {s.gunsyuOn, s.gunsyuWidth, s.gunsyuOn};
  for (int i = 0; i < 3; ++i) {
    lblGunsyu[i]->setEnabled(on[i]);
    SetFrameEnabled(imnGunsyu[i], on[i]);
    lblUnit[3 + i]->setEnabled(on[i]);
  }
  cmdRefGunsyu->setEnabled(s.gunsyuOn);
}

void frmJyousai::SetSnowState() {
  if (!m_cDoc) return;
  const LoadsState s = SurchargeFormState(*m_cDoc);
  lblSnow[0]->setEnabled(s.snowOn);
  cmbSnow->setEnabled(s.snowOn);
  // Depth and load have their own flags, unlike the rows of the other tabs.
  const bool on[] = {s.snowOn, s.snowDepth, s.snowLoad};
  for (int i = 0; i < 3; ++i) {
    lblSnow[i + 1]->setEnabled(on[i]);
    SetFrameEnabled(imnSnow[i], on[i]);
    lblUnit[6 + i]->setEnabled(on[i]);
  }
  if (s.snowLoad) imnSnow[2]->SetLocked(!s.snowLoadEditable);
}

void frmJyousai::SetTakuchiState() {
  if (!m_cDoc) return;
  const LoadsState s = SurchargeFormState(*m_cDoc);
  const bool on[] = {s.takuchiOn, s.takuchiWidth, s.takuchiOn};
  for (int i = 0; i < 3; ++i) {
    lblTakuchi[i]->setEnabled(on[i]);
    SetFrameEnabled(imnTakuchi[i], on[i]);
    lblUnit[9 + i]->setEnabled(on[i]);
  }
}

// ---- Handlers ----------------------------------------------------------------

void frmJyousai::BoxLostFocus(const BoundBoxes<>::Entry& b, void (frmJyousai::*state)()) {
  if (!m_cDoc) return;
  // Written through the bound row's set; the figure is then redrawn, and the tab's own state
  // method sets its enabling.
  bound_.WriteBack(b, *m_cDoc);
  DrawLoadDiagram();
  (this->*state)();
}

void frmJyousai::imnSnow_LostFocus(int index) {
  // Skipped while gNavLock is held, as it is during SetDoc's choice of the stored snow kind.
  if (gNavLock || !m_cDoc) return;
  NumberBox* box = imnSnow[index];
  // Only a new depth derives the load again.
  if (NumBoxWritesBack(box) && StoreSnowBox(*m_cDoc, index, GetNumBox(box)))
    SetNumBox(imnSnow[2], m_cDoc->SnowLoad);
  DrawLoadDiagram();
  SetSnowState();
}

void frmJyousai::cmbAutoMobil_Click() {
  if (!m_cDoc) return;
  ApplyTloadKind(*m_cDoc, cmbAutoMobil->currentIndex());
  // The intensity box takes the load that the kind put into AutoLoad.
  SetNumBox(imnAutoMobil[2], m_cDoc->AutoLoad);
  SetAutoMobilState();
}

void frmJyousai::cmbSnow_Click() {
  // Skipped under the fill lock and for an empty choice (-1).
  if (gNavLock || !m_cDoc || cmbSnow->currentIndex() < 0) return;
  m_cDoc->nSnowType = static_cast<int16_t>(cmbSnow->currentIndex());
  // The load is derived from the kind just stored.
  m_cDoc->SetSnowLoad();
  SetNumBox(imnSnow[2], m_cDoc->SnowLoad);
  SetSnowState();
}

void frmJyousai::cmdRefGunsyu_Click() {
  if (!m_cDoc) return;
  // The crowd dialog's Apply writes GunsyuLoad and this tab's intensity box; the figure is redrawn
  // afterwards.
  RunGunsyu(*m_cDoc, imnGunsyu[2], this);
  DrawLoadDiagram();
  SetGunsyuState();
}

void RunJyousai(CDocument& doc, QWidget* owner) {
  frmJyousai dlg(owner);
  dlg.SetDoc(&doc);
  dlg.exec();
}

}  // namespace norva
