/*
 * Words the report selection dialog shows over chapters that need stability results. The reason
 * comes from the attempted run if one is given, otherwise from the document's input-state flags.
 */
#include "screens/rules/report/prn_sel_rules.h"

#include "document/document.h"
#include "document/input_ranges.h"
#include "screens/rules/results/antei_res_rules.h"

namespace norva {

namespace {

// Why the document has no results it never asked for.
std::string NeverCalculated(const CDocument& doc) {
  // The first of screens 0 to 3 with a zero input state is named; only when none is zero does the
  // text fall back to asking for a calculation.
  for (int screen = 0; screen < 4; ++screen) {
    if (doc.bInpSt(screen) != 0) continue;
    return std::string("「") + InputScreenName(screen) +
           "」の画面に未入力の項目があるため、安定計算を行っていません。";
  }
  return std::string(kNotCalculatedText) + "「安定計算結果更新」を押して計算してください。";
}

}  // namespace

std::string ChaptersWithoutResultsText(const CDocument& doc,
                                       const std::vector<std::string>& captions,
                                       const std::string& whyNot) {
  // No chapter named means no message at all, whatever the reason.
  if (captions.empty()) return "";
  std::string text;
  for (const std::string& c : captions) text += "「" + c + "」";
  text += "は、安定計算の結果がないため選択できません。";
  // Only the first line of the run's reason is kept: "a\nb" adds just "a".
  if (!whyNot.empty()) return text + "\n" + whyNot.substr(0, whyNot.find('\n'));
  // With stored results (bInpSt(4) nonzero) and no reason given, the message has no second line.
  return doc.bInpSt(4) == 0 ? text + "\n" + NeverCalculated(doc) : text;
}

}  // namespace norva
