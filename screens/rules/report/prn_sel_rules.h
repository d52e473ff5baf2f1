#pragma once
// What the report selection dialog says over its chapters, worked out without
// any control.
#include <string>
#include <vector>

namespace norva {

class CDocument;

// Why the chapters named (their captions, "安定計算結果") cannot be chosen:
// they need the results of a stability calculation, and there are none.
// Then, on a line of its own, why: the first line of the reason of the run
// the dialog tried (whyNot, as CalculateWithProgress gives it); without one,
// where the document holds no results (bInpSt(4) 0) it was never
// calculated: the first input screen left incomplete ("「荷重条件」の画面に
// 未入力の項目があるため、…"), else what starts a calculation. Empty where
// no chapter is named.
std::string ChaptersWithoutResultsText(const CDocument& doc,
                                       const std::vector<std::string>& captions,
                                       const std::string& whyNot);

}  // namespace norva
