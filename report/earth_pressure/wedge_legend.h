#pragma once
// The legends ("ここに、…") of the trial-wedge method sections, each line
// printed with the force unit for its "@". The cut-slope wedges of a wall (or
// the upper wall of a mixed wall) and of a mixed wall's lower wall pick their
// lines from one table; the embankment wedges of both share one legend.
#include <initializer_list>
#include <string_view>

namespace norva {

class PrnFile;

// One legend line: the force unit for its "@" (at most one a line).
void PrnLegendLine(PrnFile& f, std::string_view line);

// The lines of the cut-slope wedges' legends. A symbol explained in other
// words or with other spacing is a line of its own, as the report prints it.
enum class WedgeSymbol {
  kPA,                 // P_A, the pressure (opens the legend)
  kPACutFace,          // P_A on the cut face (opens the legend)
  kPA1,                // P_A1 of the backfill alone
  kPA2,                // P_A2 on the cut face
  kP1,                 // the upper wall's pressure on the lower wall
  kW,                  // W with the crack depth
  kWFullWidth,         // the same, a full-width Ｗ
  kW1,                 // W1 inside the backfill
  kW2,                 // W2 on the cut face
  kOmegaA,             // ω_A
  kOmegaA1,            // ω_A1 inside the backfill
  kOmegaA2,            // ω_A2 from the heel to the cut face
  kOmegaA1Embankment,  // ω_A1 as an embankment wall
  kOmegaA2Backfill,    // ω_A2 of the backfill's slip from the heel to the cut face
  kEpsilon,            // ε of the natural ground
  kC,                  // c of the backfill
  kPhi,                // φ of the backfill
  kDelta,              // δ of the wall face
  kAlpha,              // α of the wall face
  kAlpha1,             // α1 of the upper wall's back
  kAlpha2,             // α2 of the lower wall's back
  kCCut,               // c' between the cut face and the backfill
  kDeltaCut,           // δ' on the cut face
  kDelta1,             // δ1 between the two soil blocks of a wedge on the cut face
  kTheta,              // θ
  kThetaOfKh,          // θ = tan⁻¹ k_H
  kL,                  // l
  kLIdeographic,       // the same, an ideographic space before the colon
  kLBackfill,          // l of the slip inside the backfill
  kLCutFace,           // l' on the cut face
  kZc,                 // z_c
  kZcIdeographic,      // the same, an ideographic space before the colon
  kZcFormula,          // z_c = 2c/γ·tan(45° + φ/2), the half boxed
  kZcFormulaInline,    // the same, φ/2 inline
  kGamma,              // γ of the backfill
  kH,                  // H
  kH1,                 // H1 of the upper wall's back
  kH2,                 // H2 of the lower wall's back
  kPAV,                // P_AV
  kPAH,                // P_AH
  kXP,                 // X_P
  kYP,                 // Y_P
  kB,                  // B from the toe
};

// The legend lines, in the order given.
void PrnWedgeLegend(PrnFile& f, std::initializer_list<WedgeSymbol> symbols);

// The legend of the embankment wedge of a wall (or the upper wall of a mixed
// wall), or with lowerWall of a mixed wall's lower wall: there the upper
// wall's pressure P1, the two walls' angles and heights, and no B.
void PrnEmbankmentWedgeLegend(PrnFile& f, bool lowerWall);

}  // namespace norva
