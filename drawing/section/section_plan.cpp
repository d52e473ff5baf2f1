#include <algorithm>

#include "document/nulls.h"
#include "drawing/section/section_colours.h"
#include "drawing/section/section_draw.h"
#include "drawing/section/section_drawing.h"

namespace norva {

namespace {

// A level of the state that counts: present and above 0, else 0.
double LevelOrZero(double v) { return (!IsNullValue(v) && v > 0) ? v : 0.0; }

// How the section of a wall type is laid out: its dimension rows, the last
// outline point the front strip moves, and the strip before a wall that has
// front water but no front soil (0: none).
struct TypeLayout {
  SunpRows rows;
  int lastMoved;
  double waterStrip;
};
TypeLayout LayoutOf(WallKind type) {
  switch (type) {
    case WallKind::kBlockMasonry:
      return {{4, 1, 3, 2}, 10, 0.5};
    case WallKind::kGravity:
      return {{4, 2, 3, 2}, 6, 0};
    case WallKind::kLeaning:
      return {{4, 2, 3, 2}, 9, 0};
    case WallKind::kMixed:
      return {{4, 2, 3, 2}, 10, 0};
  }
  return {{4, 2, 3, 2}, 10, 0};
}

}  // namespace

SectionPlan PlanSection(const CDocument& d, const KutaiOutline& outline, int16_t state,
                        bool colour) {
  SectionPlan plan;
  const TypeLayout layout = LayoutOf(d.Wall());
  plan.extent = GetKutaiExtent(d, outline);
  const bool hasState = state >= 0;
  if (hasState && d.Water() != WaterEffect::kIgnored) {
    plan.wf = LevelOrZero(d.WatFH(state));
    plan.wb = LevelOrZero(d.WatBH(state));
  }
  const double sf = hasState ? d.SoilFH(state) : kNullBox;
  const bool frontSoil = hasState && !IsNullValue(sf) && sf > 0;
  double dry = 0, wet = 0;
  if (frontSoil) {
    if (plan.wf > 0 && plan.wf < sf) {
      dry = sf - plan.wf;
      wet = plan.wf;
    } else if (plan.wf > 0) {
      wet = sf;
    } else {
      dry = sf;
    }
    plan.strip = 1.0;
  } else if (layout.waterStrip > 0 && plan.wf > 0) {
    plan.strip = layout.waterStrip;
  }

  if (hasState) {
    plan.backGround = GetUragomeExtent(d, outline, plan.backW, plan.backH);
    plan.backW = std::max(2.0, plan.backW);
  }
  if (!plan.backGround) plan.backW = plan.backH = 0;

  plan.rows = layout.rows;
  plan.world = {plan.extent.XMax + plan.strip + plan.backW, std::max(plan.extent.YMax, plan.backH)};
  plan.lastMoved = layout.lastMoved;
  plan.xR = plan.extent.XMax + plan.strip + plan.backW;

  if (frontSoil) {
    if (dry > 0) plan.bands.push_back({wet + dry, wet, kSoilColour, false, colour});
    if (dry > 0 && wet > 0 && colour) {
      plan.bands.push_back({wet, 0, kWetSoilColour, true, true});
    } else if (dry <= 0 && wet > 0) {
      plan.bands.push_back({wet, 0, kSoilColour, false, colour});
    }
  }
  if (hasState && plan.wf > 0) {
    // Water over blank or no front soil stands on the base.
    const double bottom = (!IsNullValue(sf) && sf > 0) ? sf : 0.0;
    if (plan.wf > bottom) plan.bands.push_back({plan.wf, bottom, kWaterColour, true, colour});
  }
  return plan;
}

std::vector<std::vector<DPoint>> WallPolygons(const CDocument& d, const KutaiOutline& p) {
  using enum OutlineRole;
  const WallKind w = d.Wall();
  std::vector<std::vector<DPoint>> polys;
  const bool backing = d.BlkDeltT1 > 0 || d.BlkDeltT2 > 0;
  // The masonry: its blocks, their backfill concrete and the crest's wedge of
  // backfill concrete above the blocks' back top.
  auto masonry = [&](bool crestWedge) {
    polys.push_back(OutlinePoints(p, {kFrontFoot, kCrestFront, kBlockBackTop, kBlockBackFoot}));
    if (backing)
      polys.push_back(OutlinePoints(p, {kBlockBackFoot, kBlockBackTop, kFillBackTop, kBackFoot}));
    if (crestWedge) polys.push_back(OutlinePoints(p, {kCrestFront, kCrestBack, kFillBackTop}));
  };
  switch (w) {
    case WallKind::kBlockMasonry:
      if (d.nBlkFound == 0)
        polys.push_back(OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kFootingBackTop, kHeel}));
      masonry(d.nBlkSetup == 0);
      break;
    case WallKind::kGravity:
    case WallKind::kLeaning:
      polys.push_back(
          OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kCrestFront, kCrestBack, kBackFoot, kHeel}));
      AppendKeyPoints(d, p, polys.back());
      break;
    case WallKind::kMixed:
      polys.push_back(OutlinePoints(p, {kToe, kToeTop, kFrontFoot, kLowerWallBackTop, kHeel}));
      AppendKeyPoints(d, p, polys.back());
      masonry(true);
      break;
  }
  return polys;
}

}  // namespace norva
