#pragma once
// The slip angles a user fixed on the results screen, which the one-case
// recalculation keeps (recalc_case.h), and how the program names them: the
// question before 印刷 (SearchedAgainText), and what the results screen and
// the main window's result panel say while they are in force.
#include <string>
#include <vector>

namespace norva {

class CDocument;

// A slip angle the user fixed: its case, wall part (the AntRes index),
// wedge (the Kusabi index) and angle (degrees).
struct FixedSlipAngle {
  int caseIndex = 0;
  int part = 0;
  int wedge = 0;
  double angle = 0;
};
// Every slip angle fixed on the document's results, by case, part and wedge.
std::vector<FixedSlipAngle> FixedSlipAngles(const CDocument& doc);

// A slip angle as the program writes it, to the box's two decimals:
// "32.50°".
std::string SlipAngleText(double deg);

// A fixed angle by its case and wedge as the frames of the results page name
// it: "「常時」の境界面でのすべり角 ω", "「常時」の下部擁壁の裏込め土内部の
// すべり面のすべり角 ω".
std::string FixedSlipAngleName(const CDocument& doc, const FixedSlipAngle& f);

// What the results screen and the main window's result panel say while a
// slip angle the user fixed is in force: one line for each fixed angle of
// case caseIndex that the results of wall part `part` follow (the part's
// own, and for the lower wall of a mixed wall the upper wall's too, whose
// thrust it carries): that they are the fixed angle's, beside the angle the
// search had found and its force P_A (CKusabiRes::searched), in the words
// 印刷 names the angles in:
// "「常時」の境界面でのすべり角 ω：指定 32.50° で計算した結果です（探索した ω=29.59°、P_A=72.54
// kN/m）"; "（探索では土くさびなし）" where the search formed none. Empty where none of the case's
// angles is fixed.
std::vector<std::string> FixedSlipAngleNotes(const CDocument& doc, int part, int caseIndex);

}  // namespace norva
