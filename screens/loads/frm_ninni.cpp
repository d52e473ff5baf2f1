/*
 * Builds the arbitrary-load editor: a load-number list with add and delete buttons, the selected
 * load's name, kind, calculation list and one-row value grid, and a figure drawn from the
 * document. Choosing a number copies that load into the widgets while gNavLock is set, so the
 * change signals this fires do not write anything back. After that, each edit goes through
 * StoreNini, which writes only the changed field into the load at the current index and then
 * redraws the figure. SetDoc must run before editing: it takes the snapshot that cmdCancel_Click
 * restores and fills the number list. The kind combo decides which grid columns are shown.
 */
#include "screens/loads/frm_ninni.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "document/document.h"
#include "document/input_ranges.h"
#include "document/services.h"
#include "drawing/figures/nini_figure.h"
#include "platform/controls/control_helpers.h"
#include "shell/qt_message_sink.h"
#include "shell/shell_state.h"

namespace norva {
namespace {

// Converts the document's std::string fields for the Qt widgets.
QString Q(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

frmNinni::frmNinni(QWidget* owner) : QDialog(owner) {
  setObjectName("frmNinni");
  setWindowTitle(QStringLiteral("任意荷重"));
  // askName is a public member, so it can be replaced before the add button is pressed;
  // cmdNini_Click adds a load only when it returns nonzero.
  askName = RunAddNinni;
  auto* lay = new QHBoxLayout(this);
  auto* left = new QVBoxLayout;

  // fraNini index 0 holds the number list and its buttons; index 1 holds the fields that
  // SetNiniState switches on and off.
  auto* list = fraNini.Add(0, new QGroupBox(QStringLiteral("任意荷重"), this));
  auto* lh = new QHBoxLayout(list);
  lblNini = new QLabel(QStringLiteral("任意荷重No:"), list);
  lblNini->setObjectName("lblNini");
  cmbNiniNo = new QComboBox(list);
  cmbNiniNo->setObjectName("cmbNiniNo");
  cmbNiniNo->setMinimumWidth(70);
  lh->addWidget(lblNini);
  lh->addWidget(cmbNiniNo);
  lh->addStretch(1);
  // cmdNini index 0 adds and index 1 deletes; cmdNini_Click branches on that index.
  lh->addWidget(cmdNini.Add(0, new QPushButton(QStringLiteral("追加"), list)));
  lh->addWidget(cmdNini.Add(1, new QPushButton(QStringLiteral("削除"), list)));
  left->addWidget(list);

  auto* fields = fraNini.Add(1, new QGroupBox(QString(), this));
  auto* fg = new QGridLayout(fields);
  lblNiniName = new QLabel(QStringLiteral("名　　称    :"), fields);
  imtNini = new TextBox(fields);
  imtNini->setObjectName("imtNini");
  lblNiniType = new QLabel(QStringLiteral("荷重種類    :"), fields);
  lblNiniType->setObjectName("lblNiniType");
  cmbNiniType = new QComboBox(fields);
  cmbNiniType->setObjectName("cmbNiniType");
  for (const char* s : {"鉛直集中荷重", "水平集中荷重", "鉛直分布荷重", "水平分布荷重"})
    cmbNiniType->addItem(QString::fromUtf8(s));
  {
    const QSignalBlocker quiet(cmbNiniType);
    // No kind is chosen at first; the constructor selects index 0 further down, under gNavLock.
    cmbNiniType->setCurrentIndex(-1);
  }
  lblCalType = new QLabel(QStringLiteral("考慮する計算:"), fields);
  lblCalType->setObjectName("lblCalType");
  lsCalType = new QListWidget(fields);
  lsCalType->setObjectName("lsCalType");
  // Each calculation can be toggled on its own; StoreNini reads the selection as a bit set and
  // tests bits 1, 2 and 4.
  lsCalType->setSelectionMode(QAbstractItemView::MultiSelection);
  for (const char* s : {"安定計算", "たて壁の設計", "つま先版の設計"})
    lsCalType->addItem(QString::fromUtf8(s));
  lsCalType->setFixedHeight(lsCalType->sizeHintForRow(0) * 3 + 6);

  vsNini = new SpreadGrid(fields);
  vsNini->setObjectName("vsNini");
  vsNini->verticalHeader()->hide();
  // One data row at row 1; row 0 is the header row, whose captions ShowKindColumns writes.
  vsNini->SetMaxCols(kNiniCols);
  vsNini->SetMaxRows(1);
  for (int c = 1; c <= kNiniCols; ++c) {
    // Columns 1 to 4 are coordinates from 0 to kNiniCoordinateMax; the remaining columns are
    // intensities, which may be negative down to -kNiniIntensityMax, all with 3 decimals.
    if (c <= 4)
      vsNini->SetNumberCell(c, 1, 0, kNiniCoordinateMax, 3);
    else
      vsNini->SetNumberCell(c, 1, -kNiniIntensityMax, kNiniIntensityMax, 3);
    vsNini->SetColWidthPixels(c, 78);
  }
  const QFontMetrics fm(vsNini->font());
  // The header row is 2.4 text lines tall, so it fits the two-line captions that ShowKindColumns
  // joins with a newline.
  vsNini->SetRowHeightPixels(0, static_cast<int>(std::lround(2.4 * fm.height())));
  // With a font 15 pixels high, the header height term is lround(36.0) = 36, so the widget height
  // is 36 + rowHeight(0) + 6.
  vsNini->setFixedHeight(static_cast<int>(std::lround(2.4 * fm.height())) + vsNini->rowHeight(0) +
                         6);
  lblNotice.Add(
      0, new QLabel(QStringLiteral("座標値は擁壁前面下端からの値を入力してください。"), fields));
  lblNotice.Add(
      1, new QLabel(
             QStringLiteral("鉛直荷重は下向きを正、水平荷重は左向きを正として入力してください。"),
             fields));
  fg->addWidget(lblNiniName, 0, 0);
  fg->addWidget(imtNini, 0, 1);
  fg->addWidget(lblNiniType, 1, 0);
  fg->addWidget(cmbNiniType, 1, 1);
  fg->addWidget(lblCalType, 2, 0, Qt::AlignTop);
  fg->addWidget(lsCalType, 2, 1);
  fg->addWidget(vsNini, 3, 0, 1, 2);
  fg->addWidget(lblNotice[0], 4, 0, 1, 2);
  fg->addWidget(lblNotice[1], 5, 0, 1, 2);
  left->addWidget(fields);
  left->addStretch(1);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  cmdApply = new QPushButton(QStringLiteral("OK"), this);
  cmdApply->setObjectName("cmdApply");
  cmdCancel = new QPushButton(QStringLiteral("キャンセル"), this);
  cmdCancel->setObjectName("cmdCancel");
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdCancel);
  left->addLayout(buttons);
  lay->addLayout(left);

  // The figure reads the document, not the widgets, so it shows what StoreNini has written; before
  // SetDoc it draws nothing.
  vsdNini = new FigureCanvas(
      [this](cDraw& d) {
        if (m_cDoc) DrawNiniLoad(*m_cDoc, d);
      },
      this);
  vsdNini->setObjectName("vsdNini");
  vsdNini->setMinimumSize(360, 360);
  lay->addWidget(vsdNini, 1);

  // The combo index doubles as the load index passed to pNini: the item text "i+1" stands for load
  // i.
  connect(cmbNiniNo, &QComboBox::currentIndexChanged, this, [this] { cmbNiniNo_Click(); });
  connect(cmbNiniType, &QComboBox::currentIndexChanged, this, [this] { cmbNiniType_Click(); });
  connect(lsCalType, &QListWidget::itemSelectionChanged, this,
          [this] { StoreNini(Field::kTargets); });
  connect(imtNini, &TextBox::Change, this, [this] { StoreNini(Field::kName); });
  connect(vsNini, &SpreadGrid::KeyPress, this, [this](int* key) {
    // Key 13 is Enter, so the grid is written on Enter, on leaving a cell and on losing focus.
    if (*key == 13) StoreNini(Field::kGrid);
  });
  connect(vsNini, &SpreadGrid::LeaveCell, this,
          [this](int, int, int, int, bool*) { StoreNini(Field::kGrid); });
  connect(vsNini, &SpreadGrid::LostFocus, this, [this] { StoreNini(Field::kGrid); });
  for (const auto& [i, b] : cmdNini)
    connect(b, &QPushButton::clicked, this, [this, i = i] { cmdNini_Click(i); });
  connect(cmdApply, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

  // Form load: the point-load columns, the fields disabled until a load exists.
  gNavLock = true;
  // This selection fires cmbNiniType_Click, which shows the columns of kind 0; the lock makes its
  // StoreNini call return.
  SetListIndex(cmbNiniType, 0);
  gNavLock = false;
  SetNiniState(false);
}

void frmNinni::SetDoc(CDocument* doc) {
  m_cDoc = doc;
  if (!doc) return;
  // The snapshot is taken before any edit; cmdCancel_Click restores it.
  kept_ = TakeNiniSnapshot(*doc);
  FillNumberList();
  // If loads exist, the first one is selected and its fields are filled through cmbNiniNo_Click;
  // if none exist, the fields stay disabled as the constructor left them.
  if (doc->nNiniCount() > 0) {
    SetNiniState(true);
    SetListIndex(cmbNiniNo, 0);
  }
  DrawNiniDiagram();
}

void frmNinni::FillNumberList() {
  // Signals are blocked so that clearing and refilling do not run cmbNiniNo_Click; index -1
  // afterwards means that a later selection of any item is a change.
  const QSignalBlocker quiet(cmbNiniNo);
  cmbNiniNo->clear();
  const int n = m_cDoc ? m_cDoc->nNiniCount() : 0;
  for (int i = 1; i <= n; ++i) cmbNiniNo->addItem(QString::number(i));
  cmbNiniNo->setCurrentIndex(-1);
}

void frmNinni::SetNiniState(bool on) {
  fraNini[1]->setEnabled(on);
  imtNini->setEnabled(on);
  lblNiniName->setEnabled(on);
  for (QWidget* w : {static_cast<QWidget*>(lblNiniType), static_cast<QWidget*>(cmbNiniType),
                     static_cast<QWidget*>(lblCalType), static_cast<QWidget*>(lsCalType),
                     static_cast<QWidget*>(lblNotice[0]), static_cast<QWidget*>(lblNotice[1])})
    w->setEnabled(on);
  SetSpreadEnabled(vsNini, on);
}

void frmNinni::ShowKindColumns(int kind) {
  const auto cols = NiniColumns(kind);
  for (int c = 1; c <= kNiniCols; ++c) {
    const NiniColumn& col = cols[static_cast<size_t>(c)];
    // Columns a kind does not use are only hidden; their cells are still read in StoreNini's grid
    // case.
    vsNini->SetColHidden(c, !col.shown);
    if (col.shown) vsNini->SetText(c, 0, Q(col.line1) + "\n" + Q(col.line2));
  }
  // The two intensities of a distributed load as wide as column 1.
  if (kind == 2 || kind == 3) {
    // Qt column 0 is grid column 1, so intensity columns 5 and 6 take the width of the first
    // coordinate column.
    const int w = vsNini->columnWidth(0);
    vsNini->SetColWidthPixels(5, w);
    vsNini->SetColWidthPixels(6, w);
  }
}

void frmNinni::cmbNiniNo_Click() {
  if (!m_cDoc) return;
  // If pNini yields no load, the widgets keep what they show.
  const auto load = m_cDoc->pNini(cmbNiniNo->currentIndex());
  if (!load) return;
  // The lock stops the name, kind, list and cell changes below from being written back by
  // StoreNini.
  gNavLock = true;
  imtNini->SetText(Q(load->LoadName));
  if (load->nType >= 0) {
    // This fires cmbNiniType_Click, which shows this kind's columns; its StoreNini call returns
    // under the lock.
    SetListIndex(cmbNiniType, load->nType);
  } else {
    const QSignalBlocker quiet(cmbNiniType);  // nothing chosen: the columns stay
    cmbNiniType->setCurrentIndex(-1);
  }
  // Only the three low bits map onto the three list rows.
  SetListBits(lsCalType, load->nTarget & 7);
  const NiniCells cells = NiniGridValues(*load);
  for (int c = 1; c <= kNiniCols; ++c) {
    // Each cell is emptied first, so a value that NiniGridValues leaves out shows as blank, not as
    // the previous load's number.
    vsNini->SetCellEmpty(c, 1);
    if (const auto& v = cells[static_cast<size_t>(c)]) vsNini->SetNumber(c, 1, *v);
  }
  gNavLock = false;
}

void frmNinni::cmbNiniType_Click() {
  const int kind = cmbNiniType->currentIndex();
  // Index -1 means no kind: nothing is stored and the columns stay as they are.
  if (kind < 0) return;
  StoreNini(Field::kKind);
  ShowKindColumns(kind);
}

void frmNinni::StoreNini(Field field) {
  // Returns while widgets are being filled from a load, and before a document is set.
  if (gNavLock || !m_cDoc) return;
  const auto load = m_cDoc->pNini(cmbNiniNo->currentIndex());
  if (!load) return;
  switch (field) {
    case Field::kName:
      load->LoadName = imtNini->Text().trimmed().toStdString();
      break;
    case Field::kKind:
      load->nType = static_cast<int16_t>(cmbNiniType->currentIndex());
      break;
    case Field::kTargets: {
      const int bits = GetListBits(lsCalType);
      // Bits 1, 2 and 4 are the list rows in order; NiniTargetBits turns them into the stored
      // nTarget.
      load->nTarget = NiniTargetBits(bits & 1, bits & 2, bits & 4);
      break;
    }
    case Field::kGrid: {
      // Cells without a number stay empty in cells, so StoreNiniGrid learns which columns actually
      // held values.
      NiniCells cells;
      for (int c = 1; c <= kNiniCols; ++c) {
        double v = 0;
        if (vsNini->CellNumber(c, 1, &v)) cells[static_cast<size_t>(c)] = v;
      }
      StoreNiniGrid(*load, cells);
      break;
    }
  }
  DrawNiniDiagram();
}

void frmNinni::cmdNini_Click(int index) {
  if (!m_cDoc) return;
  CDocument& d = *m_cDoc;
  if (index == 0) {
    std::string name;
    // If askName is null or returns 0, nothing is added.
    if (askName && askName(this, &name) != 0) {
      AddNini(d, name);
      // Only the first load switches the fields on; after that they are already on.
      if (d.nNiniCount() == 1) SetNiniState(true);
      {
        // The first item would select itself quietly: the selection below
        // must fill the fields.
        const QSignalBlocker quiet(cmbNiniNo);
        // The new load is always the last one; with three loads, item "3" is appended and index 2
        // is selected below.
        cmbNiniNo->addItem(QString::number(d.nNiniCount()));
        cmbNiniNo->setCurrentIndex(-1);
      }
      SetListIndex(cmbNiniNo, d.nNiniCount() - 1);
    }
    DrawNiniDiagram();
    return;
  }
  if (d.nNiniCount() > 0) {
    const int i = cmbNiniNo->currentIndex();
    const auto load = d.pNini(i);
    if (!load) return;
    if (Ask(DeleteNiniQuestion(load->LoadName), MsgIcon::Question, MsgButtons::OkCancel) ==
        MsgAnswer::Ok) {
      // After the delete, the list is rebuilt and the same index is selected, or the new last
      // load; deleting index 2 of three loads selects index 1.
      DeleteNini(d, i);
      FillNumberList();
      if (d.nNiniCount() == 0)
        SetNiniState(false);
      else
        SetListIndex(cmbNiniNo, std::min(i, d.nNiniCount() - 1));
    }
  }
  // With no loads left, the fields are cleared under the lock, so the blanks are never written
  // into a load.
  if (d.nNiniCount() == 0) {
    gNavLock = true;
    imtNini->SetText(QString());
    {
      const QSignalBlocker quiet(cmbNiniType);
      cmbNiniType->setCurrentIndex(-1);
    }
    SetListBits(lsCalType, 0);
    for (int c = 1; c <= kNiniCols; ++c) vsNini->SetCellEmpty(c, 1);
    gNavLock = false;
  }
  DrawNiniDiagram();
}

void frmNinni::cmdCancel_Click() {
  // Puts back loads and case switches, then ends through done(), because reject() is overridden to
  // end as Accepted.
  if (m_cDoc) RestoreNiniSnapshot(*m_cDoc, kept_);
  QDialog::done(QDialog::Rejected);
}

// Escape also comes here in QDialog, so it gives the same result code as OK.
void frmNinni::reject() { QDialog::done(QDialog::Accepted); }

void frmNinni::DrawNiniDiagram() { vsdNini->Redraw(); }

void RunNinni(CDocument& doc, QWidget* owner) {
  // The dialog is modal and lives on the stack; its edits are already in doc when exec returns.
  frmNinni dlg(owner);
  dlg.SetDoc(&doc);
  dlg.exec();
}

// ---- Name of a new load
// -------------------------------------------------------

frmAddNinni::frmAddNinni(QWidget* owner)
    : NameDialog(owner, "frmAddNinni", QStringLiteral("任意荷重の追加"),
                 QStringLiteral("任意荷重名:"), 240) {
  // Add stays disabled while the trimmed name is empty.
  cmdAdd->setEnabled(false);
  connect(imCaseName, &TextBox::Change, this,
          [this] { cmdAdd->setEnabled(!imCaseName->Text().trimmed().isEmpty()); });
}

void frmAddNinni::cmdAdd_Click() {
  const QString name = imCaseName->Text().trimmed();
  // Checks again, so a blank name never reaches Accept whatever calls this method.
  if (!name.isEmpty()) Accept(name);
}

int RunAddNinni(QWidget* owner, std::string* name) {
  frmAddNinni dlg(owner);
  dlg.exec();
  // The name is written only for a nonzero end state and a non-null pointer; cmdNini_Click tests
  // the returned state.
  if (dlg.nEndState() != 0 && name) *name = dlg.NinniName();
  return dlg.nEndState();
}

}  // namespace norva
