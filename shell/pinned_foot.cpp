#include "shell/pinned_foot.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <utility>
#include <vector>

namespace norva {
namespace {

// Asks for the room its rows ask for: the screen wants the size it wanted
// before. A window lower or narrower than that scrolls the rows here, down or
// across, and the foot below keeps to the window: its help line wraps at the
// window's edge and its buttons stay in sight (a window tiled side by side).
// Where the foot grows into the room the rows need (a long text on the help
// line) while the user works in them, the rows keep their lowest line in
// sight, and the box in use whole in sight: what the user worked in just
// above the foot (the loads screen's case table) stays there whole, and a box
// near the top does not leave.
class BodyScroll final : public QScrollArea {
 public:
  explicit BodyScroll(QWidget* parent) : QScrollArea(parent) {}
  QSize sizeHint() const override {
    const QWidget* body = widget();
    if (!body) return QScrollArea::sizeHint();
    return body->sizeHint().expandedTo(body->minimumSizeHint()) + Frame();
  }
  // The width that shows the rows without scrolling them across.
  int WholeWidth() const {
    const QWidget* body = widget();
    const int bar = verticalScrollBar()->sizeHint().width();
    return (body ? body->minimumSizeHint().width() : 0) + Frame().width() + bar;
  }

 protected:
  void resizeEvent(QResizeEvent* e) override {
    const int was = verticalScrollBar()->value();
    QScrollArea::resizeEvent(e);
    // The window kept its size: the foot took what the rows lost, or gave it
    // back (the rows scroll back as far).
    const QSize holder = parentWidget() ? parentWidget()->size() : QSize();
    const int lost = e->oldSize().height() - e->size().height();
    const bool byFoot = holder == holderSize_ && e->oldSize().isValid() &&
                        e->size().width() == e->oldSize().width() && lost != 0;
    holderSize_ = holder;
    if (byFoot)
      verticalScrollBar()->setValue(lost > 0 ? Lowered(was, lost) : std::max(0, was + lost));
  }

 private:
  QSize Frame() const { return {2 * frameWidth(), 2 * frameWidth()}; }
  // Where the rows scroll to, `lost` lower than they were at `was`, while the
  // user works in them (the box in use among them, in sight): down as far,
  // so that their lowest line in sight stays, and further to show the whole
  // of the box in use, but never past its top. A screen that opens on a long
  // reason keeps its top in sight.
  int Lowered(int was, int lost) const {
    const QWidget* body = widget();
    const QWidget* focus = window()->focusWidget();
    if (!body || !focus || !body->isAncestorOf(focus)) return was;
    const int top = focus->mapTo(body, QPoint(0, 0)).y();
    const int seen = viewport()->height() + lost;  // the rows' height in sight before
    if (top < was || top >= was + seen) return was;
    return std::min(std::max(was + lost, top + focus->height() - viewport()->height()), top);
  }

  QSize holderSize_;  // of the widget holding the rows and the foot
};

// The foot's row: the help line with the buttons beside it where the width
// holds both, as the screen laid them out; in a narrower window the help line
// takes a row of its own above the buttons, which keep to the right, on as
// many rows as they need where one does not hold them all. So the screen is
// never wider than its widest button, and 次へ never leaves the window.
class FootLayout final : public QLayout {
 public:
  FootLayout(std::vector<QLayoutItem*> items, int spacing) : items_(std::move(items)) {
    setContentsMargins(0, 0, 0, 0);
    setSpacing(spacing);
  }
  ~FootLayout() override {
    for (QLayoutItem* i : items_) delete i;
  }
  void addItem(QLayoutItem* item) override { items_.push_back(item); }
  int count() const override { return static_cast<int>(items_.size()); }
  QLayoutItem* itemAt(int i) const override {
    return i >= 0 && i < count() ? items_[static_cast<size_t>(i)] : nullptr;
  }
  QLayoutItem* takeAt(int i) override {
    if (i < 0 || i >= count()) return nullptr;
    QLayoutItem* item = items_[static_cast<size_t>(i)];
    items_.erase(items_.begin() + i);
    return item;
  }
  // No height for width, which would have the window's scroll area give the
  // screen all the height it would like: the foot asks for the height its
  // items take at the width it was last given, and asks again for a new one.
  Qt::Orientations expandingDirections() const override { return Qt::Horizontal; }
  QSize sizeHint() const override { return {RowWidth(items_[0]->sizeHint().width()), Height()}; }
  QSize minimumSize() const override {
    int w = 0;
    for (const QLayoutItem* i : items_)
      if (!i->isEmpty()) w = std::max(w, i->minimumSize().width());
    return {w, Height()};
  }
  void setGeometry(const QRect& r) override {
    QLayout::setGeometry(r);
    const int was = Height();
    width_ = r.width();
    Arrange(r, true);
    if (Height() != was)
      QMetaObject::invokeMethod(
          this, [this] { invalidate(); }, Qt::QueuedConnection);
  }

 private:
  int Height() const { return width_ < 0 ? RowHeight() : Arrange(QRect(0, 0, width_, 0), false); }
  // A hidden widget takes no room; a fixed gap does, as in the row it came from.
  static bool Takes(QLayoutItem* i) { return i->spacerItem() || !i->isEmpty(); }
  static int ItemWidth(const QLayoutItem* i) {
    return std::max(i->sizeHint().width(), i->minimumSize().width());
  }
  // The room before an item, as a box layout leaves it: none before a gap.
  int Before(QLayoutItem* i) const { return i->spacerItem() ? 0 : spacing(); }
  // One row with the help line `help` wide.
  int RowWidth(int help) const {
    int w = help;
    for (size_t k = 1; k < items_.size(); ++k)
      if (Takes(items_[k])) w += Before(items_[k]) + ItemWidth(items_[k]);
    return w;
  }
  int RowHeight() const {
    int h = 0;
    for (const QLayoutItem* i : items_)
      if (!i->isEmpty()) h = std::max(h, i->sizeHint().height());
    return h;
  }
  // Beside the buttons the help line keeps room for a short hint.
  int HelpLeast() const {
    const QWidget* help = items_[0]->widget();
    const int chars = help ? 30 * help->fontMetrics().averageCharWidth() : 0;
    return std::max(items_[0]->minimumSize().width(), chars);
  }
  // Lays the items out in r (when `place`); returns the height they take.
  int Arrange(const QRect& r, bool place) const {
    QLayoutItem* help = items_[0];
    const int row = RowHeight();
    if (r.width() >= RowWidth(HelpLeast())) {
      int x = r.x() + r.width() - RowWidth(0);
      if (place) help->setGeometry(QRect(r.x(), r.y(), x - r.x(), row));
      for (size_t k = 1; k < items_.size(); ++k) {
        if (!Takes(items_[k])) continue;
        x += Before(items_[k]);
        if (place) items_[k]->setGeometry(QRect(x, r.y(), ItemWidth(items_[k]), row));
        x += ItemWidth(items_[k]);
      }
      return row;
    }
    const int helpHeight = help->isEmpty() ? 0 : help->sizeHint().height();
    if (place) help->setGeometry(QRect(r.x(), r.y(), r.width(), helpHeight));
    int y = r.y() + helpHeight;
    // The buttons in rows below, each row to the right; no row begins with a gap.
    size_t k = 1;
    while (k < items_.size()) {
      std::vector<QLayoutItem*> line;
      int w = 0, h = 0;
      for (; k < items_.size(); ++k) {
        QLayoutItem* i = items_[k];
        if (!Takes(i) || (line.empty() && i->spacerItem())) continue;
        const int more = (line.empty() ? 0 : Before(i)) + ItemWidth(i);
        if (!line.empty() && w + more > r.width()) break;
        line.push_back(i);
        w += more;
        h = std::max(h, i->sizeHint().height());
      }
      if (line.empty()) break;
      y += spacing();
      int x = r.x() + r.width() - w;
      for (size_t n = 0; n < line.size(); ++n) {
        if (n > 0) x += Before(line[n]);
        if (place) line[n]->setGeometry(QRect(x, y, ItemWidth(line[n]), h));
        x += ItemWidth(line[n]);
      }
      y += h;
    }
    return y - r.y();
  }

  std::vector<QLayoutItem*> items_;
  int width_ = -1;  // the width last given, -1 before
};

// The foot's row as a FootLayout, where it is a row of widgets led by the
// help line; else it stays as it is.
void LetFootWrap(QBoxLayout* column, int row) {
  auto* foot = qobject_cast<QHBoxLayout*>(column->itemAt(row)->layout());
  if (!foot || foot->count() < 2) return;
  const QWidget* help = foot->itemAt(0)->widget();
  if (!help || help->objectName() != QStringLiteral("imtHelp")) return;
  for (int k = 0; k < foot->count(); ++k)
    if (foot->itemAt(k)->layout()) return;
  const int spacing = foot->spacing() >= 0 ? foot->spacing() : 6;
  std::vector<QLayoutItem*> items;
  while (QLayoutItem* i = foot->takeAt(0)) items.push_back(i);
  auto* wrap = new FootLayout(std::move(items), spacing);
  const int stretch = column->stretch(row);
  delete column->takeAt(row);
  column->insertLayout(row, wrap, stretch);
}

// The layouts from `top` down to the one holding `w` directly; empty when
// `w` is in none of them.
bool PathTo(QLayout* top, const QWidget* w, std::vector<QLayout*>& path) {
  if (!top) return false;
  path.push_back(top);
  if (top->indexOf(const_cast<QWidget*>(w)) >= 0) return true;
  for (int i = 0; i < top->count(); ++i)
    if (PathTo(top->itemAt(i)->layout(), w, path)) return true;
  path.pop_back();
  return false;
}

struct Foot {
  QBoxLayout* column = nullptr;  // the vertical layout whose last row is the foot
  int row = -1;
};

Foot FindFoot(QWidget* screen) {
  for (QWidget* w = screen->findChild<QPushButton*>(QStringLiteral("cmdNext")); w && w != screen;
       w = w->parentWidget()) {
    std::vector<QLayout*> path;
    if (!PathTo(w->parentWidget() ? w->parentWidget()->layout() : nullptr, w, path)) continue;
    // Innermost first: the item of each layout that holds the button.
    const QLayoutItem* held = nullptr;
    for (auto it = path.rbegin(); it != path.rend(); ++it) {
      const int row = held ? (*it)->indexOf(held) : (*it)->indexOf(w);
      auto* box = qobject_cast<QBoxLayout*>(*it);
      if (box && box->direction() == QBoxLayout::TopToBottom && row > 0 && row == box->count() - 1)
        return {box, row};
      held = *it;
    }
  }
  return {};
}

}  // namespace

int WholeScreenWidth(const QWidget* screen) {
  if (!screen) return 0;
  const int least = screen->minimumSizeHint().width();
  const auto* area = screen->findChild<const QScrollArea*>(QStringLiteral("ScreenBody"));
  if (!area) return least;
  const auto* body = static_cast<const BodyScroll*>(area);  // PinScreenFoot made it
  // The body lies in the screen with what stands beside it (the margins).
  return std::max(least, body->WholeWidth() + screen->width() - body->width());
}

void PinScreenFoot(QWidget* screen) {
  if (!screen) return;
  const Foot foot = FindFoot(screen);
  if (!foot.column) return;
  QWidget* holder = foot.column->parentWidget();
  // Made in the screen's window first: the rows keep their place in the tab order.
  auto* scroll = new BodyScroll(holder);
  scroll->setObjectName(QStringLiteral("ScreenBody"));
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  auto* body = new QWidget;
  scroll->setWidget(body);
  auto* rows = new QVBoxLayout(body);
  rows->setContentsMargins(0, 0, 0, 0);
  rows->setSpacing(foot.column->spacing());
  for (int k = 0; k < foot.row; ++k) {
    const int stretch = foot.column->stretch(0);
    QLayoutItem* item = foot.column->takeAt(0);
    if (QWidget* w = item->widget()) {
      rows->addWidget(w, stretch, item->alignment());
      delete item;
    } else if (QLayout* l = item->layout()) {
      rows->addLayout(l, stretch);
    } else {
      rows->addItem(item);
      rows->setStretch(rows->count() - 1, stretch);
    }
  }
  foot.column->insertWidget(0, scroll, 1);
  LetFootWrap(foot.column, 1);
}

}  // namespace norva
