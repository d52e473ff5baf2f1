#pragma once
// Where the face of a cut back ground stands. The earth pressure's wedges,
// the section figures, their dimensions and the report read it here, so that
// a figure shows the face where the calculation puts it.
//
// ｄ (KiriD) is measured at the heel's level from the wall's reference
// point: the heel, or on a block wall the straight back line (its foot to
// the crest's back) taken down to the heel's level, which on a footing lies
// in front of the heel by the footing's projection behind that line. The
// face rises from there at 1 : KiriN. A wedge whose pressure face starts
// nearer the face than kCutFaceNearest, or behind it, slides on a face
// through that start instead.
#include "document/geometry.h"
#include "document/outline.h"

namespace norva {

class CDocument;

// A cut face nearer than this (m) to the start of the face the earth
// pressure acts on is taken through that start.
inline constexpr double kCutFaceNearest = 0.001;
// Whether a cut face `dist` (m) behind that start stands apart from it.
inline bool CutFaceApart(double dist) { return dist >= kCutFaceNearest; }

struct CutFace {
  DPoint from;   // where ｄ is measured from (the reference point above)
  DPoint start;  // the start of the whole wall's pressure face at the heel's level
  double d = 0;  // ｄ as entered (KiriD)
  double n = 0;  // the gradient 1 : n (KiriN)

  // How far the face lies behind p at p's level (m), negative in front of it.
  double OffsetFrom(const DPoint& p) const { return (p.Y - from.Y) * n + d + from.X - p.X; }
  // That distance where the face stands apart from p; 0 where it lies nearer
  // than kCutFaceNearest or in front of p.
  double DistanceFrom(const DPoint& p) const;
  bool ApartFrom(const DPoint& p) const { return DistanceFrom(p) > 0; }

  // Whether the face stands apart from the whole wall's pressure face: its
  // foot lies ｄ behind `from`; otherwise the face passes through `start`.
  bool Apart() const { return ApartFrom(start); }
  // How far the face's foot lies behind `from`: ｄ where it stands apart.
  double Run() const { return Apart() ? d : start.X - from.X; }
  // The face's foot at the heel's level.
  DPoint Foot() const { return {from.X + Run(), from.Y}; }
  // Whether ｄ is shown, from `from` to the foot: the face stands apart and
  // ｄ is not nearer than kCutFaceNearest.
  bool Measured() const { return Apart() && CutFaceApart(d); }
};

// The document's cut face on the outline (MakeKutaiOutline's points, in any
// frame that only moves them sideways). The values are taken as they stand:
// whether the document has a cut face to place is the caller's to ask.
CutFace CutFaceOf(const CDocument& doc, const KutaiOutline& outline);
// The same on the document's full section (MakeKutaiOutline, mode 0).
CutFace CutFaceOf(const CDocument& doc);

}  // namespace norva
