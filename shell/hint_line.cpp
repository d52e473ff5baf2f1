#include "shell/hint_line.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <algorithm>
#include <string>

#include "platform/controls/number_box.h"
#include "shell/command_state.h"

namespace norva {
namespace {

QString Clean(QString text) {
  text.remove(QLatin1Char('&'));
  text = text.simplified();
  while (text.endsWith(QLatin1Char(':')) || text.endsWith(QChar(0xFF1A)))  // ":" "："
    text.chop(1);
  return text.trimmed();
}

QLayout* LayoutHolding(QLayout* layout, const QWidget* w) {
  if (!layout) return nullptr;
  if (layout->indexOf(w) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = LayoutHolding(layout->itemAt(i)->layout(), w)) return found;
  return nullptr;
}

// A label's words, also of a rich-text label ("Ｈ<sub>1</sub>：" is "Ｈ1"),
// or its accessible name where it has one (a subscript laid over its text).
QString LabelWords(const QLabel* label) {
  if (!label->accessibleName().isEmpty()) return Clean(label->accessibleName());
  const QString text = label->text();
  const bool rich = label->textFormat() == Qt::RichText ||
                    (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
  return Clean(rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
}

QString LabelText(QLayoutItem* item) {
  auto* label = item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
  return label && !label->isHidden() ? LabelWords(label) : QString();
}

// "常時" or "地震時" (with or without blanks): a label that names only the
// state of the row's box, under the row that names the value.
bool StateOnly(const QString& text) {
  QString s = text;
  s.remove(QLatin1Char(' '));
  return s == QStringLiteral("常時") || s == QStringLiteral("地震時");
}

// The label without the state it ends with: "粘着力 ｃ 常 時" is "粘着力 ｃ".
QString WithoutState(const QString& text) {
  const QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (qsizetype k = 1; k <= std::min<qsizetype>(2, words.size()); ++k)
    if (StateOnly(words.mid(words.size() - k).join(QString())))
      return words.mid(0, words.size() - k).join(QLatin1Char(' '));
  return text;
}

// The labels in the columns left of `col` in a grid row.
QString GridRowLabels(const QGridLayout* grid, int row, int col) {
  QStringList parts;
  for (int c = 0; c < col; ++c) {
    const QString t = LabelText(grid->itemAtPosition(row, c));
    if (!t.isEmpty()) parts << t;
  }
  return parts.join(QLatin1Char(' '));
}

// The labels before the box in its row: "擁壁高 Ｈ", "内部摩擦角"; a row
// labelled only with its state is named by the nearest row above that says
// more ("前面水位 地震時").
QString RowLabels(const QWidget* box) {
  const QWidget* parent = box->parentWidget();
  QLayout* layout = parent ? LayoutHolding(parent->layout(), box) : nullptr;
  if (!layout) return {};
  const int index = layout->indexOf(box);
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, col = 0, rowSpan = 0, colSpan = 0;
    grid->getItemPosition(index, &row, &col, &rowSpan, &colSpan);
    const QString own = GridRowLabels(grid, row, col);
    if (!StateOnly(own)) return own;
    for (int r = row - 1; r >= 0; --r) {
      const QString above = WithoutState(GridRowLabels(grid, r, col));
      if (!above.isEmpty()) return above + QLatin1Char(' ') + own;
    }
    return own;
  }
  QStringList parts;
  if (qobject_cast<QHBoxLayout*>(layout)) {
    for (int i = index - 1; i >= 0; --i) {
      if (qobject_cast<NumberBox*>(layout->itemAt(i)->widget())) break;  // another box's labels
      const QString t = LabelText(layout->itemAt(i));
      if (!t.isEmpty()) parts.prepend(t);
    }
  }
  return parts.join(QLatin1Char(' '));
}

// The captions of the tab pages between the box and the screen that are not
// on show, outermost first; false when something else keeps the box out of
// view (a page the program chooses, a hidden frame).
bool TabsToOpen(const QWidget* box, const QWidget* screen, QStringList& tabs) {
  for (const QWidget* w = box; w && w != screen; w = w->parentWidget()) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isVisibleTo(parent)) continue;
    // A page's parent is the page stack of its tab widget.
    const auto* tab = qobject_cast<const QTabWidget*>(parent->parentWidget());
    const int page = tab ? tab->indexOf(const_cast<QWidget*>(w)) : -1;
    if (page < 0 || !tab->tabBar()->isVisibleTo(tab) || !tab->isTabEnabled(page) ||
        !tab->isTabVisible(page))
      return false;
    tabs.prepend(Clean(tab->tabText(page)));
  }
  return true;
}

// The resting text of the help line while "次へ" is disabled.
QString NotCompleteText(const EmptyBox& empty) {
  QString where;
  for (const QString& t : empty.tabs) where += QStringLiteral("「%1」タブの").arg(t);
  const QString name = empty.box ? BoxLabel(empty.box) : QString();
  if (!name.isEmpty())
    return where + QStringLiteral("「%1」が未入力のため、次の画面へ進めません。").arg(name);
  if (!where.isEmpty()) {
    where.chop(1);  // "「土砂」タブ"
    return where + QStringLiteral("に未入力の項目があるため、次の画面へ進めません。");
  }
  return QStringLiteral("未入力の項目があるため、次の画面へ進めません。");
}

class NextButtonWatch final : public QObject {
 public:
  NextButtonWatch(QWidget* screen, QWidget* help, QPushButton* next)
      : QObject(next), screen_(screen), help_(help), next_(next) {
    next->installEventFilter(this);
    screen->installEventFilter(this);
  }
  // fresh: the screen has just taken a value ("次へ" or the screen's reason
  // changed with it), not a box changing under the user's typing.
  void Update(bool fresh = false) {
    // A disabled main window (a calculation running) closes no screen.
    const bool closed = !next_->isEnabledTo(screen_);
    std::string text;
    if (closed) text = NotCompleteText(FirstEmptyBox(screen_)).toStdString();
    // The screen's own reason comes before an empty box.
    const QString problem = closed ? screen_->property(kScreenProblem).toString() : QString();
    if (!problem.isEmpty()) text = problem.toStdString();
    SetIdleHint(help_, text);
    if (!fresh) return;
    // A new reason is told at once, and stays first on the line through the
    // hint of the box the user goes on to (Tab), as a refused entry does.
    if (text == told_) return;
    WithdrawNotice(help_, told_);
    if (!text.empty()) AddNotice(help_, text);
    told_ = text;
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* e) override {
    if (watched == next_ && e->type() == QEvent::EnabledChange) Update(true);
    // A click on the grey button asks why: the reason takes the line again.
    if (watched == next_ && e->type() == QEvent::MouseButtonPress && !next_->isEnabled()) {
      Update();
      ShowHint(help_, std::string());
    }
    if (watched == screen_ && e->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == kScreenProblem)
      Update(true);
    return false;
  }

 private:
  QWidget* screen_;
  QWidget* help_;
  QPushButton* next_;
  std::string told_;  // the reason last told on the line
};

}  // namespace

QString BoxLabel(const QWidget* box) {
  if (!box) return {};
  for (const QLabel* l : box->window()->findChildren<QLabel*>())
    if (l->buddy() == box && !LabelWords(l).isEmpty()) return LabelWords(l);
  if (QString row = RowLabels(box); !row.isEmpty()) return row;
  const auto* number = qobject_cast<const NumberBox*>(box);
  if (number && !Clean(number->Caption()).isEmpty()) return Clean(number->Caption());
  // "裏込め土の内部摩擦角を入力します。" asks for "裏込め土の内部摩擦角".
  const QString tag = number ? number->Tag() : QString();
  const auto asks = tag.indexOf(QStringLiteral("を入力"));
  return asks > 0 ? Clean(tag.left(asks)) : QString();
}

EmptyBox FirstEmptyBox(QWidget* screen) {
  EmptyBox onPage;
  if (!screen) return onPage;
  QWidget* w = screen;
  while ((w = w->nextInFocusChain()) != nullptr && w != screen) {
    auto* box = qobject_cast<NumberBox*>(w);
    if (!box || !screen->isAncestorOf(box)) continue;
    if (!box->isEnabled() || box->IsLocked() || !box->IsBlank()) continue;
    if (box->isVisibleTo(screen)) return {box, {}};
    QStringList tabs;
    if (!onPage.box && TabsToOpen(box, screen, tabs)) onPage = {box, tabs};
  }
  return onPage;
}

void WireHintLine(QWidget* screen) {
  if (!screen) return;
  QWidget* help = screen->findChild<QWidget*>(QStringLiteral("imtHelp"));
  if (!help) return;
  auto* next = screen->findChild<QPushButton*>(QStringLiteral("cmdNext"));
  NextButtonWatch* watch = next ? new NextButtonWatch(screen, help, next) : nullptr;
  for (NumberBox* box : screen->findChildren<NumberBox*>()) {
    QObject::connect(box, &NumberBox::Refused, help, [help, box](const QString& why) {
      const QString name = BoxLabel(box);
      // Refused on Enter, the box keeps the focus: its own hint stays below.
      ShowNotice(help, (name.isEmpty() ? why : name + QStringLiteral(": ") + why).toStdString(),
                 box->hasFocus() ? box->Tag().toStdString() : std::string());
    });
    if (watch) QObject::connect(box, &NumberBox::Change, watch, [watch] { watch->Update(); });
  }
  if (watch) watch->Update();
}

}  // namespace norva
