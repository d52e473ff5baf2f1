/*
 * Plays a Canvas's recorded drawing operations onto a Qt painter by mapping the canvas's logical
 * scale onto a target rectangle, and uses that one path for the screen widget and for PNG, SVG and
 * PDF files. Text is measured and drawn with the same mapped fonts at one reference size, so the
 * widths QtTextMetrics reports agree with what is painted. CanvasWidget keeps its canvas's extent
 * in step with its size at 100 % zoom, repaints on each canvas change, and turns mouse positions
 * back into logical coordinates for its signals.
 */
#include "platform/canvas/canvas_render.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QMouseEvent>
#include <QPageSize>
#include <QPaintEvent>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygonF>
#include <QSvgGenerator>
#include <cmath>

#include "document/angles.h"
#include "platform/controls/colors.h"

namespace norva {
namespace {

// Text is laid out at this em height and scaled by the painter, so that the
// advances on every device are those the metrics report.
constexpr int kRefPixels = 100;

QColor Color(uint32_t c) { return VbColor(c & 0x00FFFFFFu); }

// Codes 1 to 5 pick a dashed, dotted or empty pen; 0 and any other value draw solid.
Qt::PenStyle PenStyleOf(int s) {
  switch (s) {
    case 1:
      return Qt::DashLine;
    case 2:
      return Qt::DotLine;
    case 3:
      return Qt::DashDotLine;
    case 4:
      return Qt::DashDotDotLine;
    case 5:
      return Qt::NoPen;
    default:
      return Qt::SolidLine;
  }
}

// 0 fills solid and 2 to 7 hatch; 1 and any other value leave shapes unfilled.
Qt::BrushStyle BrushStyleOf(int s) {
  switch (s) {
    case 0:
      return Qt::SolidPattern;
    case 2:
      return Qt::HorPattern;
    case 3:
      return Qt::VerPattern;
    case 4:
      return Qt::BDiagPattern;
    case 5:
      return Qt::FDiagPattern;
    case 6:
      return Qt::CrossPattern;
    case 7:
      return Qt::DiagCrossPattern;
    default:
      return Qt::NoBrush;
  }
}

// Example: a 1000-pixel target over a canvas 14400 units wide from left 0 gives sx = 1000/14400,
// so x = 7200 lands at device 500; sx or sy is negative when the scale runs backwards, so sizes
// below take absolute values.
struct Mapping {
  double x0, y0, sx, sy;  // device = x0 + (x - left) * sx
  double left, top;
  QPointF Map(const CanvasPoint& p) const {
    return QPointF(x0 + (p.x - left) * sx, y0 + (p.y - top) * sy);
  }
};

void DrawTextOp(QPainter& painter, const Mapping& m, const CanvasOp& op) {
  const CanvasStyle& st = op.style;
  // The font size is in canvas units, so the device em is that size mapped by |sy|; a zero size
  // draws nothing.
  const double deviceEm = st.font.size * std::fabs(m.sy);
  if (deviceEm <= 0) return;
  const QFont font = MappedFont(st.font, kRefPixels);
  const QFontMetricsF fm(font);
  const QString text = QString::fromStdString(op.text);
  const double w = fm.horizontalAdvance(text);
  const double h = fm.height();
  const int align = st.textAlign;
  // align % 3 picks left, centre or right (dx 0, -w/2, -w) and align / 3 puts the anchor at the
  // box's top, bottom or middle: align 7 (7 % 3 = 1, 7 / 3 = 2) centres the box on the anchor both
  // ways, align 4 centres it across with the anchor at its bottom.
  const double dx = -w * (align % 3) / 2.0;
  const double boxTop = (align / 3 == 0) ? 0.0 : (align / 3 == 1) ? -h : -h / 2.0;

  painter.save();
  // Translating to the anchor first makes the rotation turn the text about it; the angle is in
  // tenths of a degree and negated because Qt turns clockwise on a y-down device, so 900 gives a
  // quarter turn counterclockwise.
  painter.translate(m.Map(op.points[0]));
  painter.rotate(-st.textAngle / 10.0);
  // Layout stays at the 100-pixel reference size and the painter scales it, so a 20-pixel device
  // em gives k = 0.2 and the advances match TextWidth.
  const double k = deviceEm / kRefPixels;
  painter.scale(k, k);
  if (st.backStyle == 1) painter.fillRect(QRectF(dx, boxTop, w, h), Color(st.backColor));
  painter.setFont(font);
  painter.setPen(Color(st.textColor));
  painter.drawText(QPointF(dx, boxTop + fm.ascent()), text);
  painter.restore();
}

}  // namespace

// Windows Japanese families and Symbol are replaced on an exact name match; an empty name gets
// IPAGothic and any other name passes through unchanged.
QString MappedFontFamily(const std::string& name) {
  static const struct {
    const char* from;
    const char* to;
  } kMap[] = {
      {"ＭＳ 明朝", "IPAMincho"},    {"ＭＳ ゴシック", "IPAGothic"},
      {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
      {"MS Mincho", "IPAMincho"},    {"MS Gothic", "IPAGothic"},
      {"MS PMincho", "IPAPMincho"},  {"MS PGothic", "IPAPGothic"},
      {"Symbol", "DejaVu Sans"},
  };
  for (const auto& e : kMap)
    if (name == e.from) return QString::fromUtf8(e.to);
  if (name.empty()) return QStringLiteral("IPAGothic");
  return QString::fromStdString(name);
}

QFont MappedFont(const CanvasFont& f, int pixelSize) {
  QFont font(MappedFontFamily(f.name));
  // Sizes below 1 pixel are raised to 1; no hinting and outline glyphs keep advances proportional
  // to size, which the reference-size scaling relies on.
  font.setPixelSize(pixelSize > 0 ? pixelSize : 1);
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferQuality));
  return font;
}

double QtTextMetrics::TextWidth(const CanvasFont& font, const std::string& utf8) const {
  if (font.size <= 0 || utf8.empty()) return 0;
  const QFontMetricsF fm(MappedFont(font, kRefPixels));
  // Measured at 100 pixels and scaled linearly: an advance of 250 there gives 450 for a font size
  // of 180.
  return fm.horizontalAdvance(QString::fromStdString(utf8)) * font.size / kRefPixels;
}

double QtTextMetrics::TextHeight(const CanvasFont& font) const {
  if (font.size <= 0) return 0;
  const QFontMetricsF fm(MappedFont(font, kRefPixels));
  return fm.height() * font.size / kRefPixels;
}

std::shared_ptr<const ITextMetrics> QtTextMetrics::Shared() {
  static const auto shared = std::make_shared<const QtTextMetrics>();
  return shared;
}

void RenderCanvas(const Canvas& canvas, QPainter& painter, const QRectF& target) {
  Mapping m{target.left(),
            target.top(),
            target.width() / canvas.ScaleWidth(),
            target.height() / canvas.ScaleHeight(),
            canvas.ScaleLeft(),
            canvas.ScaleTop()};
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
  for (const CanvasOp& op : canvas.Ops()) {
    const CanvasStyle& st = op.style;
    QPen pen(Color(st.penColor));
    pen.setStyle(PenStyleOf(st.penStyle));
    // Pen widths are in canvas units and scale with |sx|; width 0 becomes a cosmetic pen, one
    // device pixel wide whatever the transform.
    pen.setWidthF(st.penWidth * std::fabs(m.sx));
    pen.setCosmetic(st.penWidth == 0);
    painter.setPen(pen);
    painter.setBrush(QBrush(Color(st.brushColor), BrushStyleOf(st.brushStyle)));
    switch (op.kind) {
      case CanvasOpKind::Line:
        painter.drawLine(m.Map(op.points[0]), m.Map(op.points[1]));
        break;
      case CanvasOpKind::PolyLine: {
        QPolygonF poly;
        for (const auto& p : op.points) poly << m.Map(p);
        painter.drawPolyline(poly);
        break;
      }
      case CanvasOpKind::Polygon: {
        QPolygonF poly;
        for (const auto& p : op.points) poly << m.Map(p);
        painter.drawPolygon(poly);
        break;
      }
      case CanvasOpKind::Rectangle:
        // A negative sx or sy maps the corners to a negative width or height, which normalized()
        // turns round.
        painter.drawRect(QRectF(m.Map(op.points[0]), m.Map(op.points[1])).normalized());
        break;
      case CanvasOpKind::Ellipse:
        painter.drawEllipse(m.Map(op.points[0]), op.rx * std::fabs(m.sx), op.ry * std::fabs(m.sy));
        break;
      case CanvasOpKind::Arc: {
        const QPointF c = m.Map(op.points[0]);
        const double rx = op.rx * std::fabs(m.sx), ry = op.ry * std::fabs(m.sy);
        // Angles are radians and the span is brought into (0, 2π], so equal start and end draw a
        // full circle and a1 = 0, a2 = -π/2 spans 3π/2, which Qt's sixteenths of a degree make
        // 4320.
        double span = op.a2 - op.a1;
        while (span <= 0) span += 2 * M_PI;
        const double toDeg16 = kExactRadToDeg * 16.0;
        painter.drawArc(QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry),
                        static_cast<int>(std::lround(op.a1 * toDeg16)),
                        static_cast<int>(std::lround(span * toDeg16)));
        break;
      }
      case CanvasOpKind::Text:
        DrawTextOp(painter, m, op);
        break;
    }
  }
  painter.restore();
}

void RenderCanvasTo(const Canvas& canvas, QPaintDevice& device) {
  QPainter painter(&device);
  if (!painter.isActive()) return;
  RenderCanvas(canvas, painter, QRectF(painter.viewport()));
}

namespace {
// A valid, non-empty size is used as given; otherwise each side comes from the extent and is at
// least 1, so 14400 twips give 960 pixels.
QSize DefaultPixels(const Canvas& c, QSize pixels) {
  if (pixels.isValid() && !pixels.isEmpty()) return pixels;
  // Extent in twips: 15 twips per pixel at 96 dpi.
  return QSize(std::max(1, static_cast<int>(std::lround(c.ExtentWidth() / 15.0))),
               std::max(1, static_cast<int>(std::lround(c.ExtentHeight() / 15.0))));
}
}  // namespace

bool SaveCanvasPng(const Canvas& canvas, const QString& path, QSize pixels) {
  const QSize size = DefaultPixels(canvas, pixels);
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  {
    // The painter's scope closes before save, so its painting has ended when the image is written.
    QPainter painter(&image);
    RenderCanvas(canvas, painter, QRectF(0, 0, size.width(), size.height()));
  }
  return image.save(path, "PNG");
}

bool SaveCanvasSvg(const Canvas& canvas, const QString& path, QSize pixels) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return SaveCanvasSvg(canvas, file, DefaultPixels(canvas, pixels), 96);
}

bool SaveCanvasSvg(const Canvas& canvas, QIODevice& out, QSize pixels, int dpi) {
  if (pixels.isEmpty() || dpi <= 0) return false;
  QSvgGenerator svg;
  svg.setOutputDevice(&out);
  svg.setSize(pixels);
  svg.setViewBox(QRect(QPoint(0, 0), pixels));
  svg.setResolution(dpi);
  QPainter painter;
  if (!painter.begin(&svg)) return false;
  RenderCanvas(canvas, painter, QRectF(0, 0, pixels.width(), pixels.height()));
  return painter.end();
}

bool SaveCanvasPdf(const Canvas& canvas, const QString& path) {
  QPdfWriter pdf(path);
  // The page is the extent in inches at 1440 twips each, with zero margins so the viewport covers
  // the whole page: 12240 by 15840 twips give 8.5 by 11 inches.
  pdf.setPageSize(QPageSize(QSizeF(canvas.ExtentWidth() / 1440.0, canvas.ExtentHeight() / 1440.0),
                            QPageSize::Inch));
  pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
  QPainter painter;
  if (!painter.begin(&pdf)) return false;
  RenderCanvas(canvas, painter, QRectF(painter.viewport()));
  return painter.end();
}

// ---- widget ------------------------------------------------------------------------

CanvasWidget::CanvasWidget(QWidget* parent) : QWidget(parent) {
  // The canvas measures text with the same Qt metrics that draw it, and every change to it
  // schedules a repaint.
  canvas_.SetMetrics(QtTextMetrics::Shared());
  canvas_.SetOnChange([this] { update(); });
  setFocusPolicy(Qt::ClickFocus);
  setAutoFillBackground(true);
  QPalette p = palette();
  p.setColor(QPalette::Window, Qt::white);
  setPalette(p);
}

// At 100 % the drawing fills the widget; a zoom then enlarges or shrinks it
// inside the widget without a new drawing.
void CanvasWidget::SyncExtent() const {
  if (canvas_.Zoom() != 100) return;
  canvas_.SetExtent(width(), height());
  // Until the screen sets a scale, one unit is one twip.
  const double twipsPerPixel = 1440.0 / logicalDpiX();
  canvas_.SetDefaultScale(width() * twipsPerPixel, height() * twipsPerPixel);
}

void CanvasWidget::SetZoom(double percent) {
  canvas_.SetZoom(percent);
  update();
}

CanvasPoint CanvasWidget::ToLogical(const QPointF& p) const {
  // The extent is synced first so this inverts the mapping paintEvent uses: at zoom 200 with
  // extent 800, scale width 12000 and left 0, x = 400 maps to 400 / 1600 × 12000 = 3000.
  SyncExtent();
  const double z = canvas_.Zoom() / 100.0;
  const double w = canvas_.ExtentWidth() * z, h = canvas_.ExtentHeight() * z;
  return {canvas_.ScaleLeft() + p.x() / w * canvas_.ScaleWidth(),
          canvas_.ScaleTop() + p.y() / h * canvas_.ScaleHeight()};
}

void CanvasWidget::paintEvent(QPaintEvent*) {
  SyncExtent();
  QPainter painter(this);
  const double z = canvas_.Zoom() / 100.0;
  // The target grows with the zoom from the widget's corner; what lies beyond the widget is
  // clipped.
  RenderCanvas(canvas_, painter,
               QRectF(0, 0, canvas_.ExtentWidth() * z, canvas_.ExtentHeight() * z));
}

void CanvasWidget::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  SyncExtent();
}

namespace {
// Bits 1 left, 2 right, 4 middle; ShiftCode uses 1 Shift, 2 Control, 4 Alt, so a right click with
// Control gives 2 and 2.
int ButtonCode(Qt::MouseButtons b) {
  return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
         (b & Qt::MiddleButton ? 4 : 0);
}
int ShiftCode(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
         (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void CanvasWidget::mousePressEvent(QMouseEvent* e) {
  const CanvasPoint p = ToLogical(e->position());
  emit MouseDown(ButtonCode(e->button()), ShiftCode(e->modifiers()), p.x, p.y);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* e) {
  const CanvasPoint p = ToLogical(e->position());
  emit MouseUp(ButtonCode(e->button()), ShiftCode(e->modifiers()), p.x, p.y);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* e) {
  const CanvasPoint p = ToLogical(e->position());
  // A move has no single changed button, so it reports every button held, where press and release
  // report the one that changed.
  emit MouseMove(ButtonCode(e->buttons()), ShiftCode(e->modifiers()), p.x, p.y);
}

void CanvasWidget::focusInEvent(QFocusEvent* e) {
  QWidget::focusInEvent(e);
  // GotFocus is emitted for any reason but the window becoming active or a popup closing.
  if (e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason)
    emit GotFocus();
}

}  // namespace norva
