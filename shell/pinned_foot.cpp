#include "shell/pinned_foot.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <vector>

namespace norva {
namespace {

// Asks for the room its rows ask for: the screen wants the size it wanted
// before. A window lower or narrower than that scrolls the rows here, down or
// across, and the foot below keeps to the window: its help line wraps at the
// window's edge and its buttons stay in sight (a window tiled side by side).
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

 private:
  QSize Frame() const { return {2 * frameWidth(), 2 * frameWidth()}; }
};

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
}

}  // namespace norva
