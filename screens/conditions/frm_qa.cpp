/*
 * Builds the bearing-capacity dialog: a list of ground types, one read-only table per guideline on
 * pages with hidden tabs, and a box holding the value Apply stores. SetDoc turns to the
 * guideline's page, switches the caption to qd where the guideline judges bearing by factor, and
 * fills the list from the same QaRows the tables are built from, so list item i matches table row
 * i + 2. Choosing an item copies that row's last column into imnQa. Apply, once confirmed, writes
 * a non-blank value into the document's Qa and the conditions screen's imnQa box, then closes.
 */
#include "screens/conditions/frm_qa.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "document/document.h"
#include "platform/controls/control_helpers.h"
#include "screens/conditions/form_parts.h"
#include "screens/rules/conditions/conditions_tables.h"

namespace norva {

namespace {
const QString kQaCaption = QStringLiteral("許容支持力度　ｑa ：");
const QString kQdCaption = QStringLiteral("極限支持力度　ｑd ：");
}  // namespace

frmQa::frmQa(QWidget* owner) : QDialog(owner) {
  setObjectName("frmQa");
  setWindowTitle(QStringLiteral("許容支持力度"));
  auto* lay = new QVBoxLayout(this);
  cmbJiban = conditions::ListRow(
      lay, conditions::AddLabel(lblCaption, 1, QStringLiteral("支持地盤の種類："), this),
      "cmbJiban", this);

  vstQa = new IndexTab(this);
  vstQa->setObjectName("vstQa");
  // The pages must exist before any table is built, because BuildTable places each table on
  // picQa[QaPage(guide)].
  for (int page = 0; page < 6; ++page) {
    picQa[page] = new QWidget;
    picQa[page]->setObjectName(QStringLiteral("picQa[%1]").arg(page));
    new QVBoxLayout(picQa[page]);
    vstQa->addTab(picQa[page], QStringLiteral("-"));
  }
  vsTochi1 = BuildTable(Guideline::kFarmRoads, "vsTochi1");
  vsTochi3 = BuildTable(Guideline::kCanals, "vsTochi3");
  vsDouro = BuildTable(Guideline::kRoadEarthworks, "vsDouro");
  vsTakuchi = BuildTable(Guideline::kResidentialLand, "vsTakuchi");
  vsOogata = BuildTable(Guideline::kLargeBlock, "vsOogata");
  // With the tabs hidden, the visible page is switched from code, in SetDoc.
  HideIndexTabs(vstQa);
  lay->addWidget(vstQa, 1);

  fraApply = new QGroupBox(QStringLiteral("適用される値"), this);
  fraApply->setObjectName("fraApply");
  auto* apply = new QHBoxLayout(fraApply);
  apply->addWidget(conditions::AddLabel(lblQa, 0, kQaCaption, fraApply));
  imnQa = new NumberBox(-99999, 99999, QStringLiteral("###0.00"), fraApply);
  imnQa->setObjectName("imnQa");
  imnQa->setMaximumWidth(110);
  apply->addWidget(imnQa);
  lblUnit = conditions::NamedLabel("lblUnit", QStringLiteral("(kN/㎡)"), fraApply);
  apply->addWidget(lblUnit);
  apply->addStretch(1);
  lay->addWidget(fraApply);

  conditions::ApplyCloseStrip(this, lay, cmdApply, cmdClose);

  connect(cmbJiban, &QComboBox::currentIndexChanged, this, &frmQa::cmbJiban_Click);
  connect(cmdApply, &QPushButton::clicked, this, &frmQa::cmdApply_Click);
}

// Row 1 is the heading, the ground types start at row 2, the value is in the
// last column; the kind of ground stands once over its group of rows.
SpreadGrid* frmQa::BuildTable(Guideline guide, const char* name) {
  const int page = QaPage(guide);
  const auto rows = QaRows(guide);
  // Rows without a state column give two columns, name and value, so valueCol is 2. Rows with
  // states give three columns, so valueCol is 3.
  const bool two = !QaRowsHaveStates(guide);
  const bool givesQd = JudgesBearingByFactor(guide);
  const int valueCol = two ? 2 : 3;
  auto* g = new SpreadGrid(picQa[page]);
  g->setObjectName(name);
  g->SetMaxCols(valueCol);
  g->SetMaxRows(static_cast<int>(rows.size()) + 1);
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->SetText(1, 1,
             two ? QStringLiteral("　支　持　地　盤　の　種　類")
                 : QStringLiteral("　　　　支　持　地　盤　の　種　類"));
  // setSpan takes zero-based (row, column) while SetText takes one-based (column, row), so (0, 0,
  // 1, 2) joins heading cells 1 and 2 of row 1.
  if (!two) g->setSpan(0, 0, 1, 2);
  g->SetText(valueCol, 1,
             givesQd ? QStringLiteral("極限支持力度\nｑd\n(kN/㎡)")
                     : QStringLiteral("許容支持力度\nｑa\n(kN/㎡)"));
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    const QaRow& r = rows[i];
    // Entry i goes on grid row i + 2; the first entry is on row 2, under the heading.
    const int row = i + 2;
    g->SetText(1, row, QString::fromUtf8(r.group));
    if (r.state != nullptr)
      g->SetText(2, row, QString::fromUtf8(r.state));
    else if (!two)
      g->setSpan(row - 1, 0, 1, 2);
    g->SetText(valueCol, row, QString::number(r.value));
  }
  for (int row = 1; row <= g->MaxRows(); ++row)
    for (int col = 1; col <= valueCol; ++col) g->SetCellType(col, row, SpreadGrid::kStaticText);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setWordWrap(false);
  g->resizeColumnsToContents();
  if (!two) {
    // The heading spans the two name columns: widen the second to hold it.
    const int need = g->fontMetrics().horizontalAdvance(g->Text(1, 1)) + 12;
    const int have = g->columnWidth(0) + g->columnWidth(1);
    if (need > have) g->setColumnWidth(1, g->columnWidth(1) + need - have);
  }
  g->resizeRowsToContents();
  g->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // Only tables of qa get the colours and an active cell on the first data row; qd tables stay
  // plain.
  if (!givesQd) {
    SetSpreadColors(g);
    g->SetActiveCell(valueCol, 2);
    // The heading row cannot become the active row.
    connect(g, &SpreadGrid::LeaveCell, this,
            [](int, int, int, int newRow, bool* cancel) { *cancel = newRow <= 1; });
  }
  picQa[page]->layout()->addWidget(g);
  return g;
}

SpreadGrid* frmQa::TableOf(Guideline guide) const {
  switch (guide) {
    case Guideline::kFarmRoads:
      return vsTochi1;
    case Guideline::kCanals:
      return vsTochi3;
    case Guideline::kRoadEarthworks:
      return vsDouro;
    case Guideline::kResidentialLand:
      return vsTakuchi;
    case Guideline::kLargeBlock:
      return vsOogata;
  }
  return nullptr;  // not reached: a stored code is checked when the document is read
}

void frmQa::SetDoc(CDocument* doc) {
  doc_ = doc;
  if (doc_ == nullptr) return;
  ApplyUnitCaptions(static_cast<int16_t>(doc_->Unit), this);
  const int page = QaPage(doc_->Guide());
  if (page >= 0) vstQa->SetCurrentTab(page);
  // Under a guideline judged by factor the value is the ultimate qd, so the caption follows.
  if (JudgesBearingByFactor(doc_->Guide())) lblQa[0]->setText(kQdCaption);
  conditions::FillList(cmbJiban, QaRows(doc_->Guide()),
                       [](const QaRow& r) { return conditions::Utf8(r.item); });
  // Index -1 leaves the list empty of a selection when the guideline has no rows.
  SetListIndex(cmbJiban, cmbJiban->count() > 0 ? 0 : -1);
}

void frmQa::cmbJiban_Click(int item) {
  // An item of -1 comes from a cleared list.
  if (doc_ == nullptr || item < 0) return;
  const SpreadGrid* g = TableOf(doc_->Guide());
  if (g == nullptr) return;
  double v = 0;
  // The value column is MaxCols and item i is grid row i + 2, so item 0 reads row 2. A cell that
  // is not a number leaves the box as it was.
  if (g->CellNumber(g->MaxCols(), item + 2, &v)) SetNumBox(imnQa, v);
}

void frmQa::cmdApply_Click() {
  if (doc_ == nullptr || !conditions::ConfirmApply()) return;
  // A blank box leaves Qa unchanged, but the dialog still closes.
  if (!imnQa->IsBlank()) {
    doc_->Qa = GetNumBox(imnQa);
    SetNumBoxByName(conditions::DataFormWidget(*doc_), "imnQa", -1, doc_->Qa);
  }
  accept();
}

}  // namespace norva
