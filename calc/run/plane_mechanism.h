#pragma once
// The second slip plane of a load case in the run: where the back face leans
// over the heel flatter than the plane on which the soil itself slips in the
// case's state, the soil may slide on a plane through the heel instead, the
// soil and loads between the face and the plane moving with the wall. Of the
// planes from the vertical up to the face (no further than the top of the
// wall's back, which no plane may cut) the one of the least sliding safety is
// kept, and the mechanism of the lower sliding safety, the face's or the
// plane's, governs the case.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/wedge_bounds.h"

namespace norva {

class CDocument;
class CAntRes;
class PlaneThrusts;

// What the quiet runs of one critical water-level search keep of each
// case's second slip plane from one trial level to the next: whether the
// bound (PlaneCannotGoBelow) is worth asking at a level. It is where, at the
// nearest level that says (the later of two as near), the bound showed the
// plane, or the bound was not asked and the search found the plane clear of
// the face; and at the first. Not where the bound failed there or the search
// found the plane governing or near it, so that the bound is not asked again
// at the level after one where it failed, nor on down a pass from there,
// until a search finds the plane clear again. Never again for a case whose
// bound failed at a level where the plane stood well clear (it fails there
// for want of sharpness, and would again), nor once it failed at a second
// level where the plane stood clear: a plane a few percent above the face
// may need more than the bound's work allows at one level and not at the
// next, but a bound that keeps failing costs more than it spares. The
// search is then worked without it. Lives for one search of one document.
class QuietPlaneMemo {
 public:
  bool AskBound(int16_t part, int32_t cas, double level) const;
  // The bound asked at the water level given, and whether it failed.
  void Note(int16_t part, int32_t cas, double level, bool failed);
  // The plane's whole search worked at the level given: the least safety it
  // found, and the face's. The plane is clear of the face kClear above it,
  // and well clear kWellClear above it.
  void NoteSearch(int16_t part, int32_t cas, double level, double plane, double face);
  static constexpr double kClear = 1.01;
  static constexpr double kWellClear = 1.05;

  // The stretches of the plane's angles (radians, each with the halvings
  // that made it) over which the bound showed the case's planes at the
  // level nearest the one given where it showed them (the later of two as
  // near), in the order it took them: the bound at the level given takes
  // the same stretches first, sparing the wider ones that failed. A level
  // far down the pass may need far finer stretches than one near the top,
  // where a pass coming back should not take them.
  struct Stretch {
    double a = 0, b = 0;
    int depth = 0;
  };
  const std::vector<Stretch>& Shown(int16_t part, int32_t cas, double level) const;
  // The same within each plane's wedges (WedgeBoundTrials::Stretches), by
  // the plane's angle.
  using Slips = std::map<double, WedgeBoundTrials::Stretches>;
  const Slips& ShownSlips(int16_t part, int32_t cas, double level) const;
  void KeepShown(int16_t part, int32_t cas, double level, std::vector<Stretch> shown, Slips slips);

 private:
  struct Case {
    // The level, and whether the bound showed the plane there, or where it
    // was not asked, whether the search found it clear.
    std::vector<std::pair<double, bool>> asked;
    bool blunt = false;              // the bound failed where it should not have (above)
    bool hardLevel = false;          // the bound failed once where the plane stood clear
    std::optional<double> failedAt;  // the level where the bound last failed, until its search
    struct Kept {
      double level = 0;
      std::vector<Stretch> shown;
      Slips slips;
    };
    std::vector<Kept> kept;  // by the level the bound showed them at
  };
  const Case::Kept* NearestKept(int16_t part, int32_t cas, double level) const;
  std::map<std::pair<int16_t, int32_t>, Case> cases_;
};

// One case of the run at the point where its earth pressure on the face and
// its water pressures are in its record: `in`, the case as its earth
// pressure was worked out (a mixed wall's lower wall is part 1); for that
// lower wall the upper wall's result of the case; thrusts, where the run's
// cases share the thrusts on the planes (none: the case works its own). The
// plane's wedges keep no trial files, whatever in.keepTrials says; a quiet
// run (in.scope) leaves out the steep embankment's wedge, and the plane's
// search where the plane cannot govern (TakeSecondPlane), unless wholeSearch
// asks for it (what compares the two); memo, where the quiet runs of a
// water-level search keep one, says whether to ask the bound at all.
struct PlaneCase {
  const DoatsuCaseInput& in;
  const CAntRes* upper = nullptr;
  PlaneThrusts* thrusts = nullptr;
  bool wholeSearch = false;
  QuietPlaneMemo* memo = nullptr;
};

// Works the second slip plane of the case where the face is flatter than it,
// into r.SecondPlane, which it starts afresh (the face governing), with
// whether its sliding safety came out below the face's (belowFace): the case
// then sets it governing (CAntRes::SetGoverning), r's governing thrust the
// plane's (CAntRes::GoverningThrust; the face's own stays
// CAntRes::FaceThrust) and the sums that follow taking the soil and loads the
// plane carries. A wall
// whose earth pressure is taken wholly horizontal (the line of thrust) keeps
// its face. A quiet run, which keeps of the plane only whether it governs
// (and then its least), leaves the search out (the plane flatter but not
// worked) where the plane cannot govern: where the face's sliding safety is
// not formed, on a wall part whose sliding the run does not check, and where
// PlaneCannotGoBelow shows it for the face's safety.
void TakeSecondPlane(const CDocument& doc, const PlaneCase& c, CAntRes& r);

// Whether bounds show, without the plane's search, that no position of the
// second slip plane of the case has a sliding safety below fs: over a stretch
// of positions the sums take the plane's thrust between its bounds
// (PlaneThrustsAtLeast, PlaneThrustsAtMost) at ψ + φ below the horizontal,
// the soil and loads between the values at its ends (less on a flatter
// plane) and the resistance at least its bound (SlideResistanceBoundOf); a
// stretch that does not show it is halved. r: the case's record as TakeSecondPlane takes it. False
// where the face is not flatter than the plane, or the bounds do not show it.
bool PlaneCannotGoBelow(const CDocument& doc, const PlaneCase& c, const CAntRes& r, double fs);

}  // namespace norva
