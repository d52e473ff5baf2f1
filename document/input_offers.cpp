// The values that mend a refusal of the wall's dimensions, each found by
// trying it against the input checks on a copy of the wall, and the words
// that tell them.
#include "document/input_offers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "document/coded_fields.h"
#include "document/document.h"
#include "document/input_ranges.h"
#include "document/numeric.h"
#include "document/outline.h"
#include "document/report_format.h"

namespace norva::input_offers {

using input_checks::FacesTooSteep;
using input_checks::FaceTooSteep;
using input_checks::Given;
using input_checks::Key;
using input_checks::Kind;
using input_checks::LoadsUnderBase;
using input_checks::Metres;
using input_checks::Quoted;
using input_checks::Row;
using input_checks::UpperFootDepth;
using input_checks::WallLimitKeys;

// The rule of a refusal found without mends, its shortfall and its numbers.
std::string_view RuleOf(std::string_view key) { return key.substr(0, key.find('|')); }
double ShortfallOf(std::string_view key) {
  const std::string_view rest = key.substr(key.find('|') + 1);
  double v = 0;
  std::from_chars(rest.data(), rest.data() + rest.size(), v);
  return v;
}
std::string_view NumbersOf(std::string_view key) {
  return key.substr(key.find('|', key.find('|') + 1) + 1);
}

// How a value may leave a refusal of the wall that it does not mend: as it
// was to the last bit (`strict`) or changed; and, where `noFurther`, no
// further from passing than it was. Where `loads`, a section it leaves
// complete lays no user's load below its base (which the loads screen would
// then refuse).
struct Leaves {
  bool strict;
  bool noFurther;
  bool loads = false;
};

// Whether the wall passes every rule of its dimensions but those that refuse
// it already (`kept`, found without mends, which values of other boxes
// mend), each left as `leaves` says.
bool HoldsBut(const CDocument& d, const std::vector<std::string>& kept, Leaves leaves) {
  Problems out;
  WallLimitKeys(d, out);
  auto keptRule = [&](std::string_view rule) {
    return std::any_of(kept.begin(), kept.end(),
                       [&](const std::string& k) { return RuleOf(k) == rule; });
  };
  // The loads screen measures the loads on the section once it is complete.
  if (leaves.loads && out.empty()) {
    for (const LoadUnder& l : LoadsUnderBase(d, MakeKutaiOutline(d, 0)))
      if (!keptRule(l.rule)) return false;
  }
  return std::all_of(out.begin(), out.end(), [&](const InputProblem& p) {
    return std::any_of(kept.begin(), kept.end(), [&](const std::string& k) {
      if (RuleOf(k) != RuleOf(p.text)) return false;
      if (leaves.strict && NumbersOf(k) != NumbersOf(p.text)) return false;
      return !leaves.noFurther || ShortfallOf(p.text) <= ShortfallOf(k) + 1e-9;
    });
  });
}

// The loads the wall `after` (a value of the section set into `before`)
// lays below its base where its section passes, which the loads screen does
// not tell on `before`.
std::vector<LoadUnder> RaisedLoads(const CDocument& before, const CDocument& after) {
  if (after.nNiniCount() <= 0) return {};
  Problems out;
  WallLimitKeys(after, out);
  if (!out.empty()) return {};
  Problems had;
  WallLimitKeys(before, had);
  const KutaiOutline whole = MakeKutaiOutline(before, 0);
  const std::vector<LoadUnder> told =
      LoadsUnderBase(before, had.empty() ? std::optional(whole) : std::nullopt);
  const std::vector<LoadUnder> under = LoadsUnderBase(before, whole);
  auto among = [](const std::vector<LoadUnder>& loads, const LoadUnder& l) {
    return std::any_of(loads.begin(), loads.end(),
                       [&](const LoadUnder& t) { return t.rule == l.rule; });
  };
  std::vector<LoadUnder> raised;
  for (LoadUnder& l : LoadsUnderBase(after, MakeKutaiOutline(after, 0))) {
    if (among(told, l)) continue;
    l.already = among(under, l);
    raised.push_back(std::move(l));
  }
  return raised;
}

// The refusals of the wall w found without mends, but those of the rule of
// `key`.
std::vector<std::string> KeptBut(const CDocument& w, const std::string& key) {
  Problems out;
  WallLimitKeys(w, out);
  std::vector<std::string> kept;
  for (const InputProblem& p : out)
    if (RuleOf(p.text) != RuleOf(key)) kept.push_back(p.text);
  // The loads the loads screen tells below the base already.
  const std::optional<KutaiOutline> told =
      out.empty() ? std::optional(MakeKutaiOutline(w, 0)) : std::nullopt;
  for (const LoadUnder& l : LoadsUnderBase(w, told)) kept.push_back(Key(l.rule, 0, ""));
  return kept;
}

// Whether the wall w is refused by the rule of `key`.
bool Refuses(const CDocument& w, const std::string& key) {
  Problems out;
  WallLimitKeys(w, out);
  return std::any_of(out.begin(), out.end(),
                     [&](const InputProblem& p) { return RuleOf(p.text) == RuleOf(key); });
}

// Whether the values `way`, set into the wall w, mend its refusal of `key`
// and leave it no refusal it did not have, and where `noFurther`, each of
// its others no further from passing.
bool WayMends(const CDocument& w, std::span<const InputOffer> way, const std::string& key,
              bool noFurther) {
  CDocument c;
  c.Copy(w);
  for (const InputOffer& o : way) o.box->set(c, o.value);
  return HoldsBut(c, KeptBut(w, key), {.strict = false, .noFurther = noFurther});
}

// A value of the box r that mends the refusal whose key (found without
// mends) is `refusal`: on the box's 0.001 grid, beyond the value `from` (not
// taken) towards the end `to` of its range, the wall with it has no refusal
// but those it has already, which the box leaves as they are, or where no
// value does, which it changes; an `alternative` (a second way of a message,
// which a user may take alone) leaves each no further from passing. A value
// that leaves no user's load below the base comes first, where one does. The
// one nearest `from` that a scan in growing steps finds, halved down to the
// grid within the step where the wall first passes. Empty when no value the
// scan tries does.
std::optional<double> MendingValue(const CDocument& d, const InputRange& r, double from, double to,
                                   const std::string& refusal, bool alternative) {
  const std::vector<std::string> kept = KeptBut(d, refusal);
  CDocument c;
  c.Copy(d);
  const bool down = to < from;
  const int64_t first = down ? std::llround(std::ceil(from * 1000 - 1e-6)) - 1
                             : std::llround(std::floor(from * 1000 + 1e-6)) + 1;
  const int64_t last =
      down ? std::llround(std::ceil(to * 1000 - 1e-6)) : std::llround(std::floor(to * 1000 + 1e-6));
  if (down ? first < last : first > last) return std::nullopt;
  // Without loads the last two passes are the first two again.
  const int passes = d.nNiniCount() > 0 ? 4 : 2;
  for (int pass = 0; pass < passes; ++pass) {
    const bool strict = pass % 2 == 0, loads = pass < 2 && passes == 4;
    auto holds = [&](int64_t k) {
      r.set(c, static_cast<double>(k) / 1000);
      return HoldsBut(c, kept, {.strict = strict, .noFurther = alternative, .loads = loads});
    };
    if (holds(first)) return static_cast<double>(first) / 1000;
    // Steps that grow by a part of the way gone from the value entered: a
    // passing stretch near it is found however wide the box's range beyond,
    // and a narrow one further off by steps that grow more slowly.
    int64_t failing = first;
    std::optional<int64_t> passing;
    for (const int64_t part : {4, 32}) {
      failing = first;
      for (int64_t step = 1; !passing && failing != last;
           step += std::max<int64_t>(1, step / part)) {
        const int64_t k = down ? std::max(last, failing - step) : std::min(last, failing + step);
        if (holds(k))
          passing = k;
        else
          failing = k;
      }
      if (passing) break;
    }
    if (!passing) continue;
    while (std::llabs(*passing - failing) > 1) {
      const int64_t mid = failing + (*passing - failing) / 2;
      (holds(mid) ? *passing : failing) = mid;
    }
    return static_cast<double>(*passing) / 1000;
  }
  return std::nullopt;
}

// The wall with the first value each refusal told before offers (with
// those to be set together with it): the first value a refusal offers mends
// it together with those, so that the first values of all the refusals, set
// together, mend them all.
std::unique_ptr<CDocument> WithOffers(const CDocument& d, const Problems& before) {
  auto w = std::make_unique<CDocument>();
  w->Copy(d);
  for (const InputProblem& p : before) {
    for (const InputOffer& o : p.offers) {
      o.box->set(*w, o.value);
      if (!o.withNext) break;
    }
  }
  w->DeriveWallHeight();
  return w;
}

// The first way each refusal told before offers.
std::vector<std::vector<InputOffer>> FirstWays(const Problems& before) {
  std::vector<std::vector<InputOffer>> ways;
  for (const InputProblem& p : before) {
    if (p.offers.empty()) continue;
    ways.emplace_back();
    for (const InputOffer& o : p.offers) {
      ways.back().push_back({o.box, o.value, true});
      if (!o.withNext) break;
    }
  }
  return ways;
}

// The first values told before as the wall with them holds them: each box
// once, with the value set last.
std::vector<InputOffer> AllAbove(const Problems& before) {
  std::vector<InputOffer> all;
  for (const std::vector<InputOffer>& above : FirstWays(before)) {
    for (const InputOffer& o : above) {
      std::erase_if(all, [&](const InputOffer& a) { return a.box == o.box; });
      all.push_back(o);
    }
  }
  return all;
}

// What the way `way` (none where empty), which mends the refusal of `key`
// together with the first values told before (the wall `told`), needs set
// before it to mend it on the wall d, and with which it still mends it on
// `told`: nothing where it mends alone, else the first way of one refusal
// above that makes it, or where no one does, all of them.
std::vector<InputOffer> Needs(const CDocument& d, const CDocument& told, const Problems& before,
                              const std::vector<InputOffer>& way, const std::string& key) {
  if (!way.empty() && WayMends(d, way, key, true)) return {};
  for (const std::vector<InputOffer>& above : FirstWays(before)) {
    std::vector<InputOffer> both = above;
    both.insert(both.end(), way.begin(), way.end());
    if (WayMends(d, both, key, true) && WayMends(told, both, key, false)) return above;
  }
  return AllAbove(before);
}

// "「壁背面幅 Ｂ4」を 1.340 m 以下にし、": the values a way needs set first.
std::string NeedsText(const CDocument& d, const std::vector<InputOffer>& with) {
  std::string text;
  for (const InputOffer& o : with)
    text += Quoted(o.box->name) + "を " + Metres(o.value) +
            (o.value > o.box->get(d) ? " 以上に" : " 以下に") + "し、";
  return text;
}

// A refusal the values told before (the wall `told`) mend already: the
// first way of one of them that mends it alone, or where none does, all of
// them.
std::optional<Found> MendedAbove(const CDocument& d, const CDocument& told, const Problems& before,
                                 const std::string& key) {
  std::vector<InputOffer> way = Needs(d, told, before, {}, key);
  if (way.empty()) return std::nullopt;
  const InputOffer last = way.back();
  way.pop_back();
  return Found{last.box, last.value, std::move(way)};
}

// Where the scan of a way's values starts (MendingValue's `from`): the value
// entered, or where its box takes no value beyond that, just beyond the
// highest it takes: the section screen refuses a block footing's back height
// above its front height.
double ScanFrom(const CDocument& d, const InputRange& r) {
  const double v = r.get(d);
  if (std::string_view(r.box) == "imnFoundSize" && r.index == 3 && v > d.BlkH1)
    return d.BlkH1 + 0.001;
  return v;
}

// The ways of a refusal of key `key` (MendingValue), with no values told
// before: the first that mends it, then the others that leave the wall's
// other refusals no further from passing.
std::vector<Found> FoundAlone(const CDocument& d, std::span<const MendWay> ways,
                              const std::string& key) {
  std::vector<Found> found;
  for (const MendWay& w : ways) {
    const InputRange& r = Row(w.box, w.index);
    if (!r.used(d)) continue;
    const std::optional<double> value =
        MendingValue(d, r, ScanFrom(d, r), w.up ? r.hi : r.lo, key, !found.empty());
    if (value) found.push_back({&r, *value});
  }
  return found;
}

// The ways of a refusal of key `key` after the refusals `before`. Each
// value mends it alone and leaves the wall's other refusals no further from
// passing; the first also together with the first values told before (on
// the wall `told`), so that the first values of all the refusals, set
// together, mend them all. Where no value of its boxes does both, the first
// is one that mends it together with them, with the values above it needs;
// or where those mend it already, the first value above that does.
std::vector<Found> FoundAfter(const CDocument& d, const Problems& before,
                              std::span<const MendWay> ways, const std::string& key) {
  const std::unique_ptr<CDocument> told = WithOffers(d, before);
  const bool left = Refuses(*told, key);
  std::optional<Found> first, needing;
  std::vector<Found> found;
  for (const MendWay& w : ways) {
    const InputRange& r = Row(w.box, w.index);
    if (!r.used(d)) continue;
    const double v = ScanFrom(d, r), to = w.up ? r.hi : r.lo;
    const std::optional<double> alone = MendingValue(d, r, v, to, key, true);
    if (!first) {
      const std::optional<double> together =
          left ? MendingValue(*told, r, v, to, key) : std::nullopt;
      if (together && WayMends(d, std::vector<InputOffer>{{&r, *together}}, key, true)) {
        first = Found{&r, *together};
        continue;
      }
      if (alone && WayMends(*told, std::vector<InputOffer>{{&r, *alone}}, key, false)) {
        first = Found{&r, *alone};
        continue;
      }
      if (together && !needing) needing = Found{&r, *together};
    }
    if (alone) found.push_back({&r, *alone});
  }
  if (!first && needing) {
    needing->with = Needs(d, *told, before, {{needing->r, needing->value}}, key);
    first = needing;
  } else if (!first && !left) {
    first = MendedAbove(d, *told, before, key);
  }
  if (!first) return found;
  // One value for a box: the first's, which mends it with the others too.
  std::erase_if(found, [&](const Found& f) { return first->with.empty() && f.r == first->r; });
  found.insert(found.begin(), *first);
  return found;
}

// The rules of the wall's dimensions that refuse the wall d with the values
// of `way` set.
std::vector<std::string> RulesLeft(const CDocument& d, const std::vector<InputOffer>& way) {
  CDocument c;
  c.Copy(d);
  for (const InputOffer& o : way) o.box->set(c, o.value);
  Problems out;
  WallLimitKeys(c, out);
  std::vector<std::string> rules;
  for (const InputProblem& p : out) rules.emplace_back(RuleOf(p.text));
  return rules;
}

// A way after the first is offered only where, taken alone, it leaves the
// wall no refusal of its dimensions that the first, taken alone, mends: the
// user would have to take the first way's values all the same, and the
// other would lead into a refusal its sentence does not name.
void KeepWaysAsGoodAsTheFirst(const CDocument& d, std::vector<Found>& found) {
  if (found.size() < 2) return;
  std::vector<InputOffer> first = found.front().with;
  first.push_back({found.front().r, found.front().value});
  const std::vector<std::string> byFirst = RulesLeft(d, first);
  auto worse = [&](const Found& f) {
    std::vector<InputOffer> way = f.with;
    way.push_back({f.r, f.value});
    for (const std::string& rule : RulesLeft(d, way))
      if (std::find(byFirst.begin(), byFirst.end(), rule) == byFirst.end()) return true;
    return false;
  };
  found.erase(std::remove_if(found.begin() + 1, found.end(), worse), found.end());
}

// The ways of a refusal of key `key` after the refusals `before`
// (FoundAlone, FoundAfter), each as good as the first.
std::vector<Found> FoundWays(const CDocument& d, const Problems& before,
                             std::span<const MendWay> ways, const std::string& key) {
  std::vector<Found> found =
      before.empty() ? FoundAlone(d, ways, key) : FoundAfter(d, before, ways, key);
  KeepWaysAsGoodAsTheFirst(d, found);
  return found;
}

// The text and the offers of the ways `found`, the first first. The box
// `named`, which the message names already, is told by its value alone.
Mend TellMend(const CDocument& d, const std::vector<Found>& found, const InputRange* named) {
  Mend m;
  for (const Found& f : found) {
    if (!m.text.empty()) m.text += "するか、";
    m.text += NeedsText(d, f.with);
    m.offers.insert(m.offers.end(), f.with.begin(), f.with.end());
    if (f.r != named || !m.text.empty())
      m.text += Quoted(f.r->name) + "（" + Given(f.r->get(d), f.value) + "）を ";
    m.text += Metres(f.value) + (f.value > f.r->get(d) ? " 以上に" : " 以下に");
    m.offers.push_back({f.r, f.value});
  }
  if (!m.text.empty()) m.text += "してください。";
  return m;
}

// "「テーパー高さ Ｈ3」（0.380 m）を 0.300 m 以下にするか、…してください。"
// for each way with a value that mends the refusal of key `key`
// (MendingValue), the first first (FoundWays). The box `named`, which the
// message names already, is told by its value alone ("0.300 m 以下にするか、
// …"; its way comes first).
Mend MendText(const CDocument& d, const Problems& before, std::span<const MendWay> ways,
              const std::string& key, const InputRange* named) {
  return TellMend(d, FoundWays(d, before, ways, key), named);
}

// The highest value on the 0.001 grid below `bound` (excluded).
double GridBelow(double bound) { return std::ceil(bound * 1000 - 1e-6) / 1000 - 0.001; }

// A refusal of the box `named` whose limit `bound` it must stay below: told
// as "より小さく" (`boundText`) where the value offered is the only one and
// the grid's next below the bound as printed, else by the values that mend
// it.
void RefuseBelow(const CDocument& d, std::span<const MendWay> ways, const std::string& key,
                 const InputRange& named, const std::string& head, double bound,
                 const std::string& boundText, Problems& out) {
  Mend m = MendText(d, out, ways, key, &named);
  const bool next = m.offers.size() == 1 && m.offers[0].box == &named &&
                    std::fabs(m.offers[0].value - GridBelow(bound)) < 1e-9 &&
                    Metres(bound) == Metres(m.offers[0].value + 0.001);
  out.push_back(
      {Kind::kLimit, head + (m.text.empty() || next ? boundText : m.text), std::move(m.offers)});
}

// Where the text of a refusal whose one offer is o tells it: the sentence
// its rule ends with ("0.300 m 以下にしてください。", "「ｄ」（0.720 m）を
// 1.282 m 以上にしてください。", "1.022 m より小さくしてください。", a base's
// rise with why the next value up breaks); empty where it tells it otherwise.
// `named`: the text names the box already.
std::optional<size_t> OfferSentenceAt(const CDocument& d, const InputProblem& p,
                                      const InputOffer& o, bool& named) {
  const double e = o.box->get(d);
  const std::string tell =
      Metres(o.value) + (o.value > e ? " 以上に" : " 以下に") + "してください。";
  const std::string byName = Quoted(o.box->name) + "（" + Given(e, o.value) + "）を " + tell;
  std::vector<std::pair<std::string, bool>> forms = {{byName, false}, {tell, true}};
  if (o.value < e) {
    forms.push_back({Metres(o.value + 0.001) + " より小さくしてください。", true});
    forms.push_back({Metres(o.value + 0.001) + " 未満にしてください。", true});
    if (std::string_view(o.box->box) == "imnKeisya")
      forms.push_back({tell + KeisyaBreaks(d, o.value + 0.001), true});
  }
  for (const auto& [form, byValue] : forms) {
    if (p.text.size() > form.size() && p.text.ends_with(form)) {
      named = byValue;
      return p.text.size() - form.size();
    }
  }
  return std::nullopt;
}

// A refusal's first way where it is a single value (not one of several set
// together).
const InputOffer* SingleFirst(const InputProblem& p) {
  return !p.offers.empty() && !p.offers.front().withNext ? &p.offers.front() : nullptr;
}

// The text of refusal p with the value of its first way, a single value for
// the box o names, told as `furthest`; empty where its words are not found.
std::optional<std::string> Retold(const CDocument& d, const InputProblem& p, const InputOffer& o,
                                  double furthest) {
  const double e = o.box->get(d);
  const char* dir = furthest > e ? " 以上に" : " 以下に";
  auto byName = [&](double v) {
    return Quoted(o.box->name) + "（" + Given(e, v) + "）を " + Metres(v) + dir;
  };
  if (p.offers.size() == 1) {
    bool named = false;
    const std::optional<size_t> at = OfferSentenceAt(d, p, o, named);
    if (!at) return std::nullopt;
    return p.text.substr(0, *at) + (named ? Metres(furthest) + dir : byName(furthest)) +
           "してください。";
  }
  // The first of several ways, told by the box's name.
  const std::string was = byName(o.value);
  const size_t at = p.text.find(was);
  if (at == std::string::npos || p.text.find(was, at + 1) != std::string::npos) return std::nullopt;
  return p.text.substr(0, at) + byName(furthest) + p.text.substr(at + was.size());
}

// One box, one offer: refusals whose first way is one value of the same box,
// all raising it or all lowering it, are offered the furthest of them first,
// where it mends each alone (leaving the others no further from passing).
// `from`: the first of the refusals of the wall's dimensions in `out`.
void OneOfferPerBox(const CDocument& d, Problems& out, size_t from) {
  Problems keys;
  WallLimitKeys(d, keys);
  if (keys.size() != out.size() - from) return;
  for (size_t i = from; i < out.size(); ++i) {
    const InputOffer* first = SingleFirst(out[i]);
    if (first == nullptr) continue;
    const InputOffer o = *first;
    const bool up = o.value > o.box->get(d);
    double furthest = o.value;
    for (size_t j = from; j < out.size(); ++j) {
      const InputOffer* other = SingleFirst(out[j]);
      if (other == nullptr || other->box != o.box) continue;
      const double v = other->value;
      if ((v > o.box->get(d)) == up && (up ? v > furthest : v < furthest)) furthest = v;
    }
    if (furthest == o.value) continue;
    const InputOffer unified{o.box, furthest};
    if (!WayMends(d, std::span(&unified, 1), keys[i - from].text, true)) continue;
    const std::optional<std::string> text = Retold(d, out[i], o, furthest);
    if (!text) continue;
    out[i].text = *text;
    out[i].offers.front().value = furthest;
  }
}

// "「擁壁高さ Ｈ4」を 0.589 m": the values of a way.
std::string WayWords(const std::vector<InputOffer>& way) {
  std::string text;
  for (const InputOffer& o : way)
    text += (text.empty() ? "" : "、") + Quoted(o.box->name) + "を " + Metres(o.value);
  return text;
}

// Each way of each refusal of `out` from `from` on (as for OneOfferPerBox),
// set into the wall d: what `tell` says of the way and the wall it leads to
// is added to the refusal's text.
void TellOfEachWay(
    const CDocument& d, Problems& out, size_t from,
    const std::function<std::string(const std::vector<InputOffer>&, const CDocument&)>& tell) {
  for (size_t i = from; i < out.size(); ++i) {
    std::vector<InputOffer> way;
    std::string told;
    for (const InputOffer& o : out[i].offers) {
      way.push_back(o);
      if (o.withNext) continue;
      CDocument c;
      c.Copy(d);
      for (const InputOffer& w : way) w.box->set(c, w.value);
      told += tell(way, c);
      way.clear();
    }
    out[i].text += told;
  }
}

// A way of a refusal that lays a user's load below the base is told so,
// with what the load then needs. `from` as for OneOfferPerBox.
void TellRaisedLoads(const CDocument& d, Problems& out, size_t from) {
  if (d.nNiniCount() <= 0) return;
  TellOfEachWay(d, out, from, [&](const std::vector<InputOffer>& way, const CDocument& c) {
    std::string told;
    for (const bool already : {false, true}) {
      std::string loads, needs;
      for (const LoadUnder& l : RaisedLoads(d, c)) {
        if (l.already != already) continue;
        loads += l.Text();
        needs += (needs.empty() ? "" : "、") + l.needs;
      }
      if (loads.empty()) continue;
      // A load the value lays below the base, or one that lies there
      // already and is told once the section passes.
      told += WayWords(way) + (already ? " にしても、" : " にすると、") + loads +
              (already ? "" : "そのときは") + needs + "してください。";
    }
    return told;
  });
}

std::string KeisyaBreaks(const CDocument& d, double h) {
  const KutaiOutline p = MakeKutaiOutlineWithKeisya(d, h);
  const auto faces = FacesTooSteep(d, p);
  if (!faces.empty()) {
    return Given(h) + " では、底面の傾斜で壁背面が寝て、" +
           FaceTooSteep(faces.front().first, faces.front().second);
  }
  if (IsMixed(d.Wall()) && GreaterTol(UpperFootDepth(p), 0)) {
    return Given(h) + " では、上部擁壁の背面下端が擁壁の底面より下になり、この擁壁は造れません。";
  }
  CDocument c;
  c.Copy(d);
  Row("imnKeisya", d.WallType()).set(c, h);
  // The rise lays the load below the base, whether or not a higher one did.
  std::vector<LoadUnder> loads = RaisedLoads(d, c);
  if (loads.empty()) return "";
  loads.front().already = false;
  return Given(h) + " では、" + loads.front().Text();
}

}  // namespace norva::input_offers
