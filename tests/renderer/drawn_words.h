#pragma once
// The words a composer's pages draw, as the painter of the preview, the
// printer and the PDF file receives them (PageComposer::PaintPage), each with
// the outline of its glyphs on the page; the pairs of words of one line
// drawn over each other, and the words whose ink passes the text's right
// edge. Page text and the text of formula pictures alike.
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <QTextItem>
#include <algorithm>
#include <string>
#include <vector>

#include "renderer/page_composer.h"

namespace norva {

struct DrawnWord {
  int page = 0;  // from 1
  QString text;
  QPainterPath outline;  // its glyphs, twips of the page, y down
  QRectF ink;            // the outline's bounds
};

namespace drawn_words_detail {

// Takes the text a painter draws and nothing else.
class WordEngine : public QPaintEngine {
 public:
  WordEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawLines(const QLineF*, int) override {}
  Type type() const override { return QPaintEngine::User; }

  void drawTextItem(const QPointF& origin, const QTextItem& item) override {
    const QString text = item.text();
    const QFontMetricsF fm(item.font());
    const QTransform toPage = painter()->combinedTransform();
    qsizetype i = 0;
    while (i < text.size()) {
      if (text[i].isSpace()) {
        ++i;
        continue;
      }
      qsizetype end = i;
      while (end < text.size() && !text[end].isSpace()) ++end;
      const QString word = text.mid(i, end - i);
      // The word's glyphs from the pen position where the run's text before it ends.
      QPainterPath glyphs;
      glyphs.addText(origin.x() + fm.horizontalAdvance(text.left(i)), origin.y(), item.font(),
                     word);
      const QPainterPath outline = toPage.map(glyphs);
      words.push_back({page, word, outline, outline.boundingRect()});
      i = end;
    }
  }

  int page = 0;
  std::vector<DrawnWord> words;
};

class WordDevice : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable WordEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight:
        return 40000;  // twips, beyond the largest paper
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY:
        return 96;
      case PdmDepth:
        return 32;
      case PdmDevicePixelRatio:
        return 1;
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default:
        return 0;
    }
  }
};

}  // namespace drawn_words_detail

// Every word the pages draw, page by page in drawing order.
inline std::vector<DrawnWord> DrawnWords(const PageComposer& composer) {
  drawn_words_detail::WordDevice device;
  for (int i = 0; i < composer.TotalPages(); ++i) {
    device.engine.page = i + 1;
    QPainter painter(&device);
    composer.PaintPage(painter, i);
  }
  return device.engine.words;
}

struct WordOverlap {
  DrawnWord a, b;
};

// Pairs of words of one line whose glyphs share ink. Of one line: their
// bounds overlap down by more than half the lower word's height, so the
// stacked pieces of a tall bracket, which join, are no such pair.
inline std::vector<WordOverlap> OverlappingWords(std::vector<DrawnWord> words) {
  std::sort(words.begin(), words.end(), [](const DrawnWord& l, const DrawnWord& r) {
    return l.page != r.page ? l.page < r.page : l.ink.left() < r.ink.left();
  });
  std::vector<WordOverlap> out;
  for (size_t i = 0; i < words.size(); ++i) {
    const DrawnWord& a = words[i];
    for (size_t j = i + 1; j < words.size(); ++j) {
      const DrawnWord& b = words[j];
      if (b.page != a.page || b.ink.left() >= a.ink.right()) break;
      const QRectF both = a.ink.intersected(b.ink);
      const double lower = std::min(a.ink.height(), b.ink.height());
      if (both.height() > 0.5 * lower && a.outline.intersects(b.outline)) out.push_back({a, b});
    }
  }
  return out;
}

namespace drawn_words_detail {

inline std::string Placed(const DrawnWord& w) {
  return "\"" + w.text.toStdString() + "\" at x " + std::to_string(static_cast<int>(w.ink.left())) +
         "-" + std::to_string(static_cast<int>(w.ink.right())) + ", y " +
         std::to_string(static_cast<int>(w.ink.top()));
}

}  // namespace drawn_words_detail

inline std::string Describe(const WordOverlap& o) {
  using drawn_words_detail::Placed;
  return "page " + std::to_string(o.a.page) + ": " + Placed(o.a) + " over " + Placed(o.b);
}

// The words whose ink passes the right edge of their page's text (its width
// less the right margin) by more than a twip.
inline std::vector<DrawnWord> WordsPastRightEdge(const std::vector<DrawnWord>& words,
                                                 const PageComposer& composer) {
  std::vector<DrawnWord> out;
  for (const DrawnWord& w : words) {
    const double edge =
        composer.Pages()[static_cast<size_t>(w.page - 1)].width - composer.MarginRight();
    if (w.ink.right() > edge + 1) out.push_back(w);
  }
  return out;
}

inline std::string DescribePast(const DrawnWord& w, const PageComposer& composer) {
  const double edge =
      composer.Pages()[static_cast<size_t>(w.page - 1)].width - composer.MarginRight();
  return "page " + std::to_string(w.page) + ": " + drawn_words_detail::Placed(w) + " past x " +
         std::to_string(static_cast<int>(edge));
}

}  // namespace norva
