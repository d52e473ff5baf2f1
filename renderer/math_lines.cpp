// A formula wider than the room its line leaves goes on over lines of its
// own, as the report's long formulas are written: broken before an operator
// of its top level, the next line a half-width blank further in than the
// formula's first item (past the blanks it starts with).
#include <QString>
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "renderer/math_renderer.h"

namespace norva {

namespace {

// Where a formula breaks best: before a comparison, then before an arrow,
// an equals sign, a plus or minus, a multiplication; 0 where it never breaks.
int BreakRank(QChar c) {
  switch (c.unicode()) {
    case u'<':
    case u'>':
    case u'＜':
    case u'＞':
    case u'≦':
    case u'≧':
    case u'≠':
    case u'≒':
      return 5;
    case u'→':
    case u'⇒':
      return 4;
    case u'=':
    case u'＝':
      return 3;
    case u'+':
    case u'-':
    case u'＋':
    case u'－':
      return 2;
    case u'×':
    case u'･':
    case u'÷':
      return 1;
    default:
      return 0;
  }
}

bool IsOpening(const MathBox* b) {
  return b->kind == MathBoxKind::kBracket &&
         (b->bracketChar == '(' || b->bracketChar == '[' || b->bracketChar == '{');
}

// The device extent of what a formula draws, in layout pixels.
class ExtentCanvas : public IMathCanvas {
 public:
  explicit ExtentCanvas(IMathMetrics& metrics) : metrics_(metrics) {}
  void DrawString(int style, std::string_view bytes, double x, double top) override {
    Take(x, top);
    Take(x + metrics_.TextWidth(style, bytes),
         top + metrics_.Ascent(style) + metrics_.Descent(style));
  }
  void DrawLine(double x1, double y1, double x2, double y2) override {
    Take(x1, y1);
    Take(x2, y2);
  }
  double left = std::numeric_limits<double>::infinity(), top = left;
  double right = -left, bottom = -left;

 private:
  void Take(double x, double y) {
    left = std::min(left, x);
    right = std::max(right, x);
    top = std::min(top, y);
    bottom = std::max(bottom, y);
  }
  IMathMetrics& metrics_;
};

}  // namespace

// The items of the root's line in order, each with what it draws, the blanks
// it starts with and its rank as a place to break before.
void CMathRenderer::CollectItems(const MathBox& root, BrokenFormula& f) {
  for (const MathBox* b = root.content; b; b = b->prev) f.items.push_back({b});
  std::reverse(f.items.begin(), f.items.end());
  originX_ = 0;
  baseline_ = root.ascent;
  for (size_t i = 0; i < f.items.size(); ++i) {
    FormulaItem& it = f.items[i];
    ExtentCanvas extent(metrics_);
    DrawItem(root, it.box, extent);
    it.right = extent.right;
    it.top = extent.top;
    it.bottom = extent.bottom;
    QString text;
    if (it.box->kind == MathBoxKind::kRun) text = DecodeCp932(it.box->text);
    if (it.box->kind == MathBoxKind::kOperator || it.box->kind == MathBoxKind::kGlyph)
      text = QChar(it.box->code);
    qsizetype lead = 0;
    while (lead < text.size() && text[lead] == u'　') ++lead;
    // A sign after an operator or an opening bracket belongs to its number.
    const bool sign = i > 0 && (f.items[i - 1].rank > 0 || IsOpening(f.items[i - 1].box));
    it.rank = lead < text.size() && !sign ? BreakRank(text[lead]) : 0;
    it.lead = lead > 0 ? MeasureText(it.box->style, it.box->text.substr(0, 2 * lead)) : 0;
  }
}

void CMathRenderer::DrawItem(const MathBox& root, const MathBox* b, IMathCanvas& canvas) {
  DrawOne(b, root.x + b->x, root.y + b->y, canvas);
  DrawBox(b->attached, root.x + b->x, root.y, canvas);
}

double CMathRenderer::ContinuedAt(const MathBox& root, double indent) {
  const MathBox* first = root.kind == MathBoxKind::kGroup ? root.content : nullptr;
  while (first && first->prev) first = first->prev;
  return (first ? first->x : 0) + indent;
}

double CMathRenderer::InkRight(const MathBox& root) {
  ExtentCanvas extent(metrics_);
  DrawTree(&root, extent);
  return extent.right;
}

CMathRenderer::BrokenFormula CMathRenderer::BreakFormula(const MathBox& root, double room,
                                                         double indent, double gap) {
  BrokenFormula f;
  // What the line draws ends within its pen's width.
  if (root.width <= room) return f;
  if (root.kind != MathBoxKind::kGroup || !root.content) {
    f.inkRight = InkRight(root);
    return f;
  }
  CollectItems(root, f);
  const auto rightOf = [&f](size_t first, size_t end) {
    double r = -std::numeric_limits<double>::infinity();
    for (size_t i = first; i < end; ++i) r = std::max(r, f.items[i].right);
    return r;
  };
  f.inkRight = rightOf(0, f.items.size());
  if (f.inkRight <= room) return f;
  FormulaLine line;
  for (;;) {
    const double lineRoom = room - line.indent;
    line.end = f.items.size();
    if (rightOf(line.first, line.end) - line.start > lineRoom) {
      // The best break the line's room allows: the highest rank, then the
      // last; none that leaves a line drawing nothing.
      size_t best = 0;
      for (size_t k = line.first + 1; k < f.items.size(); ++k) {
        const double right = rightOf(line.first, k);
        if (f.items[k].rank == 0 || !std::isfinite(right) || right - line.start > lineRoom)
          continue;
        if (best == 0 || f.items[k].rank >= f.items[best].rank) best = k;
      }
      if (best != 0) line.end = best;
    }
    f.lines.push_back(line);
    if (line.end == f.items.size()) break;
    line = FormulaLine{line.end, 0, f.items[line.end].box->x + f.items[line.end].lead,
                       ContinuedAt(root, indent)};
  }
  if (f.lines.size() < 2) {
    f.lines.clear();
    return f;
  }
  PlaceLines(root, gap, f);
  return f;
}

// Each line as tall as what it draws, one line gap below the one before.
void CMathRenderer::PlaceLines(const MathBox& root, double gap, BrokenFormula& f) {
  double y = 0;
  f.inkRight = 0;
  for (FormulaLine& l : f.lines) {
    double top = std::numeric_limits<double>::infinity(), bottom = -top;
    for (size_t i = l.first; i < l.end; ++i) {
      top = std::min(top, f.items[i].top);
      bottom = std::max(bottom, f.items[i].bottom);
      f.inkRight = std::max(f.inkRight, l.indent + f.items[i].right - l.start);
    }
    l.baseline = y + root.ascent - top;
    y += bottom - top + gap;
    const double end = l.end < f.items.size() ? f.items[l.end].box->x : root.width;
    f.lastEnd = l.indent + end - l.start;
    f.width = std::max(f.width, f.lastEnd);
  }
  f.height = y - gap;
}

void CMathRenderer::DrawLines(const MathBox& root, const BrokenFormula& f, IMathCanvas& canvas) {
  for (const FormulaLine& l : f.lines) {
    originX_ = l.indent - l.start;
    baseline_ = l.baseline;
    for (size_t i = l.first; i < l.end; ++i) DrawItem(root, f.items[i].box, canvas);
  }
}

}  // namespace norva
