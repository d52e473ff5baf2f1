#pragma once
// The geometry of a chain of serial dimensions that both of its writers use:
// Sunpousen, which draws the chains on a canvas (device units, y down), and
// CSxf, which writes them as SXF dimension features (sheet millimetres, y up).
// Only the rules live here; the units, the marks drawn and the order in which
// they reach the target stay with each writer. Every length is in the
// caller's units, and positions along a horizontal or vertical chain are the
// caller's x (or y), increasing in the order the chain is laid out.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "document/geometry.h"

namespace norva {

// Drops each point m (1 .. ns) too close to the point before it: drop(m)
// takes point m and the text of the interval ending at it out of the
// caller's arrays, and ns shrinks. The next point is not tested against the
// same one, so of three coincident points in a row the third stays.
void DropClosePoints(int32_t& ns, const std::function<bool(int32_t)>& tooClose,
                     const std::function<void(int32_t)>& drop);

// The extension line of a point of a horizontal or vertical chain, across the
// chain: from `offset` off the point toward the dimension line to `overshoot`
// beyond the line. False when it would start on the line.
bool ExtensionLine(double line, double point, double offset, double overshoot, double& from,
                   double& to);

// The pieces of dimension line of a chain of ns intervals, in the order they
// are drawn. A wide interval (wide(i)) is one piece between its points with
// an arrow at each end. A narrow first (last) interval is a piece outside the
// chain up to point 0 (ns), with an arrow there pointing in and room for the
// interval's text; a single narrow interval is both. A narrow inner interval
// is one piece between its points; how it is marked is the writer's. With
// afterFirst a single narrow interval gives its piece at point ns first.
struct ChainPiece {
  enum Kind { kWide, kBefore, kAfter, kInner };
  Kind kind = kWide;
  int32_t interval = 0;
};
std::vector<ChainPiece> ChainPieces(int32_t ns, const std::function<bool(int32_t)>& wide,
                                    bool afterFirst = false);

// Where the texts of a chain lie across its line, from its two-letter code
// (compared as given). Across runs toward the side a text covers when it
// starts on the line: below a horizontal or rotated line, right of a
// vertical one. A text covers start .. start + h across, and a crowded text
// moves by step for each row it leaves.
//   horizontal, rotated: on the line for "LL"/"LU", else h before it;
//                        crowded texts move back (up) for "UU"/"LU".
//   vertical:            on the line for "RR"/"RL", else h before it (left);
//                        crowded texts move back (left) for "LL"/"RL".
struct TextsAcross {
  double start = 0;
  double step = 0;
};
TextsAcross TextsAcrossOf(bool vertical, const std::string& code, double h, double rowStep);

// The texts of a horizontal or vertical chain along its line, lo[i] .. hi[i]
// (i 1 .. ns), for the points at[0 .. ns] in the order of layout and the
// texts' widths w[1 .. ns]. Each is centred on its interval, except that the
// text of a narrow end interval (not wider than `narrow`) stands `outside`
// beyond that end of the chain; a single narrow interval has it after the
// chain when singleAfter, else before. A text centred fromHigh is placed by
// its high end (lo = hi - w), else by its low end: each writer places a text
// by the end it is written from.
struct TextSpans {
  std::vector<double> lo, hi;
};
TextSpans TextSpansAlong(int32_t ns, const std::vector<double>& at, const std::vector<double>& w,
                         double narrow, double outside, bool fromHigh, bool singleAfter);

// Which texts of a chain leave their row: entry i (1 .. count) is 0 when
// text i stays, 1 for one step, 2 for two. A text stays when it fits after
// the last text left on the row (fitsRow(j, i), j that text); otherwise it
// moves one step, unless a text has moved one step already and it does not
// fit after the last of those (fitsMoved(j, i)), when it moves two. Texts
// moved twice are not tested against each other. A text that `blocked` names
// (one that would lie on an arrow) leaves the row as a crowded one does;
// without such texts the first text always stays.
std::vector<int> TextRows(int32_t count, const std::function<bool(int, int)>& fitsRow,
                          const std::function<bool(int, int)>& fitsMoved,
                          const std::function<bool(int)>& blocked = nullptr);

// TextRows for texts lying lo[i] .. hi[i] (1 .. count) along the line: a text
// fits its row gap or more after the last one left on it, and after a moved
// one only with more than gap between them.
std::vector<int> TextRowsAlong(int32_t count, const std::vector<double>& lo,
                               const std::vector<double>& hi, double gap,
                               const std::function<bool(int)>& blocked = nullptr);

// ---- rotated chains: the points' feet F on the line, the points P off it ----

// The distance between the extension lines of points i - 1 and i: square to
// the extension line of i, else of i - 1, or between the feet when neither
// point is off the line. offLine(k) tells whether point k has one.
double ExtensionGap(const std::vector<DPoint>& P, const std::vector<DPoint>& F, int32_t i,
                    const std::function<bool(int32_t)>& offLine);

// The extension line of a point P that lies dist off the line at its foot F:
// from `offset` off P toward F to `overshoot` beyond F.
struct ChainSegment {
  DPoint from, to;
};
ChainSegment ExtensionLineTo(const DPoint& P, const DPoint& F, double dist, double offset,
                             double overshoot);

// Whether the step from `from` to `to` runs in the direction dir (radians, as
// LineAngle measures them): within 0.001, the bound itself inclusive or not.
// With wrap the directions are compared modulo a full turn.
bool RunsAlong(const DPoint& from, const DPoint& to, double dir, bool inclusive, bool wrap);

// TextRows for texts whose ends along the line are lo[i] and hi[i] (1 ..
// count), the line running in the direction dir: a text fits its row gap or
// more after the last one left on it and forward of it (the second text of
// the chain whatever its direction), and after a moved one only forward and
// with more than gap between them.
std::vector<int> TextRowsOnLine(int32_t count, const std::vector<DPoint>& lo,
                                const std::vector<DPoint>& hi, double dir, double gap, bool wrap,
                                const std::function<bool(int)>& blocked = nullptr);

// True when a text that runs lo..hi along the line reaches into the arrows
// of its wide interval a..b, whose strokes run `arrow` in from either end. A
// text that ends where a stroke ends is clear of it.
bool OnOwnArrows(double a, double b, double lo, double hi, double arrow);

}  // namespace norva
