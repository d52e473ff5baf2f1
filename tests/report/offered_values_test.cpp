// A refused wall followed as a user follows its messages: the first value
// each message offers goes into its box (the screen deriving what it derives
// from it), the input check runs again and finds nothing, and the
// calculation works the wall: every case calculates, or fails a check with
// its cause (the resultant outside the base) and is told that it fails, never
// stopping on another input problem or on an earth pressure that names no box.
// And every value a message offers, the first too, taken alone, leads on as
// well: none turns against what another message asks of its box, and none,
// followed by the next values offered for its boxes, is offered again and
// again. The calculation's own messages (after the critical water-level
// search and after the cases, shown together) are followed the same way:
// they offer a box one value in a run, which, set alone, leaves no input
// refused and takes every message that offered it away, and followed by the
// next values offered for its box it ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <random>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/run/calculation_run.h"
#include "calc/stability/stability_status.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/document_file.h"
#include "document/input_ranges.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/section_values.h"
#include "document/services.h"
#include "fuzz/document_pipeline.h"
#include "report/report_test_support.h"
#include "run_message_parts.h"
#include "screens/rules/section/kutai_rules.h"
#include "variant_walls.h"

namespace norva {
namespace {

class QuietSink : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
    return MsgAnswer::Ok;
  }
};

struct ScopedQuiet {
  QuietSink sink;
  ScopedQuiet() { SetMessageSink(&sink); }
  ~ScopedQuiet() { SetMessageSink(nullptr); }
};

// A number to the last bit.
std::string Exact(double v) {
  std::ostringstream out;
  out << std::setprecision(17) << v;
  return out.str();
}

std::string InputsFile(const std::string& name) {
  return std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/inputs/" + name;
}

std::vector<InputProblem> AllProblems(const CDocument& d) {
  std::vector<InputProblem> all;
  for (int s = 0; s < 4; ++s)
    for (InputProblem& p : InputProblems(d, s)) all.push_back(std::move(p));
  return all;
}

// The first value of each problem that offers one, with the values to be
// set together with it, set into its box as the screens set it.
void FollowOffers(CDocument& d, const std::vector<InputProblem>& problems) {
  for (const InputProblem& p : problems) {
    for (const InputOffer& o : p.offers) {
      o.box->set(d, o.value);
      if (!o.withNext) break;
    }
  }
  DeriveSectionValues(d);
}

// The causes with which a check fails on a wall the calculation works.
bool CheckCause(const std::string& reason) {
  return reason == kStabReasonLifted || reason == kStabReasonOutsideBase ||
         reason == kStabReasonSpringLifted || reason == kStabReasonSpringEdge;
}

// The calculate command: the critical water level where asked for, then
// every case, their messages shown as one once both are done.
// The reasons that are no check's cause, and every
// message that tells a case it cannot be calculated (a wall that fails its
// checks with their cause is told that it fails), unless it holds `known`, a
// cause of the wall's own that no box of its section mends; and whether a
// case failed a check with its cause.
struct RunOutcome {
  std::vector<std::string> stops;
  bool failing = false;
  std::vector<std::string> told;  // every message of the run, each apart
};
RunOutcome Run(CDocument& d, const std::string& known = "") {
  RunOutcome out;
  test::RecordingSink sink;
  const CalculationRun run = RunCalculation(d);
  if (!run.ok) out.stops.push_back("the critical water level search failed");
  EXPECT_LE(sink.shown.size(), 1u);
  out.told = test::RunMessageParts(sink.shown);
  for (const CaseFailure& f : run.failures) {
    for (const std::string& r : f.reasons) {
      if (CheckCause(r) || (!known.empty() && r.find(known) != std::string::npos))
        out.failing = true;
      else
        out.stops.push_back("case " + std::to_string(f.caseIndex + 1) + ": " + r);
    }
  }
  for (const std::string& t : out.told)
    for (const char* cannot : {"計算できない", "計算できません"})
      if (t.find(cannot) != std::string::npos &&
          (known.empty() || t.find(known) == std::string::npos))
        out.stops.push_back("told: " + t);
  return out;
}
std::vector<std::string> Stops(CDocument& d, const std::string& known = "") {
  return Run(d, known).stops;
}

std::string Texts(const std::vector<InputProblem>& problems) {
  std::string text;
  for (const InputProblem& p : problems) text += "\n" + p.text;
  return text;
}

// The rule a message tells, as it stays while the values change: its first
// sentence with every decimal and angle as "#". A key under a base without
// width is told without the sum and the width, which it has once the base
// has width.
std::string RuleOf(const std::string& text) {
  static const std::regex number("-?[0-9]+\\.[0-9]+|[0-9]+°");
  static const std::regex keyWithoutBase("の突起は、擁壁の底面に幅がないため底面の外に出ます$");
  const std::string rule = std::regex_replace(text.substr(0, text.find("。")), number, "#");
  return std::regex_replace(rule, keyWithoutBase,
                            "の和 # m が底面幅 # m を超え、突起が底面の外に出ます");
}

bool Tells(const std::vector<InputProblem>& problems, const std::string& rule) {
  return std::any_of(problems.begin(), problems.end(),
                     [&](const InputProblem& p) { return RuleOf(p.text) == rule; });
}

// The ways a message offers, in its order: each value, with those it is to
// be set together with.
using Way = std::vector<InputOffer>;
std::vector<Way> Ways(const InputProblem& p) {
  std::vector<Way> ways;
  bool joined = false;
  for (const InputOffer& o : p.offers) {
    if (!joined) ways.emplace_back();
    ways.back().push_back(o);
    joined = o.withNext;
  }
  return ways;
}

std::string WayText(const Way& way) {
  std::string text;
  for (const InputOffer& o : way) text += std::string(" ") + o.box->name + " " + Exact(o.value);
  return text;
}

void Apply(CDocument& d, const Way& way) {
  for (const InputOffer& o : way) o.box->set(d, o.value);
  DeriveSectionValues(d);
}

// Whether a value offered takes back what `way` set: it moves a box of the
// way from the way's value back towards the value the wall `from` had.
bool TakesBack(const CDocument& from, const Way& way, const InputOffer& o) {
  return std::any_of(way.begin(), way.end(), [&](const InputOffer& w) {
    return w.box == o.box && (o.value - w.value) * (w.value - w.box->get(from)) < 0;
  });
}

// Why a way of message i of the problems `told` of the wall d, set into it
// alone, does not lead on; "" when it does. It leads on when, on d with it
// alone (a first value too: where it needs the values of a message above,
// the message says so and offers them with it)
// - message i's problem is gone and none is told that d had not;
// - no message offers a value that takes back what the way set, and each
//   value another message offered that mended that message on d mends it
//   still: the way leaves no other problem further from mended;
// - the first values of what is then left, set together, leave nothing to
//   refuse, and the calculation works the wall (Stops, with the cause
//   `known`).
std::string Against(const CDocument& d, const std::vector<InputProblem>& told, size_t i,
                    const Way& way, const std::string& known) {
  std::set<std::string> had;
  for (const InputProblem& p : told) had.insert(RuleOf(p.text));
  CDocument to;
  to.Copy(d);
  Apply(to, way);
  const std::vector<InputProblem> left = AllProblems(to);
  for (const InputProblem& p : left) {
    if (RuleOf(p.text) == RuleOf(told[i].text)) return "its own problem is left: " + p.text;
    if (!had.count(RuleOf(p.text))) return "a problem it had not: " + p.text;
  }
  for (const InputProblem& p : left)
    for (const InputOffer& o : p.offers)
      if (TakesBack(d, way, o)) return "a message takes it back: " + p.text;
  for (size_t k = 0; k < told.size(); ++k) {
    const std::string rule = RuleOf(told[k].text);
    if (k == i || !Tells(left, rule)) continue;
    for (const Way& other : Ways(told[k])) {
      CDocument before, after;
      before.Copy(d);
      after.Copy(to);
      Apply(before, other);
      Apply(after, other);
      if (Tells(AllProblems(before), rule) || !Tells(AllProblems(after), rule)) continue;
      return "message " + std::to_string(k + 1) + "'s" + WayText(other) +
             " mends it no more:" + Texts(AllProblems(after));
    }
  }
  FollowOffers(to, left);
  const std::vector<InputProblem> last = AllProblems(to);
  if (!last.empty()) return "its first values leave" + Texts(last);
  const std::vector<std::string> stops = Stops(to, known);
  return stops.empty() ? "" : "the calculation stops: " + stops.front();
}

// How the ways followed to their end fared (FollowToEnd).
struct Tally {
  int followed = 0;
  int calculated = 0;    // every case calculates
  int failing = 0;       // a case fails a check with its cause, and is told so
  int looping = 0;       // a box is offered again and again
  int raising = 0;       // the way alone leaves an input refused that the wall had not
  int told = 0;          // the same, which its sentence tells with what then mends it
  int alternatives = 0;  // ways after a message's first
  int unsaid = 0;        // of them, leaving a refusal the first mends, unsaid
};

// The first way of the first message that offers a value for one of `boxes`.
std::optional<Way> NextFor(const std::vector<InputProblem>& problems,
                           const std::vector<const InputRange*>& boxes) {
  for (const InputProblem& p : problems)
    for (const Way& way : Ways(p))
      for (const InputOffer& o : way)
        if (std::find(boxes.begin(), boxes.end(), o.box) != boxes.end()) return way;
  return std::nullopt;
}

// A way set alone into the wall d, then, as a user who keeps to the boxes it
// set, the next value a message offers for one of them, up to 10 times; then
// the first values of what is left, and the calculation. A box offered yet
// again after that loops. Counted in `tally`; the reason where it neither
// calculates nor fails with its cause ("" where it does).
std::string FollowToEnd(const CDocument& d, const Way& way, const std::string& known,
                        Tally& tally) {
  ++tally.followed;
  std::vector<const InputRange*> boxes;
  for (const InputOffer& o : way) boxes.push_back(o.box);
  CDocument to;
  to.Copy(d);
  Apply(to, way);
  std::string steps = WayText(way);
  for (int k = 0; k < 10; ++k) {
    const std::optional<Way> next = NextFor(AllProblems(to), boxes);
    if (!next) break;
    Apply(to, *next);
    steps += " →" + WayText(*next);
  }
  if (NextFor(AllProblems(to), boxes)) {
    ++tally.looping;
    return "its box is offered again and again:" + steps + Texts(AllProblems(to));
  }
  for (int round = 0; round < 3; ++round) FollowOffers(to, AllProblems(to));
  const std::vector<InputProblem> left = AllProblems(to);
  if (!left.empty()) return "refused still:" + Texts(left);
  const RunOutcome run = Run(to, known);
  if (!run.stops.empty()) return "the calculation stops: " + run.stops.front();
  ++(run.failing ? tally.failing : tally.calculated);
  return "";
}

// One box, one offer: no two messages' first ways offer a box two values.
void ExpectOneValueForABox(const std::vector<InputProblem>& told) {
  for (size_t i = 0; i < told.size(); ++i) {
    for (size_t j = i + 1; j < told.size(); ++j) {
      if (told[i].offers.empty() || told[j].offers.empty()) continue;
      const Way a = Ways(told[i]).front(), b = Ways(told[j]).front();
      for (const InputOffer& x : a)
        for (const InputOffer& y : b)
          EXPECT_FALSE(x.box == y.box && std::fabs(x.value - y.value) > 1e-9)
              << x.box->name << " " << x.value << " and " << y.value << ":\n"
              << told[i].text << "\n"
              << told[j].text;
    }
  }
}

// Whether a message says in its sentence that its value lays a user's load
// below the base (the refusal `problem` of the loads screen), with what the
// load then needs.
bool SentenceTellsLoad(const std::string& message, const std::string& problem) {
  for (const char* below : {"より下にあり", "以下にあり"}) {
    const size_t at = problem.find(below);
    if (at != std::string::npos && message.find(problem.substr(0, at)) != std::string::npos)
      return true;
  }
  return false;
}

// Whether a message says in its sentence that its value leaves the section
// refused by `problem`: "…を 0.093 m にすると、<what problem states>。そのときは…".
bool SentenceTellsRefusal(const std::string& message, const std::string& problem) {
  static const std::regex tab("^「形状寸法」の画面「.+?」タブ(: |の)");
  const std::string states =
      std::regex_replace(problem.substr(0, problem.find("。") + std::string("。").size()), tab, "");
  return message.find("にすると、" + states) != std::string::npos;
}

// Why the way `k` (after the first) of message p of the wall d leads into a
// refusal its sentence does not name: set alone, it leaves a refusal that
// the message's first way, set alone, mends, and the sentence does not tell
// it. "" where it does not.
std::string IntoRefusalUnsaid(const CDocument& d, const InputProblem& p, size_t k) {
  const std::vector<Way> ways = Ways(p);
  if (k == 0 || k >= ways.size()) return "";
  CDocument first, other;
  first.Copy(d);
  other.Copy(d);
  Apply(first, ways.front());
  Apply(other, ways[k]);
  const std::vector<InputProblem> byFirst = AllProblems(first);
  for (const InputProblem& left : AllProblems(other)) {
    if (Tells(byFirst, RuleOf(left.text)) || SentenceTellsRefusal(p.text, left.text) ||
        SentenceTellsLoad(p.text, left.text))
      continue;
    return WayText(ways[k]) + " leaves, unsaid: " + left.text;
  }
  return "";
}

// The messages `told` offer each box one value first; every way of every
// message of the wall d, each set alone, leads on (Against) and, followed by
// the next values offered for its boxes, ends (FollowToEnd). Counted in
// `tally`.
void FollowEveryWay(const CDocument& d, const std::vector<InputProblem>& told, Tally& tally,
                    const std::string& known = "") {
  ExpectOneValueForABox(told);
  const std::string raised = "a problem it had not: ";
  for (size_t i = 0; i < told.size(); ++i) {
    for (size_t k = 1; k < Ways(told[i]).size(); ++k) {
      const std::string unsaid = IntoRefusalUnsaid(d, told[i], k);
      ++tally.alternatives;
      tally.unsaid += !unsaid.empty();
      EXPECT_EQ(unsaid, "") << "message " << i + 1 << "\ntold:" << Texts(told);
    }
    for (const Way& way : Ways(told[i])) {
      const std::string why = Against(d, told, i, way, known);
      const std::string problem = why.starts_with(raised) ? why.substr(raised.size()) : "";
      if (!problem.empty() && SentenceTellsLoad(told[i].text, problem)) {
        // A load no value of the box keeps on the base: the way goes on
        // once the user moves the load, which no box of the section holds.
        ++tally.followed;
        ++tally.told;
        continue;
      }
      if (!problem.empty() && SentenceTellsRefusal(told[i].text, problem)) {
        // Told with the values that then mend it: the way goes on with them.
        ++tally.told;
        const std::string end = FollowToEnd(d, way, known, tally);
        EXPECT_TRUE(end.empty()) << "message " << i + 1 << ":" << WayText(way) << ": " << end
                                 << "\ntold:" << Texts(told);
        continue;
      }
      if (why.starts_with(raised)) ++tally.raising;
      EXPECT_TRUE(why.empty()) << "message " << i + 1 << ":" << WayText(way) << ": " << why
                               << "\ntold:" << Texts(told);
      const std::string end = FollowToEnd(d, way, known, tally);
      EXPECT_TRUE(end.empty()) << "message " << i + 1 << ":" << WayText(way) << ": " << end
                               << "\ntold:" << Texts(told);
    }
  }
}

void Record(const Tally& t, const std::string& prefix = "") {
  testing::Test::RecordProperty(prefix + "ways_followed", t.followed);
  testing::Test::RecordProperty(prefix + "ways_calculated", t.calculated);
  testing::Test::RecordProperty(prefix + "ways_failing_with_cause", t.failing);
  testing::Test::RecordProperty(prefix + "ways_raising_a_refusal", t.raising);
  testing::Test::RecordProperty(prefix + "ways_raising_a_refusal_told_in_the_sentence", t.told);
  testing::Test::RecordProperty(prefix + "ways_looping", t.looping);
  testing::Test::RecordProperty(prefix + "ways_after_the_first", t.alternatives);
  testing::Test::RecordProperty(prefix + "ways_into_a_refusal_unsaid", t.unsaid);
}

// ---- The calculation's own offers ----------------------------------------------

// Every decimal and angle of a text as "#": what stays of a message while
// the values change.
std::string Masked(const std::string& text) {
  static const std::regex number("-?[0-9]+\\.[0-9]+|[0-9]+°");
  return std::regex_replace(text, number, "#");
}

// A value a message of the calculation offers ("「切土面迄の距離 ｄ」（2.460 m）を
// 5.362 m 以上にしてください。"), the box by its name, and which message offers
// it as it stays while the values change: the case it names first, whether
// it is the critical water-level search's, and the line up to the offer.
struct CalcOffer {
  InputOffer offer;
  std::string message;
};

// The case a message names first and whose message it is, the search's or
// the case's.
std::string WhoseMessage(const std::string& message) {
  const bool search = message.find("限界水位の計算で試算した水位") != std::string::npos;
  return message.substr(0, message.find("」") + 3) + (search ? " search: " : " case: ");
}

const std::regex& OfferedWords() {
  static const std::regex offered(
      "「((?:(?!」).)+)」（[0-9.]+ m）を ([0-9]+\\.[0-9]+) m (以上|以下)にしてください");
  return offered;
}

std::vector<CalcOffer> CalcOffers(const CDocument& d, const std::vector<std::string>& told) {
  std::vector<CalcOffer> offers;
  for (const std::string& message : told) {
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);) {
      for (std::sregex_iterator m(line.begin(), line.end(), OfferedWords()), end; m != end; ++m) {
        const InputRange* box = nullptr;
        for (const InputRange& r : InputRanges())
          if ((*m)[1] == r.name && r.used(d)) box = &r;
        EXPECT_NE(box, nullptr) << "no box of the name: " << line;
        if (box == nullptr) continue;
        offers.push_back({{box, std::stod((*m)[2])},
                          WhoseMessage(message) + Masked(line.substr(0, m->position(0)))});
      }
    }
  }
  return offers;
}

// Whether a message of `told` is the one that made offer o: the same case's,
// of the same kind, with the same words up to where o offered its value
// (whatever it then offers, if anything).
bool StillTold(const std::vector<std::string>& told, const CalcOffer& o) {
  for (const std::string& message : told) {
    std::istringstream lines(message);
    for (std::string line; std::getline(lines, line);)
      if ((WhoseMessage(message) + Masked(line)).starts_with(o.message)) return true;
  }
  return false;
}

// What a user reads in the calculation's messages: one value for a box in
// the run (not one for each level the search tried, nor for each case),
// where a message's own case takes less, why, with the larger value and a
// smaller one beside it ("（この荷重ケースだけなら 5.362 m 以上ですが、
// 「seismic」に 9.455 m 以上が必要です）"), and no two numbers compared as
// unequal that print alike ("d = 4.904 m にあり、…d1 = 4.904 m より近い").
void ExpectCalcWords(const CDocument& d, const std::vector<std::string>& told) {
  static const std::regex nearer("d = ([0-9.]+) m にあり、[^。]*d1 = ([0-9.]+) m より近い");
  static const std::regex why(
      "（[^（）]*だけなら[^（）]* ([0-9.]+) m 以上ですが、[^）]*に ([0-9.]+) m 以上が必要です）");
  static const std::regex asked("を ([0-9.]+) m 以上にしてください$");
  std::map<const InputRange*, double> offered;
  for (const CalcOffer& o : CalcOffers(d, told)) {
    const auto [at, first] = offered.emplace(o.offer.box, o.offer.value);
    EXPECT_TRUE(first || at->second == o.offer.value)
        << o.offer.box->name << " offered " << at->second << " and " << o.offer.value
        << " in one run:\n"
        << o.message;
  }
  for (const std::string& message : told) {
    for (std::sregex_iterator m(message.begin(), message.end(), nearer), end; m != end; ++m)
      EXPECT_NE((*m)[1], (*m)[2]) << message;
    for (std::sregex_iterator m(message.begin(), message.end(), why), end; m != end; ++m) {
      EXPECT_LT(std::stod((*m)[1]), std::stod((*m)[2])) << message;
      const std::smatch before = *m;
      std::smatch value;
      const std::string head = message.substr(0, static_cast<size_t>(before.position(0)));
      ASSERT_TRUE(std::regex_search(head, value, asked)) << message;
      EXPECT_EQ(value[1], (*m)[2]) << message;
    }
  }
}

// The next value the calculation or the input check offers for `box` on the
// wall d, the input check's first; the run of d where it was needed.
std::optional<InputOffer> NextFor(CDocument& d, const InputRange* box, RunOutcome& run,
                                  const std::string& known) {
  if (const std::optional<Way> way = NextFor(AllProblems(d), {box})) return way->front();
  run = Run(d, known);
  for (const CalcOffer& o : CalcOffers(d, run.told))
    if (o.offer.box == box) return o.offer;
  return std::nullopt;
}

// Each value the calculation of the wall d (which the input check passes)
// offers, set alone: it leaves no input refused, its message is told no more,
// and no value offered then takes it back; followed by the next values
// offered for its box (up to 10), then the first values of what is left, the
// wall calculates or fails a check with its cause (or for a cause it had
// that no value offered mends, told without one). Counted in `tally`.
void FollowCalcOffers(const CDocument& d, const std::string& known, Tally& tally) {
  CDocument from;
  from.Copy(d);
  const RunOutcome base = Run(from, known);
  ExpectCalcWords(from, base.told);
  std::set<std::string> seen;
  for (const CalcOffer& o : CalcOffers(from, base.told)) {
    if (!seen.insert(o.message + Exact(o.offer.value)).second) continue;
    SCOPED_TRACE(o.message + " → " + Exact(o.offer.value));
    ++tally.followed;
    CDocument to;
    to.Copy(d);
    Apply(to, {o.offer});
    const std::vector<InputProblem> refused = AllProblems(to);
    if (!refused.empty()) {
      ++tally.raising;
      ADD_FAILURE() << "an input refused:" << Texts(refused);
      continue;
    }
    RunOutcome run = Run(to, known);
    ExpectCalcWords(to, run.told);
    // Every message of the run that offered the box, its own among them.
    for (const CalcOffer& before : CalcOffers(from, base.told)) {
      if (before.offer.box != o.offer.box) continue;
      EXPECT_FALSE(StillTold(run.told, before))
          << "a message that offered it is left: " << before.message;
    }
    for (const CalcOffer& left : CalcOffers(to, run.told))
      EXPECT_FALSE(TakesBack(d, {o.offer}, left.offer)) << "taken back: " << left.message;
    std::string steps = WayText({o.offer});
    int k = 0;
    for (; k < 10; ++k) {
      const std::optional<InputOffer> next = NextFor(to, o.offer.box, run, known);
      if (!next) break;
      Apply(to, {*next});
      steps += " →" + WayText({*next});
    }
    if (k == 10) {
      ++tally.looping;
      ADD_FAILURE() << "its box is offered again and again:" << steps;
      continue;
    }
    for (int round = 0; round < 3; ++round) FollowOffers(to, AllProblems(to));
    const std::vector<InputProblem> left = AllProblems(to);
    EXPECT_TRUE(left.empty()) << steps << "\nrefused still:" << Texts(left);
    if (!left.empty()) continue;
    // What stops the calculation then, the wall stopped at before for a
    // cause no value offered mends (a case that needs ｄ beyond its box).
    const RunOutcome end = Run(to, known);
    std::vector<std::string> stops;
    for (const std::string& stop : end.stops)
      if (std::none_of(base.stops.begin(), base.stops.end(),
                       [&](const std::string& b) { return Masked(b) == Masked(stop); }) ||
          !CalcOffers(to, {stop}).empty())
        stops.push_back(stop);
    EXPECT_TRUE(stops.empty()) << steps << "\n" << stops.front();
    if (!stops.empty()) continue;
    ++(end.failing || !end.stops.empty() ? tally.failing : tally.calculated);
  }
}

// The walls of the issue and their neighbours, each refused with a value
// for every problem. Where a row names the first value offered, by hand:
// - leaning_offer_folds (H1 1.07, H2 0.13, H3 0.44, B2 0.63, B3 0.30, B4
//   1.30): the back foot stands at 0.13 - 0.44 = -0.31. H3 0.130 would
//   fold the body (B4 must stay below (B2 + B3)(H1 + H3)/H1 = 0.93 x 1.20 /
//   1.07 = 1.043, below 1.30), and a lower H3 more so; a toe slab 0.440 high
//   lifts the foot to 0 and leaves the body as it is (1.312 at H3 0.44).
// - mixed_offer_no_plane (H2 0.5, H3 0.19, B 0.85, B1 0.18, B2 0.46, B3
//   0.23, t 0.35, ⊿t2 0.49, N1 0.4, φ 35.2°): the upper wall's back foot
//   P10 = (B1 + B3 + dD cos β, H2 - dD sin β), β = atan(H3 / (B2 - B3)), dD
//   = (t + ⊿t2) / sin(90° - atan N1 + β), stands behind the heel (x > 0.85);
//   the lower wedge's planes from the heel stop at the line to it, cut to
//   the whole degree, and need 35.2°: 36° and more. H3 0.065 gives P10 =
//   (1.222823, 0.270289), 35.94°; H3 0.064 gives (1.224095, 0.273469),
//   36.17°.
// - front_soil_offer_not_binding: the ground behind the wall, 5.680 - HD
//   0.310 = 5.370, binds before the crest, 5.680.
// - message_raw_number: B2 must pass B - 0.2 - 1.0 tan 63.6901° = 0.6525365
//   (seismic δ 15°, θ = atan 0.2): 0.653.
// - gravity_toe_slab_beyond_heel (B 0.82, B3 + B1 + B2 = 0.79 + 0.16 +
//   0.37 = 1.32, the back face rising 0.22 from its foot at 0.84): α =
//   -atan(0.5 / 0.22) = -66.25°; the wedge tries planes up to 90° + α cut
//   to the whole degree, which must reach φ 29.4°, so 90° + α >= 30°, 1.32
//   - B <= 0.22 tan 60° = 0.381051: B 0.939. By Coulomb the face itself
//   must rise above φ: 1.32 - B <= 0.22 tan 60.6° = 0.390437, B 0.930.
// - leaning_fold_alternative_against_foot, leaning_fold_alternative_against_
//   toe_slab, block_back_face_overhang_no_value, key_sum_leaning_key_wider_
//   than_base: H3 0.150, B4 1.319, ⊿t1 0.968, Bt 2.489 (with Xt 0.001),
//   worked out in input_limits_test.cpp.
// - mixed_taper_offer_wedge_sliver (H2 0.5, H3 0.34, B 1.43, B1 + B2 =
//   1.968): the lower wall's back rises H2 - H3 from the heel over 1.968 -
//   1.43 = 0.538, α2 = -atan(0.538 / 0.16) = -73.44°; its planes reach 21°
//   (φ 20.5°) once 90° + α2 >= 21°: H2 - H3 >= 0.538 / tan 69° = 0.206519,
//   H3 0.293.
// - cut_face_offer_grazes_corner (heel at x 5.84, the back ground meeting
//   the back 7.27 up at x 9.302938, a cut 1:0.3): the face clears it from
//   ｄ = 3.462938 - 7.27 × 0.3 = 1.281938; at 1.282 it passes 0.000062
//   behind that corner, which the wedge's crossings take for the corner
//   itself, and the wedge on the cut face has no plane: 1.283, 0.001062
//   behind it. As saved its toe slab, B3 7.937, reaches past the heel: B3
//   5.839 first; the same back with the slab 5.0 (B1 1.3 + 2.937 = 4.237,
//   the crest where it was) leaves the cut face alone refused.
// - offer_raises_load_refusal: H4 0.154, by hand in input_limits_test.cpp
//   (at 0.589 its load No.1 would lie below the base).
// - offer_raises_key_refusal: B4 0.631 mends the base, the fold and the toe
//   slab alike (input_limits_test.cpp); 1.021 would leave the fold and a key over a
//   base 0.001 wide. Its ground rises at 1 : 3 (18.43°) without end, above
//   φ − θ = 21.8° − atan 0.2 = 10.49° in the seismic case, whose wedge then
//   has no largest force whatever the section.
TEST(OfferedValues, EveryRefusedWallOfTheTableCalculatesWithTheValuesOffered) {
  ScopedQuiet quiet;
  struct Row {
    const char* file;
    std::function<void(CDocument&)> change = nullptr;
    const char* box = "";  // the box and value offered first, where given
    double value = 0;
    // A cause of the wall's own the calculation then names, which no box of
    // the section mends.
    const char* known = "";
  };
  const Row rows[] = {
      {"leaning_offer_folds.nrv", nullptr, "底版前面高さ Ｈ2", 0.440},
      {"leaning_offer_folds.nrv", [](CDocument& d) { d.MtwH3 = 0.3; }},
      {"leaning_offer_folds.nrv", [](CDocument& d) { d.MtwB4 = 1.49; }},
      {"mixed_offer_no_plane.nrv", nullptr, "テーパー高さ Ｈ3", 0.064},
      // The values the old message offered: the foot on the base, no plane.
      {"mixed_offer_no_plane.nrv", [](CDocument& d) { d.MxwH3 = 0.163; }},
      {"mixed_offer_no_plane.nrv", [](CDocument& d) { d.BlkDeltT2 = 0.397; }},
      {"front_soil_offer_not_binding.nrv", nullptr, "前面土砂高 常時", 5.370},
      {"front_soil_offer_not_binding.nrv", [](CDocument& d) { d.SetSoilFH(0, 5.5); }},
      {"message_raw_number.nrv", nullptr, "天端幅 Ｂ2", 0.653},
      {"gravity_toe_slab_beyond_heel.nrv", nullptr, "底面幅 Ｂ", 0.939},
      {"gravity_toe_slab_beyond_heel.nrv", [](CDocument& d) { d.Doatsu = 0; }, "底面幅 Ｂ", 0.930},
      {"message_foot_on_base.nrv"},
      {"message_key_at_base_end.nrv"},
      {"key_beyond_base.nrv"},
      // A key wider than the base.
      {"key_beyond_base.nrv", [](CDocument& d) { d.TokB = 2.5; }},
      {"mixed_upper_foot_below_base.nrv"},
      {"mixed_upper_below_base_water.nrv"},
      {"mixed_below_base_mended.nrv"},
      {"mixed_lower_face_flat.nrv"},
      {"base_slope_9999.nrv"},
      {"base_slope_2900.nrv"},
      {"seismic_wedge_face_68.nrv"},
      {"seismic_wedge_face_64_5.nrv"},
      {"front_soil_above_back.nrv"},
      {"leaning_fold_alternative_against_foot.nrv", nullptr, "壁底面傾斜高 Ｈ3", 0.150},
      {"leaning_fold_alternative_against_toe_slab.nrv", nullptr, "壁背面幅 Ｂ4", 1.319},
      // Its load No.2 lies below the raised base, which is told once the
      // section is whole: set where that refusal puts it.
      {"block_back_face_overhang_no_value.nrv", [](CDocument& d) { d.pNini(1)->Y1 = 0.044; },
       "裏込めｺﾝｸﾘｰﾄ厚 ⊿ｔ1", 0.968},
      {"key_sum_leaning_key_wider_than_base.nrv", nullptr, "突起幅 Ｂt", 2.489},
      // ｄ 0.05 behind the heel, the back line's foot 0.100 behind it
      // (tests/document/input_limits_test.cpp).
      {"gravity_inclined_base_cut_face_in_wall.nrv", nullptr, "切土面迄の距離 ｄ", 0.100},
      // The back ground rises at 1 : 2 (26.57°) without end, steeper than
      // φ 20.50°: the trial wedge has no largest force whatever the face.
      {"mixed_taper_offer_wedge_sliver.nrv", nullptr, "テーパー高さ Ｈ3", 0.293,
       "背面の地表面がすべり角の下限（φ－θ）以上の勾配（26.57°）で限りなく続くため"},
      {"offer_creeps_negative_base.nrv"},
      // A key no base of the wall takes: narrowed with the back the body needs.
      {"offer_creeps_negative_base.nrv", [](CDocument& d) { d.TokX = 2.0; }},
      {"offer_front_water_above_value.nrv"},
      {"block_back_face_coulomb_no_value.nrv"},
      // The back-face reaction k_l·l within the face: B4 <= 0.8 (H1 + H3)
      // = 0.8 x 3.800 (tests/document/input_limits_test.cpp).
      {"leaning_kl_above_one.nrv", nullptr, "壁背面幅 Ｂ4", 3.040},
      {"cut_face_offer_grazes_corner.nrv", nullptr, "つま先版張出長 Ｂ3", 5.839},
      {"cut_face_offer_grazes_corner.nrv",
       [](CDocument& d) {
         d.GrwB4 = 5.0;
         d.GrwB1 = 4.237;
       },
       "切土面迄の距離 ｄ", 1.283},
      {"offer_raises_load_refusal.nrv", nullptr, "擁壁高さ Ｈ4", 0.154},
      // Worked in input_limits_test.cpp: the toe slab 0.589 (or the base
      // 0.711); H2 0.481, and the taper 0.093 that tells the α2 it leaves.
      {"gravity_toe_slab_longer_than_base.nrv", nullptr, "つま先版張出長 Ｂ3", 0.589},
      {"mixed_taper_offer_raises_alpha.nrv", nullptr, "下部擁壁高さ Ｈ2", 0.481,
       "背面の地表面がすべり角の下限（φ－θ）以上の勾配で限りなく続くため"},
      {"offer_raises_key_refusal.nrv", nullptr, "壁背面幅 Ｂ4", 0.631,
       "背面の地表面がすべり角の下限（φ－θ）以上の勾配で限りなく続くため"},
  };
  Tally tally, calcTally;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.file);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, InputsFile(r.file)));
    if (r.change) {
      r.change(d);
      DeriveSectionValues(d);
    }
    const std::vector<InputProblem> refused = AllProblems(d);
    ASSERT_FALSE(refused.empty());
    for (const InputProblem& p : refused) EXPECT_FALSE(p.offers.empty()) << p.text;
    if (*r.box != '\0') {
      ASSERT_FALSE(refused.front().offers.empty());
      EXPECT_STREQ(refused.front().offers.front().box->name, r.box);
      EXPECT_NEAR(refused.front().offers.front().value, r.value, 1e-9);
    }
    FollowEveryWay(d, refused, tally, r.known);
    FollowOffers(d, refused);
    const std::vector<InputProblem> left = AllProblems(d);
    EXPECT_TRUE(left.empty()) << "told:" << Texts(refused) << "\nleft:" << Texts(left);
    if (!left.empty()) continue;
    const std::vector<std::string> stops = Stops(d, r.known);
    EXPECT_TRUE(stops.empty()) << stops.front();
    FollowCalcOffers(d, r.known, calcTally);
  }
  Record(tally);
  Record(calcTally, "calculation_");
  EXPECT_EQ(tally.looping + calcTally.looping, 0);
  // The taper of mixed_taper_offer_raises_alpha, which says what it leaves.
  EXPECT_GE(tally.told, 1);
  EXPECT_EQ(tally.raising, 0);
}

// A drop of the ground behind (ＨD) beyond the back's height lays the ground
// below the base; while it lies there the crest bounds the front soil and
// water. The drop is offered the first value that mends it, the back's
// height (the ground at the base), and where that leaves a front level above
// the ground come back, its sentence says so; the level's own message then
// offers what it needs with that drop, and says why. By hand:
// - examples/gravity.nrv (crest level at 3.000 m), ＨD 3.200:
//   - the front soil at 3.100 (above the crest): ＨD 3.000, the ground then
//     at 3.000 - 3.000 = 0.000, which the front soil must stay within: 0.000;
//   - the front soil at 1.000: the ground must stay at 1.000 or above it,
//     ＨD 3.000 - 1.000 = 2.000, and nothing else changes;
//   - the front water at 3.100, the back water at 1.000: the front soil at
//     0.500 must stay within the ground, ＨD 3.000 - 0.500 = 2.500; the front
//     water is then within the higher of the ground (0.500) and the back
//     water: 1.000;
// - mixed_taper_offer_raises_alpha.nrv (H1 0.500 + H2 0.202 = 0.702 m, its
//   lower wall refused as in input_limits_test.cpp), ＨD 0.750, the front
//   soil at 0.800: ＨD 0.702.
TEST(OfferedValues, ADropBelowTheBaseIsOfferedTheBacksHeightAndTheFrontLevelsAreTold) {
  ScopedQuiet quiet;
  const std::string hd = "「天端からの落差 ＨD」";
  struct Row {
    const char* name;
    const char* file;
    std::function<void(CDocument&)> change;
    double drop;        // the value offered for ＨD
    std::string said;   // in the drop's sentence ("" where nothing changes)
    std::string level;  // how the first front level's message ends ("": not refused)
    const char* known = "";
  };
  auto soil = [](double v) {
    return [v](CDocument& d) {
      d.UraHd = 3.2;
      d.SetSoilFH(0, v);
      d.SetSoilFH(1, v);
    };
  };
  const Row rows[] = {
      {"the front soil above the crest", "examples/gravity.nrv", soil(3.1), 3.0,
       hd +
           "を 3.000 m にすると、「前面土砂高 常時」（3.100 m）が背面地盤の高さ 0.000 m（擁壁背面の"
           "高さ 3.000 m －" +
           hd + " 3.000 m）を超えています。",
       hd + "を 3.000 m にすると、背面地盤の高さが 0.000 m になるため、0.000 m "
            "以下にしてください。"},
      {"the front soil within the crest", "examples/gravity.nrv", soil(1.0), 2.0, "", ""},
      {"the front water above the crest", "examples/gravity.nrv",
       [](CDocument& d) {
         d.UraHd = 3.2;
         d.nWater = 1;
         d.nWlvlAuto = 0;
         for (int s = 0; s < 2; ++s) {
           d.SetWatFH(s, 3.1);
           d.SetWatBH(s, 1.0);
         }
       },
       2.5,
       hd + "を 2.500 m にすると、「前面水位 常時」（3.100 m）が「背面水位 常時」 1.000 m "
            "を超えています。",
       hd + "を 2.500 m にすると、背面地盤の高さが 0.500 m になり、前面水位の上限が"
            "「背面水位 常時」の 1.000 m になるため、1.000 m 以下にしてください。"},
      {"the mixed wall of the taper's offer",
       "tests/fixtures/inputs/mixed_taper_offer_raises_alpha.nrv",
       [](CDocument& d) {
         d.UraHd = 0.75;
         d.SetSoilFH(0, 0.8);
         d.SetSoilFH(1, 0.8);
       },
       0.702, "を 0.702 m にすると、「前面土砂高 常時」（0.800 m）が背面地盤の高さ", "",
       "背面の地表面がすべり角の下限（φ－θ）以上の勾配で限りなく続くため"},
  };
  Tally tally;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, std::string(NORVA_SOURCE_DIR) + "/" + r.file));
    r.change(d);
    DeriveSectionValues(d);
    const std::vector<InputProblem> refused = AllProblems(d);
    const auto drop = std::find_if(refused.begin(), refused.end(), [](const InputProblem& p) {
      return p.text.find("「天端からの落差 ＨD」（") != std::string::npos;
    });
    ASSERT_NE(drop, refused.end()) << Texts(refused);
    ASSERT_FALSE(drop->offers.empty()) << drop->text;
    EXPECT_STREQ(drop->offers.front().box->name, "天端からの落差 ＨD");
    EXPECT_NEAR(drop->offers.front().value, r.drop, 1e-9) << drop->text;
    if (r.said.empty()) {
      EXPECT_EQ(drop->text.find("にすると"), std::string::npos) << drop->text;
    } else {
      EXPECT_NE(drop->text.find(r.said), std::string::npos) << drop->text;
    }
    if (!r.level.empty()) {
      const auto level = std::next(drop);
      ASSERT_NE(level, refused.end());
      EXPECT_TRUE(level->text.ends_with(r.level)) << level->text;
    }
    FollowEveryWay(d, refused, tally, r.known);
    FollowOffers(d, refused);
    EXPECT_TRUE(AllProblems(d).empty()) << Texts(AllProblems(d));
    const std::vector<std::string> stops = Stops(d, r.known);
    EXPECT_TRUE(stops.empty()) << stops.front();
  }
  EXPECT_EQ(tally.looping, 0);
  EXPECT_EQ(tally.raising, 0);
}

// Random walls of every type and sample as a user might make them, each box
// within its range: lengths scaled and jittered, and a taper, a back foot, a
// back width, a base, a base slope, a key, a drop of the ground behind, the
// front soil or the front water pushed past what the wall takes, the method
// switched. Every refused wall whose problems all offer a value calculates
// with the first of each; the few that no single box mends (two boxes would)
// are counted.
void SweepRandomRefusedWalls(std::mt19937::result_type seed, int count) {
  ScopedQuiet quiet;
  const char* const samples[] = {"block_masonry", "gravity",     "leaning",
                                 "mixed",         "large_block", "gravity_cut_shear_key"};
  std::mt19937 rng(seed);
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto mm = [](double v) { return std::round(v * 1000) / 1000; };
  int refused = 0, followed = 0, withoutOffer = 0;
  Tally tally, calcTally;
  for (int k = 0; k < count; ++k) {
    const char* sample = samples[k % 6];
    SCOPED_TRACE(std::string("random ") + sample + " wall " + std::to_string(k));
    CDocument d;
    variants::Load(d, sample);
    pipeline::RandomizeWall(d, rng);
    switch (d.Wall()) {
      case WallKind::kGravity:
        if (uniform(0, 1) < 0.5) d.GrwB = mm(uniform(0.3, 1.2) * (d.GrwB1 + d.GrwB2 + d.GrwB4));
        if (uniform(0, 1) < 0.3) d.GrwB2 = mm(uniform(0.02, 1.0) * d.GrwB2);
        break;
      case WallKind::kLeaning:
        if (uniform(0, 1) < 0.5) d.MtwH3 = mm(uniform(0, 2.5) * d.MtwH2);
        if (uniform(0, 1) < 0.5) d.MtwB4 = mm(uniform(0.5, 1.2) * (d.MtwB1 + d.MtwB2 + d.MtwB3));
        break;
      case WallKind::kMixed:
        if (uniform(0, 1) < 0.6) d.MxwH3 = mm(uniform(0.05, 1.0) * d.MxwH2);
        if (uniform(0, 1) < 0.3) d.BlkDeltT2 = mm(uniform(0.1, 1.5) * d.BlkDeltT2 + 0.05);
        break;
      case WallKind::kBlockMasonry:
        if (uniform(0, 1) < 0.3) d.BlkDeltT2 = mm(uniform(0.5, 4) * d.BlkDeltT2 + 0.1);
        break;
    }
    if (uniform(0, 1) < 0.15) {
      d.SetSoilFH(0, mm(uniform(0.5, 1.5) * d.WallH));
      d.SetSoilFH(1, d.SoilFH(0));
    }
    if (d.Tokki == 1 && uniform(0, 1) < 0.3) d.TokX = mm(uniform(0.5, 1.5) * d.WallB);
    if (d.Tokki == 0 && uniform(0, 1) < 0.15) {
      d.nKeisya = 0;
      d.KeisyaH = mm(uniform(0.05, 1.2) * d.WallH);
    }
    if (uniform(0, 1) < 0.3) d.Doatsu = 1 - d.Doatsu;
    if (uniform(0, 1) < 0.1) d.UraHd = mm(uniform(0, 1.2) * d.WallH);
    if (d.nWater != 0 && uniform(0, 1) < 0.3) {
      d.SetWatFH(0, mm(uniform(0.5, 1.5) * d.WallH));
      d.SetWatFH(1, d.WatFH(0));
    }
    // As the boxes take them.
    for (const InputRange& row : InputRanges()) {
      const double v = row.get(d);
      if (!IsNullValue(v)) row.set(d, std::clamp(v, row.lo, row.hi));
    }
    DeriveSectionValues(d);
    const std::vector<InputProblem> problems = AllProblems(d);
    if (problems.empty()) continue;
    ++refused;
    if (std::any_of(problems.begin(), problems.end(),
                    [](const InputProblem& p) { return p.offers.empty(); })) {
      ++withoutOffer;
      continue;
    }
    ++followed;
    FollowEveryWay(d, problems, tally);
    FollowOffers(d, problems);
    const std::vector<InputProblem> left = AllProblems(d);
    EXPECT_TRUE(left.empty()) << "told:" << Texts(problems) << "\nleft:" << Texts(left);
    if (!left.empty()) continue;
    const std::vector<std::string> stops = Stops(d);
    EXPECT_TRUE(stops.empty()) << "told:" << Texts(problems) << "\n" << stops.front();
    FollowCalcOffers(d, "", calcTally);
  }
  EXPECT_GE(refused * 18, count * 5);  // 100 of 360
  EXPECT_LE(withoutOffer, refused / 50);
  EXPECT_EQ(followed + withoutOffer, refused);
  EXPECT_EQ(tally.unsaid, 0);
  Record(tally);
  Record(calcTally, "calculation_");
}

TEST(OfferedValues, RandomRefusedWallsCalculateWithTheValuesOffered) {
  SweepRandomRefusedWalls(802, 360);
}

// Another draw of the same kind: no way of an offer leads into a refusal its
// sentence does not name (a leaning wall too thin at its toe slab was
// offered a higher back foot Ｈ3 beside the narrower back Ｂ4, and its toe
// slab, which Ｈ3 does not reach, was left refused).
TEST(OfferedValues, ANewRandomSetOfRefusedWallsCalculatesWithTheValuesOffered) {
  SweepRandomRefusedWalls(1313, 240);
}

// A mixed wall whose base rises too high at the toe (offer_raises_load_refusal:
// H2 0.590, B 1.44), with its load No.1 (a vertical point load) drawn
// anywhere over the base up to 0.6 m high, and the base's rise drawn from
// 0.6 to 3 m: every way offered, set alone, leaves the wall no load below
// its base that it had not (Against), or, where no value does, says in its
// sentence what the load then needs.
TEST(OfferedValues, AValueOfTheSectionKeepsTheLoadsOnTheBase) {
  ScopedQuiet quiet;
  std::mt19937 rng(231);
  auto mm = [&rng](double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(rng) * 1000) / 1000;
  };
  Tally tally;
  int told = 0;
  for (int k = 0; k < 41; ++k) {
    CDocument d;
    ASSERT_TRUE(DataFileReadFrom(d, InputsFile("offer_raises_load_refusal.nrv")));
    // First a load on the base's level at the heel's end, X 1.094: any rise
    // of the base lays it below, 0.589 × (1 - 1.094 / 1.44) = 0.1415 at the
    // highest the base may take: the sentence says so, and that Y needs
    // 0.142.
    d.KeisyaH = k == 0 ? 1.767 : mm(0.6, 3.0);
    d.pNini(0)->X1 = k == 0 ? 1.094 : mm(0, 1.44);
    d.pNini(0)->Y1 = k == 0 ? 0 : mm(0, 0.6);
    DeriveSectionValues(d);
    SCOPED_TRACE("H4 " + Exact(d.KeisyaH) + " X " + Exact(d.pNini(0)->X1) + " Y " +
                 Exact(d.pNini(0)->Y1));
    const std::vector<InputProblem> refused = AllProblems(d);
    ASSERT_FALSE(refused.empty());
    if (Texts(refused).find("任意荷重") != std::string::npos) ++told;
    FollowEveryWay(d, refused, tally);
  }
  RecordProperty("told_of_a_load", told);
  Record(tally);
  EXPECT_EQ(tally.looping, 0);
  EXPECT_GE(tally.told, 1);
}

// The wall without its load case i, the later ones moved up.
void WithoutCase(CDocument& d, int i) {
  for (int k = i; k + 1 < d.nCase(); ++k) d.SetpCase(k, d.pCase(k + 1));
  d.SetnCase(static_cast<int16_t>(d.nCase() - 1));
}

// The large-block wall whose cut face's offers crept
// (large_block_offer_creeps_water_search.nrv), changed as the boxes change it.
void LoadCreepingOfferWall(CDocument& d, const std::function<void(CDocument&)>& change) {
  ASSERT_TRUE(DataFileReadFrom(d, InputsFile("large_block_offer_creeps_water_search.nrv")));
  if (change) {
    change(d);
    DeriveSectionValues(d);
  }
}

// The same wall's run as a user reads it (no backfill concrete, as the
// large-block guideline holds it). By hand from the messages' own numbers:
// at ｄ 2.460 m the ground lies d = 2.644 m from the pressure face's foot,
// so ｄ = d1 - 0.184 takes the embankment wedge alone: 9.279 m (seismic) →
// 9.095 m, the normal cases 5.123 m → 4.939, rounded up to 4.940 m, at every
// level the search tries and at the crest alike. Every message offering ｄ
// offers the largest, and one needing less says who needs more.
TEST(OfferedValues, ARunOffersTheCutFaceOneValueAndSaysWhoNeedsIt) {
  ScopedQuiet quiet;
  const std::string cut = "「切土面迄の距離 ｄ」（2.460 m）を ";
  const std::string seismic = cut + "9.095 m 以上にしてください。";
  const std::string searched =
      cut +
      "9.095 m 以上にしてください（この荷重ケースだけなら 4.940 m 以上ですが、「seismic」に "
      "9.095 m 以上が必要です）。";
  const std::string normal = cut + "4.940 m 以上にしてください。";
  struct Row {
    const char* name;
    std::function<void(CDocument&)> change;
    std::vector<std::string> tails;  // each message's last words, in order
  };
  const Row rows[] = {
      {"as saved (the search's normal, seismic, crash, then the cases')",
       nullptr,
       {searched, seismic, searched, searched, seismic, searched}},
      // The search, told first, offers what only the case run after it needs.
      {"the seismic case without water, which the search leaves to the case run",
       [](CDocument& d) { d.pCase(1)->SetWater(OnOff::kOff); },
       {searched, searched, searched, seismic, searched}},
      {"without the seismic case",
       [](CDocument& d) { WithoutCase(d, 1); },
       {normal, normal, normal, normal}},
  };
  static const std::regex level("試算した水位 [0-9.]+ m に");
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    CDocument d;
    LoadCreepingOfferWall(d, r.change);
    if (testing::Test::HasFatalFailure()) return;
    ASSERT_TRUE(AllProblems(d).empty()) << Texts(AllProblems(d));
    const std::vector<std::string> told = norva::Run(d).told;
    ASSERT_EQ(told.size(), r.tails.size());
    for (size_t i = 0; i < told.size(); ++i) {
      const std::string masked = std::regex_replace(told[i], level, "試算した水位 # m に");
      EXPECT_TRUE(masked.ends_with(r.tails[i])) << "message " << i + 1 << ":\n" << told[i];
    }
  }
}

// A block wall by the large-block guideline with a cut back, its water level
// searched (large_block_offer_creeps_water_search.nrv, ｄ 2.460 m, 1:0.3):
// the wedge at the heel forms none, and the blend needs it while the natural
// ground lies nearer than d1, which the embankment wedge sets at each level
// of water. The messages of one run, the search's and the cases', offer ｄ
// one value, the largest any of them needs; that value, set alone, takes
// every message that offered it away, and the wall calculates with the next
// values offered for the box. Variants: ｄ nearer and further, the water at
// a level given, a flatter cut, a case the search does not take (without
// water), the seismic case left out (the search's levels then ask the most
// of the normal cases); and random ones of ｄ, the cut, the water and φ, and
// with the water searched and a case without water.
TEST(OfferedValues, TheCalculationsOwnOffersLeadOnEachAlone) {
  ScopedQuiet quiet;
  struct Row {
    const char* name;
    std::function<void(CDocument&)> change = nullptr;
  };
  const Row rows[] = {
      {"as saved"},
      {"ｄ 2.100", [](CDocument& d) { d.KiriD = 2.1; }},
      {"ｄ 5.360, short of the lower levels", [](CDocument& d) { d.KiriD = 5.36; }},
      {"ｄ 9.000, short of the seismic d1 alone", [](CDocument& d) { d.KiriD = 9.0; }},
      {"the water at 3.0 m",
       [](CDocument& d) {
         d.nWlvlAuto = 0;
         for (int s = 0; s < 2; ++s) {
           d.SetWatFH(s, 3.0);
           d.SetWatBH(s, 3.0);
         }
       }},
      {"a cut of 1:0.5", [](CDocument& d) { d.KiriN = 0.5; }},
      {"the seismic case without water, left to the case run",
       [](CDocument& d) { d.pCase(1)->SetWater(OnOff::kOff); }},
      {"only the seismic case with water",
       [](CDocument& d) {
         d.pCase(0)->SetWater(OnOff::kOff);
         d.pCase(2)->SetWater(OnOff::kOff);
       }},
      {"without the seismic case", [](CDocument& d) { WithoutCase(d, 1); }},
  };
  std::vector<Row> walls(std::begin(rows), std::end(rows));
  std::mt19937 rng(1102);
  auto uniform = [&rng](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };
  auto mm = [](double v) { return std::round(v * 1000) / 1000; };
  for (int k = 0; k < 12; ++k) {
    const double kiriD = mm(uniform(2.1, 10)), kiriN = mm(uniform(0.2, 1.0));
    const double fai = mm(uniform(22, 35)), level = mm(uniform(0, 6.62));
    const bool search = uniform(0, 1) < 0.5;
    walls.push_back({"random", [=](CDocument& d) {
                       d.KiriD = kiriD;
                       d.KiriN = kiriN;
                       d.Fai = fai;
                       d.nWlvlAuto = search ? 1 : 0;
                       for (int s = 0; s < 2; ++s) {
                         d.SetWatFH(s, level);
                         d.SetWatBH(s, level);
                       }
                     }});
  }
  std::mt19937 searched(1103);
  auto draw = [&searched](double lo, double hi) {
    return std::round(std::uniform_real_distribution<double>(lo, hi)(searched) * 1000) / 1000;
  };
  for (int k = 0; k < 12; ++k) {
    const double kiriD = draw(2.1, 10), kiriN = draw(0.2, 1.0), fai = draw(22, 35);
    const int dry = std::uniform_int_distribution<int>(-1, 2)(searched);  // -1: none
    walls.push_back({"random, searched", [=](CDocument& d) {
                       d.KiriD = kiriD;
                       d.KiriN = kiriN;
                       d.Fai = fai;
                       d.nWlvlAuto = 1;
                       if (dry >= 0) d.pCase(dry)->SetWater(OnOff::kOff);
                     }});
  }
  Tally tally;
  int offering = 0;
  for (const Row& r : walls) {
    SCOPED_TRACE(r.name);
    CDocument d;
    LoadCreepingOfferWall(d, r.change);
    if (testing::Test::HasFatalFailure()) return;
    // A random cut nearer than the wall's back takes the value offered.
    for (int round = 0; round < 3; ++round) FollowOffers(d, AllProblems(d));
    ASSERT_TRUE(AllProblems(d).empty()) << Texts(AllProblems(d));
    CDocument run;
    run.Copy(d);
    if (!CalcOffers(d, norva::Run(run).told).empty()) ++offering;
    FollowCalcOffers(d, "", tally);
  }
  EXPECT_GE(offering, 14);
  EXPECT_EQ(tally.looping, 0);
  EXPECT_EQ(tally.raising, 0);
  EXPECT_EQ(tally.calculated + tally.failing, tally.followed);
  Record(tally, "calculation_");
}

}  // namespace
}  // namespace norva
