#include "drawing/base/csxf.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>

#include "document/angles.h"
#include "document/geometry.h"
#include "document/paths.h"
#include "drawing/base/dimension_chain.h"
#include "text/cp932.h"

namespace norva {

namespace {

constexpr double kTextH = 2.5;  // dimension text height and width of a character
constexpr double kGap = 1.0;    // point to projection line, overshoot
// A dimension text stands on its line (or hangs from it), and a crowded one
// moves a row of the text height and a third, as the printed sheet has them.
constexpr double kRowStep = kTextH * 4 / 3;
// As the printed sheet has them: half a digit's width between texts of one
// row, a text height from a chain's end to a text set outside it, and an
// interval of two text heights or less is narrow.
constexpr double kRowGap = kTextH / 4;
constexpr double kOutside = kTextH;
constexpr double kNarrow = 2 * kTextH;
constexpr double kMerge = 0.01;  // points closer than this are one
constexpr int32_t kArrowKind = 9;
constexpr double kArrowSize = 0.4;

std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// One piece of a chain before it becomes a record: its dimension line, the
// points whose projection lines it draws (-1: none), its arrows and text.
struct Piece {
  DPoint l0, l1;
  int proj1 = -1, proj2 = -1;
  bool arrow1 = false, arrow2 = false;
  int text = -1;  // index into the texts
  DPoint ref{};   // text reference
  double w = 0;
};

std::string TextOf(const std::vector<std::string>& texts, int j) {
  return j >= 0 && j < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(j)] : "";
}

// A dimension text is printed kTextH high; its box is as wide as printed.
double DimTextWidth(const std::string& text) { return TextRun(text, kTextH, 0); }

// Drops point i and the text of the interval ending at it.
void DropPoint(std::vector<DPoint>& pts, std::vector<std::string>& texts, int i) {
  pts.erase(pts.begin() + i);
  if (i < static_cast<int>(texts.size())) texts.erase(texts.begin() + i);
}

// The pieces of a chain of ns intervals as ChainPieces has them, each with
// the projection lines it draws (a point's line is drawn once). d[j] is the
// length of interval j, foot(j) point j's foot on the line, before(k) the
// point k before the first foot, after(k) the point k beyond the last.
template <typename Foot, typename Before, typename After>
std::vector<Piece> Pieces(int ns, const std::vector<double>& d,
                          const std::vector<std::string>& texts, Foot foot, Before before,
                          After after) {
  std::vector<Piece> out;
  bool left = true;  // the projection line left of the next interval is still to be drawn
  // The outside part of a narrow end interval holds its text.
  const double w1 = DimTextWidth(TextOf(texts, 1)), wn = DimTextWidth(TextOf(texts, ns));
  const std::vector<ChainPiece> pieces =
      ChainPieces(ns, [&](int32_t j) { return d[static_cast<size_t>(j)] > kNarrow; });
  for (const ChainPiece& c : pieces) {
    const int j = c.interval;
    switch (c.kind) {
      case ChainPiece::kWide:
        out.push_back({foot(j - 1), foot(j), left ? j - 1 : -1, j, true, true, j});
        left = false;
        break;
      case ChainPiece::kBefore:
        out.push_back({before(kOutside + w1), foot(0), -1, 0, false, true, 1});
        left = true;
        break;
      case ChainPiece::kAfter:  // a single interval has its text before the chain
        out.push_back({foot(ns), after(kOutside + wn), ns, -1, true, false, ns == 1 ? -1 : ns});
        break;
      case ChainPiece::kInner:
        out.push_back({foot(j - 1), foot(j), left ? j - 1 : -1, j, false, false, j});
        left = false;
        break;
    }
  }
  return out;
}

// The row (0, 1, 2) of each piece's text, as TextRows has them; a text over
// its own arrows leaves the row. The printed sheet lays a vertical chain's
// texts out from the top down, so the file does too.
template <typename HasText>
std::vector<int> PieceRows(const std::vector<Piece>& pieces, const std::vector<double>& left,
                           HasText hasText, bool vertical) {
  std::vector<size_t> order;  // the pieces with a text, in the order of layout
  for (size_t n = 0; n < pieces.size(); ++n) {
    const size_t i = vertical ? pieces.size() - 1 - n : n;
    if (hasText(i)) order.push_back(i);
  }
  std::vector<double> lo(order.size() + 1, 0), hi(order.size() + 1, 0);
  for (size_t k = 1; k <= order.size(); ++k) {
    const size_t i = order[k - 1];
    // Along the order of layout: from the top down a text starts at its upper end.
    lo[k] = vertical ? -(left[i] + pieces[i].w) : left[i];
    hi[k] = lo[k] + pieces[i].w;
  }
  const std::vector<int> steps =
      TextRowsAlong(static_cast<int32_t>(order.size()), lo, hi, kRowGap, [&](int k) {
        const size_t i = order[static_cast<size_t>(k) - 1];
        const Piece& pc = pieces[i];
        return pc.arrow1 && pc.arrow2 &&
               OnOwnArrows(pc.l0.X, pc.l1.X, left[i], left[i] + pc.w, kTextH);
      });
  std::vector<int> rows(pieces.size(), 0);
  for (size_t k = 1; k <= order.size(); ++k) rows[order[k - 1]] = steps[k];
  return rows;
}

}  // namespace

int32_t CharCount(const std::string& utf8) {
  int32_t n = 0;
  for (unsigned char c : utf8) n += (c & 0xC0) != 0x80;
  return n;
}

double TextRun(const std::string& utf8, double height, double spacing) {
  const int32_t n = CharCount(utf8);
  if (n == 0) return 0;
  return static_cast<double>(Cp932ByteCount(utf8)) * height * 0.5 + (n - 1) * spacing;
}

// ---- file, tables, sheet ---------------------------------------------------------------

int32_t CSxf::SxfFileOpen(const std::string& fileName, double tolerance, double tolerance2) {
  return lib_.SxfOpenWrite(FileType, Utf8ToCp932(fileName).c_str(), tolerance, tolerance2, 0.0, 2,
                           2, "unknown", "unknown", Utf8ToCp932("ノルヴァ Ver.3.0").c_str());
}

int32_t CSxf::FileClose() { return lib_.SxfClose(FileType); }

int32_t CSxf::GetMsg(int32_t& number, std::string& message) {
  char buffer[sxf::kMessageBuffer] = {};
  const int32_t r = lib_.SxfGetPopMsg(FileType, &number, buffer);
  buffer[sxf::kMessageBuffer - 1] = 0;
  message = TrimNulls(Cp932ToUtf8(buffer));
  return r;
}

int32_t CSxf::SetLayer(const std::string& sLayerName, int32_t nViewFlag) {
  return lib_.SxfSetLayear(FileType, Utf8ToCp932(sLayerName).c_str(), nViewFlag);
}
int32_t CSxf::SetColor(const std::string& sColorName) {
  return lib_.SxfSetColor(FileType, Utf8ToCp932(sColorName).c_str());
}
int32_t CSxf::SetLineType(const std::string& sLineTypeName) {
  return lib_.SxfSetLineType(FileType, Utf8ToCp932(sLineTypeName).c_str());
}
int32_t CSxf::SetLineWidth(double width) { return lib_.SxfSetLineWidth(FileType, width); }
int32_t CSxf::SetFont(const std::string& sFontName) {
  return lib_.SxfSetFont(FileType, Utf8ToCp932(sFontName).c_str());
}

int32_t CSxf::SetSheet(const std::string& SheetName, int32_t nType, int32_t nOrient, int32_t x,
                       int32_t y) {
  static const int32_t kPaper[5][2] = {{841, 1189}, {594, 841}, {420, 594}, {297, 420}, {210, 297}};
  if (nType >= 0 && nType <= 4) {
    paperWidth_ = kPaper[nType][0];
    paperHeight_ = kPaper[nType][1];
  } else if (nType == 9) {
    paperWidth_ = std::min(x, y);
    paperHeight_ = std::max(x, y);
  }
  return lib_.SxfSetSheet(FileType, Utf8ToCp932(SheetName).c_str(), nType, nOrient, paperHeight_,
                          paperWidth_);
}

int32_t CSxf::SetFukugo(const std::string& newName, int32_t nFlag) {
  lib_.SxfSetFukugo(FileType, Utf8ToCp932(newName).c_str(), nFlag);
  int32_t number = 0;
  std::string dropped;
  GetMsg(number, dropped);
  return 0;
}

int32_t CSxf::SetFukugoLocate(int32_t nLayer, const std::string& sName, double x, double y,
                              double Angle, double ratio_x, double ratio_y) {
  return lib_.SxfSfigLoc(FileType, nLayer, Utf8ToCp932(sName).c_str(), x, y, Angle, ratio_x,
                         ratio_y);
}

// ---- attributes and drawing ------------------------------------------------------------------

int32_t CSxf::SetCurLineAttrib(int32_t nLayer, int32_t nColor, int32_t nType, int32_t nWidth) {
  lineLayer_ = nLayer;
  lineColor_ = nColor;
  lineType_ = nType;
  lineWidth_ = nWidth;
  return 0;
}

void CSxf::SetCurFontAttrib(int32_t nLayer, int32_t nColor, int32_t nFont, double fSpc,
                            double fSlant, int32_t nDirect) {
  textLayer_ = nLayer;
  textColor_ = nColor;
  font_ = nFont;
  fSpc_ = fSpc;
  fSlant_ = fSlant;
  nDirect_ = nDirect;
}

namespace {
constexpr int32_t kBaseOfAlign[9] = {7, 8, 9, 1, 2, 3, 4, 5, 6};
}

void CSxf::SetTextAlign(int32_t align) {
  if (align >= 0 && align <= 8) basePoint_ = kBaseOfAlign[align];
}

int32_t CSxf::TextAlign() const {
  for (int32_t i = 0; i < 9; ++i)
    if (kBaseOfAlign[i] == basePoint_) return i;
  return 0;
}

int32_t CSxf::DrawLine(double start_x, double start_y, double end_x, double end_y) {
  return lib_.SxfLine(FileType, lineLayer_, lineColor_, lineType_, lineWidth_, start_x, start_y,
                      end_x, end_y);
}

int32_t CSxf::DrawPolyLine(int32_t count, const std::vector<double>& x,
                           const std::vector<double>& y) {
  const auto n = static_cast<int32_t>(
      std::min<size_t>({static_cast<size_t>(std::max(count, 0)), x.size(), y.size()}));
  return lib_.SxfPolyLine(FileType, lineLayer_, lineColor_, lineType_, lineWidth_, n, x.data(),
                          y.data());
}

double CSxf::TextWidth(const std::string& utf8) const {
  return nDirect_ == 1 ? TextRun(utf8, FontSize, fSpc_) : FontSize;
}

double CSxf::TextHeight(const std::string& utf8) const {
  return nDirect_ == 1 ? FontSize : TextRun(utf8, FontSize, fSpc_);
}

void CSxf::Text(const std::string& utf8) {
  if (CharCount(utf8) == 0) return;
  lib_.SxfText(FileType, textLayer_, textColor_, font_, Utf8ToCp932(utf8).c_str(), CurrentX,
               CurrentY, TextHeight(utf8), TextWidth(utf8), fSpc_, TextAngle, fSlant_, basePoint_,
               nDirect_);
}

// ---- serial dimensions ------------------------------------------------------------------------

int32_t CSxf::WriteDims(const std::vector<sxf::SxfLinearDimRec>& recs,
                        const std::vector<std::string>& texts) {
  int32_t result = 0;
  for (size_t i = 0; i < recs.size(); ++i) {
    sxf::SxfLinearDimRec r = recs[i];
    const std::string text = Utf8ToCp932(texts[i]);
    r.text = text.c_str();
    result = lib_.SxfLinearDim(FileType, lineLayer_, lineColor_, lineType_, lineWidth_, &r);
    if (result < 0) break;
  }
  return result;
}

namespace {

// Fills a record from its piece; proj(k, base, start, end) gives point k's
// projection line when it has one.
template <typename Proj>
sxf::SxfLinearDimRec Record(const Piece& p, const std::string& text, int32_t font, double angle,
                            Proj proj) {
  sxf::SxfLinearDimRec r{};
  r.sx = p.l0.X, r.sy = p.l0.Y, r.ex = p.l1.X, r.ey = p.l1.Y;
  DPoint b, s, e;
  if (p.proj1 >= 0 && proj(p.proj1, b, s, e)) {
    r.proj1 = 1;
    r.p1x0 = b.X, r.p1y0 = b.Y, r.p1x1 = s.X, r.p1y1 = s.Y, r.p1x2 = e.X, r.p1y2 = e.Y;
  }
  if (p.proj2 >= 0 && proj(p.proj2, b, s, e)) {
    r.proj2 = 1;
    r.p2x0 = b.X, r.p2y0 = b.Y, r.p2x1 = s.X, r.p2y1 = s.Y, r.p2x2 = e.X, r.p2y2 = e.Y;
  }
  r.arr1Code = r.arr2Code = kArrowKind;
  if (p.arrow1) r.arr1Flag = 1, r.arr1x = p.l0.X, r.arr1y = p.l0.Y, r.arr1Scale = kArrowSize;
  if (p.arrow2) r.arr2Flag = 1, r.arr2x = p.l1.X, r.arr2y = p.l1.Y, r.arr2Scale = kArrowSize;
  if (!text.empty()) {
    r.textFlag = 1;
    r.font = font;
    r.textX = p.ref.X, r.textY = p.ref.Y;
    r.height = kTextH;
    r.width = p.w;
    r.angle = angle;
    r.basePoint = 7;
    r.direction = 1;
  }
  return r;
}

}  // namespace

int32_t CSxf::Chain(bool vertical, int32_t& ns, const std::vector<double>& xs,
                    const std::vector<double>& ys, double pos, const std::string& typ,
                    std::vector<std::string>& Sunp) {
  std::vector<std::string> texts;
  const std::vector<sxf::SxfLinearDimRec> recs =
      SxfChainRecords(vertical, ns, xs, ys, pos, typ, Sunp, font_, texts);
  return WriteDims(recs, texts);
}

std::vector<sxf::SxfLinearDimRec> SxfChainRecords(bool vertical, int32_t& ns,
                                                  const std::vector<double>& xs,
                                                  const std::vector<double>& ys, double pos,
                                                  const std::string& typ,
                                                  std::vector<std::string>& Sunp, int32_t font,
                                                  std::vector<std::string>& texts) {
  if (ns < 1) return {};
  if (static_cast<size_t>(ns) >= std::min(xs.size(), ys.size())) return {};
  // Along and across the line.
  std::vector<DPoint> p;
  for (int j = 0; j <= ns; ++j)
    p.push_back(vertical ? DPoint{ys[static_cast<size_t>(j)], xs[static_cast<size_t>(j)]}
                         : DPoint{xs[static_cast<size_t>(j)], ys[static_cast<size_t>(j)]});
  DropClosePoints(
      ns,
      [&](int32_t i) {
        return std::fabs(p[static_cast<size_t>(i - 1)].X - p[static_cast<size_t>(i)].X) < kMerge;
      },
      [&](int32_t i) { DropPoint(p, Sunp, i); });
  if (ns < 1) return {};

  std::vector<double> d(static_cast<size_t>(ns) + 1, 0);
  for (int j = 1; j <= ns; ++j)
    d[static_cast<size_t>(j)] = p[static_cast<size_t>(j)].X - p[static_cast<size_t>(j - 1)].X;
  auto foot = [&](int j) { return DPoint{p[static_cast<size_t>(j)].X, pos}; };
  std::vector<Piece> pieces = Pieces(
      ns, d, Sunp, foot,
      [&](double k) {
        return DPoint{p[0].X - k, pos};
      },
      [&](double k) {
        return DPoint{p[static_cast<size_t>(ns)].X + k, pos};
      });

  // Codes are read in either case.
  const TextsAcross side = TextsAcrossOf(vertical, Upper(typ), kTextH, kRowStep);
  // The file's y runs up: a horizontal chain's texts hang from their line.
  const double across = vertical ? pos + side.start : pos - side.start;
  const double shift = vertical ? side.step : -side.step;

  // Texts: centred on their line, outside the chain's ends for the outside pieces.
  std::vector<double> at(static_cast<size_t>(ns) + 1, 0), widths(at.size(), 0);
  for (size_t j = 0; j < at.size(); ++j) {
    at[j] = p[j].X;
    if (j > 0) widths[j] = DimTextWidth(TextOf(Sunp, static_cast<int>(j)));
  }
  const TextSpans spans = TextSpansAlong(ns, at, widths, kNarrow, kOutside, false, false);
  std::vector<double> left(pieces.size(), 0);
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& pc = pieces[i];
    const std::string t = TextOf(Sunp, pc.text);
    if (t.empty()) continue;
    pc.w = DimTextWidth(t);
    left[i] = spans.lo[static_cast<size_t>(pc.text)];
  }
  auto hasText = [&](size_t i) { return !TextOf(Sunp, pieces[i].text).empty(); };

  const std::vector<int> rows = PieceRows(pieces, left, hasText, vertical);
  std::vector<sxf::SxfLinearDimRec> recs;
  texts.clear();
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& pc = pieces[i];
    const double c = across + rows[i] * shift;
    if (hasText(i)) pc.ref = vertical ? DPoint{c, left[i]} : DPoint{left[i], c};
    // Back from along/across to the sheet.
    if (vertical) {
      pc.l0 = {pc.l0.Y, pc.l0.X};
      pc.l1 = {pc.l1.Y, pc.l1.X};
    }
    auto proj = [&](int k, DPoint& b, DPoint& s, DPoint& e) {
      const DPoint q = p[static_cast<size_t>(k)];
      double start = 0, end = 0;
      if (!ExtensionLine(pos, q.Y, kGap, kGap, start, end)) return false;
      b = q;
      s = {q.X, start};
      e = {q.X, end};
      if (vertical) {
        b = {b.Y, b.X};
        s = {s.Y, s.X};
        e = {e.Y, e.X};
      }
      return true;
    };
    const std::string t = TextOf(Sunp, pc.text);
    recs.push_back(Record(pc, t, font, vertical ? 90 : 0, proj));
    texts.push_back(t);
  }
  return recs;
}

int32_t CSxf::HSunp(int32_t& ns, const std::vector<double>& xs, const std::vector<double>& ys,
                    double Ysnp, const std::string& typ, std::vector<std::string>& Sunp) {
  return Chain(false, ns, xs, ys, Ysnp, typ, Sunp);
}

int32_t CSxf::VSunp(int32_t& ns, const std::vector<double>& xs, const std::vector<double>& ys,
                    double Xsnp, const std::string& typ, std::vector<std::string>& Sunp) {
  return Chain(true, ns, xs, ys, Xsnp, typ, Sunp);
}

int32_t CSxf::RotSunp(int32_t& ns, const std::vector<double>& xs, const std::vector<double>& ys,
                      double Xsnp, double Ysnp, double a, const std::string& typ,
                      std::vector<std::string>& Sunp) {
  std::vector<std::string> texts;
  const std::vector<sxf::SxfLinearDimRec> recs =
      SxfRotChainRecords(ns, xs, ys, Xsnp, Ysnp, a, typ, Sunp, font_, texts);
  return WriteDims(recs, texts);
}

namespace {

// The texts of a rotated chain's pieces: their widths and reference points.
void PlaceRotTexts(std::vector<Piece>& pieces, const std::vector<std::string>& Sunp, double a,
                   const std::string& typ) {
  // Codes are read in either case. The offset runs from the line to a text's
  // upper edge, square to the line on its left (the file's y runs up).
  const TextsAcross side = TextsAcrossOf(false, Upper(typ), kTextH, kRowStep);
  const double offset = 0 - side.start;
  const double shift = -side.step;
  double lineDir = std::fmod(-a, 2 * kCalcPi);
  if (lineDir < 0) lineDir += 2 * kCalcPi;

  // The texts' ends along the line, in the order of the pieces.
  std::vector<size_t> order;
  std::vector<DPoint> t0(1), t1(1);
  for (size_t i = 0; i < pieces.size(); ++i) {
    Piece& pc = pieces[i];
    const std::string t = TextOf(Sunp, pc.text);
    if (t.empty()) continue;
    pc.w = DimTextWidth(t);
    const double L = PointDistance(pc.l0, pc.l1);
    order.push_back(i);
    t0.push_back(PointAlong(pc.l0, pc.l1, L / 2 - pc.w / 2));
    t1.push_back(PointAlong(pc.l0, pc.l1, L / 2 + pc.w / 2));
  }
  const std::vector<int> steps =
      TextRowsOnLine(static_cast<int32_t>(order.size()), t0, t1, lineDir, kRowGap, false);
  for (size_t k = 1; k <= order.size(); ++k) {
    const double s = steps[k] == 1 ? shift : steps[k] == 2 ? 2 * shift : 0;
    pieces[order[k - 1]].ref = PolarPoint(t0[k], kCalcHalfPi - a, offset + s);
  }
}

}  // namespace

std::vector<sxf::SxfLinearDimRec> SxfRotChainRecords(int32_t& ns, const std::vector<double>& xs,
                                                     const std::vector<double>& ys, double Xsnp,
                                                     double Ysnp, double a, const std::string& typ,
                                                     std::vector<std::string>& Sunp, int32_t font,
                                                     std::vector<std::string>& texts) {
  if (ns < 1) return {};
  if (static_cast<size_t>(ns) >= std::min(xs.size(), ys.size())) return {};
  const DPoint P{Xsnp, Ysnp};
  const DPoint Q{Xsnp + 1000 * std::cos(a), Ysnp - 1000 * std::sin(a)};
  std::vector<DPoint> pts;
  for (int j = 0; j <= ns; ++j)
    pts.push_back({xs[static_cast<size_t>(j)], ys[static_cast<size_t>(j)]});
  std::vector<DPoint> F(pts.size());
  std::vector<double> h(pts.size(), 0);
  for (size_t j = 0; j < pts.size(); ++j) PerpFoot(P, Q, pts[j], F[j], h[j]);
  // The separation of points j-1 and j along the line.
  auto sep = [&](int j) {
    return ExtensionGap(pts, F, j, [&](int32_t k) { return h[static_cast<size_t>(k)] != 0; });
  };
  DropClosePoints(
      ns, [&](int32_t i) { return sep(i) < kMerge; },
      [&](int32_t i) {
        F.erase(F.begin() + i);
        h.erase(h.begin() + i);
        DropPoint(pts, Sunp, i);
      });
  if (ns < 1) return {};
  std::vector<double> d(static_cast<size_t>(ns) + 1, 0);
  for (int j = 1; j <= ns; ++j) d[static_cast<size_t>(j)] = sep(j);
  const auto last = static_cast<size_t>(ns);
  std::vector<Piece> pieces = Pieces(
      ns, d, Sunp, [&](int j) { return F[static_cast<size_t>(j)]; },
      [&](double k) { return PointAlong(F[0], F[1], -k); },
      [&](double k) {
        return PointAlong(F[last - 1], F[last], k + PointDistance(F[last - 1], F[last]));
      });

  PlaceRotTexts(pieces, Sunp, a, typ);
  const double angle = 360 - a * kCalcRadToDeg;

  std::vector<sxf::SxfLinearDimRec> recs;
  texts.clear();
  for (Piece& pc : pieces) {
    const std::string t = TextOf(Sunp, pc.text);
    auto proj = [&](int k, DPoint& b, DPoint& st, DPoint& e) {
      const auto i = static_cast<size_t>(k);
      if (h[i] == 0) return false;
      const ChainSegment line = ExtensionLineTo(pts[i], F[i], h[i], kGap, kGap);
      b = pts[i];
      st = line.from;
      e = line.to;
      return true;
    };
    recs.push_back(Record(pc, t, font, angle, proj));
    texts.push_back(t);
  }
  return recs;
}

}  // namespace norva
