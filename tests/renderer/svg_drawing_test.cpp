// Figures recorded once and drawn again: the same pixels as Qt's SVG renderer
// draws, and on paper no stroke for a pen without paint.
#include "renderer/svg_drawing.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QSvgRenderer>
#include <string>
#include <utility>
#include <vector>

#include "renderer/page_composer.h"
#include "test_folder.h"

namespace norva {
namespace {

// A figure written as the program's picture saver writes one, through Qt's
// SVG generator: lines of several pens, a filled rectangle, a circle, a
// polygon, and text (a pen without paint once set as glyph outlines).
QByteArray GeneratedFigure() {
  QBuffer bytes;
  bytes.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&bytes);
  svg.setSize(QSize(4000, 2000));
  svg.setViewBox(QRect(0, 0, 4000, 2000));
  {
    QPainter p(&svg);
    p.setPen(QPen(Qt::black, 22.68, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    p.drawLine(QPointF(100, 1800), QPointF(3900, 1800));
    QPen dashed(Qt::black, 8, Qt::DashDotLine);
    p.setPen(dashed);
    p.drawLine(QPointF(100, 1000), QPointF(3900, 1000));
    QPen hair(Qt::black, 0);
    hair.setCosmetic(true);
    p.setPen(hair);
    p.drawPolyline(QPolygonF({{200, 200}, {800, 1500}, {1400, 300}}));
    p.setBrush(QColor(200, 200, 200));
    p.drawRect(QRectF(2000, 300, 600, 400));
    p.drawEllipse(QPointF(3000, 600), 150, 150);
    p.drawPolygon(QPolygonF({{3300, 1200}, {3700, 1200}, {3500, 1600}}));
    QFont font(QStringLiteral("IPAGothic"));
    font.setPixelSize(100);
    p.setFont(font);
    p.translate(1600, 1300);
    p.scale(6.8, 6.8);
    p.setPen(Qt::black);
    p.drawText(QPointF(-125, 88), QStringLiteral("53.70 ωA2"));
  }
  return bytes.data();
}

// Every figure shipped beside the program, and one written as the program
// writes its own.
std::vector<std::pair<std::string, QByteArray>> Figures() {
  std::vector<std::pair<std::string, QByteArray>> figures{{"generated", GeneratedFigure()}};
  const QDir shipped(QStringLiteral(NORVA_SOURCE_DIR "/resources/resource"));
  for (const QString& name : shipped.entryList({QStringLiteral("*.svg")}, QDir::Files)) {
    QFile f(shipped.filePath(name));
    if (f.open(QIODevice::ReadOnly)) figures.emplace_back(name.toStdString(), f.readAll());
  }
  return figures;
}

QImage Blank() {
  QImage image(700, 400, QImage::Format_ARGB32);
  image.fill(Qt::white);
  return image;
}

TEST(SvgDrawing, ReplayDrawsTheRenderersPixels) {
  const auto figures = Figures();
  ASSERT_GT(figures.size(), 100u);
  const QRectF target(3000, 1000, 9000, 5000);  // twips, as a page places a figure
  for (const auto& [name, data] : figures) {
    SCOPED_TRACE(name);
    QSvgRenderer svg(data);
    ASSERT_TRUE(svg.isValid());
    QImage direct = Blank(), replayed = Blank();
    {
      QPainter p(&direct);
      p.scale(700.0 / 15000, 700.0 / 15000);
      svg.render(&p, target);
    }
    {
      QPainter p(&replayed);
      p.scale(700.0 / 15000, 700.0 / 15000);
      const std::optional<SvgDrawing> drawing = SvgDrawing::Record(svg, target, replayed);
      ASSERT_TRUE(drawing.has_value()) << "the figure draws something the recording cannot take";
      ASSERT_FALSE(drawing->Shapes().empty());
      drawing->Replay(p);
      EXPECT_EQ(p.worldTransform(), QTransform::fromScale(700.0 / 15000, 700.0 / 15000));
    }
    EXPECT_TRUE(direct == replayed);
  }
}

// The page streams of a PDF, inflated.
std::vector<QByteArray> PageStreams(const QByteArray& pdf) {
  std::vector<QByteArray> streams;
  static const QRegularExpression stream(QStringLiteral("/Filter /FlateDecode\\n>>\\nstream\\n"));
  for (auto it = stream.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
    const auto m = it.next();
    const qsizetype start = m.capturedEnd();
    const qsizetype end = pdf.indexOf("\nendstream", start);
    QByteArray zlib = pdf.mid(start, end - start);
    // qUncompress takes the length expected before the zlib data.
    zlib.prepend(QByteArray("\x01\x00\x00\x00", 4));
    streams.push_back(qUncompress(zlib));
  }
  return streams;
}

TEST(SvgDrawing, PdfFillsFigureTextWithoutAnOutlineAroundIt) {
  TestFolder folder;
  ASSERT_TRUE(folder.Valid());
  PageComposer composer;
  composer.StartDoc();
  const auto picture = ComposerPicture::FromSvgData(GeneratedFigure());
  ASSERT_TRUE(picture);
  composer.DrawPicture(picture, 1440, 1440, 9000, 4500);
  composer.EndDoc();
  const QString pdf = folder.QFilePath(QStringLiteral("figure.pdf"));
  ASSERT_TRUE(composer.ExportPdf(pdf));
  QFile file(pdf);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const std::vector<QByteArray> streams = PageStreams(file.readAll());
  QByteArray page;
  for (const QByteArray& s : streams) {
    if (s.contains(" cm\n")) page = s;
  }
  ASSERT_FALSE(page.isEmpty());
  // The glyphs are filled (curves closed by "f")...
  EXPECT_GT(page.count(" c\n"), 50);
  EXPECT_TRUE(page.contains("h\nf\n"));
  // ...and no outline the writer strokes itself ("h f") is drawn around them.
  EXPECT_FALSE(page.contains("h f\n"));
}

TEST(SvgDrawing, DocumentsItCannotRecordAreDrawnByQt) {
  // One pixel of PNG: an image element is nothing the recording takes.
  const QByteArray svg =
      "<svg xmlns='http://www.w3.org/2000/svg' xmlns:xlink='http://www.w3.org/1999/xlink' "
      "width='100' height='100' viewBox='0 0 100 100'>"
      "<image x='0' y='0' width='100' height='100' xlink:href='data:image/png;base64,"
      "iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mNk+"
      "M9QDwADhgGAWjR9awAAAABJRU5ErkJggg=="
      "'/></svg>";
  QSvgRenderer renderer(svg);
  ASSERT_TRUE(renderer.isValid());
  QImage image = Blank();
  EXPECT_FALSE(SvgDrawing::Record(renderer, QRectF(0, 0, 100, 100), image).has_value());
  const auto picture = ComposerPicture::FromSvgData(svg);
  ASSERT_TRUE(picture);
  {
    QPainter p(&image);
    picture->Paint(p, QRectF(0, 0, 100, 100));
  }
  EXPECT_NE(image.pixelColor(50, 50), QColor(Qt::white));
}

}  // namespace
}  // namespace norva
