#include "report/formula/formula_digits.h"

#include <algorithm>

namespace norva {

namespace {
// The most each kind the formula takes may add.
AddedDecimals MostOf(const PrintedFormula& f) {
  auto cap = [&](OperandDigits kind) { return f.Takes(kind) ? kMostAddedDecimals : 0; };
  return {cap(OperandDigits::kFirst), cap(OperandDigits::kSecond), cap(OperandDigits::kThird),
          cap(OperandDigits::kFourth)};
}

// The kinds of added decimals the read formulas of a group take.
DecimalKinds KindsOf(const FormulaGroup& group) {
  DecimalKinds kinds;
  for (const PrintedFormula& f : group) {
    if (!f.Read()) continue;
    kinds.first = kinds.first || f.Takes(OperandDigits::kFirst);
    kinds.second = kinds.second || f.Takes(OperandDigits::kSecond);
    kinds.third = kinds.third || f.Takes(OperandDigits::kThird);
    kinds.fourth = kinds.fourth || f.Takes(OperandDigits::kFourth);
  }
  return kinds;
}

}  // namespace

std::optional<AddedDecimals> FormulaDecimals(const FormulaGroup& group, int least,
                                             AddedDecimals floor) {
  const DecimalKinds kinds = KindsOf(group);
  // A kind the group does not take adds none, whatever the floor says.
  floor = {kinds.first ? floor.first : 0, kinds.second ? floor.second : 0,
           kinds.third ? floor.third : 0, kinds.fourth ? floor.fourth : 0};
  auto above = [&floor](AddedDecimals a) {
    return AddedDecimals{floor.first + a.first, floor.second + a.second, floor.third + a.third,
                         floor.fourth + a.fourth};
  };
  // The formula that failed the last count tried is tried first at the
  // next: a search that goes on is mostly one formula failing count after
  // count, and the others need not be worked out there.
  size_t first = 0;
  const std::optional<AddedDecimals> found =
      FewestAddedDecimals(kinds, least, [&](AddedDecimals a) {
        const AddedDecimals added = above(a);
        if (std::max({added.first, added.second, added.third, added.fourth}) > kMostAddedDecimals)
          return false;
        for (size_t n = 0; n < group.size(); ++n) {
          const size_t i = (first + n) % group.size();
          const PrintedFormula& f = group[i];
          if (f.Read() && IsReportNumber(f.Result()) && !f.Gives(added)) {
            first = i;
            return false;
          }
        }
        return true;
      });
  if (!found) return std::nullopt;
  return above(*found);
}

AddedDecimals FormulaDecimalsOr(const FormulaGroup& group, int least, AddedDecimals floor) {
  if (const std::optional<AddedDecimals> d = FormulaDecimals(group, least, floor)) return *d;
  // Each formula that gives alone, with the decimals it takes alone.
  FormulaGroup giving;
  AddedDecimals most{};
  for (const PrintedFormula& f : group) {
    const std::optional<AddedDecimals> own = FormulaDecimals({f}, least, floor);
    if (!own) continue;
    giving.push_back(f);
    most = {std::max(most.first, own->first), std::max(most.second, own->second),
            std::max(most.third, own->third), std::max(most.fourth, own->fourth)};
  }
  // None gives at any count: more digits would show the checker nothing;
  // each line prints its table's and says why.
  if (giving.empty()) return {};
  // Every one gives alone: together they are the group that gave at no count.
  if (giving.size() == group.size()) return most;
  return FormulaDecimals(giving, least, floor).value_or(most);
}

AddedDecimals TableDecimalsOr(const FormulaGroup& table, int least, AddedDecimals floor) {
  if (const std::optional<AddedDecimals> d = FormulaDecimals(table, least, floor)) return *d;
  // The one whose leaving asks fewest decimals of the rest.
  std::optional<AddedDecimals> best;
  auto total = [](AddedDecimals a) { return a.first + a.second + a.third + a.fourth; };
  for (size_t i = 0; table.size() > 1 && i < table.size(); ++i) {
    FormulaGroup rest = table;
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(i));
    const std::optional<AddedDecimals> d = FormulaDecimals(rest, least, floor);
    if (d && (!best || total(*d) < total(*best))) best = d;
  }
  return best ? *best : FormulaDecimalsOr(table, least, floor);
}

AddedDecimals EachKindsMost(AddedDecimals a, AddedDecimals b) {
  return {std::max(a.first, b.first), std::max(a.second, b.second), std::max(a.third, b.third),
          std::max(a.fourth, b.fourth)};
}

AddedDecimals AlikeWhereTheyGive(const FormulaGroup& formulas, AddedDecimals own,
                                 AddedDecimals alike) {
  if (alike == own) return own;
  for (const PrintedFormula& f : formulas) {
    if (CannotShowOf(f, own) == CannotShow::kGives && CannotShowOf(f, alike) != CannotShow::kGives)
      return own;
  }
  return alike;
}

int FirstDecimals(const FormulaGroup& group, int least, int fallback) {
  const std::optional<AddedDecimals> d = FormulaDecimals(group, least);
  return d ? d->first : fallback;
}

namespace {
// Whether some count within the cap gives the formula with its fixed-digit
// operands taken as they stand.
bool GivesWithFixedExactAtSomeCount(const PrintedFormula& f) {
  // Without a fixed-digit operand its mask rounds, there is nothing to take
  // as it stands: no search.
  if (!f.RoundsAFixedOperand()) return false;
  return FewestAddedDecimals(KindsOf({f}), 0,
                             [&](AddedDecimals a) { return f.GivesWithFixedExact(a); })
      .has_value();
}
}  // namespace

CannotShow CannotShowOf(const PrintedFormula& f, AddedDecimals added) {
  if (!f.Read() || !IsReportNumber(f.Result()) || f.Gives(added)) return CannotShow::kGives;
  // Alone, within the cap, it gives: its group keeps the digits alike.
  if (FormulaDecimals({f})) return CannotShow::kKeptDigits;
  if (f.PrintsZero(MostOf(f))) return CannotShow::kPrintsZero;
  if (GivesWithFixedExactAtSomeCount(f)) return CannotShow::kFixedDigits;
  return CannotShow::kMostDecimals;
}

std::string CannotShowWords(CannotShow why, std::string_view name, std::string_view zero) {
  const std::string tail = "表の値では示せないため、計算値を示す)";
  switch (why) {
    case CannotShow::kGives:
      return "";
    case CannotShow::kPrintsZero:
      if (name.empty()) return "(表の桁で 0 となる値があり、" + tail;
      return "(" + std::string(name) + " が表の桁で " + std::string(zero) + " となり、" + tail;
    case CannotShow::kFixedDigits:
      return "(" + (name.empty() ? std::string("条件の値") : std::string(name)) +
             " の桁が定まっており、" + tail;
    case CannotShow::kKeptDigits:
      return "(桁をそろえた" + tail;
    case CannotShow::kMostDecimals:
      break;
  }
  // Up to the cap: kMostAddedDecimals more, kMostDecimals in all.
  return "(表の値に桁を加えても示せないため、計算値を示す)";
}

PrintedFormula ColumnSumFormula(const std::vector<double>& terms, double sum,
                                const std::string& mask, OperandDigits kind) {
  std::string text;
  std::vector<FormulaOperand> operands;
  for (const double t : terms) {
    text += text.empty() ? mask : "+" + mask;
    operands.emplace_back(t, kind);
  }
  return {text.empty() ? "0" : text, operands, {sum, mask, kind, true}};
}

std::string CannotShowNote(const PrintedFormula& f, AddedDecimals added) {
  const CannotShow why = CannotShowOf(f, added);
  const std::string name =
      why == CannotShow::kFixedDigits ? f.FixedOperandsThatKeep(added) : std::string();
  const std::string words = CannotShowWords(why, name);
  return words.empty() ? words : "　" + words;
}

std::string CannotShowNote(const PrintedFormula& f, AddedDecimals added, std::string_view about) {
  const std::string note = CannotShowNote(f, added);
  const std::string open = "　(";
  if (note.compare(0, open.size(), open) != 0) return note;
  return open + std::string(about) + " は" + note.substr(open.size());
}

}  // namespace norva

namespace norva {

FormulaLine LineOf(const PrintedFormula& f, std::string_view head, std::string_view tail,
                   const std::vector<ReportValue>& after, std::string_view equals) {
  return LineOf(f, FormulaDecimalsOr({f}), head, tail, after, equals);
}

FormulaLine LineOf(const PrintedFormula& f, AddedDecimals added, std::string_view head,
                   std::string_view tail, const std::vector<ReportValue>& after,
                   std::string_view equals) {
  return {std::string(head) + f.Text(added) + std::string(equals) + f.ResultMask(added) +
              std::string(tail) + CannotShowNote(f, added),
          f.Values(after)};
}

}  // namespace norva
