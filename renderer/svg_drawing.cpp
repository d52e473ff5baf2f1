/*
 * Records what Qt's SVG renderer paints and draws it again later. Record opens a QPainter on a
 * RecordingDevice, whose metrics copy another device, and whose RecordingEngine keeps each
 * floating-point path, polygon, line set, rectangle set and ellipse together with a copy of the
 * painter state in force when it arrived. Any other drawing call, or an active clip, clears the
 * engine's taken flag, and Record then gives nullopt. Replay walks the kept shapes in order, sets
 * only the state that differs from the previous shape, puts each shape's transform in front of the
 * painter's own, and draws it through Draw. PaintedPen turns a pen without paint into no pen.
 */
#include "renderer/svg_drawing.h"

#include <QPaintDevice>
#include <QPaintEngine>
#include <QSvgRenderer>

namespace norva {

namespace {

// A pen that strokes with no paint.
bool WithoutPaint(const QPen& pen) {
  // A stroke style whose brush is NoBrush; a NoPen pen already strokes nothing and does not count.
  return pen.style() != Qt::NoPen && pen.brush().style() == Qt::NoBrush;
}

// Keeps every path, polygon, line, rectangle and ellipse with the state it
// is drawn with; anything else marks the recording as not taken.
class RecordingEngine : public QPaintEngine {
 public:
  // AllFeatures tells QPainter that this engine handles every feature itself, so QPainter emulates
  // nothing and the renderer's calls reach the overrides below as they were made.
  RecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}

  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  Type type() const override { return QPaintEngine::User; }

  // Copies only what the painter marks dirty, so state_ always mirrors the painter's current state
  // and each added shape takes a snapshot of it.
  void updateState(const QPaintEngineState& s) override {
    const DirtyFlags f = s.state();
    if (f & DirtyPen) state_.pen = s.pen();
    if (f & DirtyBrush) state_.brush = s.brush();
    if (f & DirtyBrushOrigin) state_.brushOrigin = s.brushOrigin();
    if (f & DirtyTransform) state_.transform = s.transform();
    if (f & DirtyOpacity) state_.opacity = s.opacity();
    if (f & DirtyHints) state_.hints = s.renderHints();
    if (f & DirtyCompositionMode) state_.composition = s.compositionMode();
    if (f & DirtyBackground) state_.background = s.backgroundBrush();
    if (f & DirtyBackgroundMode) state_.backgroundMode = s.backgroundMode();
    // Replay sets no clip, so any clipping turns the recording down; a NoClip operation or a
    // disabled clip is let through.
    if ((f & (DirtyClipPath | DirtyClipRegion)) && s.clipOperation() != Qt::NoClip) taken_ = false;
    if ((f & DirtyClipEnabled) && s.isClipEnabled()) taken_ = false;
  }

  void drawPath(const QPainterPath& path) override { Add(Kind::Path).path = path; }
  void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
    Shape& shape = Add(Kind::Polygon);
    shape.polygon = QPolygonF(points, points + count);
    shape.mode = mode;
  }
  void drawLines(const QLineF* lines, int count) override {
    Add(Kind::Lines).lines = QList<QLineF>(lines, lines + count);
  }
  void drawRects(const QRectF* rects, int count) override {
    Add(Kind::Rects).rects = QList<QRectF>(rects, rects + count);
  }
  void drawEllipse(const QRectF& rect) override { Add(Kind::Ellipse).rects = {rect}; }

  // Draw has no way to replay the integer overloads, points, pixmaps, images or text items, so
  // each of them clears taken_ and Record returns nullopt.
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override { taken_ = false; }
  void drawRects(const QRect*, int) override { taken_ = false; }
  void drawLines(const QLine*, int) override { taken_ = false; }
  void drawEllipse(const QRect&) override { taken_ = false; }
  void drawPoints(const QPointF*, int) override { taken_ = false; }
  void drawPoints(const QPoint*, int) override { taken_ = false; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override { taken_ = false; }
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override { taken_ = false; }
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    taken_ = false;
  }
  void drawTextItem(const QPointF&, const QTextItem&) override { taken_ = false; }

  bool Taken() const { return taken_; }
  // Moves the shapes out; a second call gives an empty vector.
  std::vector<SvgDrawing::Shape> TakeShapes() { return std::move(shapes_); }

 private:
  using Shape = SvgDrawing::Shape;
  using Kind = Shape::Kind;
  Shape& Add(Kind kind) {
    // Each shape carries a full copy of state_ as it was at the call.
    shapes_.push_back(Shape{kind, state_, {}, {}, 0, {}, {}});
    return shapes_.back();
  }

  SvgDrawing::State state_;
  std::vector<SvgDrawing::Shape> shapes_;
  bool taken_ = true;
};

// A device that measures as the one the document will be drawn on: fonts
// and lengths resolve alike.
class RecordingDevice : public QPaintDevice {
 public:
  // Only a reference is held, so like must outlive the device.
  explicit RecordingDevice(const QPaintDevice& like) : like_(like) {}
  // The engine is mutable because paintEngine is const; every painter opened on this device uses
  // this one engine.
  QPaintEngine* paintEngine() const override { return &engine_; }
  RecordingEngine& Engine() { return engine_; }

 protected:
  // Answers every metric from like_, so fonts and lengths resolve in the same units as on that
  // device; the pixel ratios are truncated to integers, a ratio of 1.5 giving 1.
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
        return like_.width();
      case PdmHeight:
        return like_.height();
      case PdmWidthMM:
        return like_.widthMM();
      case PdmHeightMM:
        return like_.heightMM();
      case PdmNumColors:
        return like_.colorCount();
      case PdmDepth:
        return like_.depth();
      case PdmDpiX:
        return like_.logicalDpiX();
      case PdmDpiY:
        return like_.logicalDpiY();
      case PdmPhysicalDpiX:
        return like_.physicalDpiX();
      case PdmPhysicalDpiY:
        return like_.physicalDpiY();
      case PdmDevicePixelRatio:
        return static_cast<int>(like_.devicePixelRatio());
      case PdmDevicePixelRatioScaled:
        return static_cast<int>(like_.devicePixelRatio() * devicePixelRatioFScale());
    }
    return 0;
  }

 private:
  const QPaintDevice& like_;
  mutable RecordingEngine engine_;
};

// Polygon falls through to the second switch, which picks the painter call from the mode the
// engine recorded; OddEvenMode falls to the default.
void Draw(QPainter& painter, const SvgDrawing::Shape& shape) {
  using Kind = SvgDrawing::Shape::Kind;
  switch (shape.kind) {
    case Kind::Path:
      painter.drawPath(shape.path);
      return;
    case Kind::Lines:
      painter.drawLines(shape.lines);
      return;
    case Kind::Rects:
      painter.drawRects(shape.rects);
      return;
    case Kind::Ellipse:
      // value(0) gives an empty rectangle instead of failing when rects is empty.
      painter.drawEllipse(shape.rects.value(0));
      return;
    case Kind::Polygon:
      break;
  }
  switch (shape.mode) {
    case QPaintEngine::PolylineMode:
      painter.drawPolyline(shape.polygon);
      break;
    case QPaintEngine::ConvexMode:
      painter.drawConvexPolygon(shape.polygon);
      break;
    case QPaintEngine::WindingMode:
      painter.drawPolygon(shape.polygon, Qt::WindingFill);
      break;
    default:
      painter.drawPolygon(shape.polygon, Qt::OddEvenFill);
      break;
  }
}

// First turns off the hints that are on now but absent from hints, then turns hints on, which
// leaves exactly the recorded set: with Antialiasing on and hints holding only
// SmoothPixmapTransform, Antialiasing goes off and SmoothPixmapTransform comes on.
void SetHints(QPainter& painter, QPainter::RenderHints hints) {
  painter.setRenderHints(painter.renderHints() & ~hints, false);
  painter.setRenderHints(hints, true);
}

}  // namespace

QPen PaintedPen(const QPen& pen) { return WithoutPaint(pen) ? QPen(Qt::NoPen) : pen; }

std::optional<SvgDrawing> SvgDrawing::Record(QSvgRenderer& svg, const QRectF& target,
                                             const QPaintDevice& like) {
  RecordingDevice device(like);
  {
    QPainter painter;
    // A device the painter cannot open on records nothing, the same as an unsupported call.
    if (!painter.begin(&device)) return std::nullopt;
    svg.render(&painter, target);
  }
  if (!device.Engine().Taken()) return std::nullopt;
  SvgDrawing drawing;
  drawing.shapes_ = device.Engine().TakeShapes();
  return drawing;
}

void SvgDrawing::Replay(QPainter& painter) const {
  painter.save();
  // Captured once, before any change, so each shape is placed in the caller's transformation and
  // not on top of the previous shape's.
  const QTransform base = painter.worldTransform();
  // Only what changes is set: the PDF writer writes out each state it is
  // given again.
  const State* last = nullptr;
  for (const Shape& shape : shapes_) {
    const State& s = shape.state;
    // s.transform * base applies the recorded transform first and then the caller's one.
    if (!last || last->transform != s.transform) painter.setWorldTransform(s.transform * base);
    // The pen goes through PaintedPen, so a pen without paint strokes nothing on any device.
    if (!last || last->pen != s.pen) painter.setPen(PaintedPen(s.pen));
    if (!last || last->brush != s.brush) painter.setBrush(s.brush);
    if (!last || last->brushOrigin != s.brushOrigin) painter.setBrushOrigin(s.brushOrigin);
    if (!last || last->opacity != s.opacity) painter.setOpacity(s.opacity);
    if (!last || last->hints != s.hints) SetHints(painter, s.hints);
    if (!last || last->composition != s.composition) painter.setCompositionMode(s.composition);
    if (!last || last->background != s.background) painter.setBackground(s.background);
    if (!last || last->backgroundMode != s.backgroundMode)
      painter.setBackgroundMode(s.backgroundMode);
    last = &s;
    Draw(painter, shape);
  }
  // Restores the state that save kept, so the caller's painter is as it was before the replay.
  painter.restore();
}

}  // namespace norva
