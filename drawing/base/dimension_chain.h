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
#include <vector>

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

// True when a text that runs lo..hi along the line reaches into the arrows
// of its wide interval a..b, whose strokes run `arrow` in from either end. A
// text that ends where a stroke ends is clear of it.
bool OnOwnArrows(double a, double b, double lo, double hi, double arrow);

}  // namespace norva
