#pragma once
// The back face the earth pressure acts on, and how steep it may be for the
// earth pressure to have a value. α is the face's angle with the vertical,
// positive where it leans over the heel (its top towards the front). Coulomb's
// coefficient has a value only while α + δ + θ < 90° (its divisor
// cos(α + δ + θ)); the trial wedge only while α + δ < 90°: beyond, the
// divisor cos(ω − φ − α − δ) of its force polygon vanishes at a slip angle
// ω ≥ φ that the search takes, and the thrust has no bound there. δ is the
// state's wall friction (φ where Coulomb takes φ for it, on a backfill
// steeper than φ), θ = atan kH the seismic angle of Coulomb's seismic state.
#include <cstdint>
#include <optional>

#include "document/outline.h"

namespace norva {

class CDocument;

// The backfill slope i (degrees) of a sloped back ground, 90° − atan N, as the
// earth pressure takes it; 0 for any other surface.
double BackfillSlopeDeg(const CDocument& d);

// Whether the backfill slope beta is steeper than phi (any one unit). Then
// Coulomb's active coefficient takes delta = phi and A = 0: it no longer grows
// with the slope.
bool CoulombSlopeBeyondPhi(double phi, double beta);

// What bounds the back face in one earth-pressure state (degrees).
struct BackFaceBound {
  int16_t state = 0;        // 0 normal, 1 seismic
  double delta = 0;         // the wall friction the formula takes
  bool deltaIsPhi = false;  // Coulomb on a backfill steeper than φ: δ = φ
  double theta = 0;         // Coulomb's seismic angle; 0 for the trial wedge
  bool coulomb = true;
  // The steepest face α that leaves the state an earth pressure (excluded).
  double Steepest() const { return 90 - delta - theta; }
};

// The tightest bound among the states the load cases take (a seismic case
// only where the document considers earthquakes). Empty without a case, or
// while an angle it takes is not entered.
std::optional<BackFaceBound> BackFaceBoundOf(const CDocument& d);

// α (degrees) of the back face of a gravity, leaning or block wall with
// outline p: the straight line through its foot (point 3) and the back end of
// its crest (point 6, 9 for a block wall) that the earth pressure takes down
// to the base. Empty for a mixed wall (a face for each part) and for a face
// without height.
std::optional<double> BackFaceAngleDeg(const CDocument& d, const KutaiPoints& p);

// The rise of the inclined base at which the back face reaches the angle
// `steepest` (degrees): the face passes below it at a level base and reaches
// it at the document's KeisyaH, the lowest such rise in between. Empty when
// the face is as steep already at a level base, or stays below it.
std::optional<double> KeisyaWhereFaceReaches(const CDocument& d, double steepest);

}  // namespace norva
