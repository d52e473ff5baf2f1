/*
 * Composes report pages as lists of positioned items (text runs, lines, pictures) in twips, then
 * paints them through a QPainter for the screen, a printer or a PDF file. Text flows from Text
 * into PlaceRun, which wraps it against the right margin and breaks pages, and from there into
 * Emit, which records the items. Metrics caches font metrics and per-font width tables that
 * LineWidth fills. Each composed page has a matching PageFrame snapshot of its margins, header,
 * footer and border, kept at the same index in frames_. PaintPage expects a painter scaled so that
 * one unit is one twip, which PrintTo sets up.
 */
#include "renderer/page_composer.h"

#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>

#include "renderer/paper_size.h"
#include "renderer/svg_drawing.h"

namespace norva {

namespace {

// Twips per pixel of the 96-dpi reference device: 1440 / 96 = 15, so an SVG width of 20 pixels
// becomes 300 twips.
constexpr double kTwipsPerPx = 1440.0 / 96.0;

// Keeps the SVG bytes, its natural size in twips and one renderer, and caches a recorded drawing
// keyed on the target rectangle and the device's vertical dpi.
class SvgPicture : public ComposerPicture {
 public:
  SvgPicture(QByteArray data, QSizeF natural)
      : data_(std::move(data)),
        natural_(natural),
        renderer_(std::make_shared<QSvgRenderer>(data_)) {}
  QSizeF NaturalSize() const override { return natural_; }
  void Paint(QPainter& painter, const QRectF& target) const override {
    // Recorded once for the place and the device it is drawn on: the screen
    // draws the same page again and again.
    const QPaintDevice* device = painter.device();
    // With no device there is no dpi to key a recording on, so the renderer draws directly each
    // time.
    if (!device) {
      renderer_->render(&painter, target);
      return;
    }
    const int dpi = device->logicalDpiY();
    // Records again only when the target or the dpi differs from the last paint; repeated paints
    // of the same page at the same place just replay.
    if (!recorded_ || recordedTarget_ != target || recordedDpi_ != dpi) {
      drawing_ = SvgDrawing::Record(*renderer_, target, *device);
      recorded_ = true;
      recordedTarget_ = target;
      recordedDpi_ = dpi;
    }
    // Record can yield no drawing. The renderer then draws directly, and because recorded_ is
    // already set, no new recording is tried until the target or the dpi changes.
    if (drawing_)
      drawing_->Replay(painter);
    else
      renderer_->render(&painter, target);
  }
  // FromSvgData uses this to turn data the renderer could not parse into a null picture.
  bool valid() const { return renderer_->isValid(); }

 private:
  QByteArray data_;
  QSizeF natural_;
  std::shared_ptr<QSvgRenderer> renderer_;
  // These fields are mutable because Paint is const but fills the cache.
  mutable std::optional<SvgDrawing> drawing_;
  mutable bool recorded_ = false;
  mutable QRectF recordedTarget_;
  mutable int recordedDpi_ = 0;
};

class ImagePicture : public ComposerPicture {
 public:
  explicit ImagePicture(QImage image) : image_(std::move(image)) {}
  QSizeF NaturalSize() const override {
    // Dots per metre times 0.0254 gives dpi, and an image with no stored resolution counts as 96
    // dpi. For example, 3780 dots per metre gives 96.012 dpi, so a width of 200 pixels is about
    // 2999.6 twips.
    const double dpiX = image_.dotsPerMeterX() > 0 ? image_.dotsPerMeterX() * 0.0254 : 96.0;
    const double dpiY = image_.dotsPerMeterY() > 0 ? image_.dotsPerMeterY() * 0.0254 : 96.0;
    return {image_.width() * 1440.0 / dpiX, image_.height() * 1440.0 / dpiY};
  }
  void Paint(QPainter& painter, const QRectF& target) const override {
    painter.drawImage(target, image_);
  }

 private:
  QImage image_;
};

class RecordingPicture : public ComposerPicture {
 public:
  RecordingPicture(QPicture picture, QSizeF natural)
      : picture_(std::move(picture)), natural_(natural) {}
  QSizeF NaturalSize() const override { return natural_; }
  void Paint(QPainter& painter, const QRectF& target) const override {
    // A zero natural side would divide by zero in the scale below, so nothing is drawn.
    if (natural_.width() <= 0 || natural_.height() <= 0) return;
    painter.save();
    // Maps the recording's natural size onto the target, with the recording's coordinates taken in
    // the unit of natural_. Save and restore keep this transform from leaking into later items.
    painter.translate(target.topLeft());
    painter.scale(target.width() / natural_.width(), target.height() / natural_.height());
    painter.drawPicture(0, 0, picture_);
    painter.restore();
  }

 private:
  QPicture picture_;
  QSizeF natural_;
};

// An SVG length in twips; 0 when it cannot be read (or is a percentage).
double SvgLength(const QString& text) {
  // Matches a number made of digits, dots, signs and exponent letters, followed by an optional
  // unit of letters or a percent sign.
  static const QRegularExpression re(QStringLiteral("^\\s*([0-9.eE+-]+)\\s*([a-z%]*)\\s*$"),
                                     QRegularExpression::CaseInsensitiveOption);
  const auto m = re.match(text);
  if (!m.hasMatch()) return 0;
  bool ok = false;
  const double v = m.captured(1).toDouble(&ok);
  // Values that are non-finite, zero or negative return 0, which callers read as "not given".
  if (!ok || !std::isfinite(v) || v <= 0) return 0;
  const QString unit = m.captured(2).toLower();
  // A unitless value and px are both reference pixels, so 10 becomes 150 twips.
  if (unit.isEmpty() || unit == QLatin1String("px")) return v * kTwipsPerPx;
  if (unit == QLatin1String("mm")) return v * 1440.0 / 25.4;
  if (unit == QLatin1String("cm")) return v * 1440.0 / 2.54;
  if (unit == QLatin1String("in")) return v * 1440.0;
  if (unit == QLatin1String("pt")) return v * 20.0;
  // A pica is 12 points, and 12 × 20 = 240 twips.
  if (unit == QLatin1String("pc")) return v * 240.0;
  // Percentages and unknown units end here and return 0.
  return 0;
}

// Colours are kept as integers whose low byte is red and third byte is blue, so 0x0000FF becomes
// QColor(255, 0, 0).
QColor FromBgr(int bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QPen MakePen(int bgr, int style, double width) {
  QPen pen(FromBgr(bgr));
  // A width of zero or less gives a cosmetic pen, drawn one device pixel wide whatever the
  // painter's scale.
  if (width <= 0) {
    pen.setWidthF(0);
    pen.setCosmetic(true);
  } else {
    pen.setWidthF(width);
  }
  // Style codes 1 to 5 pick dash, dot, dash-dot, dash-dot-dot and no pen; 0 and any other value
  // draw solid.
  switch (style) {
    case 1:
      pen.setStyle(Qt::DashLine);
      break;
    case 2:
      pen.setStyle(Qt::DotLine);
      break;
    case 3:
      pen.setStyle(Qt::DashDotLine);
      break;
    case 4:
      pen.setStyle(Qt::DashDotDotLine);
      break;
    case 5:
      pen.setStyle(Qt::NoPen);
      break;
    default:
      pen.setStyle(Qt::SolidLine);
      break;
  }
  return pen;
}

// Drops ASCII and ideographic spaces, folds full-width ASCII forms (U+FF01 to U+FF5E) to ASCII and
// lowercases, so a full-width "Ａｂ Ｃ" compares equal to "abc".
QString NormalizedFace(const QString& face) {
  QString out;
  for (QChar c : face) {
    char16_t u = c.unicode();
    if (u == u' ' || u == 0x3000) continue;
    if (u >= 0xFF01 && u <= 0xFF5E) u = static_cast<char16_t>(u - 0xFF01 + 0x21);
    out.append(QChar(u).toLower());
  }
  return out;
}

// Anything that is not a space and lies below U+2E80 counts as part of a Latin word; characters
// from U+2E80 up may be split anywhere.
bool IsWordChar(QChar c) { return !c.isSpace() && c.unicode() < 0x2E80; }

// Punctuation that must not begin a line: it hangs at the end of the line before.
bool NoLineStart(QChar c) {
  static const QString set = QStringLiteral("。、，．・：；？！）」』】〕〉》］｝ー");
  return set.contains(c);
}

// The lines of a text: CR LF, LF CR, CR or LF ends one.
QStringList SplitLines(const QString& s) {
  // Most texts are one line: the expression is for the others.
  if (!s.contains(u'\r') && !s.contains(u'\n')) return {s};
  // The two-character pairs are listed first, so CR LF counts as one line end rather than two
  // lines with an empty one between.
  static const QRegularExpression lineEnd(QStringLiteral("\r\n|\n\r|\r|\n"));
  return s.split(lineEnd);
}

// Orientation code 1 is landscape, and every other value is portrait.
QPageLayout::Orientation LayoutOrientation(const ComposedPage& page) {
  return page.orientation == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
}

// A device name ending in ".pdf" is a file to print to.
bool IsPdfDevice(const QString& device) {
  return device.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive);
}
// An empty name, or one the system printer list does not know, counts as unknown.
bool IsKnownPrinter(const QString& device) {
  return !device.isEmpty() && !QPrinterInfo::printerInfo(device).isNull();
}

}  // namespace

// Returns null for data the renderer rejects, so a caller never gets a picture that cannot draw.
std::shared_ptr<ComposerPicture> ComposerPicture::FromSvgData(const QByteArray& data) {
  QSizeF natural = SvgNaturalSizeTwips(data);
  auto pic = std::make_shared<SvgPicture>(data, natural);
  if (!pic->valid()) return nullptr;
  return pic;
}

std::shared_ptr<ComposerPicture> ComposerPicture::FromSvgFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return nullptr;
  return FromSvgData(f.readAll());
}

// Returns null when the file cannot be read as an image.
std::shared_ptr<ComposerPicture> ComposerPicture::FromImageFile(const QString& path) {
  QImage image(path);
  if (image.isNull()) return nullptr;
  return std::make_shared<ImagePicture>(std::move(image));
}

std::shared_ptr<ComposerPicture> ComposerPicture::FromRecording(const QPicture& picture,
                                                                QSizeF twips) {
  return std::make_shared<RecordingPicture>(picture, twips);
}

// Takes width and height first and falls back on the viewBox when either is unreadable. For
// example, width="100mm" with viewBox "0 0 200 100" gives 5669.3 × 2834.6 twips.
QSizeF SvgNaturalSizeTwips(const QByteArray& data) {
  QXmlStreamReader xml(data);
  if (xml.readNextStartElement() && xml.name() == QLatin1String("svg")) {
    const auto attrs = xml.attributes();
    double w = SvgLength(attrs.value(QLatin1String("width")).toString());
    double h = SvgLength(attrs.value(QLatin1String("height")).toString());
    if (w > 0 && h > 0) return {w, h};
    const QStringList box =
        attrs.value(QLatin1String("viewBox"))
            .toString()
            .split(QRegularExpression(QStringLiteral("[\\s,]+")), Qt::SkipEmptyParts);
    // The viewBox must split into exactly four numbers; the third and fourth are its width and
    // height.
    if (box.size() == 4) {
      const double vw = box[2].toDouble(), vh = box[3].toDouble();
      if (vw > 0 && vh > 0) {
        // One side given: keep the view box's proportion.
        if (w > 0) return {w, w * vh / vw};
        if (h > 0) return {h * vw / vh, h};
        return {vw * kTwipsPerPx, vh * kTwipsPerPx};
      }
    }
  }
  // With neither sizes nor a usable viewBox, this uses the renderer's default size in reference
  // pixels at 15 twips each.
  QSvgRenderer r(data);
  return {r.defaultSize().width() * kTwipsPerPx, r.defaultSize().height() * kTwipsPerPx};
}

// Reads a leading number, where a sign is allowed only as the first character, then matches the
// unit by prefix, so "inch" counts as in. With no known unit the value is taken to be in twips
// already. For example, "2.5cm" gives 2.5 × 1000 × 1440 / 2540 ≈ 1417.3.
double LengthToTwips(const QString& text) {
  const QString t = text.trimmed().toLower();
  // The number at the start, then its unit.
  int i = 0;
  while (i < t.size() &&
         (t[i].isDigit() || t[i] == u'.' || ((t[i] == u'-' || t[i] == u'+') && i == 0)))
    ++i;
  bool ok = false;
  const double v = t.left(i).toDouble(&ok);
  if (!ok || !std::isfinite(v)) return 0;
  const QString unit = t.mid(i).trimmed();
  if (unit.startsWith(QLatin1String("mm"))) return v * 100.0 * 1440.0 / 2540.0;
  if (unit.startsWith(QLatin1String("cm"))) return v * 1000.0 * 1440.0 / 2540.0;
  if (unit.startsWith(QLatin1String("in"))) return v * 1440.0;
  if (unit.startsWith(QLatin1String("pt"))) return v * 20.0;
  return v;
}

// Compares the normalized face name with the table's keys. An empty name gets the table's first
// family, and a name not in the table is returned as given so the font system looks it up
// directly.
QString MappedFamily(const QString& faceName) {
  const QString n = NormalizedFace(faceName);
  if (n.isEmpty()) return QStringLiteral("IPAMincho");
  static const struct {
    const char16_t* key;
    const char* family;
  } map[] = {
      {u"ms明朝", "IPAMincho"},       {u"msmincho", "IPAMincho"},   {u"msp明朝", "IPAPMincho"},
      {u"mspmincho", "IPAPMincho"},   {u"msゴシック", "IPAGothic"}, {u"msgothic", "IPAGothic"},
      {u"mspゴシック", "IPAPGothic"}, {u"mspgothic", "IPAPGothic"}, {u"msuigothic", "IPAPGothic"},
      {u"symbol", "DejaVu Sans"},
  };
  for (const auto& m : map) {
    if (n == QString::fromUtf16(m.key)) return QString::fromLatin1(m.family);
  }
  return faceName;
}

// Matches "symbol" whatever its case, blanks or full-width forms.
bool IsSymbolFace(const QString& faceName) {
  return NormalizedFace(faceName) == QLatin1String("symbol");
}

QFont MakeQFont(const ComposerFont& f) {
  QFont q;
  const QString family = MappedFamily(f.name);
  // Japanese text must never fall back to boxes: IPA fonts come next.
  q.setFamilies({family, QStringLiteral("IPAMincho"), QStringLiteral("IPAGothic"),
                 QStringLiteral("DejaVu Sans")});
  // The pixel size is points × 20 because pages are painted one unit per twip, so 10.5 points
  // gives 210. The size is held to at least 1 so that a tiny or zero size still makes a usable
  // font.
  q.setPixelSize(std::max(1, static_cast<int>(std::lround(f.size * 20.0))));
  q.setBold(f.bold);
  q.setItalic(f.italic);
  q.setUnderline(f.underline);
  q.setStrikeOut(f.strikethru);
  q.setHintingPreference(QFont::PreferNoHinting);
  return q;
}

// ---------------------------------------------------------------------------

PageComposer::PageComposer() {
  // Default body and header faces, in place until a report sets others.
  font_.name = QStringLiteral("ＭＳ 明朝");
  hdrFont_.name = QStringLiteral("ＭＳ ゴシック");
  SetPaperSize(9);
}

void PageComposer::SetFontSize(double points) {
  if (std::isfinite(points) && points > 0) font_.size = points;
}

// Converts the page size's millimetres to twips with rounding; a 210 mm side gives round(11905.5)
// = 11906.
void PageComposer::SetPaperSize(int code) {
  paperSize_ = code;
  const QSizeF mm = QPageSize(PaperId(code)).size(QPageSize::Millimeter);
  paperWidth_ = std::round(mm.width() * 1440.0 / 25.4);
  paperHeight_ = std::round(mm.height() * 1440.0 / 25.4);
}

double PageComposer::PageWidth() const {
  // While a document is open, the last page's own size holds, so changing orientation or paper
  // later takes effect only from the next page.
  if (docOpen_ && !pages_.empty()) return pages_.back().width;
  return orientation_ == 1 ? paperHeight_ : paperWidth_;
}

double PageComposer::PageHeight() const {
  if (docOpen_ && !pages_.empty()) return pages_.back().height;
  return orientation_ == 1 ? paperWidth_ : paperHeight_;
}

// The area is the natural size of picture_, and both sides are 0 when there is no picture.
double PageComposer::AreaRight() const { return picture_ ? picture_->NaturalSize().width() : 0; }
double PageComposer::AreaBottom() const { return picture_ ? picture_->NaturalSize().height() : 0; }

void PageComposer::SetDisplayedPage(int p) {
  // With no pages, TotalPages is raised to 1 so the clamp still has a valid range and the result
  // is 1.
  displayedPage_ = std::clamp(p, 1, std::max(1, TotalPages()));
}

const QFontMetricsF& PageComposer::Metrics() const {
  // Rebuilds only when the font has changed since the last call, and points widths_ at this font's
  // width table, found by linear search or appended.
  if (!metrics_ || metrics_->first != font_) {
    metrics_.emplace(font_, QFontMetricsF(MakeQFont(font_)));
    const auto known = std::find_if(widthCache_->begin(), widthCache_->end(),
                                    [this](const auto& entry) { return entry.first == font_; });
    // A deque keeps its elements where they are as it grows.
    widths_ = known != widthCache_->end() ? &known->second
                                          : &widthCache_->emplace_back(font_, Widths{}).second;
  }
  return metrics_->second;
}

// Each line's width is measured once per font and then served from the hash. Metrics must run
// first so that widths_ belongs to the current font.
double PageComposer::LineWidth(const QString& line) const {
  const QFontMetricsF& fm = Metrics();
  const auto known = widths_->constFind(line);
  if (known != widths_->cend()) return *known;
  const double width = fm.horizontalAdvance(line);
  widths_->insert(line, width);
  return width;
}

// The width of multi-line text is its widest line.
double PageComposer::TextWidth(const QString& s) const {
  double widest = 0;
  for (const QString& line : SplitLines(s)) {
    widest = std::max(widest, LineWidth(line));
  }
  return widest;
}

double PageComposer::TextHeight(const QString& s) const {
  const QFontMetricsF& fm = Metrics();
  const qsizetype lines = SplitLines(s).size();
  // Text with no line ends still counts as one line tall.
  return fm.height() * static_cast<double>(std::max<qsizetype>(1, lines));
}

// lineSpacing_ is a percentage of the font height: 150 gives one and a half heights.
double PageComposer::LineAdvance() const { return Metrics().height() * lineSpacing_ / 100.0; }

double PageComposer::BottomLimit() const { return PageHeight() - marginBottom_; }

void PageComposer::EnsureDoc() {
  if (!docOpen_) StartDoc();
}

// Discards all earlier pages and frames before the first new page.
void PageComposer::StartDoc() {
  pages_.clear();
  frames_.clear();
  docOpen_ = true;
  StartNewPage();
  displayedPage_ = 1;
}

void PageComposer::StartNewPage() {
  if (!docOpen_) {
    StartDoc();
    return;
  }
  ComposedPage page;
  page.orientation = orientation_;
  page.width = orientation_ == 1 ? paperHeight_ : paperWidth_;
  page.height = orientation_ == 1 ? paperWidth_ : paperHeight_;
  pages_.push_back(std::move(page));
  // Snapshots the header, footer, margins, border and pen for this page only, so later setting
  // changes never alter pages already composed.
  frames_.push_back(PageFrame{header_, footer_, hdrFont_, marginLeft_, marginTop_, marginRight_,
                              marginBottom_, marginHeader_, marginFooter_, pageBorder_, penColor_,
                              penStyle_, penWidth_});
  currentX_ = LineStart();
  currentY_ = marginTop_;
  atLineStart_ = true;
  wrapStart_ = 0;
}

// Pages stay after the document ends, so a preview can still display them; only a non-preview run
// prints.
void PageComposer::EndDoc() {
  if (!docOpen_) return;  // nothing composed, or abandoned: nothing to print
  docOpen_ = false;
  if (!preview_) PrintDocument();
}

void PageComposer::AbandonDoc() {
  docOpen_ = false;
  pages_.clear();
  frames_.clear();
  displayedPage_ = 1;
}

void PageComposer::NewLine(bool wrapped) {
  // A wrapped line keeps wrapStart_, so continuation lines begin there; a hard line end clears it
  // back to the line's start.
  if (!wrapped) wrapStart_ = 0;
  currentY_ += LineAdvance();
  currentX_ = WrapStart();
  atLineStart_ = true;
}

void PageComposer::BreakPageIfFull() {
  const double height = Metrics().height();
  // Breaks only when the next line would pass the bottom limit and the cursor is below the top
  // margin, so a line taller than the page cannot start endless empty pages. The 0.01 twip margin
  // absorbs rounding.
  if (currentY_ + height > BottomLimit() + 0.01 && currentY_ > marginTop_ + 0.01) {
    // The x position, wrap start and line-start flag survive the break, so a run continues on the
    // new page where it stood.
    const double x = currentX_, wrapStart = wrapStart_;
    const bool lineStart = atLineStart_;
    StartNewPage();
    currentX_ = x;
    atLineStart_ = lineStart;
    wrapStart_ = wrapStart;
  }
}

void PageComposer::Emit(const QString& text, double width) {
  // The text between tabs goes out in pieces where the measure puts them: a
  // painter would take a tab to a tab stop of its own device (the screen's,
  // the printer's), apart from the layout, and over what follows on the line.
  qsizetype start = 0;
  while (start < text.size()) {
    qsizetype tab = text.indexOf(u'\t', start);
    if (tab < 0) tab = text.size();
    if (tab > start) {
      PageItem item;
      item.kind = PageItem::Text;
      // Each piece is placed at the width of everything before it, tabs included. For "a\tb",
      // piece "b" lands at currentX_ + TextWidth("a\t").
      item.x = currentX_ + (start > 0 ? TextWidth(text.left(start)) : 0);
      item.y = currentY_;
      item.text = text.mid(start, tab - start);
      item.font = font_;
      pages_.back().items.push_back(std::move(item));
    }
    start = tab + 1;
  }
  // The cursor moves by the width passed in, not a remeasured one.
  currentX_ += width;
}

// Blanks that end a run hang past the end of the line: they open no line of
// their own.
bool PageComposer::FitsBeforeItsBlanks(const QString& run, double avail) const {
  qsizetype end = run.size();
  while (end > 0 && run[end - 1] == u' ') --end;
  // A run with no trailing blanks returns false, leaving the plain width test to decide.
  if (end == run.size()) return false;
  // For example, with "abc  ", where "abc" fits but the whole run does not, the run is emitted
  // whole and its blanks hang past the margin.
  return end == 0 || TextWidth(run.left(end)) <= avail + 0.01;
}

void PageComposer::PlaceRun(QString run) {
  while (!run.isEmpty()) {
    BreakPageIfFull();
    if (atLineStart_) {
      currentX_ = WrapStart();
      atLineStart_ = false;
    }
    const double avail = PageWidth() - marginRight_ - currentX_;
    const double width = TextWidth(run);
    // Text mode 0 never wraps: the run goes out whole even past the margin.
    if (textMode_ == 0 || width <= avail + 0.01 || FitsBeforeItsBlanks(run, avail)) {
      Emit(run, width);
      return;
    }
    // Longest prefix that fits.
    qsizetype lo = 0, hi = run.size();
    while (lo < hi) {
      // mid rounds up so that lo always grows, and lo always holds a prefix length known to fit.
      const qsizetype mid = (lo + hi + 1) / 2;
      if (TextWidth(run.left(mid)) <= avail + 0.01)
        lo = mid;
      else
        hi = mid - 1;
    }
    qsizetype cut = lo;
    // Steps back so that a surrogate pair is never split across lines.
    if (cut > 0 && cut < run.size() && run[cut].isLowSurrogate()) --cut;
    // Latin words break at blanks; Japanese text between any two characters.
    if (cut > 0 && cut < run.size() && IsWordChar(run[cut]) && IsWordChar(run[cut - 1])) {
      const qsizetype blank = run.lastIndexOf(u' ', cut - 1);
      // Moves the cut to just after the last blank in the fitting prefix; with no blank, or only
      // one at index 0, the cut stays between characters.
      if (blank > 0) cut = blank + 1;
    }
    // A character that must not start a line is pulled onto this line, even though it then
    // overhangs the margin.
    if (cut > 0 && cut < run.size() && NoLineStart(run[cut])) ++cut;
    // When nothing fits, the code first moves to a new line if the cursor is past the wrap start,
    // then to the line's own start, and only then forces one character (two for a surrogate pair),
    // so each pass makes progress.
    if (cut == 0) {
      if (currentX_ > WrapStart() + 0.5) {
        NewLine(true);
        continue;
      }
      // Where nothing fits right of a wrap start, the line's own start takes it.
      if (currentX_ > LineStart() + 0.5) {
        wrapStart_ = 0;
        currentX_ = LineStart();
        continue;
      }
      cut = (run.size() > 1 && run[0].isHighSurrogate()) ? 2 : 1;
    }
    const QString head = run.left(cut);
    Emit(head, TextWidth(head));
    NewLine(true);
    run = run.mid(cut);
    while (!run.isEmpty() && run[0] == u' ') run.remove(0, 1);
  }
}

void PageComposer::Text(const QString& s) {
  EnsureDoc();
  qsizetype start = 0;
  const qsizetype n = s.size();
  qsizetype i = 0;
  while (i < n) {
    const QChar c = s[i];
    if (c == u'\r' || c == u'\n') {
      // Each segment ends with a hard line end. The last segment is placed without one, so the
      // cursor stays right after it.
      PlaceRun(s.mid(start, i - start));
      // CR LF and LF CR are one line end.
      if (i + 1 < n && (s[i + 1] == u'\r' || s[i + 1] == u'\n') && s[i + 1] != c) ++i;
      ++i;
      start = i;
      NewLine();
      continue;
    }
    ++i;
  }
  PlaceRun(s.mid(start));
}

void PageComposer::DrawLine(double x1, double y1, double x2, double y2) {
  EnsureDoc();
  PageItem item;
  item.kind = PageItem::Line;
  item.x = x1;
  item.y = y1;
  item.x2 = x2;
  item.y2 = y2;
  // The pen colour, style and width are captured now, so later pen changes don't alter this line.
  item.color = FromBgr(penColor_);
  item.penStyle = penStyle_;
  item.penWidth = penWidth_;
  pages_.back().items.push_back(std::move(item));
}

void PageComposer::DrawPicture(const std::shared_ptr<ComposerPicture>& p, double left, double top,
                               double width, double height) {
  // A null picture is ignored and does not open a document.
  if (!p) return;
  EnsureDoc();
  PageItem item;
  item.kind = PageItem::Picture;
  item.x = left;
  item.y = top;
  item.w = width;
  item.h = height;
  item.picture = p;
  pages_.back().items.push_back(std::move(item));
}

void PageComposer::AddStyle(const QString& name) {
  // Stores the current font, spacing and indent under the name, replacing any style of the same
  // name.
  styles_[name] = Style{font_, lineSpacing_, indentLeft_};
}

bool PageComposer::ApplyStyle(const QString& name) {
  const auto it = styles_.find(name);
  // An unknown name changes nothing and returns false.
  if (it == styles_.end()) return false;
  font_ = it->second.font;
  lineSpacing_ = it->second.lineSpacing;
  indentLeft_ = it->second.indentLeft;
  return true;
}

void PageComposer::CopySettingsFrom(const PageComposer& other) {
  // The other's pages are never touched: a copy of them would cost as much as
  // the report laid out so far.
  static_cast<ComposerSettings&>(*this) = static_cast<const ComposerSettings&>(other);
}

void PageComposer::PaintDecorations(QPainter& painter, int index) const {
  const ComposedPage& page = pages_[static_cast<size_t>(index)];
  const PageFrame& fr = frames_[static_cast<size_t>(index)];
  const QRectF area(fr.marginLeft, fr.marginTop, page.width - fr.marginLeft - fr.marginRight,
                    page.height - fr.marginTop - fr.marginBottom);
  // Border code 4 draws the whole margin rectangle, 1 the bottom edge, 2 the top edge and 3 both;
  // other values draw none.
  if (fr.border >= 1 && fr.border <= 4) {
    painter.setPen(MakePen(fr.penColor, fr.penStyle, fr.penWidth));
    painter.setBrush(Qt::NoBrush);
    if (fr.border == 4) {
      painter.drawRect(area);
    } else {
      if (fr.border == 1 || fr.border == 3) painter.drawLine(area.bottomLeft(), area.bottomRight());
      if (fr.border == 2 || fr.border == 3) painter.drawLine(area.topLeft(), area.topRight());
    }
  }
  const QFont font = MakeQFont(fr.hdrFont);
  const QFontMetricsF fm(font);
  painter.setFont(font);
  painter.setPen(Qt::black);
  auto drawParts = [&](const QString& text, double top) {
    if (text.isEmpty()) return;
    QString filled = text;
    // "%d" becomes the 1-based page number, and "|" splits left, centred and right parts; parts
    // past the third are dropped. For example, "Report||%d" on page 3 draws "Report" at the left
    // and "3" right-aligned.
    filled.replace(QLatin1String("%d"), QString::number(index + 1));
    const QStringList parts = filled.split(u'|');
    const double base = top + fm.ascent();
    for (int i = 0; i < parts.size() && i < 3; ++i) {
      const double w = fm.horizontalAdvance(parts[i]);
      double x = fr.marginLeft;
      if (i == 1) x = fr.marginLeft + (area.width() - w) / 2;
      if (i == 2) x = page.width - fr.marginRight - w;
      painter.drawText(QPointF(x, base), parts[i]);
    }
  };
  // Without a header or footer distance the text sits in the middle of its margin.
  const double headerTop = fr.marginHeader > 0 ? fr.marginHeader : (fr.marginTop - fm.height()) / 2;
  // With a bottom margin of 1440 and a font height of 240, the footer's bottom lies at the page
  // height minus 600, so its text top lies 840 above the page's bottom.
  const double footerBottom = fr.marginFooter > 0
                                  ? page.height - fr.marginFooter
                                  : page.height - (fr.marginBottom - fm.height()) / 2;
  drawParts(fr.header, headerTop);
  drawParts(fr.footer, footerBottom - fm.height());
}

void PageComposer::PaintPage(QPainter& painter, int index) const {
  // Out-of-range indexes paint nothing.
  if (index < 0 || index >= TotalPages()) return;
  painter.save();
  PaintDecorations(painter, index);
  // Runs of text mostly share their font: it is made and set once per
  // change (the painter looks a font it is given up afresh).
  std::optional<ComposerFont> lastFont;
  double ascent = 0;
  for (const PageItem& item : pages_[static_cast<size_t>(index)].items) {
    switch (item.kind) {
      case PageItem::Text: {
        // Builds the font and its ascent only when the font changes; drawText takes a baseline,
        // hence y + ascent.
        if (lastFont != item.font) {
          lastFont = item.font;
          const QFont font = MakeQFont(item.font);
          ascent = QFontMetricsF(font).ascent();
          painter.setFont(font);
        }
        painter.setPen(item.color);
        painter.drawText(QPointF(item.x, item.y + ascent), item.text);
        break;
      }
      case PageItem::Line: {
        // Packs the item's colour back into the integer form that MakePen reads.
        int bgr = item.color.red() | (item.color.green() << 8) | (item.color.blue() << 16);
        painter.setPen(MakePen(bgr, item.penStyle, item.penWidth));
        painter.drawLine(QPointF(item.x, item.y), QPointF(item.x2, item.y2));
        break;
      }
      case PageItem::Picture:
        if (item.picture) item.picture->Paint(painter, QRectF(item.x, item.y, item.w, item.h));
        break;
    }
  }
  painter.restore();
}

void PageComposer::ConfigurePrinter(QPrinter& printer) const {
  // A device ending in .pdf prints to that file; a known printer is selected by name; anything
  // else leaves the printer's own default.
  if (IsPdfDevice(deviceName_)) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(deviceName_);
  } else if (IsKnownPrinter(deviceName_)) {
    printer.setPrinterName(deviceName_);
  }
  // A copy count of zero or less keeps the printer's own count.
  if (copies_ > 0) printer.setCopyCount(copies_);
  printer.setCollateCopies(collate_);
  // Duplex code 2 is long side, 3 is short side, and any other value is one-sided.
  printer.setDuplex(duplex_ == 2   ? QPrinter::DuplexLongSide
                    : duplex_ == 3 ? QPrinter::DuplexShortSide
                                   : QPrinter::DuplexNone);
  printer.setPageSize(QPageSize(PaperId(paperSize_)));
  // Bins of the Windows printer settings (upper 1 ... large capacity 11,
  // cassette 14, form source 15) in Qt's order.
  if (paperBin_ >= 1 && paperBin_ <= 11)
    printer.setPaperSource(static_cast<QPrinter::PaperSource>(paperBin_ - 1));
  if (paperBin_ == 14) printer.setPaperSource(QPrinter::Cassette);
  if (paperBin_ == 15) printer.setPaperSource(QPrinter::FormSource);
  // A positive quality is dots per inch; the negative draft-to-high codes keep the default.
  if (printQuality_ > 0) printer.setResolution(printQuality_);
}

bool PageComposer::CanPrintDirectly() const {
  // Without a PDF path or a known printer, direct printing depends on a default printer being
  // present.
  if (IsPdfDevice(deviceName_) || IsKnownPrinter(deviceName_)) return true;
  return !QPrinterInfo::defaultPrinter().isNull();
}

bool PageComposer::PrintTo(QPrinter& printer, const std::function<bool(int)>& onPage) const {
  if (pages_.empty()) return false;
  // A page range chosen in the print dialog, else every page.
  const int first = std::clamp(printer.fromPage() > 0 ? printer.fromPage() : 1, 1, TotalPages());
  const int last =
      std::clamp(printer.toPage() > 0 ? printer.toPage() : TotalPages(), first, TotalPages());
  // Full page with zero margins puts twip 0 at the paper's corner, matching the page layout.
  printer.setFullPage(true);
  printer.setPageMargins(QMarginsF(0, 0, 0, 0));
  printer.setPageOrientation(LayoutOrientation(pages_[static_cast<size_t>(first - 1)]));
  QPainter painter;
  if (!painter.begin(&printer)) return false;
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (int i = first - 1; i < last; ++i) {
    if (i > first - 1) {
      printer.setPageOrientation(LayoutOrientation(pages_[static_cast<size_t>(i)]));
      if (!printer.newPage()) return false;
    }
    // The callback can stop the job after any page, and returning false from it aborts the whole
    // print.
    if (onPage && !onPage(i + 1)) {
      printer.abort();
      return false;
    }
    // Painting is in twips, so the scale is device dots per twip: at 1200 dpi that is 1200 / 1440
    // ≈ 0.833.
    const double scale = printer.resolution() / 1440.0;
    painter.resetTransform();
    painter.scale(scale, scale);
    PaintPage(painter, i);
  }
  return painter.end();
}

bool PageComposer::ExportPdf(const QString& path) const {
  // Writes to the given path using only the paper size; the configured device, copies and duplex
  // play no part, while orientation still comes from each page.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(path);
  printer.setPageSize(QPageSize(PaperId(paperSize_)));
  return PrintTo(printer);
}

bool PageComposer::PrintDocument() const {
  QPrinter printer(QPrinter::HighResolution);
  ConfigurePrinter(printer);
  // A PDF output with no file name fails instead of printing.
  if (printer.outputFormat() == QPrinter::PdfFormat && printer.outputFileName().isEmpty())
    return false;
  return PrintTo(printer);
}

}  // namespace norva
