#pragma once
// What an SVG document draws, recorded once from the painter calls Qt's SVG
// renderer makes and drawn again on any painter.
//
// Qt's SVG renderer sets the text of a figure as glyph outlines, filled and
// stroked with a pen that has no paint (the pen of an element without a
// stroke). The screen draws nothing for such a pen; Qt's PDF writer strokes
// it all the same, in whatever colour it last filled with, as a second
// outline of its own around every glyph: a hairline (0.015 mm) the figure
// never asked for, and most of a figure page's bytes and of the time spent
// compressing them. The replay draws such a pen as nothing on every device,
// as the screen always did.
//
// The recording takes paths, polygons, lines, rectangles and ellipses, which
// is all the program's figures draw; a document that draws anything else
// (text left as text, images, points, clipping) records nothing and is drawn
// by Qt's renderer as it always was.
#include <QLineF>
#include <QList>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QTransform>
#include <optional>
#include <vector>

class QSvgRenderer;

namespace norva {

class SvgDrawing {
 public:
  // The painter's state a shape was drawn with, as the replay sets it.
  struct State {
    QPen pen;
    QBrush brush;
    QPointF brushOrigin;
    QTransform transform;
    qreal opacity = 1;
    QPainter::RenderHints hints;
    QPainter::CompositionMode composition = QPainter::CompositionMode_SourceOver;
    QBrush background;
    Qt::BGMode backgroundMode = Qt::TransparentMode;
  };
  struct Shape {
    enum class Kind { Path, Polygon, Lines, Rects, Ellipse } kind = Kind::Path;
    State state;
    QPainterPath path;
    QPolygonF polygon;  // a polygon or polyline drawn in `mode`
    int mode = 0;       // QPaintEngine::PolygonDrawMode
    QList<QLineF> lines;
    QList<QRectF> rects;  // the rectangles, or the ellipse's one
  };

  // The document drawn into target on a device with the metrics of `like`;
  // nullopt where it draws anything the recording does not take.
  static std::optional<SvgDrawing> Record(QSvgRenderer& svg, const QRectF& target,
                                          const QPaintDevice& like);

  // Draws the shapes in the painter's transformation; its state is kept.
  void Replay(QPainter& painter) const;

  const std::vector<Shape>& Shapes() const { return shapes_; }

 private:
  std::vector<Shape> shapes_;
};

// The pen a shape is replayed with: a pen without paint draws nothing.
QPen PaintedPen(const QPen& pen);

}  // namespace norva
