/*
 * Input screen 2 holds the stability and foundation-ground conditions: the overturning and sliding
 * checks in the left column and the bearing and ground constants in the right. The number fields
 * come from AnteiFields and are placed by name with PlaceRow. Every option, check box and dialog
 * edits the document through Edit and then calls SetFormState, which sets what is enabled and how
 * it is captioned from AnteiFormState and the chkQa tick. DataSet shows the document's settings
 * inside Filling and then refreshes the state. The state is also refreshed after the two modal
 * dialogs close and when the screen's MDI sub-window becomes active.
 */
#include "screens/conditions/frm_antei.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QMdiSubWindow>
#include <QVBoxLayout>

#include "document/document.h"
#include "document/setting_rules.h"
#include "platform/controls/control_helpers.h"
#include "screens/conditions/form_parts.h"
#include "screens/conditions/frm_pp.h"
#include "screens/conditions/frm_qa.h"
#include "screens/screen_foot.h"
#include "shell/document_forms.h"
#include "shell/small_windows.h"

namespace norva {

using conditions::AddLabel;
using conditions::AttachSubscript;
using conditions::NamedLabel;
using conditions::TitleBar;

using conditions::Frame;

namespace {

// A symbol label with its subscript, e.g. "φ" and "B".
QLabel* Symbol(ControlArray<QLabel>& arr, const QString& text, const QString& prefix,
               const QString& sub, QWidget* parent) {
  // Member 0 of the array is the symbol label and member 1 its subscript, so each symbol array
  // holds exactly this pair.
  QLabel* base = AddLabel(arr, 0, text, parent);
  AttachSubscript(base, AddLabel(arr, 1, sub, parent), prefix);
  return base;
}

const QString kDegree = QStringLiteral("(度)");
const QString kStress = QStringLiteral("(kN/㎡)");
const QString kWeight = QStringLiteral("(kN/m3)");
const QString kMetre = QStringLiteral("(m)");

}  // namespace

// AddFields runs before the columns are built; the columns then place the boxes by field name and
// index.
frmAntei::frmAntei() : InputScreen(2, "frmAntei") {
  AddFields(AnteiFields(), this);
  QWidget* left = BuildStability();
  // The right column is built after the left one and both are handed to LayOutColumns together.
  QWidget* right = BuildGround();
  LayOutColumns(left, right);

  // Only chkPp and the overturning options get the focus hint in imtHelp; the sliding options do
  // not.
  conditions::HintOnFocus(chkPp, imtHelp, QString());
  for (const auto& [i, b] : optTentou->Members()) conditions::HintOnFocus(b, imtHelp, QString());

  // The option keys are the OverturningCheck codes given to Add, so the index casts straight back
  // to the enum.
  connect(optTentou, &OptionArray::Click, this, [this](int i) {
    Edit([i](CDocument& d) { return AnteiTentouClick(d, static_cast<OverturningCheck>(i)); });
    SetFormState();
  });
  // When the edit leaves nJyudo at 0 while chkPp is still ticked, the tick is cleared inside
  // Filling, as a shown value rather than another edit.
  connect(optSlide, &OptionArray::Click, this, [this](int i) {
    Edit([i](CDocument& d) { return AnteiSlideClick(d, i); });
    if (doc_ && doc_->nJyudo == 0 && chkPp->isChecked()) {
      Filling([this] { SetCheckValue(chkPp, 0); });
    }
    SetFormState();
  });
  connect(chkPp, &QCheckBox::toggled, this, [this](bool on) {
    Edit([on](CDocument& d) { return ChoosePassive(d, on); });
    SetFormState();
  });
  // The bearing input is set directly on the document, and the edit reports no settled settings.
  connect(chkQa, &QCheckBox::toggled, this, [this](bool on) {
    Edit([on](CDocument& d) {
      d.SetBearing(on ? BearingInput::kAllowableEntered : BearingInput::kFromGround);
      return std::vector<SettledSetting>{};
    });
    SetFormState();
  });
  connect(cmdJyudo, &QPushButton::clicked, this, &frmAntei::cmdJyudo_Click);
  connect(cmdSijiRef, &QPushButton::clicked, this, &frmAntei::cmdSijiRef_Click);
  // The help button only opens the help page and does not touch the document.
  connect(cmdAntHelp, &QPushButton::clicked, this,
          [] { ShowHelpPage(QStringLiteral("/help/antei.htm")); });
}

// This builds the left column: a title bar with the help button, the overturning options, and the
// sliding frame with its passive check, calculate button and the imnPp rows 0 (normal) and 1
// (seismic).
QWidget* frmAntei::BuildStability() {
  auto* col = new QWidget(this);
  auto* lay = new QVBoxLayout(col);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(3);
  auto* title = new TitleBar(QStringLiteral("安定計算"), col);
  cmdAntHelp = conditions::PictureButton("cmdAntHelp", kHelpButtonPicture, title);
  title->AddButton(cmdAntHelp);
  lay->addWidget(title);

  fraTentou = Frame("fraTentou", QString::fromUtf8(kOverturningCaption), col);
  auto* tentou = new QVBoxLayout(fraTentou);
  conditions::Tight(tentou);
  optTentou = new OptionArray("optTentou", this);
  // Each option is keyed by Code(check), so optTentou->Item(3) in SetFormState means the member
  // whose code is 3.
  for (OverturningCheck check : {OverturningCheck::kEccentricity, OverturningCheck::kSafetyFactor,
                                 OverturningCheck::kLineOfThrust}) {
    auto* b = new QRadioButton(QString::fromUtf8(OverturningOptionCaption(check)), fraTentou);
    optTentou->Add(Code(check), b);
    tentou->addWidget(b);
  }
  lay->addWidget(fraTentou);

  fraKatsudou = Frame("fraKatsudou", QString::fromUtf8(kSlideCaption), col);
  auto* slide = new QGridLayout(fraKatsudou);
  conditions::Tight(slide);
  optSlide = new OptionArray("optSlide", this);
  auto* options = new QHBoxLayout;
  // The sliding options are keyed 1 then 0, and the button for 1 comes first.
  for (int16_t i : {1, 0}) {
    auto* b = new QRadioButton(QString::fromUtf8(SlideOptionCaption(i)), fraKatsudou);
    optSlide->Add(i, b);
    options->addWidget(b);
  }
  options->addStretch(1);
  slide->addLayout(options, 0, 0, 1, 4);
  chkPp = new QCheckBox(QString::fromUtf8(kPassiveCaption), fraKatsudou);
  chkPp->setObjectName("chkPp");
  cmdJyudo = new QPushButton(QStringLiteral("計算"), fraKatsudou);
  cmdJyudo->setObjectName("cmdJyudo");
  slide->addWidget(chkPp, 1, 0, 1, 2);
  slide->addWidget(cmdJyudo, 1, 2);
  auto* pp1 = AddLabel(lblPp, 1, QStringLiteral("地震時："), fraKatsudou);
  pp1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* rows = new QGridLayout;
  PlaceRow(rows, 0, AddLabel(lblPp, 0, QStringLiteral("受働土圧合力 常　時："), fraKatsudou),
           "imnPp", 0, AddLabel(lblUnit, 0, QStringLiteral("(kN/m)"), fraKatsudou));
  PlaceRow(rows, 1, pp1, "imnPp", 1, AddLabel(lblUnit, 1, QStringLiteral("(kN/m)"), fraKatsudou));
  rows->setColumnStretch(3, 1);
  slide->addLayout(rows, 2, 0, 1, 4);
  lay->addWidget(fraKatsudou);
  lay->addStretch(1);
  return col;
}

// This builds the right column: the bearing check with its entered value, the base friction
// constants, the bearing-ground and embedment-ground constants, and the deformation coefficients.
QWidget* frmAntei::BuildGround() {
  auto* col = new QWidget(this);
  auto* lay = new QVBoxLayout(col);
  lay->setContentsMargins(0, 0, 0, 0);
  lay->setSpacing(3);
  lay->addWidget(new TitleBar(QStringLiteral("基礎地盤"), col));

  fraSiji = Frame("fraSiji[0]", QStringLiteral("支持地盤の支持力に対する検討"), col);
  fraSiji->setProperty("Index", 0);
  auto* siji = new QGridLayout(fraSiji);
  conditions::Tight(siji);
  chkQa = new QCheckBox(QStringLiteral("入力値を用いる"), fraSiji);
  chkQa->setObjectName("chkQa");
  cmdSijiRef = new QPushButton(QStringLiteral("参照"), fraSiji);
  cmdSijiRef->setObjectName("cmdSijiRef");
  siji->addWidget(chkQa, 0, 0, 1, 2);
  siji->addWidget(cmdSijiRef, 0, 2);
  siji->addWidget(AddLabel(lblQa, 1, QStringLiteral("許容支持力度"), fraSiji), 1, 0);
  auto* qa = new QGridLayout;
  // Single boxes are placed with index -1; the two-member arrays imnPp and imnAE0 use 0 and 1.
  PlaceRow(qa, 0, AddLabel(lblQa, 0, QStringLiteral("ｑa  :"), fraSiji), "imnQa", -1,
           AddLabel(lblUnit, 3, kStress, fraSiji));
  qa->setColumnStretch(3, 1);
  siji->addLayout(qa, 2, 0, 1, 3);
  siji->addWidget(
      AddLabel(lblQa, 2, QStringLiteral("常時(長期)の許容支持力度を入力してください。"), fraSiji),
      3, 0, 1, 3);
  lay->addWidget(fraSiji);

  fraBetween = Frame("fraBetween", QStringLiteral("底面と地盤の間の定数"), col);
  auto* between = new QGridLayout(fraBetween);
  conditions::Tight(between);
  PlaceRow(between, 0,
           Symbol(lblFaib, QStringLiteral("摩擦角　　φ　 :"), QStringLiteral("摩擦角　　φ"),
                  QStringLiteral("B"), fraBetween),
           "imnFaib", -1, AddLabel(lblUnit, 4, kDegree, fraBetween));
  lblMyu = NamedLabel("lblMyu", QStringLiteral("摩擦係数　μ　 :"), fraBetween);
  // μ has no unit, so PlaceRow gets null in place of a unit label.
  PlaceRow(between, 1, lblMyu, "imnMyu", -1, nullptr);
  PlaceRow(between, 2,
           Symbol(lblCb, QStringLiteral("付着力　　ｃ　 :"), QStringLiteral("付着力　　ｃ"),
                  QStringLiteral("B"), fraBetween),
           "imnCb", -1, AddLabel(lblUnit, 6, kStress, fraBetween));
  between->setColumnStretch(3, 1);
  lay->addWidget(fraBetween);

  fraSijiJiban = Frame("fraSijiJiban", QStringLiteral("支持地盤の定数"), col);
  auto* bearing = new QGridLayout(fraSijiJiban);
  conditions::Tight(bearing);
  lblSijiFai = NamedLabel("lblSijiFai", QStringLiteral("せん断抵抗角 φ :"), fraSijiJiban);
  PlaceRow(bearing, 0, lblSijiFai, "imnSijiFai", -1, AddLabel(lblUnit, 7, kDegree, fraSijiJiban));
  lblSijiC = NamedLabel("lblSijiC", QStringLiteral("粘着力　　　 ｃ :"), fraSijiJiban);
  PlaceRow(bearing, 1, lblSijiC, "imnSijiC", -1, AddLabel(lblUnit, 8, kStress, fraSijiJiban));
  PlaceRow(bearing, 2,
           Symbol(lblSijiGam1, QStringLiteral("単位重量　　 γ :"), QStringLiteral("単位重量　　 γ"),
                  QStringLiteral("1"), fraSijiJiban),
           "imnSijiGam1", -1, AddLabel(lblUnit, 9, kWeight, fraSijiJiban));
  // Ｄ′ of the bearing ground uses lblUnit 11 and the embedment Ｄ uses 10; SetFormState enables
  // both with bearingRest.
  PlaceRow(bearing, 3,
           Symbol(lblDfd, QStringLiteral("根入れ深さ　 Ｄ ′:"), QStringLiteral("根入れ深さ　 Ｄ"),
                  QStringLiteral("f"), fraSijiJiban),
           "imnDfd", -1, AddLabel(lblUnit, 11, kMetre, fraSijiJiban));
  bearing->setColumnStretch(3, 1);
  lay->addWidget(fraSijiJiban);

  fraNeireJiban = Frame("fraNeireJiban", QStringLiteral("根入れ地盤の定数"), col);
  auto* embed = new QGridLayout(fraNeireJiban);
  conditions::Tight(embed);
  PlaceRow(embed, 0,
           Symbol(lblDf, QStringLiteral("根入れ深さ　 Ｄ  :"), QStringLiteral("根入れ深さ　 Ｄ"),
                  QStringLiteral("f"), fraNeireJiban),
           "imnDf", -1, AddLabel(lblUnit, 10, kMetre, fraNeireJiban));
  PlaceRow(embed, 1,
           Symbol(lblSijiGam2, QStringLiteral("単位重量　　 γ :"), QStringLiteral("単位重量　　 γ"),
                  QStringLiteral("2"), fraNeireJiban),
           "imnSijiGam2", -1, AddLabel(lblUnit, 12, kWeight, fraNeireJiban));
  embed->setColumnStretch(3, 1);
  lay->addWidget(fraNeireJiban);

  fraAE0 = Frame("fraAE0", QStringLiteral("変形係数 αＥ "), col);
  auto* ae0 = new QGridLayout(fraAE0);
  conditions::Tight(ae0);
  // The frame title carries the subscript 0 as lblAE0 member 2, while the two rows use members 0
  // and 1.
  AttachSubscript(fraAE0, AddLabel(lblAE0, 2, QStringLiteral("0"), fraAE0),
                  QStringLiteral("変形係数 αＥ"));
  PlaceRow(ae0, 1, AddLabel(lblAE0, 0, QStringLiteral("背面地盤 :"), fraAE0), "imnAE0", 0,
           AddLabel(lblUnit, 13, kStress, fraAE0));
  PlaceRow(ae0, 2, AddLabel(lblAE0, 1, QStringLiteral("支持地盤 :"), fraAE0), "imnAE0", 1,
           AddLabel(lblUnit, 14, kStress, fraAE0));
  ae0->setColumnStretch(3, 1);
  lay->addWidget(fraAE0);
  lay->addStretch(1);
  return col;
}

void frmAntei::DataSet() {
  if (doc_ == nullptr) return;
  CDocument& d = *doc_;
  ApplyUnitCaptions(static_cast<int16_t>(d.Unit), this);
  // The settings already stand together (the reader, the initial conditions
  // and every edit hold them so): the fill only shows them.
  Filling([this, &d] {
    SetOptionIndex(*optTentou, d.nTentou);
    SetOptionIndex(*optSlide, d.ChkSlide);
    SetCheckValue(chkPp, d.nJyudo);
    FillBoxes("imnPp");
    // chkQa is set only for these two bearing inputs; any other input leaves the tick as it was.
    if (d.Bearing() == BearingInput::kAllowableEntered || d.Bearing() == BearingInput::kFromGround)
      SetCheckValue(chkQa, d.nQa);
    for (const char* name : {"imnQa", "imnFaib", "imnMyu", "imnCb", "imnSijiFai", "imnSijiC",
                             "imnSijiGam1", "imnDf", "imnDfd", "imnSijiGam2", "imnAE0"})
      FillBoxes(name);
  });
  // This runs after the fill because AnteiFormState reads the shown chkQa tick.
  SetFormState();
}

// The Next button follows DocDataState for screen 2, and the problem line is refreshed on every
// call.
void frmAntei::SetFormState() {
  if (doc_ == nullptr) return;
  const bool complete = DocDataState(*doc_, 2) != 0;
  ShowInputProblem(this, *doc_, 2);
  const AnteiState s = AnteiFormState(*doc_, chkQa->isChecked());

  optTentou->Item(3)->setEnabled(s.thrustLineOption);
  // Sliding option 1 is always enabled, while option 0 is enabled only when slideOff holds.
  for (const auto& [i, b] : optSlide->Members()) b->setEnabled(i != 0 || s.slideOff);
  chkPp->setEnabled(s.passiveCheck);

  cmdJyudo->setEnabled(s.passive);
  lblPp[0]->setEnabled(s.passive);
  SetFrameEnabled(Box("imnPp", 0), s.passive);
  lblUnit[0]->setEnabled(s.passive);
  lblPp[1]->setEnabled(s.passiveQuake);
  SetFrameEnabled(Box("imnPp", 1), s.passiveQuake);
  lblUnit[1]->setEnabled(s.passiveQuake);

  // lblQa members 0 to 2 (symbol, caption, note) share one switch with the box, its unit and the
  // reference button.
  for (int i = 0; i <= 2; ++i) lblQa[i]->setEnabled(s.qaGroup);
  SetFrameEnabled(Box("imnQa"), s.qaGroup);
  lblUnit[3]->setEnabled(s.qaGroup);
  cmdSijiRef->setEnabled(s.qaGroup);

  fraSijiJiban->setEnabled(s.bearingPhiC);
  lblSijiFai->setEnabled(s.bearingPhiC);
  SetFrameEnabled(Box("imnSijiFai"), s.bearingPhiC);
  lblUnit[7]->setEnabled(s.bearingPhiC);
  lblSijiC->setEnabled(s.bearingPhiC);
  SetFrameEnabled(Box("imnSijiC"), s.bearingPhiC);
  lblUnit[8]->setEnabled(s.bearingPhiC);

  // Each of these symbol arrays holds its label and subscript, and both follow bearingRest.
  for (ControlArray<QLabel>* arr : {&lblSijiGam1, &lblDfd, &lblDf, &lblSijiGam2})
    for (const auto& [i, l] : *arr) l->setEnabled(s.bearingRest);
  for (const char* box : {"imnSijiGam1", "imnDfd", "imnDf", "imnSijiGam2"})
    SetFrameEnabled(Box(box), s.bearingRest);
  for (int i : {9, 10, 11, 12}) lblUnit[i]->setEnabled(s.bearingRest);
  fraNeireJiban->setEnabled(s.bearingRest);

  fraAE0->setEnabled(s.largeBlock);
  for (const auto& [i, l] : lblAE0) l->setEnabled(s.largeBlock);
  SetFrameEnabled(Box("imnAE0", 0), s.largeBlock);
  SetFrameEnabled(Box("imnAE0", 1), s.largeBlock);
  lblUnit[13]->setEnabled(s.largeBlock);
  lblUnit[14]->setEnabled(s.largeBlock);

  // With qdCaptions the row reads as ultimate bearing capacity qd and the note asking for the
  // long-term value is hidden.
  lblQa[0]->setText(s.qdCaptions ? QStringLiteral("ｑd  :") : QStringLiteral("ｑa  :"));
  lblQa[1]->setText(s.qdCaptions ? QStringLiteral("極限支持力度") : QStringLiteral("許容支持力度"));
  lblQa[2]->setVisible(!s.qdCaptions);

  cmdNext->setEnabled(complete);
}

void frmAntei::AfterLeave(const NumField& field, bool typed) {
  if (std::string_view(field.name) != "imnFaib") return;
  // μ follows φB when the engineer enters φB; passing through the box keeps
  // a μ that was entered on its own.
  if (typed) doc_->Myu = MyuFromFaib(doc_->Faib, doc_->Myu);
  // The box is refreshed even when φB was only passed through, so it always shows the document's
  // μ.
  SetNumBox(Box("imnMyu"), doc_->Myu);
}

bool frmAntei::event(QEvent* e) {
  // The screen's window becoming the active one refreshes the form state.
  if (e->type() == QEvent::ParentChange)
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
      connect(sub, &QMdiSubWindow::windowStateChanged, this, &frmAntei::SubWindowState,
              Qt::UniqueConnection);
  return InputScreen::event(e);
}

// Only the change from inactive to active refreshes; other state changes of an already active
// window do nothing.
void frmAntei::SubWindowState(Qt::WindowStates before, Qt::WindowStates now) {
  if (!(before & Qt::WindowActive) && (now & Qt::WindowActive)) SetFormState();
}

// Without a document no dialog opens; otherwise the dialog runs modally and the state is refreshed
// after it closes, whatever it wrote.
void frmAntei::cmdJyudo_Click() {
  if (doc_ == nullptr) return;
  frmPp dlg(conditions::DialogOwner(this));
  dlg.SetDoc(doc_);
  dlg.exec();
  SetFormState();
}

void frmAntei::cmdSijiRef_Click() {
  if (doc_ == nullptr) return;
  frmQa dlg(conditions::DialogOwner(this));
  dlg.SetDoc(doc_);
  dlg.exec();
  SetFormState();
}

// The int argument is ignored, and each call returns a new screen.
IScreen* MakeAnteiScreen(int) { return new frmAntei; }

}  // namespace norva
