#include "screens/rules/results/member_checks.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "document/document.h"
#include "document/load_case.h"
#include "document/member_res.h"
#include "document/nulls.h"
#include "document/printed_relation.h"
#include "document/report_format.h"
#include "report/stability/stability_markup.h"
#include "screens/rules/results/antei_res_rules.h"

namespace norva {
namespace {

bool IsNull(double v) { return v == kNullBox || !std::isfinite(v); }

// "value sign limit", blue when it passes and red when it does not. The sign
// is the relation the verdict used; where the format's decimals would print
// the two as equal though they are not, they show more (ShowRelation). The
// value stays right-aligned to its column, the limit follows one blank after
// the sign.
CheckCell Made(const MemberCheckDecision& d, std::string_view format) {
  const bool out = d.verdict == MemberCheckDecision::kOut;
  // A check failed without a stress: no section to stress.
  if (IsNull(d.value)) return {kNullCellText, CheckColor::kRed, CheckCell::kOut};
  const ShownRelation s = ShowRelation(d.value, d.limit, MaskDecimals(format));
  CheckCell c;
  c.text = FormatNum(d.value, MaskWithDecimals(format, s.firstDecimals)) + " " +
           RelationMark(s.relation, kAsciiMarks) + " " +
           FormatPattern(d.limit, MaskWithDecimals(format, s.secondDecimals));
  c.color = out ? CheckColor::kRed : CheckColor::kBlue;
  c.state = out ? CheckCell::kOut : CheckCell::kOk;
  return c;
}

}  // namespace

CheckCell CellOf(const MemberCheckDecision& d, std::string_view format) {
  switch (d.verdict) {
    case MemberCheckDecision::kOk:
    case MemberCheckDecision::kOut:
      return Made(d, format);
    case MemberCheckDecision::kNoValue:
      return {kNullCellText, CheckColor::kBlack, CheckCell::kNull};
    case MemberCheckDecision::kNotMade:
      break;
  }
  return {kNotMadeText, CheckColor::kKeep, CheckCell::kNotMade};
}

CheckCell CompressionCheck(double sgmc0, double sgmc1, double sgmca) {
  return CellOf(DecideCompression(sgmc0, sgmc1, sgmca));
}

CheckCell TensionCheck(double sgmc0, double sgmc1, double sgmta) {
  return CellOf(DecideTension(sgmc0, sgmc1, sgmta));
}

CheckCell AbsCheck(double v, double allowable, const char* format) {
  return CellOf(DecideSize(MemberCheck::kShear, v, allowable), format);
}

Judgement JudgementOf(const MemberDecision& d) {
  switch (d.verdict) {
    case MemberDecision::kOk:
      return {"OK", true, true};
    case MemberDecision::kOut:
      return {"OUT", true, false};
    case MemberDecision::kOmitted:
      // The key takes no force: its row says why it is not checked.
      return {
          d.Has(MemberReason::kNoSlidingForce) ? kKeyNoSlidingForceText : kKeyShareNotPositiveText,
          false, true};
    case MemberDecision::kNoValue:
      break;
  }
  return {kNullCellText, false, false};
}

std::string NumberCell(double v, const char* format, double scale) {
  if (IsNull(v)) return kNullCellText;
  const std::string s = FormatNum(v * scale, format);
  return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

namespace {

// The row of a decided section: its numbers, its three checks' cells in the
// order given, each with its format (the key's steel stress's kSteelFormat)
// at its column's decimals of the member's list, its judgement.
struct CheckColumn {
  MemberCheck check;
  const char* format;
};
MemberRow Row(std::vector<std::string> numbers, const MemberDecision& d,
              const std::vector<CheckColumn>& checks, const ListDecimals& decimals) {
  MemberRow row{std::move(numbers), {}, JudgementOf(d)};
  for (size_t c = 0; c < checks.size(); ++c) {
    row.checks.push_back(
        CellOf(d.Of(checks[c].check), MaskWithDecimals(checks[c].format, decimals[c])));
  }
  return row;
}

const std::vector<CheckColumn> kConcreteChecks = {{MemberCheck::kCompression, kStressFormat},
                                                  {MemberCheck::kTension, kStressFormat},
                                                  {MemberCheck::kShear, kStressFormat}};

}  // namespace

MemberRow WallRow(const CWallRes& r, const ListDecimals& decimals) {
  return Row({NumberCell(r.ForceN, kStressFormat), NumberCell(r.ForceS, kStressFormat),
              NumberCell(r.ForceM, kStressFormat), NumberCell(r.Height(0), kDepthFormat, 1000)},
             DecideStemSection(r), kConcreteChecks, decimals);
}

MemberRow FotRow(const CFotRes& r, const ListDecimals& decimals) {
  return Row({NumberCell(r.ForceS, kStressFormat), NumberCell(r.ForceM, kStressFormat),
              NumberCell(r.Height, kDepthFormat, 1000)},
             DecideToeSlab(r), kConcreteChecks, decimals);
}

MemberRow TokRow(const CDocument& doc, const CTokRes& r, const ListDecimals& decimals) {
  const MemberDecision d = DecideKey(doc, r);
  MemberRow row = Row({NumberCell(r.ForceS, kStressFormat), NumberCell(r.ForceM, kStressFormat),
                       NumberCell(r.D, kDepthFormat, 1000), NumberCell(r.fAs, kSteelFormat, 1e6)},
                      d,
                      {{MemberCheck::kCompression, kStressFormat},
                       {MemberCheck::kSteelStress, kSteelFormat},
                       {MemberCheck::kShear, kStressFormat}},
                      decimals);
  // The required steel shows its own check's colour; its cell is a number.
  row.areaColor = CellOf(d.Of(MemberCheck::kSteelArea)).color;
  return row;
}

std::vector<std::string> MemberGridNotes(const CDocument& doc,
                                         const std::vector<std::string>& causes) {
  // Each cause once, with the cases it holds for, in the order they first come.
  std::vector<std::pair<std::string, std::string>> byCause;
  for (size_t i = 0; i < causes.size(); ++i) {
    if (causes[i].empty()) continue;
    const auto c = static_cast<int>(i);
    const std::shared_ptr<CKajyuCase> k = doc.pCase(c);
    std::string item = CaseListItem(c, k ? k->CaseName : std::string());
    item.erase(0, item.find_first_not_of(' '));
    auto same = std::find_if(byCause.begin(), byCause.end(),
                             [&](const auto& e) { return e.first == causes[i]; });
    if (same == byCause.end())
      byCause.emplace_back(causes[i], item);
    else
      same->second += "、" + item;
  }
  std::vector<std::string> notes;
  for (const auto& [cause, cases] : byCause) notes.push_back(cases + "：" + cause);
  return notes;
}

}  // namespace norva
