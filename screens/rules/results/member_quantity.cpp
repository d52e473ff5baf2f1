#include "screens/rules/results/member_quantity.h"

#include <cstdint>
#include <fstream>
#include <limits>

#include "document/report_format.h"
#include "document/services.h"
#include "report/members/suryou_prn.h"
#include "text/vb_text_io.h"

namespace norva {
namespace {

std::string Replaced(const std::string& s, char c, const char* with) {
  std::string out;
  for (char x : s) {
    if (x == c)
      out += with;
    else
      out += x;
  }
  return out;
}

std::string CsvField(const std::string& s) { return "\"" + Replaced(s, '"', "\"\"") + "\""; }

void Tell(const std::string& text) {
  MessageSink().Show(kProgramTitle, text, MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace

bool AddQuantityRow(std::vector<SuryouRec>& rows) {
  if (rows.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max())) return false;
  rows.push_back(SuryouRec{});
  return true;
}

bool DeleteQuantityRow(std::vector<SuryouRec>& rows, int index) {
  if (index < 0 || index >= static_cast<int>(rows.size())) return false;
  rows.erase(rows.begin() + index);
  return true;
}

void SetQuantityField(std::vector<SuryouRec>& rows, int index, int field, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  SuryouRec& r = rows[static_cast<size_t>(index)];
  std::string* const fields[] = {&r.Koumoku, &r.Tani, &r.Suryou, &r.Bikou};
  if (field >= 0 && field < 4) *fields[field] = text;
}

std::string QuantityCsvBytes(const std::vector<SuryouRec>& rows) {
  VbTextWriter out;
  for (const SuryouRec& r : rows) {
    out.Print(CsvField(r.Koumoku) + "," + CsvField(r.Tani) + "," + CsvField(r.Suryou) + "," +
              CsvField(r.Bikou));
    out.EndLine();
  }
  return out.bytes();
}

bool PreviewQuantityTable(const ReportEnv& env, const std::vector<SuryouRec>& rows) {
  VbTextWriter markup;
  WriteSuryouPrn(markup, rows);
  const std::string text = markup.bytes();
  const std::string path = env.workDir + "/suryou.prn";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file.is_open()) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    if (!file.is_open() || !file.flush()) {
      Tell("数量表のファイルを書き込めません。\n" + path);
      return false;
    }
  }
  if (!env.renderer) {
    Tell("数量表を表示できません。");
    return false;
  }
  std::string error;
  if (!env.renderer->Render(1, text, env.styleDir + "/style.dat", env.workDir, error)) {
    Tell(error);
    return false;
  }
  return true;
}

}  // namespace norva
