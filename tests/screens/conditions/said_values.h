#pragma once
// Reading the words a dialog or the reader says back as a user reads them:
// whether a value that changed is named with the value it had and the value
// it has. The numbers are taken from the sentence as printed, each standing
// for every value its last decimal rounds to.
#include <cmath>
#include <cstddef>
#include <regex>
#include <string>
#include <vector>

#include "document/document.h"
#include "document/load_case.h"
#include "document/nulls.h"
#include "document/overturning_check.h"
#include "screens/rules/loads/case_rules.h"

namespace norva::test {

// A design's cases as they are at a moment, to hold against them after a
// change.
using HeldCases = std::vector<CKajyuCase>;
inline HeldCases CasesOf(const CDocument& d) {
  HeldCases out;
  for (int32_t i = 0; i < d.nCase(); ++i) out.push_back(*d.pCase(i));
  return out;
}

// How the words begin to name case i (from 0): "荷重ケース2「".
inline std::string CaseLabel(std::size_t i) { return "荷重ケース" + std::to_string(i + 1) + "「"; }

// The sentences of the words, each up to its 「。」.
inline std::vector<std::string> Sentences(const std::vector<std::string>& told) {
  std::vector<std::string> out;
  for (const std::string& t : told) {
    std::size_t start = 0;
    for (std::size_t end = t.find("。"); end != std::string::npos; end = t.find("。", start)) {
      out.push_back(t.substr(start, end + 3 - start));
      start = end + 3;
    }
    if (start < t.size()) out.push_back(t.substr(start));
  }
  return out;
}

// A number as a sentence prints it and the half of its last decimal.
struct PrintedNumber {
  double value = 0;
  double halfUnit = 0;
};

inline std::vector<PrintedNumber> PrintedNumbers(const std::string& text) {
  static const std::regex kNumber(R"((-?\d+)(\.(\d+))?(e[-+]?\d+)?)");
  std::vector<PrintedNumber> out;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kNumber);
       it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const int decimals = m[3].matched ? static_cast<int>(m[3].length()) : 0;
    const double half = m[4].matched ? 0 : 0.5 * std::pow(10.0, -decimals);
    out.push_back({std::stod(m.str()), half});
  }
  return out;
}

inline bool Shows(const PrintedNumber& n, double v) {
  return std::fabs(n.value - v) <= n.halfUnit + 1e-12 * std::fabs(v);
}

// The sentences that name `name` after `label` ("荷重ケース2「" for a case,
// "" for any), from `name` on; not the reader's of the bearing premiums no
// check reads, which names them as they stay, nor the input check's
// problems after the reader's words, which name values to mend.
inline std::vector<std::string> Naming(const std::vector<std::string>& told,
                                       const std::string& label, const std::string& name) {
  std::vector<std::string> settled;
  for (const std::string& t : told)
    settled.push_back(t.substr(0, t.find("このファイルの入力値には次の問題があるため")));
  std::vector<std::string> out;
  for (const std::string& s : Sentences(settled)) {
    if (s.find("この設計では用いません。") != std::string::npos) continue;
    const std::size_t at = s.find(label);
    if (at == std::string::npos) continue;
    const std::size_t named = s.find(name, at + label.size());
    if (named != std::string::npos) out.push_back(s.substr(named + name.size()));
  }
  return out;
}

// Whether a sentence naming `name` (after `label`) prints a number showing
// `was` and, after it, one showing `now`, up to the next item it names (a
// 「に、」 starts it). A value not entered is printed as 「未入力」.
inline bool SaidFromTo(const std::vector<std::string>& told, const std::string& label,
                       const std::string& name, double was, double now) {
  for (const std::string& rest : Naming(told, label, name)) {
    const std::string item = rest.substr(0, rest.find("に、"));
    const std::vector<PrintedNumber> numbers = PrintedNumbers(item);
    const bool blank = IsNullValue(was) || !std::isfinite(was);
    if (blank && item.find("未入力") == std::string::npos &&
        item.find("入力されていない") == std::string::npos)
      continue;
    for (std::size_t i = 0; i < numbers.size(); ++i) {
      if (!blank && !Shows(numbers[i], was)) continue;
      for (std::size_t j = blank ? i : i + 1; j < numbers.size(); ++j)
        if (Shows(numbers[j], now)) return true;
    }
  }
  return false;
}

// Whether the words name a case's value of design d by `name` (as they name
// it: "B/n の n", "転倒安全率", "滑動安全率", "許容支持力度割増", "許容応力度割増"):
// what the design checks a case by, as the loads screen's table shows it (the
// overturning and sliding factors where it has their rows, the bearing
// premium where its bearing row is it); the initial-conditions dialog's words
// (`dialog`) also n where the overturning check reads it and the
// allowable-stress premium the stress checks read, which the conditions
// table shows.
inline bool NamedInWords(const CDocument& d, const std::string& name, bool dialog = false) {
  const CaseTableLayout layout = MakeCaseTableLayout(d);
  if (name == "B/n の n") return dialog && ReadsEaDivisor(GroundTentouCheck(d));
  if (name == "転倒安全率") return layout.rowFsTentou != 0;
  if (name == "滑動安全率") return layout.rowFsKatsudou != 0;
  if (name == "許容支持力度割増") return !layout.bearingFixed;
  return dialog;
}

}  // namespace norva::test
