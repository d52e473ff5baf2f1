/*
 * Prints the legend lines of the trial-wedge sections from two constant tables. The cut-slope
 * table holds one line for each WedgeSymbol, in the enum's order, so PrnWedgeLegend looks a line
 * up by the symbol's value and prints lines in whatever order the caller lists them. The
 * embankment table tags each line with the wall it belongs to, and PrnEmbankmentWedgeLegend prints
 * it in table order, dropping the other wall's lines. Every line goes through PrnLegendLine, which
 * passes kForceUnit only to a line holding an "@".
 */
#include "report/earth_pressure/wedge_legend.h"

#include <cstddef>
#include <iterator>

#include "report/driver/prn_file.h"

namespace norva {

namespace {

// Keeps the symbol beside its line so that InSymbolOrder can compare each entry's symbol with its
// position.
struct SymbolLine {
  WedgeSymbol symbol;
  const char* line;
};

// Entries must follow WedgeSymbol's declared order exactly. For example, kPA1 is the enum's third
// value (2) and must be the third entry. A new symbol needs its line at the same place, or the
// static_assert below fails.
constexpr SymbolLine kSymbolLines[] = {
    {WedgeSymbol::kPA, "ここに、P<sub>A </sub>  ：主働土圧の合力 (@/m)"},
    {WedgeSymbol::kPACutFace, "ここに、P<sub>A </sub>  ：切土面における主働土圧の合力 (@/m)"},
    {WedgeSymbol::kPA1, "　　　　P<sub>A1</sub>  ：裏込め土のみによる主働土圧の合力 (@/m)"},
    {WedgeSymbol::kPA2, "　　　　P<sub>A2</sub>  ：切土面における主働土圧の合力 (@/m)"},
    {WedgeSymbol::kP1, "　　　　P<sub>1 </sub>  ：上部擁壁に作用する土圧 (@/m)"},
    {WedgeSymbol::kW,
     "　　　　W<sub>  </sub>  ：地表面の亀裂深さzcを考慮した土くさびの重量(載荷重を含む) (@/m)"},
    {WedgeSymbol::kWFullWidth,
     "　　　　Ｗ<sub>  </sub> ：地表面の亀裂深さzcを考慮した土くさびの重量(載荷重を含む) (@/m)"},
    {WedgeSymbol::kW1,
     "　　　　W<sub>1 </sub>  ：裏込め土内部のすべり面上の土くさびの重量 (載荷重を含む) (@/m)"},
    {WedgeSymbol::kW2,
     "　　　　W<sub>2 </sub>  ：切土面上の亀裂深さzcを考慮した土くさびの重量(載荷重を含む) (@/m)"},
    {WedgeSymbol::kOmegaA, "　　　　ω<sub>A </sub> ：主働すべり角 (度)"},
    {WedgeSymbol::kOmegaA1, "　　　　ω<sub>A1</sub> ：裏込め土内部のすべり面の主働すべり角 (度)"},
    {WedgeSymbol::kOmegaA2,
     "　　　　ω<sub>A2</sub> ：擁壁かかとから切り土面までのすべり面の主働すべり角 (度)"},
    {WedgeSymbol::kOmegaA1Embankment,
     "　　　　ω<sub>A1</sub> ：盛土部擁壁として計算した場合の主働すべり角 (度)"},
    {WedgeSymbol::kOmegaA2Backfill,
     "　　　　ω<sub>A2</sub> ：擁壁かかとから切土面までの裏込め土内部のすべり線の主働すべり角 "
     "(度)"},
    {WedgeSymbol::kEpsilon, "　　　　ε<sub>  </sub> ：地山が水平面となす角 (度)"},
    {WedgeSymbol::kC, "　　　　c<sub>  </sub>  ：裏込め土の粘着力 (@/m<sup>2</sup>)"},
    {WedgeSymbol::kPhi, "　　　　φ<sub>  </sub> ：裏込め土のせん断抵抗角 (度)"},
    {WedgeSymbol::kDelta, "　　　　δ<sub>  </sub> ：壁面摩擦角 (度)"},
    {WedgeSymbol::kAlpha, "　　　　α<sub>  </sub> ：壁面が鉛直面となす角 (度)"},
    {WedgeSymbol::kAlpha1, "　　　　α<sub>1 </sub> ：上部擁壁の背面が鉛直面となす角 (度)"},
    {WedgeSymbol::kAlpha2, "　　　　α<sub>2 </sub> ：下部擁壁の背面が鉛直面となす角 (度)"},
    {WedgeSymbol::kCCut,
     "　　　　c'<sub>  </sub> ：切土面と裏込め土の間の粘着力 (@/m<sup>2</sup>)"},
    {WedgeSymbol::kDeltaCut, "　　　　δ'<sub>  </sub>：切土面におけるすべり摩擦角 (度)"},
    {WedgeSymbol::kDelta1,
     "　　　　δ<sub>1 </sub> ：土塊W<sub>1</sub>およびW<sub>2</sub>の接触面における摩擦角 (度)"},
    {WedgeSymbol::kTheta,
     "　　　　θ<sub>  </sub> ：地震合成角 (度)　地震の影響を考慮しない場合はθ=0とする。"},
    {WedgeSymbol::kThetaOfKh, "　　　　　<sub>  </sub> 　θ = tan<sup>-1</sup>k<sub>H</sub>"},
    {WedgeSymbol::kL, "　　　　l<sub>  </sub>  ：すべり面の長さ (m)"},
    {WedgeSymbol::kLIdeographic, "　　　　l<sub>  </sub>　：すべり面の長さ (m)"},
    {WedgeSymbol::kLBackfill, "　　　　l<sub>  </sub>　：裏込め土内部のすべり面の長さ (m)"},
    {WedgeSymbol::kLCutFace, "　　　　l'<sub>  </sub> ：切土面上のすべり面の長さ (m)"},
    {WedgeSymbol::kZc, "　　　　z<sub>c </sub>  ：地表面の亀裂深さ (m)"},
    {WedgeSymbol::kZcIdeographic, "　　　　z<sub>c </sub>　：地表面の亀裂深さ (m)"},
    {WedgeSymbol::kZcFormula,
     "　　　　 <sub>  </sub>  "
     "　<math>z_c_=<box>2c<over>γ</box>tan(45°＋<box>φ<over>2</box>)</math>"},
    {WedgeSymbol::kZcFormulaInline,
     "　　　　 <sub>  </sub>　　<math>z_c_ = <box>2c<over>γ</box>tan(45°＋φ/2)</math>"},
    {WedgeSymbol::kGamma, "　　　　γ<sub>  </sub> ：裏込め土の単位体積重量 (@/m<sup>3</sup>)"},
    {WedgeSymbol::kH, "　　　　H<sub>  </sub>  ：壁高 (m)"},
    {WedgeSymbol::kH1, "　　　　H<sub>1 </sub>  ：上部擁壁背面高 (m)"},
    {WedgeSymbol::kH2, "　　　　H<sub>2 </sub>  ：下部擁壁背面高 (m)"},
    {WedgeSymbol::kPAV, "　　　　P<sub>AV</sub>  ：主働土圧合力の鉛直成分 (@/m)"},
    {WedgeSymbol::kPAH, "　　　　P<sub>AH</sub>  ：主働土圧合力の水平成分 (@/m)"},
    {WedgeSymbol::kXP, "　　　　X<sub>P </sub>  ：主働土圧合力のX方向の作用位置 (m)"},
    {WedgeSymbol::kYP, "　　　　Y<sub>P </sub>  ：主働土圧合力のY方向の作用位置 (m)"},
    {WedgeSymbol::kB, "　　　　B<sub>  </sub>　：つま先から土圧作用面の下端までの水平距離 (m)"},
};

// Each line stands at its symbol's place, so a symbol indexes the table.
constexpr bool InSymbolOrder() {
  // Casts each entry's symbol to its underlying value and compares it with the entry's index. It
  // stops at the first mismatch.
  for (std::size_t i = 0; i < std::size(kSymbolLines); ++i) {
    if (static_cast<std::size_t>(kSymbolLines[i].symbol) != i) return false;
  }
  return true;
}
// Checked while compiling, so a table out of order stops the build instead of printing the wrong
// line for a symbol.
static_assert(InSymbolOrder());

// The embankment wedge's legend lines and whose they are.
enum class Whose { kBoth, kWall, kLowerWall };
// Whose decides which of the two embankment legends print this line.
struct EmbankmentLine {
  Whose whose;
  const char* line;
};

// Printed in this order. kBoth lines appear in both legends, kWall lines only in the wall's (or
// upper wall's) legend, and kLowerWall lines only in the lower wall's. With lowerWall set, the
// legend gains P1, the half-width W, α1, α2, H1 and H2, and it loses Ｗ, α, H and B.
constexpr EmbankmentLine kEmbankmentLines[] = {
    {Whose::kBoth, "ここに､ P<sub>A</sub> ：主働土圧の合力 (@/m)"},
    {Whose::kWall,
     "　　　　Ｗ<sub> </sub>：地表面の亀裂深さz<sub>c</sub>を考慮した土くさびの重量(載荷重を含む) "
     "(@/m)"},
    {Whose::kLowerWall, "　　　　P<sub>1</sub> ：上部擁壁に作用する主働土圧の合力 (@/m)"},
    {Whose::kLowerWall,
     "　　　　W<sub> </sub> ：地表面の亀裂深さz<sub>c</sub>を考慮した土くさびの重量(載荷重を含む) "
     "(@/m)"},
    {Whose::kBoth, "　　　　ω<sub>A</sub>：主働すべり角 (度)"},
    {Whose::kBoth, "　　　　c<sub> </sub> ：裏込め土の粘着力 (@/m<sup>2</sup>)"},
    {Whose::kBoth, "　　　　φ<sub> </sub>：裏込め土のせん断抵抗角 (度)"},
    {Whose::kBoth, "　　　　δ<sub> </sub>：壁面摩擦角 (度)"},
    {Whose::kWall, "　　　　α<sub> </sub>：壁面が鉛直面となす角 (度)"},
    {Whose::kLowerWall, "　　　　α<sub>1</sub>：上部擁壁の背面が鉛直面となす角 (度)"},
    {Whose::kLowerWall, "　　　　α<sub>2</sub>：下部擁壁の背面が鉛直面となす角 (度)"},
    {Whose::kBoth,
     "　　　　θ<sub> </sub>：地震合成角 (度)　地震の影響を考慮しない場合はθ=0とする。"},
    {Whose::kBoth, "　　　　　<sub> </sub>　θ = tan<sup>-1</sup>k<sub>H</sub>"},
    {Whose::kBoth, "　　　　l<sub> </sub> ：すべり面の長さ (m)"},
    {Whose::kBoth, "　　　　z<sub>c</sub> ：地表面の亀裂深さ (m)"},
    {Whose::kBoth,
     "　　　　 <sub> </sub> 　<math>z_c_=<box>2c<over>γ</box>tan(45°＋<box>φ<over>2</box>)</math>"},
    {Whose::kBoth, "　　　　γ<sub> </sub>：裏込め土の単位体積重量 (@/m<sup>3</sup>)"},
    {Whose::kWall, "　　　　H<sub>  </sub>：壁高 (m)"},
    {Whose::kLowerWall, "　　　　H<sub>1 </sub>：上部擁壁背面高 (m)"},
    {Whose::kLowerWall, "　　　　H<sub>2 </sub>：下部擁壁背面高 (m)"},
    {Whose::kBoth, "　　　　P<sub>AV</sub>：主働土圧合力の鉛直成分 (@/m)"},
    {Whose::kBoth, "　　　　P<sub>AH</sub>：主働土圧合力の水平成分 (@/m)"},
    {Whose::kBoth, "　　　　X<sub>P </sub>：主働土圧合力のX方向の作用位置 (m)"},
    {Whose::kBoth, "　　　　Y<sub>P </sub>：主働土圧合力のY方向の作用位置 (m)"},
    {Whose::kWall, "　　　　B<sub>  </sub>：つま先から土圧作用面の下端までの水平距離 (m)"},
};

}  // namespace

// A line with an "@" is filled with the force unit as its one value. A line without one is printed
// with no values.
void PrnLegendLine(PrnFile& f, std::string_view line) {
  if (line.find('@') == std::string_view::npos) {
    f.Line(line);
  } else {
    f.Line(line, {kForceUnit});
  }
}

// The static_assert makes a symbol's underlying value its index in kSymbolLines. A repeated symbol
// prints its line again, and an empty list prints nothing.
void PrnWedgeLegend(PrnFile& f, std::initializer_list<WedgeSymbol> symbols) {
  for (WedgeSymbol s : symbols) PrnLegendLine(f, kSymbolLines[static_cast<std::size_t>(s)].line);
}

// The kind to drop is the one not asked for: lowerWall drops kWall lines, otherwise kLowerWall
// lines are dropped. kBoth equals neither kind, so those lines always print.
void PrnEmbankmentWedgeLegend(PrnFile& f, bool lowerWall) {
  const Whose other = lowerWall ? Whose::kWall : Whose::kLowerWall;
  for (const EmbankmentLine& l : kEmbankmentLines) {
    if (l.whose != other) PrnLegendLine(f, l.line);
  }
}

}  // namespace norva
