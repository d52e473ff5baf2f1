#pragma once
// The input checks as they find each problem, before any value is offered
// to mend one: the words the messages are made of, the settings and boxes of
// a screen, the rules of the wall's dimensions (each refusal found with its
// key and what its message tells), and the user's loads that lie below the
// base. The offers (input_offers.h) try values against these checks, and
// the input state (data_state.h) tells their problems with the values
// offered; neither is reached from here.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "document/back_face.h"
#include "document/cut_face.h"
#include "document/input_problem.h"
#include "document/outline.h"

namespace norva {

class CDocument;
struct InputRange;

namespace input_checks {

using Kind = InputProblemKind;
using Problems = std::vector<InputProblem>;

// ---- Words the checks, the offers and the input state share -----------------------
std::string Quoted(const char* text);
// The row of input_ranges.h of a box; a box without one is a fault.
const InputRange& Row(const char* box, int index);
// A height of the wall in metres; a value of the user's as its box shows it,
// or with as many more decimals as tell it from the number it is set against.
std::string Metres(double v);
std::string Given(double v);
std::string Given(double v, double against);
// A limit set against a value beyond it, with the decimals that show it so.
std::string Limit(double limit, double v);
// An angle as the messages print it.
std::string Degrees(double v);
// The value on the boxes' 0.001 grid nearest a limit that a value may pass by
// 0.00001 m: the highest not above it, the lowest not below it.
double AtMost(double limit);
double AtLeast(double limit);
// A number to the last bit, and a refusal's key "rule|shortfall|numbers":
// how far the wall is from passing the rule (larger is further), and its
// numbers to the last bit, so that a value that changes the refusal at all
// changes its key.
std::string Exact(double v);
std::string Key(std::string_view rule, double shortfall, std::string_view numbers);

// ---- The settings and boxes of a screen --------------------------------------------
bool Entered(double v);
template <typename T>
bool ZeroOrOne(T v) {
  return v == 0 || v == 1;
}
// A new document's value that its box cannot show (BlkB1 0): the box shows
// it blank, as a value the user has not entered.
bool Untouched(const InputRange& r, double v);
// A coded setting that is not one of the screen's choices.
void Setting(Problems& out, int screen);
// Every row of the screen the document uses: entered, and in its range.
void Fields(const CDocument& d, int screen, Problems& out);
// Every problem of the basic data (screen 0): its settings, a wall type the
// guideline does not take, its boxes.
Problems BasicDataProblems(const CDocument& d);

// ---- The wall's dimensions ------------------------------------------------------------
// The width B of the base of a wall with outline p: toe to heel.
double BaseWidth(const KutaiOutline& p);
// How far a mixed wall's upper wall's back foot (its front foot lies on the
// lower wall's top) lies below the lower wall's base, which an inclined base
// raises towards the toe; negative above it.
double UpperFootDepth(const KutaiOutline& p);
// The faces of outline p that leave a state the cases take no earth
// pressure, with the bound each passes: α + δ + θ ≥ 90°, or a mixed wall's
// lower face without height. Empty while an angle is not entered.
std::vector<std::pair<BackFace, BackFaceBound>> FacesTooSteep(const CDocument& d,
                                                              const KutaiOutline& p);
// Why the back face leaves the state no earth pressure: the angles whose sum
// reaches 90°, as printed; a lower wall's face without height (its taper as
// high as the wall) lies flat.
std::string FaceTooSteep(const BackFace& f, const BackFaceBound& b);
// The name of a face in the messages, with its angle's symbol.
const char* FaceName(BackFacePart part);

// How high the inclined base may rise at the toe: below the top of the part
// of the wall that stands on it, which would otherwise have no front left.
// The fields that height is made of, for the message.
struct KeisyaLimit {
  double height = 0;
  std::string fields;
};

// The highest a level of box r may stand on the wall d: the crest, and for
// the front soil and water the ground behind the wall (for the front water
// the back water where that stands higher), whichever is lower. Which of the
// two binds, and the ground. crestFront, crestBack: the ends of its crest,
// where the caller has the outline already.
struct LevelLimit {
  double limit = 0;
  bool crest = true;
  bool water = false;  // the back water binds
  double ground = 0;
  bool groundBelowBase = false;  // the crest stands in for the ground
};
LevelLimit LevelLimitOf(const CDocument& d, const InputRange& r, const DPoint& crestFront,
                        const DPoint& crestBack);
LevelLimit LevelLimitOf(const CDocument& d, const InputRange& r);
// The value a message offers for a level, and why it lies below the limit it
// is told against ("「天端からの落差 ＨD」を 0.404 m にすると、背面地盤の高さが
// 0.000 m になるため、"): values offered before lower that limit. Empty
// where the value is the limit's own; as new where nothing is offered.
struct LevelOffer {
  double most = 0;
  std::string why;
};
// The refusal of a level of box r above the limit l on the wall d, told with
// the value `most` offers for it.
InputProblem LevelProblem(const CDocument& d, const InputRange& r, const LevelLimit& l,
                          const DPoint& crestFront, const DPoint& crestBack,
                          const LevelOffer& most);

// What each rule of the wall's dimensions finds refused, as its message tells
// it: a leaning wall's base without width, its back foot below the base by
// `depth`, its body folding over itself (B4 to stay below `most`); a toe
// slab reaching the heel of the base `base` wide; the inclined base at or
// above its limit; a back face too steep for the earth pressure, and one
// that leaves the trial wedge no plane; a mixed wall's upper foot `depth`
// below the base; a shear key ending at `end`, beyond the base B; a cut face
// in front of the faces the earth pressure acts on; the back ground starting
// above the back of the crest; a level above its limit.
struct LeaningNoBase {};
struct LeaningFootBelow {
  double depth;
};
struct LeaningFolds {
  double most;
};
struct ToeSlabBeyondHeel {
  const InputRange* length;
  double base;
};
struct KeisyaTooHigh {
  KeisyaLimit limit;
};
struct SteepFace {
  BackFace face;
  BackFaceBound bound;
};
struct NoSlipPlane {
  FaceWithoutPlane face;
};
struct UpperFootBelow {
  double depth;
};
struct KeyOffBase {
  double B, end;
};
struct CutFaceInFront {
  CutFaceClearance clearance;
};
struct GroundAboveBack {};
struct LevelAbove {
  const InputRange* box;
  LevelLimit limit;
};
using WallLimitFinding =
    std::variant<LeaningNoBase, LeaningFootBelow, LeaningFolds, ToeSlabBeyondHeel, KeisyaTooHigh,
                 SteepFace, NoSlipPlane, UpperFootBelow, KeyOffBase, CutFaceInFront,
                 GroundAboveBack, LevelAbove>;
struct WallLimit {
  std::string key;
  WallLimitFinding finding;
};
// The refusals of the wall d with outline p (mode 0), once every field is in
// range, in the order they are told: a leaning wall's limits, the toe slab,
// the inclined base, the back faces (a single wall's only where the base
// does not rise too high, and once the basic data is complete), a mixed
// wall's upper foot, the shear key, the cut face, the back ground and the
// levels.
std::vector<WallLimit> WallLimitsOf(const CDocument& d, const KutaiOutline& p);
// The same as problems (kLimit) told by their keys alone.
void WallLimitKeys(const CDocument& d, Problems& out);

// ---- The user's loads --------------------------------------------------------------------
// A user's load that lies below the base: the rule of its key ("load 1 Y",
// which names the load and the cell) and how a value of the section that
// lays it there tells it.
struct LoadUnder {
  std::string rule;
  // "…「作用位置 Y」（0.112 m）が擁壁の底面（…）より下", "荷重が擁壁に作用しません。"
  std::string where, acts;
  std::string needs;  // "「作用位置 Y」を 0.429 m 以上に"
  // Below the base of the wall as it stands too, where the loads screen does
  // not tell it while the section is refused.
  bool already = false;
  // "…より下になり、荷重が擁壁に作用しません。", or "…より下にあり、…" where
  // it lies there already.
  std::string Text() const { return where + (already ? "にあり、" : "になり、") + acts; }
};
// The loads of the wall d that lie below the base of the outline p (none:
// the level base y = 0 the loads screen measures against while the section
// is incomplete): those that act in some case, have a kind, a calculation
// and every cell within the grid.
std::vector<LoadUnder> LoadsUnderBase(const CDocument& d, const std::optional<KutaiOutline>& p);
// The problems of the user's loads that act in some case: a kind, a
// calculation that takes them and every cell of their kind, lying where they
// act on the wall: on or above the base of the outline p (none: y = 0).
void LoadProblems(const CDocument& d, const std::optional<KutaiOutline>& p, Problems& out);

}  // namespace input_checks
}  // namespace norva
