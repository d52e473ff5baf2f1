#pragma once
// The offers of the section's refusals: the values a refusal of the wall's
// dimensions offers for its boxes, each found by trying values on a copy of
// the wall against every rule of its dimensions (the checks of
// input_checks.h, which know nothing of the offers), and the words that tell
// them and what each value then lays below the base or leaves refused. Only
// the input state (data_state.cpp) includes this.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/input_checks.h"

namespace norva {

class CDocument;
struct InputRange;

namespace input_offers {

using input_checks::LoadUnder;
using input_checks::Problems;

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

// ---- The offers ---------------------------------------------------------------------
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
// What the refusals of the wall's dimensions from `from` on in `out` are
// told besides: one offer per box, the loads a way lays below the base.
void OneOfferPerBox(const CDocument& d, Problems& out, size_t from);
void TellRaisedLoads(const CDocument& d, Problems& out, size_t from);
// Each way of each refusal of `out` from `from` on, set into the wall d:
// what `tell` says of the way and the wall it leads to is added to the
// refusal's text.
void TellOfEachWay(
    const CDocument& d, Problems& out, size_t from,
    const std::function<std::string(const std::vector<InputOffer>&, const CDocument&)>& tell);
// Why the base may not rise to `h` although the wall would still stand on
// it: the back face it lays down, the upper wall's foot it leaves below the
// base, or a user's load it leaves below the base; "" for any other reason.
std::string KeisyaBreaks(const CDocument& d, double h);

}  // namespace input_offers
}  // namespace norva
