/*
 * Builds the Qt widgets of the condition screens: SVG pictures scaled into buttons, number boxes
 * made from field rows, labels, frames, title bars, apply/close strips, lists and read-only grids.
 * Two event filters, each owned through its QObject parent by the widget it watches, keep working
 * after setup. One keeps a subscript label placed beside its character, and the other fills or
 * clears a hint box as focus moves. TabOrderByColumns links tab focus through whole columns in
 * turn, and FillDisplayGrid turns rows of text into a fixed table that shows all its cells.
 */
#include "screens/conditions/form_parts.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionGroupBox>
#include <QSvgRenderer>

#include "document/document.h"
#include "document/services.h"
#include "platform/controls/colors.h"
#include "screens/bound_boxes.h"
#include "shell/command_state.h"
#include "shell/main_window.h"
#include "shell/qt_message_sink.h"
#include "shell/screen.h"

namespace norva::conditions {

QString ResourcePicture(const char* name) {
  return QApplication::applicationDirPath() + "/resource/" + QString::fromUtf8(name);
}

// Draws the SVG centred in a transparent pixmap of `size`, scaled to fit with its aspect ratio
// kept.
QPixmap SvgPixmap(const QString& path, const QSize& size) {
  QSvgRenderer svg(path);
  // A file QSvgRenderer cannot load gives a null pixmap, so PictureButton's icon stays empty.
  if (!svg.isValid()) return QPixmap();
  QSizeF fit = svg.defaultSize();
  // A 100×50 picture in a 32×32 size fits as 32×16.
  fit.scale(QSizeF(size), Qt::KeepAspectRatio);
  QPixmap pix(size);
  pix.fill(Qt::transparent);
  QPainter p(&pix);
  // The fitted picture is centred: for 32×16 in 32×32 it is drawn at (0, 8).
  svg.render(
      &p,
      QRectF(QPointF((size.width() - fit.width()) / 2, (size.height() - fit.height()) / 2), fit));
  return pix;
}

QPushButton* PictureButton(const QString& objectName, const char* picture, QWidget* parent,
                           int icon) {
  auto* b = new QPushButton(parent);
  b->setObjectName(objectName);
  const QSize size(icon, icon);
  b->setIcon(QIcon(SvgPixmap(ResourcePicture(picture), size)));
  b->setIconSize(size);
  // The button is 8 px wider and 6 px taller than the square icon: icon 24 gives 32×30.
  b->setFixedSize(icon + 8, icon + 6);
  return b;
}

// Tab runs through every tab-focusable descendant of the first column before the next column; the
// last widget of one column links to the first of the next.
void TabOrderByColumns(QWidget* form, std::initializer_list<QWidget*> columns) {
  // Layout is activated first so that mapTo reads the laid-out positions the sort needs.
  if (form->layout()) form->layout()->activate();
  QWidget* prev = nullptr;
  for (QWidget* col : columns) {
    std::vector<QWidget*> members;
    // findChildren searches recursively, so widgets nested inside frames of the column take part
    // too.
    for (QWidget* w : col->findChildren<QWidget*>())
      if (w->focusPolicy() & Qt::TabFocus) members.push_back(w);
    auto at = [col](const QWidget* w) { return w->mapTo(col, QPoint(0, 0)); };
    std::stable_sort(members.begin(), members.end(), [&](QWidget* a, QWidget* b) {
      const QPoint pa = at(a), pb = at(b);
      // Widgets whose tops differ by at most 4 px count as one row and go left to right: tops at y
      // 10 and 13 are ordered by x.
      if (std::abs(pa.y() - pb.y()) > 4) return pa.y() < pb.y();
      return pa.x() < pb.x();
    });
    for (QWidget* w : members) {
      if (prev) QWidget::setTabOrder(prev, w);
      prev = w;
    }
  }
}

// Named as a member of a control array from the row's name and index; the Index property is set
// only for index >= 0.
NumberBox* MakeNumBox(const NumField& f, QWidget* parent) {
  NumberBox* box = BoundBoxes<>::MakeBox(f, parent);
  box->setObjectName(ArrayMemberName(QString::fromUtf8(f.name), f.index));
  if (f.index >= 0) box->setProperty("Index", f.index);
  box->setMaximumWidth(110);
  return box;
}

QLabel* AddLabel(ControlArray<QLabel>& arr, int index, const QString& text, QWidget* parent) {
  return arr.Add(index, new QLabel(text, parent));
}

QLabel* NamedLabel(const QString& name, const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setObjectName(name);
  return l;
}

namespace {

// Keeps a subscript label beside its character when the base label (or the
// title of a frame) moves or changes size.
class SubscriptPlacer : public QObject {
 public:
  // Places the subscript once at once, then again on each Resize or Show of the base, which owns
  // this object.
  SubscriptPlacer(QWidget* base, QLabel* sub, QString prefix)
      : QObject(base), base_(base), sub_(sub), prefix_(std::move(prefix)) {
    base->installEventFilter(this);
    Place();
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize || e->type() == QEvent::Show) Place();
    // The event is not consumed, so the base still handles it.
    return QObject::eventFilter(o, e);
  }

 private:
  // Where the base's text runs.
  QRect TextRect() const {
    // For a group box the text is its title, whose rectangle the style gives; any other widget
    // uses its contents rectangle.
    auto* frame = qobject_cast<QGroupBox*>(base_);
    if (frame == nullptr) return base_->contentsRect();
    QStyleOptionGroupBox opt;
    opt.initFrom(frame);
    opt.text = frame->title();
    opt.subControls = QStyle::SC_GroupBoxLabel;
    opt.textAlignment = frame->alignment();
    return frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel,
                                          frame);
  }
  void Place() {
    const QFontMetrics fm(base_->font());
    const QRect r = TextRect();
    // Vertical middle of the text line: with top 0, height 20, ascent 12 and descent 4 this gives
    // 14.
    const int baseline = r.top() + (r.height() + fm.ascent() - fm.descent()) / 2;
    sub_->adjustSize();
    // Set right after the prefix's width, with the subscript's centre on that middle line.
    sub_->move(r.left() + fm.horizontalAdvance(prefix_), baseline - sub_->height() / 2);
    // Raised so the base's other children do not cover it.
    sub_->raise();
  }
  QWidget* base_;
  QLabel* sub_;
  QString prefix_;
};

}  // namespace

void AttachSubscript(QWidget* base, QLabel* sub, const QString& prefix) {
  auto* label = qobject_cast<QLabel*>(base);
  // For a label starting with the prefix, the accessible name reads with the subscript in place:
  // prefix "h", subscript "w", text "h (m)" gives "hw (m)".
  if (label && label->text().startsWith(prefix))
    label->setAccessibleName(prefix + sub->text() + label->text().mid(prefix.size()));
  sub->setParent(base);
  QFont f = base->font();
  // The subscript is drawn at 70% of the base's point size.
  f.setPointSizeF(f.pointSizeF() * 0.7);
  sub->setFont(f);
  new SubscriptPlacer(base, sub, prefix);
  sub->show();
}

QGroupBox* Frame(const QString& name, const QString& caption, QWidget* parent) {
  auto* f = new QGroupBox(caption, parent);
  f->setObjectName(name);
  return f;
}

// The frame stops drawing its own title but keeps the caption as its accessible name.
void UnderTitleBar(QGroupBox* frame) {
  frame->setAccessibleName(frame->title());
  frame->setTitle(QString());
}

void Tight(QLayout* lay) {
  lay->setContentsMargins(6, 2, 6, 4);
  lay->setSpacing(3);
}

// Caption in white bold on the button-shadow colour; the stretch after it sends buttons added
// later to the right edge.
TitleBar::TitleBar(const QString& caption, QWidget* parent) : QFrame(parent) {
  setObjectName("imcTitle");
  setFrameShape(QFrame::StyledPanel);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, VbColor(kSysButtonShadow));
  pal.setColor(QPalette::WindowText, Qt::white);
  setPalette(pal);
  auto* lay = new QHBoxLayout(this);
  lay->setContentsMargins(6, 1, 2, 1);
  auto* label = new QLabel(caption, this);
  label->setObjectName("lblTitle_Style");
  QFont f = label->font();
  f.setBold(true);
  label->setFont(f);
  lay->addWidget(label);
  lay->addStretch(1);
}

void TitleBar::AddButton(QPushButton* b) {
  b->setParent(this);
  // Relies on the layout being the QHBoxLayout the constructor made.
  static_cast<QHBoxLayout*>(layout())->addWidget(b);
}

namespace {

// Shows and clears the hint for an option button or check box.
class HintFilter : public QObject {
 public:
  HintFilter(QWidget* control, QWidget* hintBox, QString tag)
      : QObject(control), hintBox_(hintBox), tag_(std::move(tag)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::FocusIn) {
      ShowHint(hintBox_, tag_.toStdString());
    } else if (e->type() == QEvent::FocusOut) {
      // Losing focus to another window or to a popup keeps the hint; any other focus loss clears
      // it.
      const Qt::FocusReason r = static_cast<QFocusEvent*>(e)->reason();
      if (r != Qt::ActiveWindowFocusReason && r != Qt::PopupFocusReason)
        ShowHint(hintBox_, std::string());
    }
    return QObject::eventFilter(o, e);
  }

 private:
  QWidget* hintBox_;
  QString tag_;
};

}  // namespace

void HintOnFocus(QWidget* control, QWidget* hintBox, const QString& tag) {
  // The tag is also kept as the control's Tag property.
  control->setProperty("Tag", tag);
  control->installEventFilter(new HintFilter(control, hintBox, tag));
}

// Both buttons come back through the reference parameters; only Close is connected, to reject, so
// the caller wires Apply.
void ApplyCloseStrip(QDialog* dlg, QBoxLayout* lay, QPushButton*& apply, QPushButton*& close) {
  auto* strip = new QHBoxLayout;
  strip->addStretch(1);
  apply = new QPushButton(QStringLiteral("適用(&A)"), dlg);
  apply->setObjectName("cmdApply");
  close = new QPushButton(QStringLiteral("閉じる(&C)"), dlg);
  close->setObjectName("cmdClose");
  strip->addWidget(apply);
  strip->addWidget(close);
  lay->addLayout(strip);
  QObject::connect(close, &QPushButton::clicked, dlg, &QDialog::reject);
}

QComboBox* ListRow(QBoxLayout* lay, QLabel* caption, const QString& listName, QWidget* parent) {
  auto* row = new QHBoxLayout;
  auto* list = new QComboBox(parent);
  list->setObjectName(listName);
  row->addWidget(caption);
  row->addWidget(list, 1);
  lay->addLayout(row);
  return list;
}

void FillList(QComboBox* list, const QStringList& items) {
  // Signals are blocked while the list is refilled, so its handlers see no index change; it ends
  // with nothing selected.
  const QSignalBlocker quiet(list);
  list->clear();
  list->addItems(items);
  list->setCurrentIndex(-1);
}

bool ConfirmApply() {
  // True only for a Yes answer.
  return Ask("入力値を変更してもよろしいですか？", MsgIcon::Question, MsgButtons::YesNo) ==
         MsgAnswer::Yes;
}

QWidget* DataFormWidget(const CDocument& doc) {
  // Null when the document has no data form.
  return doc.DataForm ? doc.DataForm->Widget() : nullptr;
}

QWidget* DialogOwner(QWidget* screen) {
  // The main window when there is one, otherwise the screen's top-level window, or null without a
  // screen.
  if (QWidget* m = MainWindow()) return m;
  return screen ? screen->window() : nullptr;
}

// Columns are 1-based and the column count is that of the longest row; rows {"a","b"} and
// {"1","2","3"} give 3 columns and max row 1, with "3" at (3, 1).
void FillDisplayGrid(SpreadGrid* grid, const std::vector<QStringList>& rows) {
  qsizetype cols = 0;
  for (const QStringList& r : rows) cols = std::max(cols, r.size());
  grid->SetMaxCols(static_cast<int>(cols));
  // Empty input is tested first, since size() − 1 on an unsigned size would wrap.
  grid->SetMaxRows(rows.empty() ? 0 : static_cast<int>(rows.size() - 1));
  for (size_t r = 0; r < rows.size(); ++r)
    for (qsizetype c = 0; c < rows[r].size(); ++c) {
      const int col = static_cast<int>(c + 1), row = static_cast<int>(r);
      grid->SetText(col, row, rows[r][c]);
      // Only rows after the first become static-text cells.
      if (row > 0) grid->SetCellType(col, row, SpreadGrid::kStaticText);
    }
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setFocusPolicy(Qt::NoFocus);
  SetSpreadColors(grid);
  grid->resizeColumnsToContents();
  grid->resizeRowsToContents();
  grid->horizontalHeader()->setStretchLastSection(true);
  // The whole table is always in view: the dialog takes its size from it.
  grid->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A fixed vertical policy keeps the table at its content height.
  grid->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Each TableRow's UTF-8 strings become one QStringList row, then the grid is filled as above.
void FillDisplayGrid(SpreadGrid* grid, std::span<const TableRow> rows) {
  std::vector<QStringList> texts;
  for (const TableRow& r : rows) {
    QStringList row;
    for (const char* c : r) row << QString::fromUtf8(c);
    texts.push_back(row);
  }
  FillDisplayGrid(grid, texts);
}

}  // namespace norva::conditions
