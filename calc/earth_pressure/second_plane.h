#pragma once
// The second slip plane: where a wall's back face leans over its heel flatter
// than the plane on which the soil itself slips, the soil slides on a plane
// through the heel instead, and the soil between the face and that plane
// moves with the wall. The geometry of such a plane and the thrust on it;
// calc/run keeps the plane of the least sliding safety.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "calc/earth_pressure/doatsu.h"
#include "calc/earth_pressure/wedge_bounds.h"
#include "document/ant_res.h"

namespace norva {

class CDocument;

// The angle from the vertical (radians) of the second slip plane of a Rankine
// active zone behind a ground sloping up at beta, under the seismic angle
// theta (0 in the normal state), with the soil's friction phi, leaning over
// the heel: ξ = π/4 − φ/2 − θ/2 + (β − Δ)/2, sin Δ = sin(β + θ)/sin φ. A ground
// at φ − θ or steeper takes Δ = π/2 (ξ = (β − φ − θ)/2).
double SecondSlipPlaneAngle(double phi, double beta, double theta);

// The back of a wall part as a second slip plane meets it: `body`, the heel
// and the points of the wall's back up to where the ground starts; `ground`,
// the ground from there on (its first point the last of body). face: the face
// the earth pressure acts on, from the vertical (radians, positive leaning
// over the heel); beta: the slope of the ground's first stretch (radians).
struct PlaneBack {
  std::vector<DPoint> body;
  std::vector<DPoint> ground;
  double face = 0;
  double beta = 0;
};
// From the back ground of part `part` (g, the whole wall's): the face is the
// lower wall's own back for a mixed wall's lower wall, the top segment of the
// back otherwise. Empty for an outline without a face of some height.
std::optional<PlaneBack> PlaneBackOf(const CDocument& doc, int16_t part, const GroundOutline& g);

// The flattest plane from the heel (radians from the vertical, leaning over
// the heel) that passes on the soil's side of every point of the back: a
// flatter one would cut the wall. through, where given, receives the point
// of the back it passes through (the heel where no point stands above it).
double PlaneFlattest(const PlaneBack& b, DPoint* through = nullptr);

// The plane at psi from the vertical: where it meets the ground (top, on the
// ground's stretch from ground[segment - 1] to ground[segment]: the first it
// meets), the back ground a wedge behind it searches (outline: the heel, top,
// the ground beyond; the plane is its face, point 1 its top), and the soil
// between the back and the plane (soil, clockwise: up the back, along the
// ground, down the plane). ok false where the plane never meets the ground.
struct PlaneAt {
  bool ok = false;
  DPoint top;
  size_t segment = 0;
  std::vector<DPoint> outline;
  std::vector<DPoint> soil;
};
PlaneAt PlaneAtAngle(const PlaneBack& b, double psi);
// The same top alone (ok false where the plane never meets the ground).
struct PlaneTop {
  bool ok = false;
  DPoint top;
  size_t segment = 0;
};
PlaneTop PlaneTopAt(const PlaneBack& b, double psi);

// The box the tops of the planes between the steep one and the flat one
// (PlaneTopAt) lie in: the ground between their tops, which holds them where
// the ground up to the steep one's top lies above the heel. Empty where it
// does not, or either plane never meets the ground.
struct PlaneTopsBox {
  double xLo = 0, xHi = 0, yLo = 0, yHi = 0;
};
std::optional<PlaneTopsBox> PlaneTopsOver(const PlaneBack& b, const PlaneTop& steep,
                                          const PlaneTop& flat);

// The terms of the thrust on the plane `at` of load case c, not a thrust as
// the stability takes it (EpThrust): the case's own method and
// back ground behind the plane, with the soil's friction φ on it and the
// surface loads placed from the wall's face top. Pa and its point (x, y);
// the coefficient of the Coulomb formula (0 for wedges) and the wedges (the
// pair the driver stored); the Coulomb formula's embankment above the
// plane's top (H0, xw). A failed status: no thrust on this plane. Its
// wedges keep no trial files, whatever c.keepTrials says.
struct PlaneThrustTerms {
  StabStatus status;
  double Pa = 0, x = 0, y = 0, Ka = 0, Qd = 0, Qw = 0, hw = 0, H0 = 0, xw = 0;
  bool coulomb = false;  // the Coulomb formula's, not wedges'
  KusabiPair wedges{};
};
PlaneThrustTerms PlaneThrustAt(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                               const PlaneAt& at);

// Whether the thrust on every plane from psiLo to psiHi (PlaneThrustAt) is
// limit or less, shown without working them out: a plane leaning less
// carries its wedges within those behind the plane at psiHi
// (WedgeMechanismAtMost; trials: those made behind the plane at psiHi), and
// the Coulomb formula's thrust lies within its range over the planes
// (CoulombThrustRange). False where it is not shown within `budget` wedge
// trials (work counts them).
bool PlaneThrustsAtMost(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                        double psiLo, double psiHi, double limit, int64_t& work, int64_t budget,
                        WedgeBoundTrials& trials);

// The least and the largest thrust of the planes from psiLo to psiHi with a
// thrust (PlaneThrustAt), their tops in the box `tops` (PlaneTopsOver), and
// the shares of their heights up them it acts at, where a range is shown at
// little cost: the Coulomb formula's (CoulombThrustRange). Empty for the
// wedges, whose bounds PlaneThrustsAtMost and PlaneThrustsAtLeast show at
// the cost of trials, and where no range is shown.
struct PlaneThrustsBound {
  ValueRange thrust, heights;
};
std::optional<PlaneThrustsBound> PlaneThrustsRange(const CDocument& doc, const DoatsuCaseInput& c,
                                                   const PlaneBack& b, double psiLo, double psiHi,
                                                   const PlaneTopsBox& tops);

// A thrust that every plane from psiLo to psiHi with a thrust (PlaneThrustAt)
// carries at least, shown without working them out: a plane leaning more
// carries its wedges around those behind the plane at psiLo
// (WedgeMechanismAtLeast; trials: those made behind the plane at psiLo), and
// the Coulomb formula's the least of its range. 0 where none more is shown.
double PlaneThrustsAtLeast(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                           double psiLo, double psiHi, int64_t& work, int64_t budget,
                           WedgeBoundTrials& trials);

// The work of PlaneThrustAt on the plane at psi, in the units of the bounds'
// work (WedgeMechanismWork; a few units for the Coulomb formula); 0 where
// the plane never meets the ground.
int64_t PlaneThrustWork(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                        double psi);

// How far up its plane the thrust of PlaneThrustAt acts, as a share of the
// plane's height, whatever the plane: a third for the wedges (their point of
// action), between CoulombPointShare's for the Coulomb formula. Empty where
// it is not bounded.
std::optional<ValueRange> PlaneThrustHeights(const CDocument& doc, const DoatsuCaseInput& c);

// Where the Coulomb formula gave t, the thrust on the plane `at`, with a
// trapezoidal embankment steeper than φ − θ above the plane's top: the slope
// and the trial wedge's thrust on the same plane (SteepEmbankmentOf).
std::optional<SteepEmbankment> PlaneSteepEmbankment(const CDocument& doc, const DoatsuCaseInput& c,
                                                    const PlaneBack& b, const PlaneAt& at,
                                                    const PlaneThrustTerms& t);

// The thrust terms one run has worked out on the planes of a wall part's back b.
// The thrust reads of its load case only the state, the water level and the
// surface loads acting in it, so the cases alike in those share each plane's
// thrust instead of searching its wedges again. Lives for one run of one
// outline and document.
class PlaneThrusts {
 public:
  const PlaneThrustTerms& At(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                             const PlaneAt& at);

 private:
  // part, state, the surface loads acting (a bit per kind), water level, the
  // plane's top.
  using Key = std::tuple<int16_t, int16_t, unsigned, double, double, double>;
  std::map<Key, PlaneThrustTerms> thrusts_;
};

// The soil between the back and the plane `at` with the water level wl of
// case c (dry and submerged polygons at the backfill's unit weights, each
// with the body's seismic coefficient), the surface loads on it, and their
// forces as the stability sums take them (inertia where the body's is).
struct PlaneSoil {
  std::array<std::shared_ptr<CWeight>, 2> polygon;
  std::vector<PlaneLoad> loads;
  std::array<ForceItem, 2> soil;
  ForceItem load;
};
PlaneSoil PlaneSoilOf(const CDocument& doc, const DoatsuCaseInput& c, const PlaneBack& b,
                      const PlaneAt& at);

}  // namespace norva
