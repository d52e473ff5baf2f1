#pragma once
// The water-level graph of the critical water-level study of one load case:
// the sliding safety factor Fs (horizontal) against the water level
// (vertical), a polyline through the studied points in their stored order,
// the level the case is worked at and the case's own least marked
// (WlvlMarks). Axes as graph_axes.h lays them out; titles "滑動安全率" and
// "水位 (m)".
//
// Callers: the critical-level window frmWlvl (the case chosen in its list, on
// its graph canvas) and the stability chapter (a ReportPicture of
// kWlvlGraphReportWidthMm × kWlvlGraphReportHeightMm saved as SVG), both with
// the marks WlvlAutoMarks gives (report/stability/prn_wlvl_auto.h).
//
//   Fs axis      the fine rounded bounds of the least and largest Fs, then
//                widened by a twentieth of their distance on each side; five
//                steps S; labels on the midpoints of the divisions
//   level axis   the coarse rounded bounds of the levels
// A point without a factor the search could take (the −1 of a level without
// horizontal force, a null of a level that could not be computed, a value not
// finite) or without a finite level is left out: not in the bounds, not on
// the curve (its neighbours are joined), never marked.
#include <optional>
#include <vector>

#include "document/ant_res.h"
#include "document/document.h"
#include "document/geometry.h"
#include "drawing/base/cdraw.h"
#include "drawing/figures/graph_axes.h"

namespace norva {

inline constexpr double kWlvlGraphReportWidthMm = 75;
inline constexpr double kWlvlGraphReportHeightMm = 82.5;

// The graph worked out before anything is drawn (points: X = Fs, Y = level).
// valid is false when no point is left.
struct WlvlGraph {
  bool valid = false;
  std::vector<DPoint> points;  // the usable points, in stored order
  int least = -1;              // index into points of the first least Fs
  double S = 0;                // horizontal step
  GraphAxes axes;
};

WlvlGraph MakeWlvlGraph(const CWlvlCalc& study);

// Said where the graph of a case would stand when no level gave it a factor.
inline constexpr const char* kWlvlNoFactorWords =
    "どの水位でも滑動安全率が求まらないため、滑動安全率と水位の図は示さない。";

// The points the graph marks: the level the case is worked at, a filled
// circle on its point with dotted leaders to both axes, or where the case
// has no usable point at that level a dotted line across the graph at it
// (none outside the level axis); and a point of its own (level and Fs, the
// white circle with its leaders), drawn where it is on the curve and not the
// point worked at.
struct WlvlMarks {
  double worked = 0;
  std::optional<DPoint> own;  // X = Fs, Y = level
};
// Clears the canvas and draws the graph of the study with its marks. A
// canvas without a surface: nothing happens. A study without usable points:
// the canvas is left cleared and empty. The document is not read.
void DrawWlvlGraph(const CDocument& doc, cDraw& canvas, const CWlvlCalc& study,
                   const WlvlMarks& marks);

}  // namespace norva
