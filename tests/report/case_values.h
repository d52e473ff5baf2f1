#pragma once
// The quantities a report prints of a load case on several pages, read back
// as a checker finds them: the case's eccentricity e, its ΣV and ΣH, and each
// stress of a member check against its allowable on the member's page and in
// the list that closes its chapter. One quantity, one printed text: a
// checker who reads 0.4065 on one page must not read 0.407 on the next, nor
// 0.02 on a page beside 0.023 in the list.
#include <algorithm>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "report/printed_report.h"

namespace norva::case_values {

// A place that prints a quantity, the text it prints there.
struct Printed {
  std::string place;
  std::string text;
};
// By wall part and load case (1 …), in report order.
using ByCase = std::map<std::pair<int, int>, std::vector<Printed>>;

// A place of a line that prints the quantity, its first group the number.
struct Place {
  const char* name;
  std::regex pattern;
};

inline std::string Trimmed(const std::string& s) {
  const size_t a = s.find_first_not_of(' ');
  const size_t b = s.find_last_not_of(' ');
  return a == std::string::npos ? std::string() : s.substr(a, b - a + 1);
}

// ---- e ----------------------------------------------------------------------------------

// The force sums' e = B/2 - d, the overturning check's |e|, the bearing
// capacity's e and B' = B - 2|e|, the sliding page's c_B･(B - 2|e|) or
// v = ΣV･b/(B - 2|e|) of a key under road earthworks, the residential land's
// B_e = B - 2|e|, the ground reaction's ΣV/B･(1 ± 6|e|/B) (the leaning
// wall's 1 + 6e/B), a keyed base's |e| ≧ B/6 and the width 3(B/2 ± e) of a
// reaction that bears over part of the base (a keyed base's, the toe
// slab's).
inline const std::vector<Place>& EccentricityPlaces() {
  static const std::vector<Place> places = {
      {"force sums", std::regex(R"(e=<box>B<over>2</box>-d=.*=\s*(-?[0-9.]+) \(m\))")},
      {"overturning", std::regex(R"(<math>\|e\|=\s*(-?[0-9.]+)&sp;)")},
      {"bearing e", std::regex(R"(偏心量.*e<sub> </sub>\s*=\s*(-?[0-9.]+) \(m\))")},
      {"bearing B'", std::regex(R"(B'=B-2\|e\|=[0-9.]+-2×([0-9.]+)=)")},
      {"key loads", std::regex(R"(v_1_=ΣV･.*-2×([0-9.]+)</box>)")},
      {"sliding c_B･B'", std::regex(R"(c_B_･B'.*\(\s*[0-9.]+-2×([0-9.]+)\))")},
      {"residential B_e", std::regex(R"(B<sub>e</sub> = B-2\|e\| = [0-9.]+-2×([0-9.]+))")},
      {"reaction 6|e|", std::regex(R"(1(?:±|\+|-)<box>6×\s*(-?[0-9.]+)<over>)")},
      {"keyed |e| ≧ B/6", std::regex(R"(^\|e\|=\s*([0-9.]+) \(m\) ≧ B/6)")},
      {"width 3(B/2 ± e)", std::regex(R"(3×\([0-9.]+/2[-+]([0-9.]+)\))")},
  };
  return places;
}

// Each (part, case)'s texts of e, without their signs. The toe slab's and
// the key's chapters print the e of the part on the ground. Under the
// large-block guideline the bearing's e is the springs' own e_B, another
// quantity.
inline ByCase EccentricityTexts(const std::string& utf8) {
  ByCase out;
  const std::vector<printed::Block> blocks = printed::ReadReport(utf8);
  int ground = 0;
  for (const printed::Block& b : blocks) ground = std::max(ground, b.part);
  const bool springs = utf8.find("鉛直地盤反力の偏心量") != std::string::npos;
  for (const printed::Block& b : blocks) {
    const bool member = b.h1.find("つま先版の断面計算") != std::string::npos ||
                        b.h1.find("突起の断面計算") != std::string::npos;
    if (b.cas == 0 || (b.part < 0 && !member)) continue;
    const int part = member ? ground : b.part;
    for (const std::string& line : b.lines) {
      for (const Place& p : EccentricityPlaces()) {
        if (springs && std::string(p.name).rfind("bearing", 0) == 0) continue;
        std::smatch m;
        if (!std::regex_search(line, m, p.pattern)) continue;
        std::string e = m[1];
        if (!e.empty() && e[0] == '-') e.erase(0, 1);
        out[{part, b.cas}].push_back({p.name, e});
      }
    }
  }
  return out;
}

// ---- ΣV and ΣH --------------------------------------------------------------------------

// The places that print a case's ΣV again after its force table's Σ row:
// the d line, the ground reaction's q (ΣV/B･(1 ± 6|e|/B), a･ΣV/(b･d)), the
// sliding resistance (ΣV･μ, an inclined base's V), the bearing capacity's
// ΣV/B' and its inclination tan⁻¹(ΣH/ΣV), tanθ = ΣH/ΣV of the residential,
// farm-road and canal pages, a key's loads v = ΣV･b/B' and a keyed base's
// 2ΣV/x, the springs' V_0, a lifted wall's ΣV ≦ 0; then the springs' table
// of loads (its row ΣＶ).
inline const std::vector<Place>& SumVPlaces() {
  static const std::string n = R"((-?[0-9]+\.[0-9]+))";
  static const std::vector<Place> places = {
      {"d line", std::regex(R"(d=<box>&sum;M_r_-&sum;M_o_<over>&sum;V</box>=<box>.*<over>\s*)" + n +
                            "</box>")},
      {"reaction ΣV/B･(1 ± 6|e|/B)", std::regex(R"((?:&sp;=&sp; |^　　　　<math>=&sp; )<box>\s*)" +
                                                n + R"(<over>[0-9.]+</box>×<box>\(<left>1)")},
      {"reaction a･ΣV/(b･d)",
       std::regex(R"(q_max_&sp;=&sp;<box>[24]?&sum;V.*?<box>(?:[0-9.]+×)?\s*)" + n + "<over>")},
      {"leaning 2ΣV/3d", std::regex(R"(^　　　　<math>=&sp;<box>2×\s*)" + n + "<over>3×")},
      {"sliding ΣV･μ", std::regex(R"(F_s_=<box>&sum;V･μ.*<over>&sum;H</box>=<box>\s*)" + n + "×")},
      {"inclined V", std::regex(R"(V  = ΣV･cosθ＋ΣH･sinθ = \s*)" + n + "×cos")},
      {"ΣV/B'", std::regex(R"(ΣV/B'=\s*)" + n + "/")},
      {"tan⁻¹(ΣH/ΣV)",
       std::regex(R"(θ=tan\^-1\^\(ΣH/ΣV\)=tan\^-1\^\(\s*-?[0-9.]+/\s*)" + n + R"(\))")},
      {"tanθ = ΣH/ΣV", std::regex(R"(tanθ\s*=\s*ΣH/ΣV\s*=\s*-?[0-9.]+/)" + n)},
      {"tanθ = H/V", std::regex(R"(tanθ = H/V = -?[0-9.]+/)" + n)},
      {"key loads", std::regex(R"(v_\d_=ΣV･<box>b_\d_<over>B'</box>=\s*)" + n + "×")},
      {"keyed 2ΣV/x", std::regex(R"(<box>2ΣV<over>x</box>=<box>2×\s*)" + n + "<over>")},
      {"springs V_0", std::regex(R"(V<sub>0</sub> =\s*)" + n + R"( \(kN/m\))")},
      {"lifted", std::regex(R"(&sum;V=\s*)" + n + R"(&sp;\(kN/m\) &sp;≦)")},
  };
  return places;
}

// The places that print a case's ΣH again after its force table's Σ row:
// the sliding factor's denominator (ΣV･μ…/ΣH, H_k/ΣH), an inclined base's
// V and H, the bearing capacity's inclination tan⁻¹(ΣH/ΣV), tanθ = ΣH/ΣV
// of the residential, farm-road and canal pages, a key's share
// H_T = {…}･ΣH/H_k, the springs' Q_H = ΣH + Q_t･cosα, the leaning wall's
// H_0 and Q_H = H_0 + Q_t･cosθ; then the springs' table of loads (its row
// ΣＨ).
inline const std::vector<Place>& SumHPlaces() {
  static const std::string n = R"((-?[0-9]+\.[0-9]+))";
  static const std::vector<Place> places = {
      {"sliding /ΣH",
       std::regex(R"(F_s_=<box>.*<over>&sum;H</box>=<box>.*<over>\s*)" + n + "</box>")},
      {"inclined V",
       std::regex(R"(V  = ΣV･cosθ＋ΣH･sinθ = \s*-?[0-9.]+×cos[0-9.]+\s*(?:＋|－)\s*)" + n +
                  "×sin")},
      {"inclined H", std::regex(R"(H  = ΣH･cosθ－ΣV･sinθ = \s*)" + n + "×cos")},
      {"tan⁻¹(ΣH/ΣV)", std::regex(R"(θ=tan\^-1\^\(ΣH/ΣV\)=tan\^-1\^\(\s*)" + n + "/")},
      {"tanθ = ΣH/ΣV", std::regex(R"(tanθ\s*=\s*ΣH/ΣV\s*=\s*)" + n + "/")},
      {"tanθ = H/V", std::regex(R"(tanθ = H/V = )" + n + "/")},
      {"key share", std::regex(R"(<right>\}</box><box>\s*)" + n + "<over>")},
      {"springs Q_H", std::regex(R"(Q<sub>H</sub> = ΣH＋Q<sub>t</sub>･cosα = \s*)" + n + "＋")},
      {"leaning H_0", std::regex(R"(全水平力　　H<sub>0</sub> =\s*)" + n + R"( \(kN/m\))")},
      {"leaning Q_H", std::regex(R"(Q_H_ &sp;=&sp; H_0_\+Q_t_･cosθ&sp;=&sp; \s*)" + n + R"(\+)")},
  };
  return places;
}

// Each (part, case)'s ΣV (`horizontal` false) or ΣH: its force table's Σ
// row first ("force table"), then every place that prints it again, in
// report order, the key's page last (its chapter is the wall's, and the key
// stands under the part on the ground: the last of the case's). A case
// without a force table (the upper wall of a mixed wall, by its line of
// thrust) has none. ΣH is read without its sign: a line may print its
// magnitude after a sign word.
inline ByCase SumTexts(const std::string& utf8, bool horizontal) {
  const int column = horizontal ? 2 : 1;
  const std::vector<Place>& places = horizontal ? SumHPlaces() : SumVPlaces();
  const char* springsRow = horizontal ? "ΣＨ" : "ΣＶ";
  auto text = [horizontal](std::string t) {
    if (horizontal && !t.empty() && t[0] == '-') t.erase(0, 1);
    return t;
  };
  ByCase out;
  std::map<std::pair<int, int>, std::string> tables;
  std::map<int, std::vector<Printed>> keyPage;
  for (const printed::Block& b : printed::ReadReport(utf8)) {
    // The line of thrust's sums are its own section's, not the base's.
    if (b.cas == 0 || b.Has("示力線")) continue;
    const bool key = b.part < 0 && b.Has("突起に作用する荷重");
    if (b.part < 0 && !key) continue;
    std::vector<Printed>& here = key ? keyPage[b.cas] : out[{b.part, b.cas}];
    if (b.Has("作用力の集計") && !b.tables.empty() && !tables.count({b.part, b.cas})) {
      const auto row = b.tables.front().foot.begin();
      if (row != b.tables.front().foot.end() && row->second.count(column)) {
        tables[{b.part, b.cas}] = Trimmed(row->second.at(column));
        here.insert(here.begin(), {"force table", text(Trimmed(row->second.at(column)))});
      }
    }
    for (const std::string& line : b.lines) {
      for (const Place& p : places) {
        std::smatch m;
        if (std::regex_search(line, m, p.pattern)) here.push_back({p.name, text(m[1])});
      }
    }
    // The springs' table of loads: its row ΣＶ "=  40.660 (kN/m)", ΣＨ likewise.
    for (const printed::Table& t : b.tables) {
      for (const auto& [r, cells] : t.head) {
        if (!cells.count(2) || !cells.count(3) || cells.at(2) != springsRow) continue;
        std::string plain = printed::Plain(cells.at(3));
        const size_t from = plain.find_first_not_of("= ");
        if (from == std::string::npos) continue;
        plain = plain.substr(from);
        here.push_back({"springs table", text(plain.substr(0, plain.find(' ')))});
      }
    }
  }
  for (auto it = out.begin(); it != out.end();)
    it = tables.count(it->first) ? std::next(it) : out.erase(it);
  for (const auto& [cas, printed] : keyPage) {
    std::vector<Printed>* ground = nullptr;
    for (auto& [at, here] : out)
      if (at.second == cas) ground = &here;
    if (ground) ground->insert(ground->end(), printed.begin(), printed.end());
  }
  return out;
}
inline ByCase SumVTexts(const std::string& utf8) { return SumTexts(utf8, false); }
inline ByCase SumHTexts(const std::string& utf8) { return SumTexts(utf8, true); }

// ---- member stresses ---------------------------------------------------------------------

// A member check's stress and its allowable as printed, "0.023|4.000", by
// member ("stem", "stem-upper", "stem-lower", "toe slab", "key"), check
// section ("Ⅰ", … "-" for one of its own), case (1 …) and the list's column
// (4 σc, 5 σt or the key's σs, 6 τ): the page's ("page") and the list's
// ("list").
using MemberKey = std::tuple<std::string, std::string, int, int>;
inline std::map<MemberKey, std::vector<Printed>> MemberStressTexts(const std::string& utf8) {
  static const std::string n = R"((-?[0-9]+\.[0-9]+))";
  static const std::regex head(R"(<[Hh]([1-6])>(.*?)</[Hh][1-6]>)");
  static const std::regex section(R"(((?:Ⅰ|Ⅱ|Ⅲ|Ⅳ|Ⅴ|Ⅵ|Ⅶ|Ⅷ|Ⅸ|Ⅹ)|[0-9]+)－\1断面)");
  static const std::regex td(R"(<TD SROW=\s*(\d+), SCOL=\s*(\d+)[^>]*>(.*)</TD>)");
  static const std::regex number(R"(-?[0-9]+\.[0-9]+)");
  static const std::vector<std::pair<int, std::regex>> page = {
      {4, std::regex("= " + n +
                     R"( \(N/mm\^2\^\)(?:<atop>[^<]*)?(?:</box>)? (?:＜|＝|＞) σ_ca_ = )" + n)},
      {5, std::regex(R"(<atop>-?[0-9.]+ \(kN/m\^2\^\) = )" + n +
                     R"( \(N/mm\^2\^\)(?:</box>)? (?:＜|＝|＞) σ_ta_ = )" + n)},
      {6, std::regex("= " + n + R"( \(N/mm\^2\^\) (?:＜|＝|＞) τ_a_ = )" + n)},
      {4, std::regex("=\\s*" + n + R"( \(N/mm\^2\^\)&sp;(?:&lt;|&gt;|=)&sp;σ_ca_=\s*)" + n)},
      {5, std::regex("=\\s*" + n + R"( \(N/mm\^2\^\)&sp;(?:&lt;|&gt;|=)&sp;σ_sa_=\s*)" + n)},
      {6, std::regex("=\\s*" + n + R"( \(N/mm\^2\^\)&sp;(?:&lt;|&gt;|=)&sp;τ_ca_=\s*)" + n)}};
  std::map<MemberKey, std::vector<Printed>> out;
  std::map<MemberKey, std::pair<std::string, std::string>> list;
  std::string member, sec = "-";
  int cas = 0;
  bool listing = false;
  std::istringstream in(utf8);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::smatch m;
    if (std::regex_search(line, m, head)) {
      const int level = std::stoi(m[1]);
      const std::string t = m[2];
      auto has = [&t](const char* s) { return t.find(s) != std::string::npos; };
      if (has("応力度一覧")) {
        listing = true;
        if (has("つま先版")) member = "toe slab", sec = "-";
        if (has("突起")) member = "key", sec = "-";
      } else if (level == 1) {
        listing = false;
        member = !has("断面計算")  ? ""
                 : has("上部")     ? "stem-upper"
                 : has("下部")     ? "stem-lower"
                 : has("つま先版") ? "toe slab"
                 : has("突起")     ? "key"
                                   : "stem";
        sec = "-";
      }
      std::smatch s;
      if (std::regex_search(t, s, section)) sec = s[1];
      if (t.rfind("荷重ケース.", 0) == 0)
        cas = std::atoi(t.c_str() + std::string("荷重ケース.").size());
      continue;
    }
    if (member.empty()) continue;
    if (listing) {
      if (!std::regex_search(line, m, td)) continue;
      const int row = std::stoi(m[1]), col = std::stoi(m[2]);
      const std::string cell = m[3];
      std::smatch v;
      if (col < 4 || row < 2 || !std::regex_search(cell, v, number)) continue;
      auto& pair = list[{member, sec, (row - 2) / 3 + 1, col}];
      ((row - 2) % 3 == 0 ? pair.first : pair.second) = v.str();
      continue;
    }
    for (const auto& [col, pattern] : page)
      if (std::regex_search(line, m, pattern))
        out[{member, sec, cas, col}].push_back({"page", m[1].str() + "|" + m[2].str()});
  }
  for (const auto& [key, pair] : list)
    if (!pair.first.empty()) out[key].push_back({"list", pair.first + "|" + pair.second});
  return out;
}

// ---- all of them ------------------------------------------------------------------------

// Each quantity of a case the report prints more than one way: a line
// "what part/case: place text; …" (the summary's e aside, whose column may
// pad it).
inline std::vector<std::string> PrintedTwoWays(const std::string& utf8) {
  std::vector<std::string> out;
  auto check = [&out](const std::string& what, const std::vector<Printed>& printed) {
    std::set<std::string> texts;
    std::string where;
    for (const Printed& p : printed) {
      texts.insert(p.text);
      where += p.place + " " + p.text + "; ";
    }
    if (texts.size() > 1) out.push_back(what + ": " + where);
  };
  for (const auto& [at, printed] : EccentricityTexts(utf8))
    check("e " + std::to_string(at.first) + "/" + std::to_string(at.second), printed);
  for (const auto& [at, printed] : SumVTexts(utf8))
    check("ΣV " + std::to_string(at.first) + "/" + std::to_string(at.second), printed);
  for (const auto& [at, printed] : SumHTexts(utf8))
    check("ΣH " + std::to_string(at.first) + "/" + std::to_string(at.second), printed);
  for (const auto& [key, printed] : MemberStressTexts(utf8)) {
    const auto& [member, sec, cas, col] = key;
    check("stress " + member + " " + sec + " case " + std::to_string(cas) + " column " +
              std::to_string(col),
          printed);
  }
  return out;
}

}  // namespace norva::case_values
