/*
 * Grows the columns, rows and headers of a QTableWidget so that every cell and header text fits
 * without wrapping; nothing is ever shrunk. FitGridToTexts sizes the cells first (FitCells) and
 * then the headers (FitHeaders). Each measures text with SizeOf in the item's or header's font and
 * adds the style's margins. KeepGridTextsWhole ties a zero-interval single-shot timer to model and
 * header changes, so a burst of edits leads to one refit once control returns to the event loop.
 */
#include "platform/controls/grid_text_fit.h"

#include <QFontMetricsF>
#include <QHeaderView>
#include <QStringList>
#include <QStyle>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <vector>

namespace norva {
namespace {

struct TextSize {
  int width = 0;
  int height = 0;
};

// Explicit line breaks only: a text is never wrapped inside a cell.
TextSize SizeOf(const QString& text, const QFont& font) {
  QString t = text;
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // CRLF is turned into LF first, so each break counts once and no stray CR is measured; for
  // example, "a\r\nbb" gives two lines.
  const QStringList lines = t.split(QLatin1Char('\n'));
  // The advance as the text is laid out, not rounded down to a pixel it
  // does not fit in.
  const QFontMetricsF fm(font);
  TextSize s;
  for (const QString& l : lines)
    s.width = std::max(s.width, static_cast<int>(std::ceil(fm.horizontalAdvance(l))));
  // The height is the line count times the font height, rounded up: three lines of 15.2 px need 46
  // px.
  s.height = static_cast<int>(std::ceil(static_cast<double>(lines.size()) * fm.height()));
  return s;
}

int SpannedWidth(const QTableWidget* g, int row, int col, int* last) {
  int w = 0;
  // Hidden columns inside a span add no width and are never the one widened; last stays -1 when
  // all of them are hidden.
  for (int k = 0; k < g->columnSpan(row, col); ++k) {
    if (g->isColumnHidden(col + k)) continue;
    w += g->columnWidth(col + k);
    *last = col + k;
  }
  return w;
}

void FitCells(QTableWidget* g) {
  // Item views keep PM_FocusFrameHMargin + 1 pixels free on either side of a
  // text, and a grid line takes a pixel of the cell, across and down.
  const int line = g->showGrid() ? 1 : 0;
  // For example, a focus margin of 2 with the grid shown gives 2*(2+1)+1 = 7 pixels added to each
  // text width.
  const int margin =
      2 * (g->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, g) + 1) + line;
  struct Merged {
    int row, col, width;
  };
  std::vector<Merged> merged;
  for (int r = 0; r < g->rowCount(); ++r) {
    int rowNeed = 0;
    for (int c = 0; c < g->columnCount(); ++c) {
      const QTableWidgetItem* it = g->item(r, c);
      if (!it || it->text().isEmpty()) continue;
      const TextSize s = SizeOf(it->text(), it->font());
      // A spanning cell is set aside so that its need is checked against the sum of its columns
      // only after every single column has grown.
      if (g->columnSpan(r, c) > 1) {
        merged.push_back({r, c, s.width + margin});
      } else if (!g->isColumnHidden(c) && g->columnWidth(c) < s.width + margin) {
        g->setColumnWidth(c, s.width + margin);
      }
      // Cells that span several rows do not count toward the row's height.
      if (g->rowSpan(r, c) == 1) rowNeed = std::max(rowNeed, s.height + line);
    }
    if (!g->isRowHidden(r) && g->rowHeight(r) < rowNeed) g->setRowHeight(r, rowNeed);
  }
  // A merged cell too narrow widens the last of its columns.
  for (const Merged& m : merged) {
    int last = -1;
    const int w = SpannedWidth(g, m.row, m.col, &last);
    // For example, a merged cell needing 150 px over visible columns of 60 and 70 widens the last
    // column by 20.
    if (last >= 0 && w < m.width) g->setColumnWidth(last, g->columnWidth(last) + m.width - w);
  }
}

void FitHeaders(QTableWidget* g) {
  QHeaderView* top = g->horizontalHeader();
  if (!top->isHidden()) {
    // The header margin is counted twice, once per side, and is added to both the width and the
    // height.
    const int margin = 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, top);
    int height = 0;
    for (int c = 0; c < g->columnCount(); ++c) {
      const QTableWidgetItem* it = g->horizontalHeaderItem(c);
      if (!it || it->text().isEmpty() || g->isColumnHidden(c)) continue;
      const TextSize s = SizeOf(it->text(), top->font());
      if (g->columnWidth(c) < s.width + margin) g->setColumnWidth(c, s.width + margin);
      height = std::max(height, s.height);
    }
    // setFixedHeight pins the header at the new height; it is called only when the texts need more
    // than the current height.
    if (height > 0 && top->height() < height + margin) top->setFixedHeight(height + margin);
  }
  QHeaderView* side = g->verticalHeader();
  if (!side->isHidden()) {
    const int margin = 2 * g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, side);
    int width = 0;
    for (int r = 0; r < g->rowCount(); ++r) {
      const QTableWidgetItem* it = g->verticalHeaderItem(r);
      if (!it || it->text().isEmpty() || g->isRowHidden(r)) continue;
      const TextSize s = SizeOf(it->text(), side->font());
      // Row headers raise the row height to the bare text height, without the header margin.
      if (g->rowHeight(r) < s.height) g->setRowHeight(r, s.height);
      width = std::max(width, s.width + margin);
    }
    if (side->width() < width) side->setFixedWidth(width);
  }
}

}  // namespace

void FitGridToTexts(QTableWidget* grid) {
  if (!grid) return;
  FitCells(grid);
  FitHeaders(grid);
}

void KeepGridTextsWhole(QTableWidget* grid) {
  if (!grid) return;
  // One fit after a burst of changes, once the program has filled the grid.
  auto* timer = new QTimer(grid);
  timer->setSingleShot(true);
  timer->setInterval(0);
  // With the grid as the context object, the connection ends when the grid is destroyed.
  QObject::connect(timer, &QTimer::timeout, grid, [grid] { FitGridToTexts(grid); });
  auto schedule = [timer] { timer->start(); };
  QAbstractItemModel* model = grid->model();
  QObject::connect(model, &QAbstractItemModel::dataChanged, timer, schedule);
  QObject::connect(model, &QAbstractItemModel::headerDataChanged, timer, schedule);
  QObject::connect(model, &QAbstractItemModel::rowsInserted, timer, schedule);
  QObject::connect(model, &QAbstractItemModel::columnsInserted, timer, schedule);
  QObject::connect(model, &QAbstractItemModel::layoutChanged, timer, schedule);
  // Section resizes trigger a refit, so a column the user narrows grows back to fit its text. The
  // fit's own resizes restart the timer once more, but the next fit finds everything fitting and
  // resizes nothing, so the cycle settles.
  QObject::connect(grid->horizontalHeader(), &QHeaderView::sectionResized, timer, schedule);
  QObject::connect(grid->verticalHeader(), &QHeaderView::sectionResized, timer, schedule);
  QObject::connect(grid->horizontalHeader(), &QHeaderView::geometriesChanged, timer, schedule);
}

}  // namespace norva
