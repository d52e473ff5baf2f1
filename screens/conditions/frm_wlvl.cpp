/*
 * Displays the results of the critical water-level search: the levels of least sliding safety,
 * normal and seismic, and per load case a graph of the safety factor against the level. SetDoc
 * builds the case list from WlvlCaseList. Choosing a case looks up its search record and gives
 * FigureRedraw a paint routine for the canvas. ShowWlvlWindow runs the window modal.
 */
#include "screens/conditions/frm_wlvl.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "calc/run/wlvl_auto.h"
#include "document/ant_res.h"
#include "document/document.h"
#include "drawing/base/cdraw.h"
#include "drawing/figures/wlvl_graph.h"
#include "platform/canvas/figure_view.h"
#include "platform/controls/control_helpers.h"
#include "screens/conditions/form_parts.h"

namespace norva {

frmWlvl::frmWlvl(QWidget* owner) : QDialog(owner) {
  setObjectName("frmWlvl");
  setWindowTitle(QStringLiteral("水位の自動計算結果"));
  auto* lay = new QVBoxLayout(this);
  auto* levels = new QGridLayout;
  Label1 = new QLabel(QString::fromUtf8(kWlvlLeastCaption), this);
  Label1->setObjectName("Label1");
  levels->addWidget(Label1, 0, 0, 1, 3);
  for (int i = 0; i < 2; ++i) {
    lblWlvl[i] = new QLabel(i == 0 ? QStringLiteral("常　時：") : QStringLiteral("地震時："), this);
    lblWlvl[i]->setObjectName(QStringLiteral("lblWlvl[%1]").arg(i));
    imnWlvl[i] = new NumberBox(-999.999, 999.999, QStringLiteral("##0.000"), this);
    imnWlvl[i]->setObjectName(QStringLiteral("imnWlvl[%1]").arg(i));
    imnWlvl[i]->setProperty("Index", i);
    imnWlvl[i]->setReadOnly(true);
    imnWlvl[i]->setMaximumWidth(100);
    lblUnit[i] = new QLabel(QStringLiteral("(m)"), this);
    lblUnit[i]->setObjectName(QStringLiteral("lblUnit[%1]").arg(i));
    levels->addWidget(lblWlvl[i], 1 + i, 0);
    levels->addWidget(imnWlvl[i], 1 + i, 1);
    levels->addWidget(lblUnit[i], 1 + i, 2);
  }
  levels->setColumnStretch(3, 1);
  lay->addLayout(levels);

  fraGrap = new QGroupBox(QStringLiteral("水位-滑動安全率グラフ"), this);
  fraGrap->setObjectName("fraGrap");
  auto* graph = new QVBoxLayout(fraGrap);
  auto* pick = new QHBoxLayout;
  lblCase = new QLabel(QStringLiteral("荷重ｹｰｽ："), fraGrap);
  lblCase->setObjectName("lblCase");
  cmbCase = new QComboBox(fraGrap);
  cmbCase->setObjectName("cmbCase");
  cmbCase->setMinimumWidth(200);
  pick->addWidget(lblCase);
  pick->addWidget(cmbCase);
  pick->addStretch(1);
  graph->addLayout(pick);
  lblNone = new QLabel(QString::fromUtf8(kWlvlNoCaseWithWater), fraGrap);
  lblNone->setObjectName("lblNone");
  lblNone->setWordWrap(true);
  lblNone->hide();
  graph->addWidget(lblNone);
  lblMarks = new QLabel(fraGrap);
  lblMarks->setObjectName("lblMarks");
  // Each mark's line whole: the window widens to them.
  lblMarks->hide();
  graph->addWidget(lblMarks);
  vsdGraph = new CanvasWidget(fraGrap);
  vsdGraph->setObjectName("vsdGraph");
  vsdGraph->setMinimumSize(420, 320);
  graph->addWidget(vsdGraph, 1);
  lay->addWidget(fraGrap, 1);

  auto* strip = new QHBoxLayout;
  strip->addStretch(1);
  Command1 = new QPushButton(QStringLiteral("閉じる"), this);
  Command1->setObjectName("Command1");
  strip->addWidget(Command1);
  lay->addLayout(strip);

  redraw_ = new FigureRedraw(this);
  connect(cmbCase, &QComboBox::currentIndexChanged, this, &frmWlvl::cmbCase_Click);
  connect(Command1, &QPushButton::clicked, this, &QDialog::accept);
}

void frmWlvl::SetDoc(CDocument* doc) {
  doc_ = doc;
  entries_.clear();
  // Clearing first means a null document leaves the list empty.
  if (doc_ != nullptr) entries_ = WlvlCaseList(*doc_);
  // The list is refilled before the null check, so items from an earlier document do not remain.
  conditions::FillList(cmbCase, entries_,
                       [](const WlvlEntry& e) { return QString::fromStdString(e.caseName); });
  if (doc_ == nullptr) return;
  Label1->setText(QString::fromUtf8(WlvlLevelsCaption(*doc_)));
  // Selecting item 0 draws the first case through cmbCase_Click.
  if (!entries_.empty()) SetListIndex(cmbCase, 0);
  // The message shows only when water counts and yet no load case has an entry.
  lblNone->setVisible(entries_.empty() && doc_->Water() != WaterEffect::kIgnored);
  SetNumBox(imnWlvl[0], doc_->WatBH(0));
  // Without a seismic case the seismic row is greyed and its box is not filled.
  if (doc_->bQuake != 0) {
    SetNumBox(imnWlvl[1], doc_->WatBH(1));
  } else {
    lblWlvl[1]->setEnabled(false);
    lblUnit[1]->setEnabled(false);
    SetFrameEnabled(imnWlvl[1], false);
  }
}

void frmWlvl::cmbCase_Click(int item) {
  // The item indexes entries_, so any index outside it draws nothing.
  if (doc_ == nullptr || item < 0 || item >= static_cast<int>(entries_.size())) return;
  DrawGraph(entries_[item].record);
}

void frmWlvl::DrawGraph(int32_t record) {
  const auto study = doc_->WlvlRes(record);
  // A missing record leaves the earlier graph and drawn_ as they were.
  if (!study) return;
  drawn_ = record;
  const WlvlGraphMarks marks = WlvlMarksOf(*doc_, *study);
  QStringList lines;
  for (const std::string& line : marks.lines) lines << QString::fromStdString(line);
  lblMarks->setText(lines.join(QLatin1Char('\n')));
  lblMarks->setVisible(!lines.isEmpty());
  // Drawn in twips of the graph's size, again whenever that size settles.
  const CDocument* doc = doc_;
  // The closure holds its own copies of the document pointer, the study and the marks, so a
  // repaint does not depend on this call's locals.
  redraw_->Set(vsdGraph, [this, doc, study, m = marks.marks] {
    PaintFigure(vsdGraph, [&](cDraw& d) { DrawWlvlGraph(*doc, d, *study, m); });
  });
}

void ShowWlvlWindow(CDocument& doc, QWidget* owner) {
  // The dialog lives on the stack, and exec returns only after the window is closed.
  frmWlvl dlg(owner);
  dlg.SetDoc(&doc);
  dlg.exec();
}

}  // namespace norva
