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

CheckCell NullCell() { return {kNullCellText, CheckColor::kBlack, CheckCell::kNull}; }
CheckCell NotMade() { return {kNotMadeText, CheckColor::kKeep, CheckCell::kNotMade}; }

// "value sign limit", blue when it passes and red when it does not. The sign
// is the relation the verdict used; where the format's decimals would print
// the two as equal though they are not, they show more (ShowRelation). The
// value stays right-aligned to its column, the limit follows one blank after
// the sign.
CheckCell Made(double v, bool exceeded, double limit, const char* format) {
  const ShownRelation s = ShowRelation(v, limit, MaskDecimals(format));
  CheckCell c;
  c.text = FormatNum(v, MaskWithDecimals(format, s.firstDecimals)) + " " +
           RelationMark(s.relation, kAsciiMarks) + " " +
           FormatPattern(limit, MaskWithDecimals(format, s.secondDecimals));
  c.color = exceeded ? CheckColor::kRed : CheckColor::kBlue;
  c.state = exceeded ? CheckCell::kOut : CheckCell::kOk;
  return c;
}

}  // namespace

CheckCell CompressionCheck(double sgmc0, double sgmc1, double sgmca) {
  if (IsNull(sgmc0) || IsNull(sgmc1)) return NullCell();
  const double v = std::max(sgmc0, sgmc1);
  if (v < 0) return NotMade();
  if (IsNull(sgmca)) return NullCell();
  const bool exceeded = v > sgmca;
  return Made(v, exceeded, sgmca, kStressFormat);
}

CheckCell TensionCheck(double sgmc0, double sgmc1, double sgmta) {
  if (IsNull(sgmc0) || IsNull(sgmc1)) return NullCell();
  const double v = std::min(sgmc0, sgmc1);
  if (v > 0) return NotMade();
  if (IsNull(sgmta)) return NullCell();
  const bool exceeded = v < -sgmta;
  return Made(v, exceeded, -sgmta, kStressFormat);
}

CheckCell AbsCheck(double v, double allowable, const char* format) {
  if (IsNull(v) || IsNull(allowable)) return NullCell();
  // The size is what is held against the allowable, so the size is shown.
  const bool exceeded = std::fabs(v) > allowable;
  return Made(std::fabs(v), exceeded, allowable, format);
}

Judgement RowJudgement(const std::vector<CheckCell>& checks) {
  Judgement j;
  for (const CheckCell& c : checks) {
    if (c.state == CheckCell::kNull) j.computable = false;
    if (c.state == CheckCell::kOut) j.ok = false;
  }
  if (!j.computable) {
    j.ok = false;
    j.text = kNullCellText;
  } else {
    j.text = j.ok ? "OK" : "OUT";
  }
  return j;
}

std::string NumberCell(double v, const char* format, double scale) {
  if (IsNull(v)) return kNullCellText;
  const std::string s = FormatNum(v * scale, format);
  return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

namespace {

MemberRow Row(std::vector<std::string> numbers, std::vector<CheckCell> checks) {
  MemberRow row{std::move(numbers), std::move(checks), {}};
  row.judgement = RowJudgement(row.checks);
  return row;
}

// Compression, tension and shear of a plain-concrete section.
std::vector<CheckCell> ConcreteChecks(double sgmc0, double sgmc1, double sgmca, double sgmta,
                                      double tauc, double taua) {
  return {CompressionCheck(sgmc0, sgmc1, sgmca), TensionCheck(sgmc0, sgmc1, sgmta),
          AbsCheck(tauc, taua)};
}

}  // namespace

MemberRow WallRow(const CWallRes& r) {
  return Row({NumberCell(r.ForceN, kStressFormat), NumberCell(r.ForceS, kStressFormat),
              NumberCell(r.ForceM, kStressFormat), NumberCell(r.Height(0), kDepthFormat, 1000)},
             ConcreteChecks(r.Sgmc(0), r.Sgmc(1), r.Sgmca, r.Sgmta, r.Tauc, r.Taua));
}

MemberRow FotRow(const CFotRes& r) {
  return Row({NumberCell(r.ForceS, kStressFormat), NumberCell(r.ForceM, kStressFormat),
              NumberCell(r.Height, kDepthFormat, 1000)},
             ConcreteChecks(r.Sgmc(0), r.Sgmc(1), r.Sgmca, r.Sgmta, r.Tauc, r.Taua));
}

MemberRow TokRow(const CTokRes& r) {
  MemberRow row = Row({NumberCell(r.ForceS, kStressFormat), NumberCell(r.ForceM, kStressFormat),
                       NumberCell(r.D, kDepthFormat, 1000), NumberCell(r.fAs, kSteelFormat, 1e6)},
                      {AbsCheck(r.Sgmc, r.Sgmca), AbsCheck(r.Sgms, r.Sgmsa, kSteelFormat),
                       AbsCheck(r.Tauc, r.Taua)});
  // The key takes no force: its row says why it is not checked.
  if (r.outcome == KeyForceOutcome::kNoSlidingForce)
    row.judgement = {kKeyNoSlidingForceText, false, true};
  if (r.outcome == KeyForceOutcome::kShareNotPositive)
    row.judgement = {kKeyShareNotPositiveText, false, true};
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
