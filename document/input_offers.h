#pragma once
// The offers of the section's refusals: the values a refusal of the wall's
// dimensions offers for its boxes, each found by trying values on a copy of
// the wall against every rule of its dimensions (the checks of
// data_state.cpp, which ask the offers here and are asked by them again), and
// the words that tell them and what each value then lays below the base or
// leaves refused. Only the input checks include this.
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "document/data_state.h"
#include "document/outline.h"

namespace norva {

class CDocument;
struct InputRange;

namespace input_offers {

using Kind = InputProblemKind;
using Problems = std::vector<InputProblem>;

// Whether a refusing rule seeks a value that mends the wall: not while it
// tries a value for another rule (that would search again, and again).
// Without mends a rule of the section's dimensions tells its refusal by a
// key "rule|shortfall|numbers": how far the wall is from passing it (larger
// is further), and its numbers to the last bit, so that a value that changes
// the refusal at all changes its key.
// kPlain offers values without telling what a value raises (TellRaised...):
// how a wall a value leads to offers them, told in the sentence of that value.
enum class Mends { kOffer, kNone, kPlain };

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

// How a refusal of something that must lie on the base states it where the
// base has no width to print, and where it has (numbers as "#", StatementOf).
struct OnBaseWords {
  const char* noWidth;
  const char* width;
};
inline constexpr OnBaseWords kKeyOnBase{"の突起は、擁壁の底面に幅がないため底面の外に出ます。",
                                        "の和 # m が底面幅 # m を超え、突起が底面の外に出ます。"};
inline constexpr OnBaseWords kToeOnBase{
    "のつま先版は、擁壁の底面に幅がないため底面に収まりません。",
    "が底面幅 # m 以上で、つま先版が底面に収まりません。"};

// A box a message offers a mending value for: lowered, or raised.
struct MendWay {
  const char* box;
  int index;
  bool up;
};

// The values a message offers and how it tells them.
struct Mend {
  std::string text;  // "…してください。"; empty when no way mends
  std::vector<InputOffer> offers;
};

// A value a message offers for the box r, with the values of refusals above
// it that it needs set first (empty where it mends alone).
struct Found {
  const InputRange* r;
  double value;
  std::vector<InputOffer> with = {};
};

// ---- What the checks give the offers (data_state.cpp) -------------------------------
// The wall as the outline builds it, once every field is in range: the
// refusals of its dimensions, told as `mends` says.
void WallLimits(const CDocument& d, Problems& out, Mends mends);
// The loads of the wall d that lie below the base of the outline p (none:
// the level base y = 0 the loads screen measures against while the section
// is incomplete).
std::vector<LoadUnder> LoadsUnderBase(const CDocument& d, const std::optional<KutaiOutline>& p);
// The problems of a screen (InputProblems), the section's told with its
// values offered or, for a test of whether there are any, by their keys.
Problems ScreenProblems(const CDocument& d, int screen, Mends mends);
// Why the base may not rise to `h` although the wall would still stand on
// it; "" for any other reason.
std::string KeisyaBreaks(const CDocument& d, double h);

// ---- Words the checks and the offers share ------------------------------------------
std::string Quoted(const char* text);
// The row of input_ranges.h of a box; a box without one is a fault.
const InputRange& Row(const char* box, int index);
// A height of the wall in metres; a value of the user's as its box shows it,
// or with as many more decimals as tell it from the number it is set against.
std::string Metres(double v);
std::string Given(double v);
std::string Given(double v, double against);

// ---- The offers ---------------------------------------------------------------------
// A number to the last bit, and a refusal's key "rule|shortfall|numbers".
std::string Exact(double v);
std::string Key(std::string_view rule, double shortfall, std::string_view numbers);
// The loads the wall `after` (a value of the section set into `before`)
// lays below its base where its section passes.
std::vector<LoadUnder> RaisedLoads(const CDocument& before, const CDocument& after);
// Whether the values `way`, set into the wall w, mend its refusal of `key`
// and leave it no refusal it did not have (each no further from passing,
// where `noFurther`).
bool WayMends(const CDocument& w, std::span<const InputOffer> way, const std::string& key,
              bool noFurther);
// A value of the box r beyond `from` towards `to` that mends the refusal of
// key `refusal`; empty where the scan finds none.
std::optional<double> MendingValue(const CDocument& d, const InputRange& r, double from, double to,
                                   const std::string& refusal, bool alternative = false);
// The wall with the first value each refusal told before offers.
std::unique_ptr<CDocument> WithOffers(const CDocument& d, const Problems& before);
// The first way each refusal told before offers.
std::vector<std::vector<InputOffer>> FirstWays(const Problems& before);
// What a way needs set before it to mend the refusal of `key`.
std::vector<InputOffer> Needs(const CDocument& d, const CDocument& told, const Problems& before,
                              const std::vector<InputOffer>& way, const std::string& key);
// "「壁背面幅 Ｂ4」を 1.340 m 以下にし、": the values a way needs set first.
std::string NeedsText(const CDocument& d, const std::vector<InputOffer>& with);
// The ways of a refusal of key `key` after the refusals `before`.
std::vector<Found> FoundWays(const CDocument& d, const Problems& before,
                             std::span<const MendWay> ways, const std::string& key);
// The text and the offers of the ways `found`; the box `named` told by its
// value alone.
Mend TellMend(const CDocument& d, const std::vector<Found>& found, const InputRange* named);
// "「テーパー高さ Ｈ3」（0.380 m）を 0.300 m 以下にするか、…してください。"
Mend MendText(const CDocument& d, const Problems& before, std::span<const MendWay> ways,
              const std::string& key, const InputRange* named = nullptr);
// The highest value on the 0.001 grid below `bound` (excluded).
double GridBelow(double bound);
// A refusal of the box `named` whose limit `bound` it must stay below.
void RefuseBelow(const CDocument& d, std::span<const MendWay> ways, const std::string& key,
                 const InputRange& named, const std::string& head, double bound,
                 const std::string& boundText, Problems& out);
// "「擁壁高さ Ｈ4」を 0.589 m": the values of a way.
std::string WayWords(const std::vector<InputOffer>& way);
// What a refusal states, as it stays while its values change.
std::string StatementOf(const std::string& text);
// What the refusals of the wall's dimensions from `from` on in `out` are
// told besides: one offer per box, the loads a way lays below the base, the
// refusals a way leaves.
void OneOfferPerBox(const CDocument& d, Problems& out, size_t from);
void TellRaisedLoads(const CDocument& d, Problems& out, size_t from);
void TellRaisedRefusals(const CDocument& d, Problems& out, size_t from);

}  // namespace input_offers
}  // namespace norva
