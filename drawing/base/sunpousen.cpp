/*
 * Draws dimension chains and an arc dimension on a cDraw or on a page canvas. The private Target
 * wrapper sends each line, circle and text to whichever target is set. Each chain checks the
 * target and array sizes, then holds its pen colour with a PenScope and takes its lengths from
 * Units. It then drops close points, draws each interval as ChainPieces classifies it, and lays
 * out and writes the texts. MojiH and MojiB turn the base height and size class into device units,
 * and MojiB and DrwMoji put back the font state they change. RSunp works on the cDraw alone and
 * keeps and restores the pen itself.
 */
#include "drawing/base/sunpousen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

#include "document/angles.h"
#include "document/geometry.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "drawing/base/dimension_chain.h"
#include "text/cp932.h"

namespace norva {

namespace {

// Twips per point of a page target, where its font sizes are points.
constexpr double kTwipsPerPoint = 20.0;

// Device height to the point size a page takes (56.7 twips per mm).
double PointsOfHeight(double height) { return height / 25.4 * 72 / kTwipsPerMm; }

// The caller's arrays hold the indices 0 .. ns (texts 1 .. ns).
bool Holds(int32_t ns, size_t a, size_t b, size_t texts) {
  // A negative ns reads no index, so any sizes pass; the chains then stop at their ns < 1 check.
  if (ns < 0) return true;
  // ns = 3 needs 4 entries in each array: points 0..3, and texts 1..3 with entry 0 present but
  // unread.
  const size_t need = static_cast<size_t>(ns) + 1;
  return a >= need && b >= need && texts >= need;
}

// The UTF-8 characters of a text.
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    // The lead byte gives the length. A stray continuation byte (0x80..0xBF) counts as a one-byte
    // character.
    size_t len = c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1;
    // A sequence cut short at the end keeps the bytes that are left instead of reading past the
    // string.
    if (i + len > s.size()) len = s.size() - i;
    out.push_back(s.substr(i, len));
    i += len;
  }
  return out;
}

// DropClosePoints' drop for the arrays of a chain that keep their size: the
// entries after the dropped one move down one place (moveDown(i) copies entry
// i to i - 1).
std::function<void(int32_t)> MoveDown(const int32_t& ns, std::function<void(int32_t)> moveDown) {
  // ns is captured by reference, so the loop bound is read at each call. The caller's ns must
  // outlive the returned function.
  return [&ns, moveDown = std::move(moveDown)](int32_t m) {
    // With ns = 4 and m = 2 this copies 3 to 2 and 4 to 3, and entry 4 keeps its old value.
    for (int32_t i = m + 1; i <= ns; ++i) moveDown(i);
  };
}

}  // namespace

// The target as the class talks to it: a cDraw or a page canvas.
class Sunpousen::Target {
 public:
  Target(cDraw* draw, Canvas* page) : draw_(draw), page_(page) {}

  // SetDrawObject clears the other pointer, so at most one of the two is set.
  Canvas* canvas() const { return draw_ ? draw_->GetCanvas() : page_; }
  bool isDraw() const { return draw_ != nullptr; }

  // Without a canvas the kept colour is 0, and setting it is a no-op.
  uint32_t PenColor() const { return canvas() ? canvas()->Style().penColor : 0; }
  void SetPenColor(uint32_t c) const {
    if (canvas()) canvas()->SetPenColor(c);
  }
  void SetBrush(int style, uint32_t colour) const {
    if (!canvas()) return;
    canvas()->SetBrushStyle(style);
    canvas()->SetBrushColor(colour);
  }
  // TextAlign 0, and on a cDraw BackStyle 0.
  void TextTopLeft(bool transparent) const {
    if (!canvas()) return;
    canvas()->SetTextAlign(0);
    // BackStyle is set only through a cDraw; a page canvas keeps its own.
    if (transparent && draw_) canvas()->SetBackStyle(0);
  }
  // The font of a text of this height in device units: on a cDraw the height
  // itself (whole units), on a page the point size, set as 20 twips a point.
  void SetFontHeight(double height) const {
    // On a page the height goes round trip through points: 142 twips -> about 7.10 points -> about
    // 142 (20 per point) as the font size.
    if (draw_)
      draw_->SetFontSize(height);
    else if (page_)
      page_->SetFontSize(PointsOfHeight(height) * kTwipsPerPoint);
  }
  // tenths is tenths of a degree, as DrwMoji passes rad * 10. The page takes it as an integer via
  // RoundToInt32.
  void SetTextAngle(double tenths) const {
    if (draw_)
      draw_->SetTextAngle(tenths);
    else if (page_)
      page_->SetTextAngle(RoundToInt32(tenths));
  }
  double TextWidth(const std::string& s) const { return canvas() ? canvas()->TextWidth(s) : 0.0; }
  // The position is left at (x, y) afterwards: X1/Y1 on a cDraw, CurrentX/CurrentY on a page.
  void TextAt(double x, double y, const std::string& s) const {
    if (draw_) {
      draw_->SetX1(x);
      draw_->SetY1(y);
      draw_->Text(s);
    } else if (page_) {
      page_->SetCurrentX(x);
      page_->SetCurrentY(y);
      page_->Text(s);
    }
  }
  void Line(double x1, double y1, double x2, double y2) const {
    if (draw_)
      draw_->DrawLine(x1, y1, x2, y2, false);
    else if (page_)
      page_->DrawLine(x1, y1, x2, y2);
  }
  void Circle(double x, double y, double r) const {
    if (draw_)
      draw_->DrawCircle(x, y, r, false);
    else if (page_)
      page_->DrawCircle(x, y, r);
  }

 private:
  cDraw* draw_;
  Canvas* page_;
};

// Built afresh from the current pointers, so each call uses the target set when it starts.
Sunpousen::Target Sunpousen::target() const { return Target(draw_, page_); }

// The target's pen has the chain's colour while the chain draws.
class Sunpousen::PenScope {
 public:
  // The old colour is read before the chain's colour replaces it. TextTopLeft(false) sets
  // alignment 0 without touching BackStyle.
  PenScope(const Target& t, uint32_t colour) : t_(t), kept_(t.PenColor()) {
    t_.SetPenColor(colour);
    t_.TextTopLeft(false);
  }
  // Runs on every return, including the early ones after points are dropped, so the caller's pen
  // colour always comes back.
  ~PenScope() { t_.SetPenColor(kept_); }
  // A copy would restore the colour a second time.
  PenScope(const PenScope&) = delete;
  PenScope& operator=(const PenScope&) = delete;

 private:
  // A reference: the chains declare their Target before the PenScope, so the Target is destroyed
  // after it.
  const Target& t_;
  uint32_t kept_;
};

// Every length of a chain is a multiple of the text height h: extension-line
// offset q = 0.4 h, arrow half-width r = 0.27 h, the least gap between texts
// g = half a digit, and the step of a crowded text, one row k + h with
// k = h / 3 rounded (two rows, twice that: whole units, so exactly 2h + 2k).
Sunpousen::ChainUnits Sunpousen::Units() {
  // Worked: h = 170 gives q = 68, r = 45.9, k = round(56.67) = 57 and one = 227.
  ChainUnits u;
  u.h = MojiH();
  u.q = 0.4 * u.h;
  u.g = 0.5 * MojiB("0");
  u.r = 0.27 * u.h;
  // Rounding k to a whole unit keeps two rows at exactly 2h + 2k, with no fractional drift.
  const double k = RoundToInt32(u.h / 3.0);
  u.one = k + u.h;
  return u;
}

void Sunpousen::SetDrawObject(cDraw& target) {
  // Setting one target clears the other, so Target never sees both.
  draw_ = &target;
  page_ = nullptr;
}

void Sunpousen::SetDrawObject(Canvas& page) {
  page_ = &page;
  draw_ = nullptr;
}

void Sunpousen::ClearDrawObject() {
  draw_ = nullptr;
  page_ = nullptr;
}

void Sunpousen::SetMsize(const std::string& value) {
  // Appending "N" makes an empty value map to class N and keeps front() from reading an empty
  // vector.
  const std::string s = value + "N";
  // The whole first UTF-8 character is kept, so a multibyte first character is not split.
  const std::string first = Characters(s).front();
  // Only ASCII a to z are upper-cased; other characters are stored as they are.
  msize_ = first.size() == 1 && first[0] >= 'a' && first[0] <= 'z'
               ? std::string(1, static_cast<char>(first[0] - 'a' + 'A'))
               : first;
}

double Sunpousen::FactorOf() const {
  static const std::pair<const char*, double> kFactors[] = {
      {"T", 0.6}, {"S", 0.8}, {"N", 1.0}, {"L", 1.2}, {"H", 1.4}};
  // Exact string match. Any other class gives 0, which zeroes MojiH and MojiB.
  for (const auto& f : kFactors)
    if (msize_ == f.first) return f.second;
  return 0;
}

int32_t Sunpousen::MojiH() const {
  if (!HasDrawObject()) return 0;
  // The base height is a single-precision value.
  const float base = draw_ ? static_cast<float>(kihonMojiH_ * draw_->Zoom() / 100)
                           : static_cast<float>(kihonMojiH_ * 25.4 / 72 * kTwipsPerMm);
  return RoundToInt32(static_cast<double>(base) * FactorOf());
}

// msize_ is switched to "N" only around MojiH and restored before scaling, so the class factor
// applies once, at the end.
int32_t Sunpousen::MojiB(const std::string& moji) {
  if (!HasDrawObject()) return 0;
  const Target t = target();
  Canvas* c = t.canvas();
  // Without a canvas there is no size to keep, and the width below comes out 0.
  const double keptSize = c ? c->Style().font.size : 0;
  const std::string keptMsize = msize_;
  msize_ = "N";
  const int32_t height = MojiH();
  msize_ = keptMsize;
  t.SetFontHeight(height);
  const float w = static_cast<float>(t.TextWidth(moji));
  // Writes the kept size straight back in canvas units, undoing SetFontHeight's conversion on
  // either target.
  if (c) c->SetFontSize(keptSize);
  // Worked: "0" measured 100 wide at N is 120 for class L and 60 for class T.
  return RoundToInt32(static_cast<double>(w) * FactorOf());
}

void Sunpousen::DrwMoji(double siz, double x, double y, const std::string& moji, double rad) {
  const Target t = target();
  Canvas* c = t.canvas();
  // Without a canvas nothing is written and no state changes.
  if (!c) return;
  // The whole style is copied, but only text colour, angle and font size are written back. The
  // position TextAt leaves stays.
  const CanvasStyle kept = c->Style();
  t.SetFontHeight(siz);
  // Degrees to tenths: 90 becomes 900.
  t.SetTextAngle(rad * 10);
  c->SetTextColor(textColor_);
  t.TextAt(x, y, moji);
  c->SetTextColor(kept.textColor);
  c->SetTextAngle(kept.textAngle);
  c->SetFontSize(kept.font.size);
}

std::string Sunpousen::SunpouMoji(double fSunp) {
  // Adding 0.5 before std::trunc rounds non-negative values half up; negative values move toward
  // zero.
  return FormatPattern(std::trunc(fSunp + 0.5), "####0");
}

Sunpousen::TextWH Sunpousen::GetTextWH(const std::string& text, float siz) {
  TextWH r;
  for (const std::string& ch : Characters(text)) {
    // Double-byte in code page 932 takes 0.925 of the size per character, anything else 0.675.
    const double per = Cp932ByteCount(ch) == 2 ? 0.925 : 0.675;
    // Rounding at each step accumulates: one single-byte character at 10 gives round(6.75) = 7.
    r.width = RoundToInt32(per * siz + r.width);
  }
  r.height = RoundToInt32(1.3 * siz);
  return r;
}

// A vertical chain is laid out top down and its texts read upward, so each
// is placed by its high end.
Sunpousen::AlongTexts Sunpousen::LayOutAlong(int32_t ns, const std::vector<double>& at,
                                             std::span<const std::string> texts, bool vertical,
                                             const std::string& typ, const ChainUnits& u) {
  const int32_t h = u.h;
  std::vector<double> w(static_cast<size_t>(ns) + 1, 0);
  // Widths use the size class through MojiB. Entry 0 stays 0 because point 0 has no text.
  for (int32_t i = 1; i <= ns; ++i) w[i] = MojiB(texts[i]);
  AlongTexts lay;
  lay.spans = TextSpansAlong(ns, at, w, 2.0 * h, h, vertical, true);
  lay.side = TextsAcrossOf(vertical, typ, h, u.one);
  const std::vector<double>&lo = lay.spans.lo, &hi = lay.spans.hi;
  // The arrow test counts only for a wide interval (more than 2h) whose text OnOwnArrows finds on
  // the arrows. Blocked passes it only when TextsClearOfArrows is on, otherwise a null function.
  lay.steps = TextRowsAlong(ns, lo, hi, u.g, Blocked([&](int i) {
                              return at[i] - at[i - 1] > 2 * h &&
                                     OnOwnArrows(at[i - 1], at[i], lo[i], hi[i], h);
                            }));
  return lay;
}

// ---- horizontal chain --------------------------------------------------------------

void Sunpousen::HSunp(int32_t& ns, std::span<const double> xsp, std::span<const double> ysp,
                      double ysnp, const std::string& typ, std::span<std::string> sunp,
                      const std::string& /*msize*/) {
  // Checked before the PenScope exists, so a failed check leaves the pen untouched.
  if (!HasDrawObject() || !Holds(ns, xsp.size(), ysp.size(), sunp.size())) return;
  const Target t = target();
  const PenScope pen(t, lineColor_);
  const ChainUnits u = Units();
  const int32_t h = u.h;
  const double ys = ysnp, q = u.q, r = u.r;

  const size_t n = ns < 0 ? 0 : static_cast<size_t>(ns) + 1;
  // X and Y are the chain's own copies; only sunp is shifted in the caller's array.
  std::vector<double> X(xsp.begin(), xsp.begin() + n), Y(ysp.begin(), ysp.begin() + n);
  DropClosePoints(
      ns, [&](int32_t m) { return std::fabs(X[m - 1] - X[m]) < 0.01; },
      MoveDown(ns, [&](int32_t i) {
        X[i - 1] = X[i];
        Y[i - 1] = Y[i];
        sunp[i - 1] = sunp[i];
      }));
  // Fewer than two points remain; the PenScope still restores the pen.
  if (ns < 1) return;

  auto extension = [&](int32_t i) {
    double from = 0, to = 0;
    // A line is drawn at the point's x only when ExtensionLine reports a segment between the
    // chain's y and the point's y.
    if (ExtensionLine(ys, Y[i], 2 * q, q, from, to)) t.Line(X[i], from, X[i], to);
  };

  // Narrow intervals: arrows outside pointing in, the end texts outside.
  const std::vector<ChainPiece> pieces =
      ChainPieces(ns, [&](int32_t i) { return X[i] - X[i - 1] > 2 * h; });
  // Point 0's extension line comes first. Each later point's is drawn after the last piece of its
  // interval.
  extension(0);
  for (size_t k = 0; k < pieces.size(); ++k) {
    const int32_t i = pieces[k].interval;
    const double a = X[i - 1], b = X[i], d = b - a;
    switch (pieces[k].kind) {
      case ChainPiece::kWide:
        // Each arrowhead is two strokes h long along the line, spreading r to either side, around
        // the full dimension line.
        t.Line(a, ys, a + h, ys - r);
        t.Line(a, ys, a + h, ys + r);
        t.Line(a, ys, b, ys);
        t.Line(b - h, ys - r, b, ys);
        t.Line(b - h, ys + r, b, ys);
        break;
      case ChainPiece::kBefore: {
        const double w = MojiB(sunp[1]);
        // The line runs left of X[0] by h plus the first text's width, leaving room for that text
        // outside.
        t.Line(X[0] - h - w, ys, X[0], ys);
        t.Line(X[0], ys, X[0] - h, ys + r);
        t.Line(X[0], ys, X[0] - h, ys - r);
        break;
      }
      case ChainPiece::kAfter: {
        const double w = MojiB(sunp[ns]);
        t.Line(X[ns] + h + w, ys, X[ns], ys);
        t.Line(X[ns], ys, X[ns] + h, ys + r);
        t.Line(X[ns], ys, X[ns] + h, ys - r);
        // A dot between the last two narrow intervals.
        if (ns >= 2 && X[ns - 1] - X[ns - 2] < 2 * h) {
          // Brush style 0 and LineColor stay set after the chain returns.
          t.SetBrush(0, lineColor_);
          t.Circle(X[ns - 1], ys, 0.4 * h / 2.5);
        }
        break;
      }
      case ChainPiece::kInner:
        // An interval of h or less gets no line or tick from this piece.
        if (d <= h) break;
        // Ticks h/2 along and 2r across, on opposite sides at the two ends.
        t.Line(a, ys, a + h / 2.0, ys + 2 * r);
        t.Line(a, ys, b, ys);
        t.Line(b, ys, b - h / 2.0, ys - 2 * r);
        break;
    }
    // Draws point i's extension line once, after the last piece listed for interval i.
    if (k + 1 == pieces.size() || pieces[k + 1].interval != i) extension(i);
  }

  // Texts: centred on their interval, those of narrow end intervals outside.
  const AlongTexts lay = LayOutAlong(ns, X, sunp, false, typ, u);
  t.TextTopLeft(true);
  for (int32_t i = 1; i <= ns; ++i) {
    double T = ys + lay.side.start;
    if (lay.steps[i] != 0) T += lay.steps[i] * lay.side.step;
    // Horizontal texts start at the low end of their span, at the row offset from ys.
    DrwMoji(h, lay.spans.lo[i], T, sunp[i], 0);
  }
}

// ---- vertical chain ------------------------------------------------------------------

void Sunpousen::VSunp(int32_t& ns, std::span<double> xsp, std::span<double> ysp, double xsnp,
                      const std::string& typ, std::span<std::string> sp, bool /*sflg*/) {
  if (!HasDrawObject() || !Holds(ns, xsp.size(), ysp.size(), sp.size())) return;
  // Swaps in place in the caller's arrays until y decreases along the indices. Points of equal y
  // also swap, because the test is <=.
  for (int32_t i = 0; i < ns; ++i) {
    for (int32_t j = i + 1; j <= ns; ++j) {
      if (ysp[i] <= ysp[j]) {
        std::swap(xsp[i], xsp[j]);
        std::swap(ysp[i], ysp[j]);
        std::swap(sp[i + 1], sp[j]);
      }
    }
  }
  const Target t = target();
  const PenScope pen(t, lineColor_);
  const ChainUnits u = Units();
  const int32_t h = u.h;
  const double xs = xsnp, q = u.q, r = u.r;

  // Own copies, top to bottom.
  const size_t n = ns < 0 ? 0 : static_cast<size_t>(ns) + 1;
  std::vector<double> X(n), Y(n);
  std::vector<std::string> text(n);
  // Reverses into own copies so y increases. With ns = 2: X0 = xsp[2], X2 = xsp[0], text1 = sp[2],
  // text2 = sp[1].
  for (int32_t j = 0; j <= ns; ++j) {
    X[j] = xsp[ns - j];
    Y[j] = ysp[ns - j];
    if (j >= 1) text[j] = sp[ns - j + 1];
  }
  // The limit here is 1 device unit, and only the copies shift.
  DropClosePoints(
      ns, [&](int32_t m) { return std::fabs(Y[m - 1] - Y[m]) < 1; }, MoveDown(ns, [&](int32_t i) {
        X[i - 1] = X[i];
        Y[i - 1] = Y[i];
        text[i - 1] = text[i];
      }));
  if (ns < 1) return;

  auto extension = [&](int32_t i) {
    double from = 0, to = 0;
    if (ExtensionLine(xs, X[i], 2 * q, q, from, to)) t.Line(from, Y[i], to, Y[i]);
  };

  // A single narrow interval draws its lower end first.
  const std::vector<ChainPiece> pieces = ChainPieces(
      ns, [&](int32_t i) { return Y[i] - Y[i - 1] > 2 * h; }, true);
  extension(0);
  for (size_t k = 0; k < pieces.size(); ++k) {
    const int32_t i = pieces[k].interval;
    const double a = Y[i - 1], b = Y[i], d = b - a;
    switch (pieces[k].kind) {
      case ChainPiece::kWide:
        // In y-down units b lies below a. Each arrowhead's strokes run h back into the interval,
        // spreading r.
        t.Line(xs, b, xs - r, b - h);
        t.Line(xs, b, xs + r, b - h);
        t.Line(xs, b, xs, a);
        t.Line(xs, a, xs - r, a + h);
        t.Line(xs, a, xs + r, a + h);
        break;
      case ChainPiece::kAfter: {
        const double w = MojiB(text[ns]);
        // The line runs below the last point by h plus the last text's width.
        t.Line(xs, b + h + w, xs, b);
        t.Line(xs, b, xs - r, b + h);
        t.Line(xs, b, xs + r, b + h);
        if (ns >= 2 && Y[ns - 1] - Y[ns - 2] < 2 * h) {
          t.SetBrush(0, lineColor_);
          t.Circle(xs, Y[ns - 1], 0.4 * h / 2.5);
        }
        break;
      }
      case ChainPiece::kBefore: {
        const double w = MojiB(text[1]);
        // The line runs above Y[0] by h plus the first text's width.
        t.Line(xs, Y[0] - h - w, xs, Y[0]);
        t.Line(xs, Y[0], xs - r, Y[0] - h);
        t.Line(xs, Y[0], xs + r, Y[0] - h);
        break;
      }
      case ChainPiece::kInner:
        if (d <= h) break;
        t.Line(xs, a, xs - r, a + h / 2.0);
        t.Line(xs, b, xs, a);
        t.Line(xs, b, xs + r, b - h / 2.0);
        break;
    }
    if (k + 1 == pieces.size() || pieces[k + 1].interval != i) extension(i);
  }

  // Texts read upward, from their bottom end.
  const AlongTexts lay = LayOutAlong(ns, Y, text, true, typ, u);
  t.TextTopLeft(true);
  for (int32_t i = 1; i <= ns; ++i) {
    double tx = xs + lay.side.start;
    if (lay.steps[i] != 0) tx += lay.steps[i] * lay.side.step;
    // The y is the span's high end, where a text reading upward at 90 degrees begins.
    DrwMoji(h, tx, lay.spans.hi[i], text[i], 90);
  }
}

// ---- rotated chain -----------------------------------------------------------------

void Sunpousen::RotSunp(int32_t& ns, std::span<const double> xsp, std::span<const double> ysp,
                        double xsnp, double ysnp, double ang, const std::string& typ,
                        std::span<std::string> sunp, int32_t /*sflg*/) {
  if (!HasDrawObject() || !Holds(ns, xsp.size(), ysp.size(), sunp.size())) return;
  const Target t = target();
  const PenScope pen(t, lineColor_);
  const ChainUnits u = Units();
  const int32_t h = u.h;
  const double g = u.g;
  // Every end is rounded half to even before drawing.
  auto line = [&](const DPoint& a, const DPoint& b) {
    t.Line(RoundHalfEven(a.X), RoundHalfEven(a.Y), RoundHalfEven(b.X), RoundHalfEven(b.Y));
  };

  const DPoint b0{xsnp, ysnp};
  // A second point 1000 units along ang fixes the line for PerpFoot.
  const DPoint b1 = PolarPoint(b0, ang, 1000);
  const size_t n = ns < 0 ? 0 : static_cast<size_t>(ns) + 1;
  std::vector<DPoint> P(n), F(n);
  for (size_t i = 0; i < n; ++i) {
    P[i] = {xsp[i], ysp[i]};
    double dist = 0;
    // F[i] is point i's foot on the line; the returned distance is not used.
    PerpFoot(b0, b1, P[i], F[i], dist);
  }
  auto offLine = [&](int32_t i) { return GreaterTol(PointDistance(P[i], F[i]), 0); };
  // The distance between the extension lines of points i - 1 and i.
  auto interval = [&](int32_t i) { return ExtensionGap(P, F, i, offLine); };
  DropClosePoints(
      ns, [&](int32_t m) { return interval(m) < 0.01; }, MoveDown(ns, [&](int32_t i) {
        P[i - 1] = P[i];
        F[i - 1] = F[i];
        sunp[i - 1] = sunp[i];
      }));
  if (ns < 1) return;

  auto extension = [&](int32_t i) {
    const double c = PointDistance(P[i], F[i]);
    const ChainSegment e = ExtensionLineTo(P[i], F[i], c, 0.3 * h, 0.3 * h);
    if (GreaterTol(c, 0)) line(e.to, e.from);
  };
  // 10 and 20 degrees in radians: arrow and tick spreads.
  const double a10 = kCalcPi / 18, a20 = kCalcPi / 9;
  // Distance along the line from the first foot.
  auto along = [&](const DPoint& p) {
    // Projection on the line's direction: with ang = 0 it is just p.X - F[0].X.
    return (p.X - F[0].X) * std::cos(ang) + (p.Y - F[0].Y) * std::sin(ang);
  };
  std::vector<char> wide(n, 0);
  std::vector<DPoint> L(n), R(n);
  const std::vector<ChainPiece> pieces =
      ChainPieces(ns, [&](int32_t i) { return GreaterTol(RoundHalfEven(interval(i)), 2.0 * h); });
  size_t k = 0;
  extension(0);
  // k only moves forward, so pieces are taken in ChainPieces' order, each while its interval is
  // current.
  for (int32_t i = 1; i <= ns; ++i) {
    extension(i);
    const double w = MojiB(sunp[i]);
    const DPoint mid{(F[i - 1].X + F[i].X) / 2, (F[i - 1].Y + F[i].Y) / 2};
    // By default the text spans w centred on the midpoint of its interval's feet, L toward ang -
    // 180 degrees.
    L[i] = PolarPoint(mid, ang - kCalcPi, w / 2);
    R[i] = PolarPoint(mid, ang, w / 2);
    for (; k < pieces.size() && pieces[k].interval == i; ++k) {
      switch (pieces[k].kind) {
        case ChainPiece::kWide:
          wide[i] = 1;
          line(F[i - 1], F[i]);
          line(F[i - 1], PolarPoint(F[i - 1], ang + a10, h));
          line(F[i - 1], PolarPoint(F[i - 1], ang - a10, h));
          line(F[i], PolarPoint(F[i], ang + kCalcPi + a10, h));
          line(F[i], PolarPoint(F[i], ang + kCalcPi - a10, h));
          break;
        case ChainPiece::kBefore: {
          // A narrow first interval puts its text beyond F[0], w + h back along the line, with the
          // line drawn under it.
          const DPoint q = PolarPoint(F[0], ang - kCalcPi, w + h);
          line(F[0], q);
          L[1] = q;
          R[1] = PolarPoint(q, ang, w);
          line(F[0], PolarPoint(F[0], ang + kCalcPi + a10, h));
          line(F[0], PolarPoint(F[0], ang + kCalcPi - a10, h));
          break;
        }
        case ChainPiece::kAfter: {
          // A narrow last interval puts its text beyond F[i], ending h + w forward.
          const DPoint q = PolarPoint(F[i], ang, h + w);
          line(F[i], q);
          R[i] = q;
          L[i] = PolarPoint(q, ang - kCalcPi, w);
          line(F[i], PolarPoint(F[i], ang + a10, h));
          line(F[i], PolarPoint(F[i], ang - a10, h));
          break;
        }
        case ChainPiece::kInner:
          // Same rounding as the wide test; an interval of h or less gets no tick.
          if (RoundHalfEven(interval(i)) <= h) break;
          line(F[i - 1], F[i]);
          line(F[i - 1], PolarPoint(F[i - 1], ang + a20, h / 2.0));
          line(F[i], PolarPoint(F[i], ang + kCalcPi + a20, h / 2.0));
          break;
      }
    }
  }

  // Texts are forward of each other modulo a full turn, so a negative ang (a
  // face leaning the other way) tests the same as its positive equivalent.
  const std::vector<int> steps = TextRowsOnLine(
      ns, L, R, ang, g, true, Blocked([&](int i) {
        return wide[i] && OnOwnArrows(along(F[i - 1]), along(F[i]), along(L[i]), along(R[i]), h);
      }));
  // The offset runs from the line toward ang - 90 degrees, against the side a
  // text starting on the line covers.
  const TextsAcross side = TextsAcrossOf(false, typ, h, u.one);
  // Degrees, negated: ang turns clockwise on the page, while the text angle is counter-clockwise.
  const double angle = RoundToInt32(-ang * kCalcRadToDeg);
  t.TextTopLeft(true);
  for (int32_t i = 1; i <= ns; ++i) {
    // The across offset and its row steps are negated, so positive values move toward ang - 90
    // degrees from L.
    double O = 0 - side.start;
    if (steps[i] != 0) O -= steps[i] * side.step;
    const DPoint at = PolarPoint(L[i], ang - kCalcHalfPi, O);
    DrwMoji(h, RoundHalfEven(at.X), RoundHalfEven(at.Y), sunp[i], angle);
  }
}

// ---- arc dimension ---------------------------------------------------------------------

void Sunpousen::RSunp(double xs, double ys, double hankei, double th, double tr,
                      const std::string& moji, const std::string& lr, int32_t /*pflg*/,
                      bool reverseText) {
  // A page target has no arc call here, so nothing is drawn without a cDraw.
  Canvas* c = draw_ ? draw_->GetCanvas() : nullptr;
  if (!c) return;
  const Target t = target();
  const CanvasStyle kept = c->Style();
  const int32_t h = MojiH();
  c->SetPenColor(lineColor_);
  c->SetPenWidth(0);
  c->SetPenStyle(0);

  draw_->DrawCircle(xs, ys, hankei, th, th + tr, false);
  auto arcPoint = [&](double a, double radius) {
    // The y is subtracted, so increasing angles turn counter-clockwise on the y-down page.
    return DPoint{xs + radius * std::cos(a), ys - radius * std::sin(a)};
  };
  const DPoint p1 = arcPoint(th, hankei);
  // From each end, two strokes h long at directions offset by 10 and 20 degrees, mirrored at the
  // other end.
  for (double a : {th - kCalcPi / 18, th + kCalcPi / 9})
    draw_->DrawLine(p1.X, p1.Y, p1.X - h * std::sin(a), p1.Y - h * std::cos(a), false);
  const DPoint p2 = arcPoint(th + tr, hankei);
  for (double a : {th + tr + kCalcPi / 18, th + tr - kCalcPi / 9})
    draw_->DrawLine(p2.X, p2.Y, p2.X + h * std::sin(a), p2.Y + h * std::cos(a), false);

  // Reading direction, from where the middle of the arc lies; the bounds are
  // compared in single precision as the layout was made.
  const int64_t half = static_cast<int64_t>(RoundHalfEven(tr / 2));
  // Worked: tr = 3 gives half = 2 (1.5 to even) and m = th + 2.
  const float m = static_cast<float>(th + static_cast<double>(half % 6));
  double d = 1;
  // m in (-135, 45] degrees reads with d = 1 and (45, 225] with d = -1; values outside both keep d
  // = 1.
  if (m > static_cast<float>(-3 * kCalcPi / 4) && m <= static_cast<float>(kCalcPi / 4))
    d = 1;
  else if (m > static_cast<float>(kCalcPi / 4) && m <= static_cast<float>(5 * kCalcPi / 4))
    d = -1;
  if (reverseText) d = -d;

  const bool outside = lr == "R" || lr == "r";
  double radius = 0;
  // Worked at h = 170: the text radius is hankei + 289 or + 34 outside, and hankei - 34 or - 289
  // inside.
  if (outside)
    radius = d <= 0 ? hankei + 1.7 * h : hankei + 0.2 * h;
  else
    radius = d <= 0 ? hankei - 0.2 * h : hankei - 1.7 * h;

  // A text radius of 0 has no place for the text.
  if (radius != 0) {
    const std::vector<std::string> chars = Characters(moji);
    const double s = MojiB(" ");
    const double count = static_cast<double>(chars.size());
    // Worked: 3 characters, s = 50, radius 1000, d = 1 give (30 + 150) / 2 / 1000 = 0.09 rad
    // before the middle.
    double a = (th + tr / 2) - (0.3 * s * (count - 1) + s * count) * d / 2 / radius;
    t.TextTopLeft(false);
    for (const std::string& ch : chars) {
      const DPoint at = arcPoint(a, radius);
      // Each character is turned to the tangent: d * 90 degrees plus its position angle.
      DrwMoji(h, at.X, at.Y, ch, (d * kCalcHalfPi + a) * kCalcRadToDeg);
      // Each step is 1.3 times that character's width, while the start used the space width s.
      a += d * 1.3 * MojiB(ch) / radius;
    }
  }
  // Only the pen is restored here; DrwMoji puts back the font and text state after each character.
  c->SetPenColor(kept.penColor);
  c->SetPenStyle(kept.penStyle);
  c->SetPenWidth(kept.penWidth);
}

}  // namespace norva
