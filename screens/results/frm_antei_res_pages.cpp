// The detail pages of the stability results screen: their controls and how
// one case fills them.
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <functional>
#include <initializer_list>
#include <utility>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/kusabi_res.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "platform/controls/colors.h"
#include "platform/controls/control_helpers.h"
#include "screens/results/frm_antei_res.h"
#include "screens/rules/results/antei_res_pages.h"
#include "screens/rules/results/antei_res_rules.h"

namespace norva {
namespace {

// Pixel width shared by the display boxes that Box builds, the slip-angle boxes and the reaction
// text boxes of the bearing page, so their columns line up whatever each box's mask.
constexpr int kBoxWidth = 80;

// A table of trials as wide as its columns with room for its scroll bar: a
// column widened to its text (a four-digit weight) pushes none out of sight.
void KeepAsWideAsItsColumns(SpreadGrid* table) {
  // Width = the header's length (the sum of its column widths) + both frame edges + the scroll-bar
  // extent + 2 pixels of slack. With four 62-pixel columns, a 1-pixel frame and a 17-pixel bar,
  // that is 248 + 2 + 17 + 2 = 269.
  auto fit = [table] {
    const int bar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    table->setFixedWidth(table->horizontalHeader()->length() + 2 * table->frameWidth() + bar + 2);
  };
  // The table is the connection's context, so the link ends with the table; each column resize
  // refits the width.
  QObject::connect(table->horizontalHeader(), &QHeaderView::sectionResized, table, fit);
  // Once now, so the width holds before any column is resized.
  fit();
}

// A slip-angle box: Enter and the down arrow go on to the next control, the
// up arrow back, so a typed angle takes effect as the hint says.
class OmegaNumberBox : public NumberBox {
 public:
  // Range and mask go to NumberBox unchanged; unlike Box, the box is not locked, so an angle can
  // be typed.
  OmegaNumberBox(double lo, double hi, const QString& mask, QWidget* parent)
      : NumberBox(lo, hi, mask, parent) {}

 protected:
  void keyPressEvent(QKeyEvent* e) override {
    // The base class handles the key first, so the box's own handling of it is done before focus
    // moves on.
    NumberBox::keyPressEvent(e);
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Down)
      focusNextChild();
    else if (k == Qt::Key_Up)
      focusPreviousChild();
  }
};

// Rich text so that captions such as "P<sub>A</sub>" show their subscripts.
QLabel* Lbl(const QString& text, QWidget* parent) {
  auto* l = new QLabel(text, parent);
  l->setTextFormat(Qt::RichText);
  return l;
}
// The label is registered at Index i of the array, and the array's Add hands it back for the
// caller to place.
QLabel* Lbl(ControlArray<QLabel>& arr, int i, const QString& text, QWidget* parent) {
  return arr.Add(i, Lbl(text, parent));
}

// A box that only displays.
NumberBox* Box(QWidget* parent, const char* mask, double lo, double hi) {
  // Display boxes are fixed at kBoxWidth, right-aligned and locked; lo and hi are the range the
  // box is built with, which Apply may replace per value.
  auto* b = new NumberBox(lo, hi, QString::fromLatin1(mask), parent);
  b->setFixedWidth(kBoxWidth);
  b->setAlignment(Qt::AlignRight);
  b->SetLocked(true);
  return b;
}
NumberBox* Box(ControlArray<NumberBox>& arr, int i, const char* mask, double lo, double hi,
               QWidget* parent) {
  return arr.Add(i, Box(parent, mask, lo, hi));
}
// For a single box kept in its own member pointer rather than a ControlArray: its object name is
// set to the member's name.
NumberBox* NamedBox(const char* name, const char* mask, double lo, double hi, QWidget* parent) {
  NumberBox* b = Box(parent, mask, lo, hi);
  b->setObjectName(QString::fromLatin1(name));
  return b;
}

// A read-only text box of fixed width, centred unless told otherwise; the bearing reactions pass
// AlignRight because they show numbers as text.
TextBox* Text(ControlArray<TextBox>& arr, int i, int width, QWidget* parent,
              Qt::Alignment align = Qt::AlignCenter) {
  auto* t = arr.Add(i, new TextBox(parent));
  t->setReadOnly(true);
  t->setAlignment(align);
  t->setFixedWidth(width);
  return t;
}
// The mark between a value and its limit: 28 pixels wide.
TextBox* Mark(ControlArray<TextBox>& arr, int i, QWidget* parent) {
  return Text(arr, i, 28, parent);
}
// The verdict box, 56 pixels wide, coloured by SetJudge.
TextBox* Verdict(ControlArray<TextBox>& arr, int i, QWidget* parent) {
  return Text(arr, i, 56, parent);
}

// A plain horizontal line, used as a fraction's bar.
QFrame* Rule(QWidget* parent) {
  auto* f = new QFrame(parent);
  f->setFrameShape(QFrame::HLine);
  f->setFrameShadow(QFrame::Plain);
  return f;
}

// A fraction of two widgets over a rule.
QWidget* Fraction(QWidget* top, QFrame* rule, QWidget* bottom, QWidget* parent) {
  // Spacing 1 and no margins keep the bar tight between numerator and denominator; both are
  // centred over it, and the bar takes the full width.
  auto* w = new QWidget(parent);
  auto* v = new QVBoxLayout(w);
  v->setContentsMargins(0, 0, 0, 0);
  v->setSpacing(1);
  v->addWidget(top, 0, Qt::AlignHCenter);
  v->addWidget(rule);
  v->addWidget(bottom, 0, Qt::AlignHCenter);
  return w;
}

// Leader dots between a limit and its verdict.
QLabel* Dots(QWidget* parent) { return Lbl(QStringLiteral("････"), parent); }

// A row of widgets, left-aligned.
QWidget* Row(std::initializer_list<QWidget*> ws, QWidget* parent) {
  // Each widget is reparented into the row, so widgets built with the page as parent end up inside
  // it; the trailing stretch keeps them packed to the left.
  auto* w = new QWidget(parent);
  auto* h = new QHBoxLayout(w);
  h->setContentsMargins(0, 0, 0, 0);
  h->setSpacing(4);
  for (QWidget* x : ws) {
    x->setParent(w);
    h->addWidget(x);
  }
  h->addStretch(1);
  return w;
}

// Base and text colours are set in all three colour groups, so a verdict keeps its colour when the
// window is inactive or the box disabled. white picks white text on the colour; otherwise the
// system window-text colour.
void SetBack(TextBox* t, uint32_t colour, bool white) {
  QPalette p = t->palette();
  const QColor back = VbColor(colour);
  for (auto g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Base, back);
    p.setColor(g, QPalette::Text, white ? QColor(Qt::white) : VbColor(kSysWindowText));
  }
  t->setPalette(p);
}

// A page with a form grid: label, box, unit per row.
struct FormGrid {
  QWidget* page;
  QGridLayout* grid;
  // The next free grid row. Add and Full both advance it, so a row stretch set at `row` stretches
  // the empty row under the last control and keeps the rows at the top.
  int row = 0;
  // Column 0 takes the label (left empty for a null label), 1 the box, 2 the unit, added only when
  // it is non-empty.
  void Add(QWidget* label, QWidget* box, const QString& unit = QString()) {
    if (label) grid->addWidget(label, row, 0);
    grid->addWidget(box, row, 1);
    if (!unit.isEmpty()) grid->addWidget(Lbl(unit, page), row, 2);
    ++row;
  }
  // Spans columns 0 to 3, so full rows reach into the stretching column.
  void Full(QWidget* w) { grid->addWidget(w, row++, 0, 1, 4); }
};
// Only column 3 stretches, so columns 0 to 2 keep their natural widths and the form packs to the
// left.
FormGrid Form(QWidget* page) {
  auto* g = new QGridLayout(page);
  g->setContentsMargins(8, 6, 8, 6);
  g->setHorizontalSpacing(6);
  g->setVerticalSpacing(4);
  g->setColumnStretch(3, 1);
  return {page, g};
}

// Fills boxes from a list of values, with their ranges where given.
void Apply(const ControlArray<NumberBox>& boxes, const DoatsuBoxes& values) {
  // Each BoxValue names its box by Index; an Index with no box in this array is skipped. A ranged
  // value sets the box's range before the value is written into it.
  for (const BoxValue& v : values.boxes) {
    NumberBox* b = boxes[v.index];
    if (!b) continue;
    if (v.ranged) b->SetRange(v.min, v.max);
    SetNumBox(b, v.value);
    // The K_A and P_A notes go as tooltips to whichever boxes the values name as kaBox and paBox.
    if (v.index == values.kaBox) b->setToolTip(QString::fromStdString(values.kaNote));
    if (v.index == values.paBox) b->setToolTip(QString::fromStdString(values.paNote));
  }
}

// Three frames side by side on an earth-pressure page.
std::array<FormGrid, 3> Frames(QWidget* page, ControlArray<QGroupBox>& frames,
                               const std::array<const char*, 3>& titles) {
  // Group boxes at Index 0, 1 and 2 of `frames`, titled in order, each with its own form grid.
  return {Form(frames.Add(0, new QGroupBox(QString::fromUtf8(titles[0]), page))),
          Form(frames.Add(1, new QGroupBox(QString::fromUtf8(titles[1]), page))),
          Form(frames.Add(2, new QGroupBox(QString::fromUtf8(titles[2]), page)))};
}
// A stretch under each frame's last row keeps the short frames' rows at the top when the layout
// makes every frame as tall as the tallest; the final stretch keeps them left.
void PlaceFrames(QHBoxLayout* h, std::array<FormGrid, 3>& f) {
  for (FormGrid& g : f) {
    g.grid->setRowStretch(g.row, 1);
    h->addWidget(g.page);
  }
  h->addStretch(1);
}

// A wrapped label asks for the height of all its lines at its width, so that
// a page short of room never cuts its last lines off: again for each new
// width or showing (WholeHeight) and each new text. A label not on show (its
// page not chosen) has no width of its own yet and asks for none. True when
// the height it asks for changed.
bool FitWholeHeight(QLabel* label) {
  // A hidden label or one of zero width asks for 0. A shown label 300 pixels wide whose text wraps
  // to three lines asks for heightForWidth(300), about three lines.
  const int h =
      label->isVisible() && label->width() > 0 ? label->heightForWidth(label->width()) : 0;
  // Same height: nothing changes, and the false return spares the callers a relayout. Setting the
  // minimum height resizes the label, the filter runs again, finds the same height and stops here.
  if (h == label->minimumHeight()) return false;
  // A minimum rather than a fixed height, so a layout can still give the label more room.
  label->setMinimumHeight(h);
  return true;
}
// Parented to its label, so it is deleted with the label.
class WholeHeight final : public QObject {
 public:
  // changed: called where the label's height changed.
  WholeHeight(QLabel* label, std::function<void()> changed)
      : QObject(label), label_(label), changed_(std::move(changed)) {
    label->installEventFilter(this);
  }

 protected:
  // Refits on each resize and showing; the base filter's result is returned, so the label still
  // gets every event.
  bool eventFilter(QObject* watched, QEvent* e) override {
    const bool fit = e->type() == QEvent::Resize || e->type() == QEvent::Show;
    if (fit && FitWholeHeight(label_) && changed_) changed_();
    return QObject::eventFilter(watched, e);
  }

 private:
  QLabel* label_;
  std::function<void()> changed_;
};

// The captions of P_A, K_A, P_AV and P_AH; primed for the second slip
// plane's thrust, as the report writes it.
QString AdoptedCaption(int k, bool plane) {
  // Row 0 holds the plain captions and row 1 the primed ones; k runs 0 P_A, 1 K_A, 2 P_AV, 3 P_AH.
  // The prime sits after K_A's subscript and before the others'.
  static const char* const kCaptions[2][4] = {
      {"P<sub>A</sub> =", "K<sub>A</sub> =", "P<sub>AV</sub> =", "P<sub>AH</sub> ="},
      {"P'<sub>A</sub> =", "K<sub>A</sub>' =", "P'<sub>AV</sub> =", "P'<sub>AH</sub> ="}};
  return QString::fromUtf8(kCaptions[plane ? 1 : 0][k]);
}

// An earth pressure: P_A, K_A in boxes first, first + 1 of f; P_AV, P_AH in
// first + 2, first + 3 of g (which may be f); primed for the second slip
// plane's, their captions then joining `captions` at the boxes' Index.
void AddAdopted(FormGrid& f, FormGrid& g, ControlArray<NumberBox>& boxes, int first,
                ControlArray<QLabel>* captions = nullptr) {
  // With `captions` given, the primed caption is kept at Index first + k, so that ShowTaken can
  // hide the K_A' caption with its box; otherwise a plain caption is kept in no array.
  auto caption = [&](int k, QWidget* parent) {
    return captions ? Lbl(*captions, first + k, AdoptedCaption(k, true), parent)
                    : Lbl(AdoptedCaption(k, false), parent);
  };
  QWidget* p = f.page;
  QWidget* q = g.page;
  const QString kn = QStringLiteral("(kN/m)");
  // P_A allows five digits before the point (±99999.999), K_A two, and the components four.
  f.Add(caption(0, p), Box(boxes, first, "####0.000", -99999.999, 99999.999, p), kn);
  f.Add(caption(1, p), Box(boxes, first + 1, "#0.000", -99.999, 99.999, p));
  g.Add(caption(2, q), Box(boxes, first + 2, "###0.000", -9999.999, 9999.999, q), kn);
  g.Add(caption(3, q), Box(boxes, first + 3, "###0.000", -9999.999, 9999.999, q), kn);
}

// The components an upper wall hands down to the lower wall, under the
// report's heading, in f: boxes 2 * set and 2 * set + 1 (set 0 the
// embankment page, 1 the cut page), heading `set` of labels.
void AddLowerWallThrust(FormGrid& f, int set, ControlArray<QLabel>& labels,
                        ControlArray<NumberBox>& boxes) {
  // The heading spans the frame; then unprimed P_AV and P_AH rows. For set 1 (the cut page) that
  // is heading 1 and boxes 2 and 3.
  QWidget* p = f.page;
  f.Full(Lbl(labels, set, QString::fromUtf8(kLowerWallThrustFrame), p));
  const QString kn = QStringLiteral("(kN/m)");
  for (int k = 0; k < 2; ++k) {
    f.Add(Lbl(AdoptedCaption(2 + k, false), p),
          Box(boxes, 2 * set + k, "###0.000", -9999.999, 9999.999, p), kn);
  }
}

void ShowLowerWallThrust(const ControlArray<NumberBox>& boxes, int set, const DoatsuBoxes& values) {
  // Without lower-wall components both boxes are given kNullBox, so no number from another case
  // stays on show.
  const auto& v = values.lowerWall;
  SetNumBox(boxes[2 * set], v ? v->first : kNullBox);
  SetNumBox(boxes[2 * set + 1], v ? v->second : kNullBox);
}

}  // namespace

// ---- Earth pressure ---------------------------------------------------------------

QWidget* frmAnteiRes::BuildDoatsuPages(int pageSet) {
  // The upper wall's set has the embankment and cut pages; any other set also has the large-block
  // page as its third. The tabs have no titles.
  auto* stack = vstDoatsu.Add(pageSet, new IndexTab(this));
  stack->addTab(BuildEmbankmentPage(pageSet), QString());
  stack->addTab(BuildCutPage(pageSet), QString());
  if (pageSet != 0) stack->addTab(BuildLargeBlockPage(), QString());
  return stack;
}

QWidget* frmAnteiRes::BuildEmbankmentPage(int pageSet) {
  // picDoatsu Index: 0 and 1 are the upper wall's embankment and cut pages, 2 and 3 the main
  // set's, and 4 the large-block page. The taken-thrust, carry and why controls use the same
  // Index.
  auto* page = picDoatsu.Add(pageSet == 0 ? 0 : 2, new QWidget(this));
  // The trials and their graph side by side, the adopted pressure below both:
  // beside the graph its boxes would be squeezed under their units.
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(4, 4, 4, 4);
  auto* h = new QHBoxLayout;
  v->addLayout(h, 1);

  // The table only shows: its captions sit in its first row as static text, and it starts with
  // that row alone; SetKusabiTable adds the trials.
  auto* table = new SpreadGrid(page);
  table->setObjectName(pageSet == 0 ? "vsDoatsu1" : "vsDoatsu3");
  table->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table->horizontalHeader()->hide();
  table->verticalHeader()->hide();
  table->SetMaxCols(4);
  table->SetMaxRows(1);
  const QString caps[] = {QStringLiteral("ω\n(度)"), QStringLiteral("Ｌ\n(m)"),
                          QStringLiteral("Ｗ\n(kN/m)"), QStringLiteral("Ｐa\n(kN/m)")};
  // SetText and the other Spread-style calls count column, then row, from 1; item() is the table's
  // own lookup, row then column, from 0, so item(0, c - 1) is the caption cell just written.
  for (int c = 1; c <= 4; ++c) {
    table->SetText(c, 1, caps[c - 1]);
    table->SetCellType(c, 1, SpreadGrid::kStaticText);
    table->SetCellBackColor(c, 1, VbColor(kSysButtonFace));
    table->item(0, c - 1)->setTextAlignment(Qt::AlignCenter);
    table->SetColWidthPixels(c, 62);
  }
  // Trial rows are one line high plus 6 pixels; the caption row is two lines, because each caption
  // holds a line break.
  table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
  table->SetRowHeightPixels(1, table->fontMetrics().height() * 2 + 6);
  // Called after the column widths are set, so the first fit already counts them.
  KeepAsWideAsItsColumns(table);
  h->addWidget(table);

  // The graph takes the room beside the table.
  auto* graph = new CanvasWidget(page);
  graph->setObjectName(pageSet == 0 ? "vsdDoatsu1" : "vsdDoatsu3");
  graph->setMinimumSize(240, 150);
  // Stretch 1: the graph takes whatever width the fixed-width table leaves.
  h->addWidget(graph, 1);

  auto* fra = new QGroupBox(QStringLiteral("決定した土圧"), page);
  fra->setObjectName(pageSet == 0 ? "fraDoatsu1" : "fraDoatsu3");
  // imnDoatsu1 holds the upper wall's embankment boxes, imnDoatsu3 the main set's.
  ControlArray<NumberBox>& boxes = pageSet == 0 ? imnDoatsu1 : imnDoatsu3;
  auto* fh = new QHBoxLayout(fra);
  fh->setContentsMargins(0, 0, 0, 0);
  FormGrid a = Form(new QWidget(fra));
  FormGrid b = Form(new QWidget(fra));
  // The slip angle sits at Index 0, typed in degrees from 0 to 90 with two decimals.
  auto* omega = boxes.Add(0, new OmegaNumberBox(0, 90, "#0.00", a.page));
  omega->setFixedWidth(kBoxWidth);
  omega->setAlignment(Qt::AlignRight);
  // Only the main set's slip-angle boxes carry kOmegaChangeHint as their tag; the upper wall's
  // embankment box carries none.
  if (pageSet != 0) omega->SetTag(QString::fromUtf8(kOmegaChangeHint));
  // Every slip-angle box is listed in omegaBoxes_ in build order; this one fixes wedge 0 of its
  // set.
  omegaBoxes_.push_back({omega, pageSet, 0});
  a.Add(Lbl(QStringLiteral("ω ="), a.page), omega, QStringLiteral("(度)"));
  // P_AV and P_AH beside ω, P_A and K_A; on the upper wall's page what it
  // hands down to the lower wall beside them.
  AddAdopted(a, b, boxes, 1);
  b.grid->setRowStretch(b.row, 1);
  fh->addWidget(a.page);
  fh->addWidget(b.page);
  // On the upper wall's page only: a third column with lower-wall heading 0 and imnDoatsuLower
  // boxes 0 and 1.
  if (pageSet == 0) {
    FormGrid c = Form(new QWidget(fra));
    AddLowerWallThrust(c, 0, lblDoatsuLower, imnDoatsuLower);
    c.grid->setRowStretch(c.row, 1);
    fh->addWidget(c.page);
  }
  fh->addStretch(1);
  // The adopted pressure and the taken-thrust frame share one row; the reasons go under the page
  // in v.
  auto* adopted = new QHBoxLayout;
  adopted->addWidget(fra);
  v->addLayout(adopted);
  BuildTakenThrust(pageSet == 0 ? 0 : 2, adopted, v);

  // Kept in the single members as well, for code that reads them by their own names.
  if (pageSet == 0) {
    fraDoatsu1 = fra;
    vsDoatsu1 = table;
    vsdDoatsu1 = graph;
  } else {
    fraDoatsu3 = fra;
    vsDoatsu3 = table;
    vsdDoatsu3 = graph;
  }
  return page;
}

QWidget* frmAnteiRes::BuildCutPage(int pageSet) {
  // picDoatsu Index 1 for the upper wall's cut page, 3 for the main set's.
  const int pic = pageSet == 0 ? 1 : 3;
  auto* page = picDoatsu.Add(pic, new QWidget(this));
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(4, 4, 4, 4);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  ControlArray<QGroupBox>& frames = pageSet == 0 ? fraDoatsu2 : fraDoatsu4;
  ControlArray<NumberBox>& boxes = pageSet == 0 ? imnDoatsu2 : imnDoatsu4;
  // Weights take three digits before the point on the upper wall's page (±999.999) and four on the
  // main set's (±9999.999).
  const char* weight = pageSet == 0 ? "##0.000" : "###0.000";
  const double wMax = pageSet == 0 ? 999.999 : 9999.999;
  // Every slip-angle box on this page gets the same tag: the hint on the main set's page, an empty
  // tag on the upper wall's.
  const QString tag = pageSet != 0 ? QString::fromUtf8(kOmegaChangeHint) : QString();
  const QString deg = QStringLiteral("(度)"), kn = QStringLiteral("(kN/m)"),
                m = QStringLiteral("(m)");
  // Builds a slip-angle box at Index `index` and lists it as wedge `wedge`: the boundary's ω
  // (Index 1) is wedge 0, the backfill's ω (Index 7) wedge 1.
  auto omegaBox = [&](QWidget* parent, int index, int wedge) {
    auto* b = boxes.Add(index, new OmegaNumberBox(0, 90, "#0.00", parent));
    b->setFixedWidth(kBoxWidth);
    b->setAlignment(Qt::AlignRight);
    b->SetTag(tag);
    omegaBoxes_.push_back({b, pageSet, wedge});
    return b;
  };
  std::array<FormGrid, 3> f =
      Frames(page, frames, {"境界面での土圧", "裏込め土内部のすべり面での土圧", "決定した土圧"});
  QWidget* p0 = f[0].page;
  // Box 0 is the boundary angle, captioned θ on the upper wall's page and ε on the main set's.
  f[0].Add(Lbl(pageSet == 0 ? QStringLiteral("θ =") : QStringLiteral("ε ="), p0),
           Box(boxes, 0, "#0.00", -99.99, 99.99, p0), deg);
  f[0].Add(Lbl(QStringLiteral("ω ="), p0), omegaBox(p0, 1, 0), deg);
  f[0].Add(Lbl(QStringLiteral("W<sub>1</sub> ="), p0), Box(boxes, 2, weight, -wMax, wMax, p0), kn);
  f[0].Add(Lbl(QStringLiteral("W<sub>2</sub> ="), p0), Box(boxes, 3, weight, -wMax, wMax, p0), kn);
  f[0].Add(Lbl(QStringLiteral("l ="), p0), Box(boxes, 4, "#0.000", -99.999, 99.999, p0), m);
  f[0].Add(Lbl(QStringLiteral("l' ="), p0), Box(boxes, 5, "#0.000", -99.999, 99.999, p0), m);
  // The boundary's P_A takes five digits before the point, the backfill's (Index 10) four.
  f[0].Add(Lbl(QStringLiteral("P<sub>A</sub> ="), p0),
           Box(boxes, 6, "####0.000", -99999.999, 99999.999, p0), kn);
  QWidget* p1 = f[1].page;
  f[1].Add(Lbl(QStringLiteral("ω ="), p1), omegaBox(p1, 7, 1), deg);
  f[1].Add(Lbl(QStringLiteral("W<sub>1</sub> ="), p1), Box(boxes, 8, weight, -wMax, wMax, p1), kn);
  f[1].Add(Lbl(QStringLiteral("l ="), p1), Box(boxes, 9, "#0.000", -99.999, 99.999, p1), m);
  f[1].Add(Lbl(QStringLiteral("P<sub>A</sub> ="), p1),
           Box(boxes, 10, "###0.000", -9999.999, 9999.999, p1), kn);
  // All four adopted values in the third frame: P_A 11, K_A 12, P_AV 13, P_AH 14.
  AddAdopted(f[2], f[2], boxes, 11);
  // On the upper wall's page, the components handed down go under them: heading 1 and lower-wall
  // boxes 2 and 3.
  if (pageSet == 0) AddLowerWallThrust(f[2], 1, lblDoatsuLower, imnDoatsuLower);
  // The backfill's and the adopted frames are shorter than the boundary's:
  // a thrust the cut face carried is told under them, beside its value.
  for (FormGrid& g : f) g.grid->setRowStretch(g.row, 1);
  auto* pair = new QHBoxLayout;
  pair->addWidget(f[1].page);
  pair->addWidget(f[2].page);
  auto* right = new QVBoxLayout;
  right->addLayout(pair, 1);
  // The carry label is built here, under the backfill and adopted frames, so BuildTakenThrust
  // finds lblDoatsuCarry[pic] already set and adds none below the page.
  right->addWidget(CarryLabel(pic, page));
  h->addWidget(f[0].page);
  h->addLayout(right);
  h->addStretch(1);
  auto* taken = new QHBoxLayout;
  v->addLayout(taken);
  BuildTakenThrust(pic, taken, v);
  return page;
}

QLabel* frmAnteiRes::CarryLabel(int pic, QWidget* parent) {
  // Registered at the page's picDoatsu Index; its text comes later from ShowTaken.
  QLabel* carry = Lbl(lblDoatsuCarry, pic, QString(), parent);
  carry->setWordWrap(true);
  carry->setContentsMargins(4, 0, 4, 0);
  // As wide as what it stands under: its own width would widen the frames.
  carry->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  // Each change of height that the text or width brings calls PageHeightsChanged.
  new WholeHeight(carry, [this] { PageHeightsChanged(); });
  // Hidden until ShowTaken gives it a note.
  carry->hide();
  return carry;
}

QWidget* frmAnteiRes::BuildLargeBlockPage() {
  // Only the main set has this page, at picDoatsu Index 4.
  constexpr int pic = 4;
  auto* page = picDoatsu.Add(pic, new QWidget(this));
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(4, 4, 4, 4);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  const QString deg = QStringLiteral("(度)"), kn = QStringLiteral("(kN/m)"),
                m = QStringLiteral("(m)");
  std::array<FormGrid, 3> f = Frames(
      page, fraDoatsu5, {"d=0とした場合の土圧", "盛土部擁壁とみなした場合の土圧", "決定した土圧"});
  const char* angle[] = {"ε =", "ω ="};
  const char* pa[] = {"P<sub>A0</sub> =", "P<sub>A1</sub> ="};
  // Frame k holds boxes 4k to 4k + 3. Frame 0 (k = 0): ε, W, L, P_A0 in boxes 0 to 3; frame 1: ω,
  // W, L, P_A1 in boxes 4 to 7.
  for (int k = 0; k < 2; ++k) {
    QWidget* p = f[k].page;
    const int b = 4 * k;
    f[k].Add(Lbl(QString::fromUtf8(angle[k]), p), Box(imnDoatsu5, b, "#0.00", -99.99, 99.99, p),
             deg);
    f[k].Add(Lbl(QStringLiteral("W ="), p),
             Box(imnDoatsu5, b + 1, "###0.000", -9999.999, 9999.999, p), kn);
    f[k].Add(Lbl(QStringLiteral("L ="), p), Box(imnDoatsu5, b + 2, "#0.000", -99.999, 99.999, p),
             m);
    f[k].Add(Lbl(QString::fromUtf8(pa[k]), p),
             Box(imnDoatsu5, b + 3, "####0.000", -99999.999, 99999.999, p), kn);
  }
  // The adopted pressure fills boxes 8 to 11 of the third frame.
  AddAdopted(f[2], f[2], imnDoatsu5, 8);
  PlaceFrames(h, f);
  auto* taken = new QHBoxLayout;
  v->addLayout(taken);
  // The page has built no carry label, so BuildTakenThrust puts one below it.
  BuildTakenThrust(pic, taken, v);
  return page;
}

// Shown where the second slip plane governs: the thrust the stability took,
// beside the adopted pressure (in `beside`), and why, below (in `below`).
void frmAnteiRes::BuildTakenThrust(int pic, QBoxLayout* beside, QBoxLayout* below) {
  // One frame per page, at the page's picDoatsu Index, with its heading at the same Index of
  // lblDoatsuPlane.
  auto* fra = fraDoatsuTaken.Add(pic, new QGroupBox(QString::fromUtf8(kTakenThrustFrame), this));
  auto* v = new QVBoxLayout(fra);
  v->setContentsMargins(0, 0, 0, 0);
  QLabel* heading = Lbl(lblDoatsuPlane, pic, QString::fromUtf8(kPlaneThrustHeading), fra);
  heading->setContentsMargins(8, 2, 8, 0);
  v->addWidget(heading);
  auto* h = new QHBoxLayout;
  v->addLayout(h);
  FormGrid a = Form(new QWidget(fra));
  FormGrid b = Form(new QWidget(fra));
  // Boxes and primed captions sit at 4 * pic to 4 * pic + 3: for pic 3 that is 12 P'_A, 13 K_A',
  // 14 P'_AV, 15 P'_AH.
  AddAdopted(a, b, imnDoatsuTaken, 4 * pic, &lblDoatsuTaken);
  a.grid->setRowStretch(a.row, 1);
  b.grid->setRowStretch(b.row, 1);
  h->addWidget(a.page);
  h->addWidget(b.page);
  h->addStretch(1);
  // Hidden until ShowTaken finds the second slip plane governing.
  fra->hide();
  beside->addWidget(fra);
  beside->addStretch(1);
  // The embankment and large-block pages get their carry label here, under the page; the cut pages
  // already have theirs.
  if (!lblDoatsuCarry[pic]) below->addWidget(CarryLabel(pic, this));
  // The why label follows the carry label in `below` and, like it, asks for its whole height.
  QLabel* why = Lbl(lblDoatsuWhy, pic, QString(), this);
  why->setTextFormat(Qt::PlainText);  // the sentence holds a "<"
  why->setWordWrap(true);
  why->setContentsMargins(4, 0, 4, 0);
  new WholeHeight(why, [this] { PageHeightsChanged(); });
  why->hide();
  below->addWidget(why);
}

void frmAnteiRes::ShowTaken(int pic, const DoatsuBoxes& values) {
  // Each page has a carry label once built. Visibility is set before the fit, because
  // FitWholeHeight asks no height for a hidden label.
  if (QLabel* carry = lblDoatsuCarry[pic]) {
    carry->setText(QString::fromStdString(values.paNote));
    carry->setVisible(!values.paNote.empty());
    if (FitWholeHeight(carry)) PageHeightsChanged();
  }
  const TakenThrust& t = values.taken;
  QGroupBox* fra = fraDoatsuTaken[pic];
  // No taken-thrust frame at this Index: nothing more to show.
  if (!fra) return;
  // The frame and its reason show together only where the plane governs; otherwise they are hidden
  // and the boxes are left as they were.
  fra->setVisible(t.plane);
  lblDoatsuWhy[pic]->setVisible(t.plane);
  if (!t.plane) return;
  // In the order AddAdopted built them: offsets 0 P_A, 1 K_A, 2 P_AV, 3 P_AH.
  const double shown[] = {t.thrust.Pa, t.Ka, t.thrust.Pav, t.thrust.Pah};
  for (int k = 0; k < 4; ++k) SetNumBox(imnDoatsuTaken[4 * pic + k], shown[k]);
  // A wedge gives the plane no coefficient: no K_A' row.
  const bool ka = t.Ka != kNullBox;
  // The K_A' box and its caption are hidden together.
  imnDoatsuTaken[4 * pic + 1]->setVisible(ka);
  lblDoatsuTaken[4 * pic + 1]->setVisible(ka);
  imnDoatsuTaken[4 * pic + 1]->setToolTip(QString::fromStdString(t.kaNote));
  lblDoatsuWhy[pic]->setText(QString::fromStdString(t.why));
  // Refitted after the new text, whose length changes the height it needs.
  if (FitWholeHeight(lblDoatsuWhy[pic])) PageHeightsChanged();
}

void frmAnteiRes::ShowDoatsuDetail(int pageSet, const CAntRes& r) {
  // The large-block page is used only for the main set, and only where LargeBlockWedge holds for
  // the document's guide.
  const bool largeBlock = pageSet != 0 && LargeBlockWedge(doc_->Guide());
  // ShowDoatsuDetail fills the cut and large-block pages; SetKusabiTable fills the embankment
  // pages. The upper wall's cut boxes are imnDoatsu2; the main set's are imnDoatsu5 on the
  // large-block page, otherwise imnDoatsu4.
  const ControlArray<NumberBox>& boxes =
      pageSet == 0 ? imnDoatsu2 : (largeBlock ? imnDoatsu5 : imnDoatsu4);
  const DoatsuBoxes values = CutBoxes(*doc_, r);
  Apply(boxes, values);
  // Lower-wall heading 1 and boxes 2 and 3 belong to the cut page.
  if (pageSet == 0) ShowLowerWallThrust(imnDoatsuLower, 1, values);
  // Taken thrust at picDoatsu Index 1 (upper wall's cut page), 4 (large block) or 3 (main set's
  // cut page).
  ShowTaken(pageSet == 0 ? 1 : (largeBlock ? 4 : 3), values);
  // The large-block page has no backfill frame to enable.
  if (largeBlock) return;
  // Box 7 is the backfill's slip angle (wedge 1); it and the backfill frame (Index 1 of the set's
  // frames) are enabled only where the values allow the backfill.
  NumberBox* backfill = boxes[7];
  SetFrameEnabled(backfill, values.backfillEnabled);
  (pageSet == 0 ? fraDoatsu2 : fraDoatsu4)[1]->setEnabled(values.backfillEnabled);
}

void frmAnteiRes::SetKusabiTable(int pageSet, const std::string& path, const CAntRes& r) {
  SpreadGrid* g = pageSet != 0 ? vsDoatsu3 : vsDoatsu1;
  const std::vector<TrialRow> rows = ReadTrialTable(path);
  // Fewer than two trials: the caption row alone, never another case's trials.
  g->SetMaxRows(static_cast<int>(rows.size()) + 1);
  for (size_t k = 0; k < rows.size(); ++k) {
    const int row = static_cast<int>(k) + 2;
    const double values[] = {rows[k].omegaDeg, rows[k].L, rows[k].W, rows[k].Pa};
    for (int c = 1; c <= 4; ++c) {
      // ω shows one decimal; L, W and Pa show three.
      const int dec = c == 1 ? 1 : 3;
      g->SetNumberCell(c, row, -1e7, 1e7, dec);
      g->SetText(c, row, QString::fromStdString(ResultCellText(values[c - 1], dec)));
    }
  }
  // The embankment values go to imnDoatsu1 or imnDoatsu3, the taken thrust to picDoatsu Index 0 or
  // 2.
  const DoatsuBoxes values = EmbankmentBoxes(*doc_, r);
  Apply(pageSet != 0 ? imnDoatsu3 : imnDoatsu1, values);
  // Lower-wall heading 0 and boxes 0 and 1 belong to the embankment page.
  if (pageSet == 0) ShowLowerWallThrust(imnDoatsuLower, 0, values);
  ShowTaken(pageSet != 0 ? 2 : 0, values);
}

// ---- Line of thrust -------------------------------------------------------------------

QWidget* frmAnteiRes::BuildLineOfThrustPage(int first) {
  // The upper wall's page (first 0) is picAntDetail 1 with canvas 0; the main page (first 10) is
  // picAntDetail 7 with canvas 1.
  auto* page = picAntDetail.Add(first == 0 ? 1 : 7, new QWidget(this));
  auto* h = new QHBoxLayout(page);
  h->setContentsMargins(4, 4, 4, 4);
  auto* pic = vsdSiryoku.Add(first == 0 ? 0 : 1, new CanvasWidget(page));
  pic->setMinimumSize(260, 200);
  h->addWidget(pic, 1);
  auto* right = new QWidget(page);
  FormGrid f = Form(right);
  // The nine captions take lblSiryoku l to l + 8: 0 to 8 for the upper wall, 12 to 20 for the main
  // page.
  const int l = first == 0 ? 0 : 12;
  const QString m = QStringLiteral("(m)");
  f.Full(Lbl(lblSiryoku, l, QStringLiteral("主働土圧係数:"), right));
  f.Add(Lbl(lblSiryoku, l + 1, QStringLiteral("　Ｋ<sub>A</sub>　＝"), right),
        Box(imnSiryoku, first, "#0.000", -99.999, 99.999, right));
  f.Full(Lbl(lblSiryoku, l + 2, QStringLiteral("ブロック積み底部の示力線位置:"), right));
  f.Add(Lbl(lblSiryoku, l + 3, QStringLiteral("　Ｘ<sub>h</sub>　＝"), right),
        Box(imnSiryoku, first + 1, "##0.000", -999.999, 999.999, right), m);
  f.Full(Lbl(lblSiryoku, l + 4, QStringLiteral("ミドルサード位置:"), right));
  f.Add(Lbl(lblSiryoku, l + 5, QStringLiteral("　Ｘ'　＝"), right),
        Box(imnSiryoku, first + 2, "##0.000", -999.999, 999.999, right), m);
  f.Full(Lbl(lblSiryoku, l + 6, QStringLiteral("判定:"), right));
  // The judgement row: value box first + 3, mark imtSiryoku first, limit first + 4, dots, verdict
  // first + 1, in the order ShowThrustLine hands them to SetJudge.
  f.Full(Row({Box(imnSiryoku, first + 3, "##0.000", -999.999, 999.999, right),
              Mark(imtSiryoku, first, right),
              Box(imnSiryoku, first + 4, "##0.000", -999.999, 999.999, right), Dots(right),
              Verdict(imtSiryoku, first + 1, right)},
             right));
  // Cause label 0 serves the upper wall's page, 1 the main page.
  f.Full(CauseLabel(lblAntCause, first == 0 ? 0 : 1, right));
  f.Full(Lbl(lblSiryoku, l + 7, QStringLiteral("ブロック積みの限界高さ:"), right));
  f.Add(Lbl(lblSiryoku, l + 8, QStringLiteral("　ｈ<sub>a</sub>　＝"), right),
        Box(imnSiryoku, first + 5, "##0.000", -999.999, 999.999, right), m);
  f.grid->setRowStretch(f.row, 1);
  h->addWidget(right);
  return page;
}

namespace {

// A result box shows `n` decimals (n < 0: as it is); its digits before the
// point stay as built.
void ShowDecimals(NumberBox* box, int n) {
  // A negative count leaves the mask alone. For n = 1, a box built "##0.000" keeps its three
  // places before the point and shows one decimal.
  if (n < 0) return;
  box->SetFormat(QString::fromStdString(MaskWithDecimals(box->Format().toStdString(), n)));
}

}  // namespace

// The boxes show the decimals the mark needs (JudgeRow).
void frmAnteiRes::SetJudge(NumberBox* value, TextBox* mark, NumberBox* limit, TextBox* verdict,
                           const JudgeRow& row) {
  // Value and limit may be null: the eccentricity row shows its own signed value, and the bearing
  // row shows q1 as text.
  if (value) {
    // The format is changed before the value is set, so the value shows with the new decimals.
    ShowDecimals(value, row.valueDecimals);
    SetNumBox(value, row.value);
  }
  if (limit) {
    ShowDecimals(limit, row.limitDecimals);
    SetNumBox(limit, row.limit);
  }
  mark->SetText(QString::fromStdString(row.mark));
  verdict->SetText(QString::fromStdString(row.verdict));
  verdict->setToolTip(QString::fromStdString(row.reason));
  // Blue for a pass, red for a fail, with white text on either.
  SetBack(verdict, row.ok ? kJudgeBoxBlue : kJudgeBoxRed, true);
}

// The reasons show as plain text, word by word as given. The colour is set once here, and
// ShowCauses may change it later.
QLabel* frmAnteiRes::CauseLabel(ControlArray<QLabel>& labels, int index, QWidget* parent,
                                uint32_t colour) {
  QLabel* l = labels.Add(index, new QLabel(parent));
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, VbColor(colour));
  l->setPalette(pal);
  new WholeHeight(l, [this] { PageHeightsChanged(); });
  l->hide();
  return l;
}

// Without a label at this Index nothing happens.
void frmAnteiRes::ShowCauses(int index, const std::vector<std::string>& reasons, uint32_t colour) {
  QLabel* l = lblAntCause[index];
  if (!l) return;
  // Recoloured on each call, since the same label turns from red to blue as the case on show
  // changes.
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, VbColor(colour));
  l->setPalette(pal);
  std::vector<std::string> once;
  // Empty reasons and repeats are dropped, the first of each kept in order: {"a", "", "a", "b"}
  // shows "a", then "b".
  for (const std::string& r : reasons)
    if (!r.empty() && std::find(once.begin(), once.end(), r) == once.end()) once.push_back(r);
  ShowLines(l, once);
}

void frmAnteiRes::ShowLines(QLabel* l, const std::vector<std::string>& lines) {
  std::string text;
  // Lines joined by line breaks; an empty result hides the label.
  for (const std::string& r : lines) text += (text.empty() ? "" : "\n") + r;
  l->setText(QString::fromStdString(text));
  l->setVisible(!text.empty());
  if (FitWholeHeight(l)) PageHeightsChanged();
}

void frmAnteiRes::ShowThrustLine(int first, const CAntRes& r) {
  // Part 0 for the upper wall's page; the main page shows GroundPart of the wall.
  const int part = first == 0 ? 0 : GroundPart(doc_->Wall());
  const ThrustLinePage p = ThrustLinePageModel(*doc_, part, detailCase_, r);
  // The row's reason, in the default red; an empty reason hides the label.
  ShowCauses(first == 0 ? 0 : 1, {p.row.reason});
  SetNumBox(imnSiryoku[first], p.Ka);
  // The K_A box carries the coefficient's note as its tooltip.
  if (imnSiryoku[first]) imnSiryoku[first]->setToolTip(QString::fromStdString(p.kaNote));
  SetNumBox(imnSiryoku[first + 1], p.Xh);
  SetNumBox(imnSiryoku[first + 2], p.Xd);
  SetJudge(imnSiryoku[first + 3], imtSiryoku[first], imnSiryoku[first + 4], imtSiryoku[first + 1],
           p.row);
  SetNumBox(imnSiryoku[first + 5], p.Ha);
}

// ---- Overturning ---------------------------------------------------------------------

QWidget* frmAnteiRes::BuildTentouPage() {
  // picAntDetail 6. ΣM_r and ΣM_o are single named boxes; ΣV is imnV 0 (sliding uses 1, bearing
  // 2).
  auto* page = picAntDetail.Add(6, new QWidget(this));
  FormGrid f = Form(page);
  const QString knm = QStringLiteral("(kN･m/m)");
  imnMr = NamedBox("imnMr", "####0.00", -99999.99, 99999.99, page);
  imnMo = NamedBox("imnMo", "####0.00", -99999.99, 99999.99, page);
  f.Add(Lbl(lblTentou, 0, QStringLiteral("抵抗モーメント　ΣＭ<sub>r</sub> :"), page), imnMr, knm);
  f.Add(Lbl(lblTentou, 2, QStringLiteral("転倒モーメント　ΣＭ<sub>o</sub> :"), page), imnMo, knm);
  f.Add(Lbl(lblTentou, 4, QStringLiteral("全鉛直力　　　　ΣＶ :"), page),
        Box(imnV, 0, "####0.00", -99999.99, 99999.99, page), QStringLiteral("(kN/m)"));

  // Safety factor: Fm = ΣMr / ΣMo = value, mark, allowable, verdict.
  rowTentouFm = new QWidget(page);
  rowTentouFm->setObjectName("rowTentouFm");
  {
    auto* hl = new QHBoxLayout(rowTentouFm);
    hl->setContentsMargins(0, 0, 0, 0);
    hl->addWidget(
        Lbl(lblTentou, 5, QStringLiteral("転倒に対する安全率  Ｆ<sub>m</sub> ＝"), rowTentouFm));
    hl->addWidget(Fraction(Lbl(lblTentou, 6, QStringLiteral("ΣＭ<sub>r</sub>"), rowTentouFm),
                           Line1.Add(3, Rule(rowTentouFm)),
                           Lbl(lblTentou, 8, QStringLiteral("ΣＭ<sub>o</sub>"), rowTentouFm),
                           rowTentouFm));
    hl->addWidget(Lbl(QStringLiteral("＝"), rowTentouFm));
    // Value imnFm 0 and limit imnFm 1; mark imtFm 0 and verdict imtFm 1.
    hl->addWidget(Box(imnFm, 0, "##0.00", -99999, 99999, rowTentouFm));
    hl->addWidget(Mark(imtFm, 0, rowTentouFm));
    hl->addWidget(Box(imnFm, 1, "##0.00", -99999, 99999, rowTentouFm));
    hl->addWidget(Dots(rowTentouFm));
    hl->addWidget(Verdict(imtFm, 1, rowTentouFm));
    hl->addStretch(1);
  }
  f.Full(rowTentouFm);

  // d = (ΣM_r − ΣM_o) / ΣV, its value in imnD 0 and the fraction's bar in Line1 5.
  auto* dFrac =
      Fraction(Lbl(lblTentou, 11, QStringLiteral("ΣＭ<sub>r</sub> －ΣＭ<sub>o</sub>"), page),
               Line1.Add(5, Rule(page)), Lbl(lblTentou, 13, QStringLiteral("ΣＶ"), page), page);
  f.Full(Row({Lbl(lblTentou, 10, QStringLiteral("合力の作用位置　    ｄ ＝"), page), dFrac,
              Lbl(QStringLiteral("＝"), page), Box(imnD, 0, "###0.000", -99999, 99999, page),
              Lbl(QStringLiteral("(m)"), page)},
             page));
  // The limit L with the terms it is worked from ("L=1.800/2-1.800/6=").
  rowTentouD = Row({Lbl(QStringLiteral("　"), page), Mark(imtFm, 4, page),
                    Lbl(lblTentou, 20, QStringLiteral("L="), page),
                    Box(imnD, 1, "###0.000", -99999, 99999, page),
                    Lbl(lblTentou, 19, QStringLiteral("･････"), page), Verdict(imtFm, 5, page)},
                   page);
  rowTentouD->setObjectName("rowTentouD");
  f.Full(rowTentouD);

  // e = B / 2 − d, the bar in Line1 4 and the value in imnE 0.
  auto* eFrac = Fraction(Lbl(lblTentou, 16, QStringLiteral("Ｂ"), page), Line1.Add(4, Rule(page)),
                         Lbl(lblTentou, 17, QStringLiteral("2"), page), page);
  f.Full(Row({Lbl(lblTentou, 15, QStringLiteral("合力の偏心量　　    ｅ ＝"), page), eFrac,
              Lbl(QStringLiteral("－ ｄ    ＝"), page),
              Box(imnE, 0, "###0.000", -99999, 99999, page), Lbl(QStringLiteral("(m)"), page)},
             page));
  // The row compares |e|, as the verdict does; the box above holds e signed.
  // Off the base the box holds B/2 and says so ("B/2=").
  rowTentouE =
      Row({Lbl(QStringLiteral("｜ｅ｜"), page), Mark(imtFm, 2, page),
           Lbl(lblTentou, 21, QString(), page), Box(imnE, 1, "###0.000", -99999, 99999, page),
           Lbl(lblTentou, 18, QStringLiteral("･････"), page), Verdict(imtFm, 3, page)},
          page);
  rowTentouE->setObjectName("rowTentouE");
  f.Full(rowTentouE);
  // Cause label 2 sits under the three judgement rows.
  f.Full(CauseLabel(lblAntCause, 2, page));
  f.grid->setRowStretch(f.row, 1);
  return page;
}

void frmAnteiRes::ShowTentou(int caseIndex, const CAntRes& r) {
  // Each of the three rows is passed through WithCause for the overturning check of the ground
  // part, which can change its reason and verdict.
  OverturningPage p = OverturningPageModel(*doc_, caseIndex, r);
  for (JudgeRow* row : {&p.factor, &p.position, &p.eccentricity})
    *row = WithCause(*row, *doc_, GroundPart(doc_->Wall()), caseIndex, ResultCheck::kOverturning);
  // The reasons of the rows on show, in the colour of their verdict: the
  // check the part makes shows one row.
  const AnteiResState s = AnteiResFormState(*doc_);
  // ok turns false only for a row that is on show, has a reason and fails. With the factor row
  // shown and failing with a reason, the label is red; hidden rows and rows without a reason do
  // not count.
  bool ok = true;
  for (const auto& [shown, row] :
       {std::pair{s.rowSafety, &p.factor}, std::pair{s.rowPosition, &p.position},
        std::pair{s.rowEccentricity, &p.eccentricity}})
    if (shown && !row->reason.empty()) ok = ok && row->ok;
  // The reasons of hidden rows are passed as empty, so ShowCauses drops them.
  ShowCauses(2,
             {s.rowSafety ? p.factor.reason : "", s.rowPosition ? p.position.reason : "",
              s.rowEccentricity ? p.eccentricity.reason : ""},
             ok ? kJudgeBoxBlue : kJudgeBoxRed);
  // The terms the limits are worked from, as the model gives them.
  lblTentou[20]->setText(QString::fromStdString(p.positionTerms));
  lblTentou[21]->setText(QString::fromStdString(p.eccentricityTerms));
  SetNumBox(imnMr, p.Mr);
  SetNumBox(imnMo, p.Mo);
  SetNumBox(imnV[0], p.V);
  SetJudge(imnFm[0], imtFm[0], imnFm[1], imtFm[1], p.factor);
  SetJudge(imnD[0], imtFm[4], imnD[1], imtFm[5], p.position);
  // imnE 0 shows the signed e, with the decimals of the eccentricity row; that row's own value is
  // not put in a box, so SetJudge gets null for it.
  ShowDecimals(imnE[0], p.eccentricity.valueDecimals);
  SetNumBox(imnE[0], p.E);
  SetJudge(nullptr, imtFm[2], imnE[1], imtFm[3], p.eccentricity);
}

// ---- Sliding --------------------------------------------------------------------------

QWidget* frmAnteiRes::BuildKatsudouPages() {
  // Page 0 of the stack is the plain base, page 1 the shear key.
  vstKatsudou = new IndexTab(this);
  vstKatsudou->setObjectName("vstKatsudou");
  const QString kn = QStringLiteral("(kN/m)");
  const QString kn2 = QStringLiteral("(kN/m2)");

  // Plain base.
  auto* plain = picKatsudou.Add(0, new QWidget(vstKatsudou));
  FormGrid f = Form(plain);
  // ΣV in imnV 1; ΣH in imnH 0 here and imnH 1 on the key page.
  f.Add(Lbl(lblKatsu, 0, QStringLiteral("全鉛直荷重  　  ΣＶ :"), plain),
        Box(imnV, 1, "####0.00", -99999, 99999, plain), kn);
  f.Add(Lbl(lblKatsu, 1, QStringLiteral("全水平荷重  　  ΣＨ :"), plain),
        Box(imnH, 0, "####0.00", -99999, 99999, plain), kn);
  // The forces as a fraction of two boxes: imnH1 0 over imnH1 1, the bar being Line5 1.
  auto* forces =
      Fraction(Box(imnH1, 0, "####0.00", -99999, 99999, plain), Line5.Add(1, Rule(plain)),
               Box(imnH1, 1, "####0.00", -99999, 99999, plain), plain);
  forces->setObjectName("fraKatsuForces");
  f.Full(Row({Lbl(lblKatsu, 2, QStringLiteral("滑動に対する安全率  Ｆ<sub>s</sub> ＝"), plain),
              Fraction(Lbl(lblKatsu, 3, QStringLiteral("滑動抵抗力"), plain), Rule(plain),
                       Lbl(lblKatsu, 4, QStringLiteral("滑動力"), plain), plain),
              Lbl(lblKatsu, 6, QStringLiteral("＝"), plain), forces},
             plain));
  // Named so that ShowKatsudou can find it with findChild and hide it with the factor.
  auto* dots0 = Dots(plain);
  dots0->setObjectName("lblKatsuDots0");
  // A blank label indents the result row under its caption.
  f.Full(Row({Lbl(QStringLiteral("　　　　　　　　　"), plain),
              Lbl(lblKatsu, 5, QStringLiteral("＝"), plain),
              Box(imnFs, 0, "##0.00", -99999, 99999, plain), Mark(imtFs, 0, plain),
              Box(imnFs, 1, "##0.00", -99999, 99999, plain), dots0, Verdict(imtFs, 1, plain)},
             plain));
  // Cause label 3 for the plain base.
  f.Full(CauseLabel(lblAntCause, 3, plain));
  f.grid->setRowStretch(f.row, 1);
  vstKatsudou->addTab(plain, QString());

  // Shear key.
  auto* key = picKatsudou.Add(1, new QWidget(vstKatsudou));
  FormGrid k = Form(key);
  // The ground reactions q1, q2 and q3 take imnQ 0 to 2.
  k.Add(Lbl(lblKatsu, 10, QStringLiteral("つま先位置での地盤反力   ｑ<sub>1</sub> :"), key),
        Box(imnQ, 0, "####0.00", -99999, 99999, key), kn2);
  k.Add(Lbl(lblKatsu, 12, QStringLiteral("かかと位置での地盤反力   ｑ<sub>2</sub> :"), key),
        Box(imnQ, 1, "####0.00", -99999, 99999, key), kn2);
  k.Add(Lbl(lblKatsu, 14, QStringLiteral("突起前面位置での地盤反力 ｑ<sub>3</sub> :"), key),
        Box(imnQ, 2, "####0.00", -99999, 99999, key), kn2);
  k.Add(Lbl(lblKatsu, 16, QStringLiteral("全水平荷重         　  ΣＨ :"), key),
        Box(imnH, 1, "####0.00", -99999, 99999, key), kn);
  // The key page's fraction rule is kept in Line4.
  Line4 = Rule(key);
  k.Full(Row({Lbl(lblKatsu, 17, QStringLiteral("滑動に対する安全率  Ｆ<sub>s</sub> ＝"), key),
              Fraction(Lbl(lblKatsu, 18, QStringLiteral("滑動抵抗力"), key), Line4,
                       Lbl(lblKatsu, 19, QStringLiteral("滑動力"), key), key)},
             key));
  auto* dots1 = Dots(key);
  dots1->setObjectName("lblKatsuDots1");
  // Value imnFs 2 and limit imnFs 3; mark imtFs 2 and verdict imtFs 3; lblKatsu 20 shows "＝" or
  // the omitted text.
  k.Full(Row(
      {Lbl(QStringLiteral("　　　　　　　　　"), key), Lbl(lblKatsu, 20, QStringLiteral("＝"), key),
       Box(imnFs, 2, "##0.00", -99999, 99999, key), Mark(imtFs, 2, key),
       Box(imnFs, 3, "##0.00", -99999, 99999, key), dots1, Verdict(imtFs, 3, key)},
      key));
  // Cause label 4 for the shear key.
  k.Full(CauseLabel(lblAntCause, 4, key));
  k.grid->setRowStretch(k.row, 1);
  vstKatsudou->addTab(key, QString());
  return vstKatsudou;
}

void frmAnteiRes::ShowKatsudou(const CAntRes& r) {
  const SlidePage p = SlidePageModel(*doc_, detailCase_, r);
  // An omitted check says so in place of its factor; a reason takes the
  // colour of its verdict.
  ShowCauses(p.keyPage ? 4 : 3, {p.omitted ? "" : p.fs.reason},
             p.fs.ok ? kJudgeBoxBlue : kJudgeBoxRed);
  // The other page's label is emptied, so a reason of an earlier case does not stay on it.
  ShowCauses(p.keyPage ? 3 : 4, {});
  const QString omitted = QString::fromUtf8(kSlideOmittedText);
  if (p.keyPage) {
    SetNumBox(imnQ[0], p.q1);
    SetNumBox(imnQ[1], p.q2);
    SetNumBox(imnQ[2], p.q3);
    SetNumBox(imnH[1], p.H);
    // An omitted factor hides value, mark, limit, verdict and dots, and shows the omitted text in
    // place of "＝".
    for (QWidget* w : std::initializer_list<QWidget*>{imnFs[2], imtFs[2], imnFs[3], imtFs[3],
                                                      findChild<QLabel*>("lblKatsuDots1")})
      w->setVisible(!p.omitted);
    lblKatsu[20]->setText(p.omitted ? omitted : QStringLiteral("＝"));
    // Judged only where not omitted; the hidden boxes are left as they were.
    if (!p.omitted) SetJudge(imnFs[2], imtFs[2], imnFs[3], imtFs[3], p.fs);
    return;
  }
  // On the plain base both captions are set back to their built text each time.
  lblKatsu[0]->setText(QStringLiteral("全鉛直荷重  　  ΣＶ :"));
  lblKatsu[1]->setText(QStringLiteral("全水平荷重  　  ΣＨ :"));
  SetNumBox(imnV[1], p.V);
  SetNumBox(imnH[0], p.H);
  SetNumBox(imnH1[0], p.Hu);
  SetNumBox(imnH1[1], p.force);
  // Omitted, the plain page hides the factor boxes, the second "＝" (lblKatsu 6) and the whole
  // forces fraction with its rule Line5 1.
  for (QWidget* w : std::initializer_list<QWidget*>{imnFs[0], imtFs[0], imnFs[1], lblKatsu[6],
                                                    imtFs[1], imnH1[0], imnH1[1], Line5[1],
                                                    findChild<QLabel*>("lblKatsuDots0")})
    w->setVisible(!p.omitted);
  lblKatsu[5]->setText(p.omitted ? omitted : QStringLiteral("＝"));
  if (!p.omitted) SetJudge(imnFs[0], imtFs[0], imnFs[1], imtFs[1], p.fs);
}

// ---- Bearing --------------------------------------------------------------------------

namespace {
// q1 and q2 are named by their edge, as on the sliding page; the heading
// says so, the rows keep their width.
QString EdgeReactionHeading() {
  // Rich text, so the subscripts of q1 and q2 show.
  return QStringLiteral("地盤反力（ｑ<sub>1</sub>：つま先、ｑ<sub>2</sub>：かかと）");
}
}  // namespace

QWidget* frmAnteiRes::BuildSijiPage() {
  // picAntDetail 4: the bearing factors above a stack of two pages.
  auto* page = picAntDetail.Add(4, new QWidget(this));
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(4, 4, 4, 4);
  // The three factors on one line: the page keeps to a laptop's height.
  imnNc = NamedBox("imnNc", "##0.00", 0, 999.99, page);
  imnNq = NamedBox("imnNq", "##0.00", 0, 999.99, page);
  imnNg = NamedBox("imnNg", "##0.00", 0, 999.99, page);
  QWidget* factors = Row({Lbl(lblSiji, 0, QStringLiteral("支持力係数　Ｎ<sub>c</sub> :"), page),
                          imnNc, Lbl(lblSiji, 2, QStringLiteral("　Ｎ<sub>q</sub> :"), page), imnNq,
                          Lbl(lblSiji, 4, QStringLiteral("　Ｎ<sub>γ</sub> :"), page), imnNg},
                         page);
  // The row's margins match those Form gives the pages.
  factors->layout()->setContentsMargins(8, 6, 8, 6);
  v->addWidget(factors);

  vstSiji = new IndexTab(page);
  vstSiji->setObjectName("vstSiji");
  const QString kn = QStringLiteral("(kN/m)"), kn2 = QStringLiteral("(kN/m2)");
  // "地盤反力": q1 against qa with its mark and verdict, then q2. `labels`:
  // the lblSiji of the heading, q1, qa, the dots and q2; `at`: the Index of
  // the q1 and q2 boxes; `qa`: of the qa box; `fb`: of the mark, the verdict
  // following it.
  auto reactions = [&](FormGrid& f, QWidget* p, std::array<int, 5> labels, int at, int qa, int fb) {
    f.Full(Row({Lbl(lblSiji, labels[0], EdgeReactionHeading(), p), Lbl(kn2, p)}, p));
    f.Full(Row({Lbl(lblSiji, labels[1], QStringLiteral("ｑ<sub>1</sub> ="), p),
                Text(imnQmax, at, kBoxWidth, p, Qt::AlignRight), Mark(imtFb, fb, p),
                Lbl(lblSiji, labels[2], QStringLiteral("ｑ<sub>a</sub> ="), p),
                Box(imnQa, qa, "####0.00", -99999, 99999, p),
                Lbl(lblSiji, labels[3], QStringLiteral("････"), p), Verdict(imtFb, fb + 1, p)},
               p));
    f.Full(Row({Lbl(lblSiji, labels[4], QStringLiteral("ｑ<sub>2</sub> ="), p),
                Text(imnQmin, at, kBoxWidth, p, Qt::AlignRight)},
               p));
  };

  // Page 0: ground reactions against the allowable.
  auto* p0 = picSiji.Add(0, new QWidget(vstSiji));
  FormGrid f = Form(p0);
  // vsEShiji 0 holds ΣV and e so that both can be hidden together (panelVisible).
  auto* panel = vsEShiji.Add(0, new QWidget(p0));
  {
    FormGrid pf = Form(panel);
    // No margins of its own: the panel sits inside the page's grid.
    pf.grid->setContentsMargins(0, 0, 0, 0);
    pf.Add(Lbl(lblSiji, 8, QStringLiteral("全鉛直荷重  　         ΣＶ :"), panel),
           Box(imnV, 2, "####0.00", -99999, 99999, panel), kn);
    pf.Add(Lbl(lblSiji, 9, QStringLiteral("合力の偏心量　           ｅ :"), panel),
           Box(imnE, 3, "##0.000", -99999, 99999, panel), QStringLiteral("(m)"));
  }
  f.Full(panel);
  // Page 0: heading lblSiji 10, q1 caption 11, qa caption 15, dots 17, q2 caption 13; q1 and q2
  // boxes at 0, qa box imnQa 1, mark imtFb 0, verdict imtFb 1.
  reactions(f, p0, {10, 11, 15, 17, 13}, 0, 1, 0);
  f.Full(CauseLabel(lblAntCause, 5, p0));
  f.grid->setRowStretch(f.row, 1);
  vstSiji->addTab(p0, QString());

  // Page 1: the large-block guideline.
  auto* p1 = picSiji.Add(1, new QWidget(vstSiji));
  FormGrid g = Form(p1);
  // q_d, B' and Q_V take imnQa 2, 3 and 4, ranged from 0.
  g.Add(Lbl(lblSiji, 18, QStringLiteral("地盤の極限支持力度       ｑ<sub>d</sub> :"), p1),
        Box(imnQa, 2, "####0.00", 0, 99999, p1), kn2);
  g.Add(Lbl(lblSiji, 20, QStringLiteral("底面の有効幅　　　       Ｂ':"), p1),
        Box(imnQa, 3, "#0.000", 0, 99999, p1), QStringLiteral("(m)"));
  g.Add(Lbl(lblSiji, 21, QStringLiteral("鉛直地盤反力       　　　Ｑ<sub>V</sub> :"), p1),
        Box(imnQa, 4, "####0.00", 0, 99999, p1), QStringLiteral("(kN/m)"));
  // Page 1: heading 30, q1 caption 34, qa caption 29, dots 6, q2 caption 32; q boxes at 1, qa
  // imnQa 0, mark imtFb 4, verdict imtFb 5.
  reactions(g, p1, {30, 34, 29, 6, 32}, 1, 0, 4);
  Line2 = Rule(p1);
  g.Full(Row({Lbl(lblSiji, 25, QStringLiteral("支持力に対する安全率  Ｆ ＝"), p1),
              Fraction(Lbl(lblSiji, 26, QStringLiteral("ｑ<sub>d</sub> ･Ｂ'"), p1), Line2,
                       Lbl(lblSiji, 27, QStringLiteral("Ｑ<sub>V</sub>"), p1), p1)},
             p1));
  // F = q_d·B' / Q_V: value imnFb 2 and limit imnFb 3, mark imtFb 2 and verdict imtFb 3.
  g.Full(Row(
      {Lbl(QStringLiteral("　　　　　　　　　"), p1), Lbl(lblSiji, 28, QStringLiteral("＝"), p1),
       Box(imnFb, 2, "##0.00", -99999, 99999, p1), Mark(imtFb, 2, p1),
       Box(imnFb, 3, "##0.00", -99999, 99999, p1), Dots(p1), Verdict(imtFb, 3, p1)},
      p1));
  // Cause label 6 serves page 1; 5 serves page 0.
  g.Full(CauseLabel(lblAntCause, 6, p1));
  g.grid->setRowStretch(g.row, 1);
  vstSiji->addTab(p1, QString());
  v->addWidget(vstSiji, 1);
  return page;
}

void frmAnteiRes::ShowSijiFactors(const CAntRes& r) {
  const BearingFactorBoxes b = BearingFactorModel(*doc_, r);
  // Captions 0, 2 and 4 of the three factors are enabled with the factors.
  for (int i : {0, 2, 4})
    if (QLabel* l = lblSiji[i]) l->setEnabled(b.enabled);
  for (NumberBox* box : {imnNc, imnNq, imnNg}) {
    SetFrameEnabled(box, b.enabled);
    if (b.enabled) box->SetLocked(true);  // shown, never typed over
  }
  if (!b.enabled) return;  // given capacity: the factors keep what they showed
  SetNumBox(imnNc, b.Nc);
  SetNumBox(imnNq, b.Nq);
  SetNumBox(imnNg, b.Ng);
}

void frmAnteiRes::ShowSijiDetail(int part, int caseIndex) {
  // The result of the part and case is fetched here; where there is none, nothing on the page
  // changes.
  const std::shared_ptr<CAntRes> r = doc_->AntRes(part, caseIndex);
  if (!r) return;
  const BearingPage p = BearingPageModel(*doc_, caseIndex, *r);
  // The reasons in the colour of the verdict they give.
  ShowCauses(5,
             p.page == 0 ? std::vector<std::string>{p.qReason, p.reaction.reason}
                         : std::vector<std::string>{},
             p.reaction.ok ? kJudgeBoxBlue : kJudgeBoxRed);
  ShowCauses(6,
             p.page == 1 ? std::vector<std::string>{p.qReason, p.factor.reason}
                         : std::vector<std::string>{},
             p.factor.ok ? kJudgeBoxBlue : kJudgeBoxRed);
  // Page 1: q1 and q2 in their page-1 text boxes, then the guideline's values and factor.
  if (p.page == 1) {
    imnQmax[1]->SetText(QString::fromStdString(p.q1));
    imnQmin[1]->SetText(QString::fromStdString(p.q2));
    // Hides the q1-against-qa part of both reaction blocks (page 0's qa box 1, mark 0, verdict 1
    // and labels 15 and 17; page 1's qa box 0, mark 4, verdict 5 and labels 6 and 29), so the
    // reactions show as values and the factor F gives the verdict.
    for (QWidget* w :
         std::initializer_list<QWidget*>{imnQa[0], imnQa[1], imtFb[0], imtFb[1], imtFb[4], imtFb[5],
                                         lblSiji[6], lblSiji[15], lblSiji[17], lblSiji[29]})
      w->setVisible(false);
    SetNumBox(imnQa[2], p.Qu);
    SetNumBox(imnQa[3], p.Bdash);
    SetNumBox(imnQa[4], p.QV);
    SetJudge(imnFb[2], imtFb[2], imnFb[3], imtFb[3], p.factor);
    return;
  }
  // Page 0: the ΣV and e panel shows only where the model says so.
  vsEShiji[0]->setVisible(p.panelVisible);
  SetNumBox(imnV[2], p.V);
  SetNumBox(imnE[3], p.E);
  imnQmax[0]->SetText(QString::fromStdString(p.q1));
  imnQmin[0]->SetText(QString::fromStdString(p.q2));
  // A mean pressure is one number, named for what it is.
  const bool mean = !p.meanLabel.empty();
  lblSiji[10]->setText(mean ? QStringLiteral("地盤反力") : EdgeReactionHeading());
  lblSiji[11]->setText(mean ? QString::fromStdString(p.meanLabel) + QStringLiteral(" =")
                            : QStringLiteral("ｑ<sub>1</sub> ="));
  lblSiji[13]->setVisible(!mean);
  imnQmin[0]->setVisible(!mean);
  // q1 is text, so SetJudge gets no value box: only the mark, the limit imnQa 1 and the verdict.
  SetJudge(nullptr, imtFb[0], imnQa[1], imtFb[1], p.reaction);
}

}  // namespace norva
