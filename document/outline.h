#pragma once
// Characteristic points of the wall section and of the ground behind it.
//
// Frame: metres, origin at the level of the bottom of the heel on the vertical
// through the front end of the base, x towards the backfill, y up. The
// builders place each wall type's points at these indices, which never
// change; code outside them and the files of one wall type reads a point by
// its role (OutlineRole, KutaiOutline::At below):
//   gravity, leaning (0..6): 0 toe bottom, 1 toe top, 2 foot of the front face,
//     3 lower end of the back face, 4 heel bottom, 5 crest front, 6 crest back;
//   block (0..10): 0, 1, 2, 10, 4 the foundation (with one), 2, 5, 9, 3, 7 the
//     blocks with their backfill concrete, 6 top and 7 foot of the back of the
//     blocks, 8 top of the back of the backfill concrete, 5-9 the crest;
//   mixed (0..10): 0, 1, 2, 3, 4 the lower wall, 2, 5, 9, 10 the block part,
//     6, 7, 8 as for the block wall.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "document/coded_fields.h"
#include "document/geometry.h"

namespace norva {

class CDocument;

inline constexpr int kKutaiPointCount = 21;
using KutaiPoints = std::array<DPoint, kKutaiPointCount>;

// What a point of the outline is, on whichever wall type. The builders place
// each wall type's points by number (above), and a number means another point
// on another wall type; code outside the builders and the files of one wall
// type reads a point by its role, so that a new wall type says in
// OutlineIndex where its points are.
enum class OutlineRole {
  kToe,           // the front end of the base, at its bottom
  kToeTop,        // the top of the base's front face: the toe's, the footing's (on a block wall
                  // without one, the front foot), the lower wall's
  kFrontFoot,     // the foot of the front face under the crest: the wall's, the blocks', the upper
                  // wall's
  kBackFoot,      // the foot of the back face under the crest: the wall's, the backfill concrete's,
                  // the upper wall's
  kBackLineFoot,  // the foot of the straight back line from the crest's back: the back face's
                  // foot; on a mixed wall the back end of the lower wall's top
  kHeel,          // the back end of the base, at its bottom
  kCrestFront,
  kCrestBack,
  kLowerWallBackTop,  // a mixed wall's: the back end of its lower wall's top
  kFootingBackTop,    // a block wall's: the back end of its footing's top
  kBlockBackTop,      // the masonry's: the top of the back of the blocks
  kBlockBackFoot,     // the masonry's: the foot of the back of the blocks
  kFillBackTop,       // the masonry's: the top of the back of the backfill concrete
};

// The number of the role's point in the outline of the wall type, in either
// section mode; empty where the type has no such point, and for a WallType
// no WallKind names.
std::optional<int> OutlineIndex(WallKind wall, OutlineRole role);

// The wall type of an outline not built: it names no wall, so the outline
// answers no role.
inline constexpr WallKind kNoWallKind = static_cast<WallKind>(-1);

// The wall's outline: its points, numbered as the builder of its wall type
// places them, and that wall type. The crest is the roles kCrestFront and
// kCrestBack.
struct KutaiOutline {
  KutaiPoints points{};
  WallKind wall = kNoWallKind;

  // The role's point. Throws std::out_of_range where the wall type has no
  // such point, so that a point the type lacks is never read as (0, 0), the
  // toe of most walls; an outline of a WallType no WallKind names, or one not
  // built, has none.
  DPoint At(OutlineRole role) const;
};

// The outline by the document's wall type, which it carries. Points the wall
// type does not use stay at (0, 0); a WallType no WallKind names gives the
// outline with every point at (0, 0), and it answers no role.
// SectionMode 0 gives the full section; non-zero the simplified one of the
// line-of-thrust check (block wall without foundation standing on y = 0,
// mixed wall with a horizontal joint between its parts).
KutaiOutline MakeKutaiOutline(const CDocument& Doc, int16_t SectionMode);
// The full section (SectionMode 0) as it would be with the inclined base
// rising keisyaH at the toe instead of KeisyaH: how the back face turns as
// the base rises. A wall whose base is not inclined is as it stands.
KutaiOutline MakeKutaiOutlineWithKeisya(const CDocument& Doc, double keisyaH);

// Gradient n (1:n) of a leaning wall's back face, the straight line from the
// foot of the back (point 3) up to the back end of the crest (point 6): it
// runs MtwB4 across over MtwH1 + MtwH3, so the drop MtwH3 of its foot belongs
// to it. A missing MtwH3 (negative null) counts as 0. Empty while MtwB4 is
// missing or MtwH1 is not positive. The section screen stores it as MtwN2; the
// sheet labels the face with it.
std::optional<double> LeaningBackGradient(const CDocument& Doc);

// True when the base is inclined; H receives its rise (0 when there is none).
bool GetKeisyaHeight(const CDocument& Doc, double& H);

// The back ground's last point lies this far (m, horizontally) behind its
// last surface point: the surface's last stretch runs on without end.
inline constexpr double kBackGroundFar = 100000.0;

// The ground the wall retains: from the back of the wall at FromY up to the
// start of the back ground G (UraHd below the back end of the crest), then
// along the back-ground surface to a point kBackGroundFar behind the last one.
// Ura[0..WallEnd] lie on the back of the wall, Ura[WallEnd..UraCount-1] on the
// surface. Ura grows when it is too short for the points; entries behind
// UraCount keep what they held. WallPart is read for the mixed wall only:
// 0 the back of the upper (block) part from its foot 10, non-zero the back of
// the whole wall (the lower wall's back 4-3, its top 3-10, the upper wall's
// back 10-9).
// Throws std::invalid_argument for a WallType no WallKind names or a sloped
// surface with UraN = 0, before writing anything.
void MakeUraOutline(const CDocument& Doc, double FromY, const KutaiPoints& Pts, int16_t& UraCount,
                    std::vector<DPoint>& Ura, int16_t& WallEnd, int16_t WallPart);

// The base the upper wall of a mixed wall is checked on: the level of its
// back foot P10, from its front face carried down to that level. Its earth
// pressure's arm and height and its stability sums are measured from this
// point.
DPoint UpperWallBaseFront(const CDocument& doc, const KutaiOutline& outline);

}  // namespace norva
