// Title, structure and shape, back-ground surface points, front soil and water.
#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/run/calc_antei.h"
#include "document/data_state.h"
#include "document/document.h"
#include "document/names.h"
#include "document/report_format.h"
#include "report/conditions/prn_jyouken.h"
#include "report/driver/prn_file.h"
#include "text/markup_text.h"

namespace norva {

namespace {

// A refusal as the report prints it: a number in it that no report number
// shows (NaN, infinity, beyond 1e8 in size, or so small that it is written
// with an exponent: a value read from a file) reads "-----".
std::string ReportedRefusal(std::string text) {
  for (const char* word : {"-∞", "∞", "NaN"}) {
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at))
      text.replace(at, std::string_view(word).size(), kReportNullText);
  }
  auto digit = [&text](size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) != 0;
  };
  for (size_t i = 0; i < text.size();) {
    if (!digit(i) && !(text[i] == '-' && digit(i + 1))) {
      ++i;
      continue;
    }
    char* end = nullptr;
    const double v = std::strtod(text.c_str() + i, &end);
    const size_t n = static_cast<size_t>(end - (text.c_str() + i));
    const std::string_view token(text.c_str() + i, n);
    if (IsReportNumber(v) && token.find_first_of("eE") == std::string_view::npos) {
      i += std::max<size_t>(n, 1);
      continue;
    }
    text.replace(i, n, kReportNullText);
    i += std::string_view(kReportNullText).size();
  }
  return text;
}

// A document the input check refuses cannot be calculated: the chapter says
// so under its heading and names each refused value as the screens do, so
// that no value printed below, nor the figure drawn from them, passes for a
// checked one. A value never entered prints as "-----" and needs no word.
void PrnJyoukenRefused(PrnFile& f, const CDocument& doc) {
  const std::vector<InputProblem> refused = Refusals(doc);
  if (refused.empty()) return;
  f.Line("※次の入力が認められないため、この設計条件では計算できません。");
  f.Line("　以下の値と図は、入力されたままのものです。");
  for (const InputProblem& p : refused) f.Line("　・@", {MarkupText(ReportedRefusal(p.text))});
  f.Empty();
}

}  // namespace

void PrnJyoukenTitle(PrnFile& f, const CDocument& doc, const std::string& figurePath) {
  PrnBlockOpen(f);
  f.Line("<H1>表題</H1>");
  f.Line("@<BR>", {MarkupText(doc.Title)});
  f.Line("<H1>設計条件</H1>");
  PrnJyoukenRefused(f, doc);
  f.Line("<H2>構造形式及び形状寸法</H2>");
  f.Line("構造形式　　　　　： @", {WallTypeName(doc.Wall())});
  f.Line("背後地盤　　　　　： @", {BackTypeName(doc.Back())});
  f.Line("擁壁の高さ  　　　： H = ##.### (m)", {doc.WallH});
  // The batter of the block face: the whole wall's, or the upper wall's.
  if (HasBlockMasonry(doc.Wall())) {
    f.Line(
        IsMixed(doc.Wall()) ? "上部構造の前面勾配： N =  ##.##" : "擁壁の前面勾配　　： N =  ##.##",
        {doc.BlkN});
  }
  f.Line("擁壁１ブロック長　： L = ##.### (m)", {doc.WallL});
  if (LargeBlockMasonry(doc.Guide())) f.Line("ブロックの合端の厚さ ：Δt = ##.### (m)", {doc.BlkT2});
  PrnFigure(f, figurePath, 50);
  PrnBlockClose(f);
}

void PrnJyoukenUraNini(PrnFile& f, const CDocument& doc) {
  if (doc.Backfill() != BackfillSurface::kArbitrary) return;
  // Point i of the left group and point i + R of the right group share row
  // i + 1, R being half the points rounded up.
  const int32_t n = std::max<int32_t>(doc.nUraNini(), 0);
  const int32_t R = n / 2 + n % 2;
  f.Line("<PROTECT>");
  f.Line("裏込め土の地表面座標:<BR>");
  f.Line("<TABLE ROW=##, COL=6>", {R + 1});
  f.Line("<COLWIDTH=3, SCOL=0, ECOL=0>");
  f.Line("<COLWIDTH=8, SCOL=1, ECOL=2>");
  f.Line("<COLWIDTH=3, SCOL=3, ECOL=3>");
  f.Line("<COLWIDTH=8, SCOL=4, ECOL=5>");
  f.Line("<HEADER>");
  f.Line("<TL=11, SROW=0, SCOL=0, EROW=0, ECOL=5>");
  f.Line("<TD SROW=0, SCOL=0, HALIGN=CENTER>No</TD>");
  f.Line("<TD SROW=0, SCOL=1, HALIGN=CENTER>X (m)</TD>");
  f.Line("<TD SROW=0, SCOL=2, HALIGN=CENTER>Y (m)</TD>");
  f.Line("<TD SROW=0, SCOL=3, HALIGN=CENTER>No</TD>");
  f.Line("<TD SROW=0, SCOL=4, HALIGN=CENTER>X (m)</TD>");
  f.Line("<TD SROW=0, SCOL=5, HALIGN=CENTER>Y (m)</TD>");
  f.Line("</HEADER>");
  f.Line("<LOOP>");
  f.Line("<TL=11, SROW=1, SCOL=0, EROW=##, ECOL=5>", {R});
  for (int32_t i = 0; i < R; ++i) {
    const int32_t r = i + 1;
    f.Line("<TD SROW=##, SCOL=0, HALIGN=CENTER>##</TD>", {r, i + 1});
    f.Line("<TD SROW=##, SCOL=1, HALIGN=CENTER>##.###</TD>", {r, doc.UraNiniX(i)});
    f.Line("<TD SROW=##, SCOL=2, HALIGN=CENTER>##.###</TD>", {r, doc.UraNiniY(i)});
    if (i + R <= n - 1) {
      f.Line("<TD SROW=##, SCOL=3, HALIGN=CENTER>##</TD>", {r, i + R + 1});
      f.Line("<TD SROW=##, SCOL=4, HALIGN=CENTER>##.###</TD>", {r, doc.UraNiniX(i + R)});
      f.Line("<TD SROW=##, SCOL=5, HALIGN=CENTER>##.###</TD>", {r, doc.UraNiniY(i + R)});
    }
  }
  f.Line("</LOOP>");
  f.Line("</TABLE>");
  f.Line("</PROTECT>");
}

namespace {

// Whether any load case is calculated in the seismic state, the only use of
// the seismic water levels.
bool AnySeismicCase(const CDocument& doc) {
  for (int32_t i = 0; i < doc.nCase(); ++i) {
    if (CaseState(doc, i) != 0) return true;
  }
  return false;
}

// How the chapter names the treatment of the water.
const char* WaterText(WaterEffect w) {
  switch (w) {
    case WaterEffect::kIgnored:
      return "無視";
    case WaterEffect::kBuoyancy:
      return "浮力";
    case WaterEffect::kUplift:
      return "揚圧力";
  }
  return "";
}

}  // namespace

void PrnJyoukenWater(PrnFile& f, const CDocument& doc) {
  const bool quake = doc.bQuake != 0;
  const bool water = doc.Water() != WaterEffect::kIgnored;
  PrnBlockOpen(f);
  f.Line("前面土砂高　常　時：##.### (m)", {doc.SoilFH(0)});
  if (quake) f.Line("　　　　　　地震時：##.### (m)", {doc.SoilFH(1)});
  f.Empty();
  f.Line("水の扱い　　　　　：@", {WaterText(doc.Water())});
  if (water) {
    f.Line("常時水位　　前　面：##.### (m)", {doc.WatFH(0)});
    f.Line("　　　　　　背　面：##.### (m)", {doc.WatBH(0)});
    if (AnySeismicCase(doc)) {
      f.Line("地震時水位　前　面：##.### (m)", {doc.WatFH(1)});
      f.Line("        　　背　面：##.### (m)", {doc.WatBH(1)});
    }
    f.Line("※水位は擁壁下端からの高さ｡");
  }
  PrnBlockClose(f);
}

}  // namespace norva
