/*
 * Shows the crowd-load intensities of CrowdLoadTable as a read-only table. The user selects a row,
 * and Apply copies its intensity into the document's GunsyuLoad and, when one was given, into the
 * caller's number box.
 */
#include "screens/loads/frm_gunsyu.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QVBoxLayout>

#include "document/document.h"
#include "platform/controls/control_helpers.h"
#include "screens/loads/load_dialogs.h"
#include "screens/rules/loads/load_dialog_rules.h"

namespace norva {

frmGunsyu::frmGunsyu(QWidget* owner) : QDialog(owner) {
  setObjectName("frmGunsyu");
  setWindowTitle(QStringLiteral("群集荷重"));
  auto* lay = new QVBoxLayout(this);
  vsGunsyu = new SpreadGrid(this);
  vsGunsyu->setObjectName("vsGunsyu");
  vsGunsyu->horizontalHeader()->hide();
  vsGunsyu->SetRowSelectMode(true);
  vsGunsyu->setEditTriggers(QAbstractItemView::NoEditTriggers);
  const std::vector<CrowdLoadRow>& table = CrowdLoadTable();
  // Three text columns follow column 0, which numbers the rows. There is one row more than the
  // table holds, for the headings, so 5 entries fill rows 2 to 6.
  vsGunsyu->SetMaxCols(3);
  vsGunsyu->SetMaxRows(static_cast<int>(table.size()) + 1);
  // Column 0 numbers the rows; row 1 holds the headings.
  vsGunsyu->SetText(0, 1, " ");
  SetHeadingRow(
      vsGunsyu, 1,
      {QStringLiteral("群集荷重強度\n(kN/m2)"), QStringLiteral("出典"), QStringLiteral("備考")});
  for (int r = 0; r < static_cast<int>(table.size()); ++r) {
    const CrowdLoadRow& x = table[static_cast<size_t>(r)];
    const int row = r + 2;
    vsGunsyu->SetText(0, row, QString::fromUtf8(x.no));
    vsGunsyu->SetText(1, row, QString::number(x.intensity, 'f', 1));
    vsGunsyu->SetText(2, row, QString::fromUtf8(x.source));
    vsGunsyu->SetText(3, row, QString::fromUtf8(x.remark));
    for (int c = 1; c <= 3; ++c) {
      vsGunsyu->SetCellType(c, row, SpreadGrid::kStaticText);
      // Enabled and selectable but not editable, so a click selects the row without opening an
      // editor.
      vsGunsyu->item(row - 1, c - 1)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    }
    vsGunsyu->item(row - 1, 0)->setTextAlignment(Qt::AlignCenter);
  }
  vsGunsyu->resizeColumnsToContents();
  vsGunsyu->resizeRowsToContents();
  vsGunsyu->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vsGunsyu->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vsGunsyu->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  vsGunsyu->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  lay->addWidget(vsGunsyu);

  lblHelp =
      NewLabel(QStringLiteral("適用する値の行を選択して「適用」をクリックして下さい。"), this);
  lblHelp->setObjectName("lblHelp");
  lay->addWidget(lblHelp);
  lay->addLayout(ApplyCloseRow(this, QStringLiteral("適用(&A)"), &cmdApply, &cmdClose));

  // Refusing any move to row 1 or above keeps the heading row from becoming the active row.
  connect(vsGunsyu, &SpreadGrid::LeaveCell, this,
          [](int, int, int, int newRow, bool* cancel) { *cancel = newRow <= 1; });
  connect(cmdApply, &QPushButton::clicked, this, [this] { cmdApply_Click(); });
}

void frmGunsyu::SetDoc(CDocument* doc) {
  m_cDoc = doc;
  if (doc) ApplyUnitCaptions(static_cast<int16_t>(doc->Unit), this);
}

void frmGunsyu::cmdApply_Click() {
  const int row = vsGunsyu->ActiveRow();
  double v = 0;
  // Nothing happens without a data row whose column 1 reads as a number.
  if (row <= 1 || !vsGunsyu->CellNumber(1, row, &v)) return;
  if (!AskApply()) return;
  // Without a document the box is still filled; without a box, only the document is.
  if (m_cDoc) m_cDoc->GunsyuLoad = v;
  if (imnLoad_) SetNumBox(imnLoad_, v);
}

void RunGunsyu(CDocument& doc, NumberBox* imnLoad, QWidget* owner) {
  frmGunsyu dlg(owner);
  dlg.SetDoc(&doc);
  dlg.SetImnLoad(imnLoad);
  dlg.exec();
}

}  // namespace norva
