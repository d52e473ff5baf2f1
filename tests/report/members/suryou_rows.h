// The quantity rows and markup shared by the quantity-table tests.
#pragma once

#include <string>
#include <vector>

#include "calc/member/suryou.h"
#include "report/members/suryou_prn.h"
#include "report/report_test_support.h"
#include "text/vb_text_io.h"

namespace norva::test {

using SuryouRows = std::vector<SuryouRec>;

// Three rows with Japanese text, an empty field, an inner quote and the
// characters the markup would read as tags.
inline const SuryouRows kThreeSuryouRows = {
    {"コンクリート量", "m3", "12.35", ""},
    {"型　枠", "m2", "40.50", "端部含む"},
    {"基 礎 材", "m3", "1.20", "φ<40 & \"砕石\""},
};

inline std::string SuryouGolden(const char* name) {
  return ReadBytes(std::string(NORVA_SOURCE_DIR) + "/tests/report/members/golden/" + name);
}

inline std::string SuryouPrn(const SuryouRows& rows) {
  VbTextWriter out;
  WriteSuryouPrn(out, rows);
  return out.bytes();
}

}  // namespace norva::test
