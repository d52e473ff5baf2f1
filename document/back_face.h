#pragma once
// The back faces the earth pressure acts on, and how steep they may be for
// the earth pressure to have a value. α is a face's angle with the vertical,
// positive where it leans over the heel (its top towards the front). Coulomb's
// coefficient has a value only while α + δ + θ < 90° (its divisor
// cos(α + δ + θ)); so has the trial wedge: the divisor cos(ω − φ − α − δ) of
// its force polygon vanishes at ω = φ + α + δ − 90°, which lies within the
// slip angles its search takes (from φ − θ up) once α + δ + θ ≥ 90°, and the
// thrust has no bound there. δ is the state's wall friction (φ where Coulomb
// takes φ for it, on a backfill steeper than φ), θ = atan kH the seismic
// angle of the seismic state, 0 in the normal state.
#include <cstdint>
#include <optional>
#include <vector>

#include "document/coded_fields.h"
#include "document/outline.h"

namespace norva {

class CDocument;

// α (radians) of the face from `foot` up to `top`, the one formula of a back
// face's angle: −atan((top.X − foot.X) / (top.Y − foot.Y)), positive where the
// face leans over the heel (its top towards the front, at a smaller x); an
// upright face gives −0. Empty where the face has no height (top.Y ==
// foot.Y); a top below the foot gives the angle of the same line taken
// upwards, and each caller decides which faces it takes. A face's angle measured the other
// way (positive leaning back, as the springs of the back ground and the
// member's face reaction take it) is −α, the same double as its own formula.
std::optional<double> FaceAlpha(const DPoint& foot, const DPoint& top);

// The design horizontal seismic coefficient kh the earth pressure takes in
// state `state`: the document's seismic one in the seismic state, else 0.
double SeismicCoefficient(const CDocument& d, int16_t state);
// The seismic angle θ = atan kh of a design horizontal seismic coefficient
// (radians): of the state, which the Coulomb coefficient, the trial wedges
// and the bounds of the back face here take; of the front soil's own kh,
// which its passive pressure takes.
double SeismicAngleOf(double kh);
double SeismicAngle(const CDocument& d, int16_t state);

// The backfill slope i (degrees) of a sloped back ground, 90° − atan N, as the
// earth pressure takes it; 0 for any other surface.
double BackfillSlopeDeg(const CDocument& d);

// Whether the backfill slope beta is steeper than phi (any one unit) by more
// than 0.00001. Then Coulomb's active coefficient takes delta = phi and A = 0:
// it no longer grows with the slope. A slope within 0.00001 of phi is phi (1 :
// 1.73205080756887 is 30° to the last digits typed): there the coefficient
// still takes delta, with A = 0, as at phi itself.
bool CoulombSlopeBeyondPhi(double phi, double beta);

// What bounds the back face in one earth-pressure state (degrees).
struct BackFaceBound {
  int16_t state = 0;        // 0 normal, 1 seismic
  double delta = 0;         // the wall friction the formula takes
  bool deltaIsPhi = false;  // Coulomb on a backfill steeper than φ: δ = φ
  double theta = 0;         // the seismic angle; 0 in the normal state
  bool coulomb = true;
  // The steepest face α that leaves the state an earth pressure (excluded).
  double Steepest() const { return 90 - delta - theta; }
};

// The tightest bound among the states the load cases take (a seismic case
// only where the document considers earthquakes) for a face the earth
// pressure of `method` pushes on. Empty without a case, or while an angle it
// takes is not entered.
std::optional<BackFaceBound> BackFaceBoundOf(const CDocument& d, EarthPressureMethod method);
// ... by the document's own method.
std::optional<BackFaceBound> BackFaceBoundOf(const CDocument& d);

// The faces of a wall the earth pressure pushes on.
enum class BackFacePart {
  kWall,   // a gravity, leaning or block wall's back face
  kLower,  // a mixed wall's lower wall, heel -> back top: a trial wedge in either method
  kUpper,  // a mixed wall's upper wall, back foot -> crest's back: by the document's method
};
struct BackFace {
  BackFacePart part = BackFacePart::kWall;
  EarthPressureMethod method = EarthPressureMethod::kCoulomb;
  // α (degrees); empty for a face without height (its top not above its
  // foot), which leaves a wedge no face to push on.
  std::optional<double> alpha;
};

// The faces of the wall with outline p: one for a gravity, leaning or block
// wall (BackFaceAngleDeg; none where that face has no height), the lower and
// the upper wall's for a mixed wall.
std::vector<BackFace> BackFacesOf(const CDocument& d, const KutaiOutline& p);

// α (degrees) of the back face of a gravity, leaning or block wall with
// outline p: the straight line through its back foot and the back end of its
// crest that the earth pressure takes down to the base. Empty for a mixed wall
// (a face for each part) and for a face without height.
std::optional<double> BackFaceAngleDeg(const CDocument& d, const KutaiOutline& p);

// ---- The slip planes of the trial wedge ------------------------------------------

// The flattest line (degrees above the horizontal) from pts[0] to any of
// pts[1..iTop]: a slip plane from pts[0] steeper than it would cut the wall
// above the face's foot. 90 where no such point lies apart from pts[0].
double SteepestCornerDeg(const std::vector<DPoint>& pts, int iTop);

// The steepest slip angle (degrees) the trial wedge's search starts from on a
// face at α: 90° + α cut to the whole degree below, at most 89°, or, where
// the corner line `cornerDeg` (SteepestCornerDeg) lies below that, the corner
// line cut to the whole degree below. The search takes no plane flatter than
// φ − θ: it has none to try where this lies below φ − θ.
double SteepestSlipDeg(double alphaDeg, double cornerDeg = 90);

// A face that leaves the soil behind it no slip plane in a state the cases
// take (the one with the flattest plane highest where more than one): the
// steepest plane lies below the flattest, φ − θ, by more than 0.00001°. For
// the trial wedge the steepest is the one its search tries (SteepestSlipDeg;
// the lower face of a mixed wall takes its corner line from the heel up its
// back to the ground, which the upper wall's back foot standing behind the
// heel lays down); for Coulomb's wedge the face itself, 90° + α: a face
// overhanging the heel further leaves no wedge between it and the soil that
// stands of itself.
struct FaceWithoutPlane {
  BackFace face = {};
  int16_t state = 0;
  double flattest = 0;      // φ − θ
  double steepest = 0;      // SteepestSlipDeg, or 90° + α for Coulomb
  double corner = 90;       // the corner line
  DPoint cornerPoint = {};  // the point it runs to, where it binds
  bool cornerBinds = false;
};
std::vector<FaceWithoutPlane> FacesWithoutPlane(const CDocument& d, const KutaiOutline& p);

// The rise of the inclined base at which the back face reaches the angle
// `steepest` (degrees): the face passes below it at a level base and reaches
// it at the document's KeisyaH, the lowest such rise in between. Empty when
// the face is as steep already at a level base, or stays below it.
std::optional<double> KeisyaWhereFaceReaches(const CDocument& d, double steepest);

}  // namespace norva
