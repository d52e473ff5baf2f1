/*
 * Edits the quantity table's rows in place and builds its two outputs. The CSV is made with
 * VbTextWriter, one quoted line per row. The preview markup comes from WriteSuryouPrn, is saved to
 * the work folder and is handed to the renderer. Row edits check their index first and then do
 * nothing, or return false, when it is out of range. Only the item name passes through
 * CsvItemName; unit, quantity and remark go out as they are.
 */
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

// Copies s with `with` put in place of each c; CsvField uses it to double quotes.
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

// Quotes a field after doubling its inner quotes: 5"x becomes "5""x".
std::string CsvField(const std::string& s) { return "\"" + Replaced(s, '"', "\"\"") + "\""; }

// One critical message with OK only, under the program title; the preview's failures all report
// through it.
void Tell(const std::string& text) {
  MessageSink().Show(kProgramTitle, text, MsgIcon::Critical, MsgButtons::Ok);
}

}  // namespace

bool AddQuantityRow(std::vector<SuryouRec>& rows) {
  // Rows stop at 32767, the int16_t maximum; a table already that long gets no new row.
  if (rows.size() >= static_cast<size_t>(std::numeric_limits<int16_t>::max())) return false;
  rows.push_back(SuryouRec{});
  return true;
}

bool DeleteQuantityRow(std::vector<SuryouRec>& rows, int index) {
  // An index below 0 or at or past the size is refused before erase is reached.
  if (index < 0 || index >= static_cast<int>(rows.size())) return false;
  rows.erase(rows.begin() + index);
  return true;
}

void SetQuantityField(std::vector<SuryouRec>& rows, int index, int field, const std::string& text) {
  if (index < 0 || index >= static_cast<int>(rows.size())) return;
  SuryouRec& r = rows[static_cast<size_t>(index)];
  // The field number indexes these pointers into the row: 0 Koumoku, 1 Tani, 2 Suryou, 3 Bikou. A
  // number outside 0..3 writes nothing.
  std::string* const fields[] = {&r.Koumoku, &r.Tani, &r.Suryou, &r.Bikou};
  if (field >= 0 && field < 4) *fields[field] = text;
}

std::string CsvItemName(const std::string& name) {
  // The characters of the name, each with its UTF-8 bytes.
  std::vector<std::string> chars;
  for (size_t i = 0; i < name.size();) {
    size_t n = 1;
    while (i + n < name.size() && (static_cast<unsigned char>(name[i + n]) & 0xC0) == 0x80) ++n;
    chars.push_back(name.substr(i, n));
    i += n;
  }
  // A blank is an ASCII or full-width space; a wide character is any whose lead byte is 0x80 or
  // above, that is, any non-ASCII character.
  auto blank = [&chars](size_t k) { return chars[k] == " " || chars[k] == "　"; };
  auto wide = [&chars](size_t k) { return static_cast<unsigned char>(chars[k][0]) >= 0x80; };
  std::string out;
  for (size_t k = 0; k < chars.size();) {
    if (!blank(k)) {
      out += chars[k++];
      continue;
    }
    size_t end = k;
    while (end < chars.size() && blank(end)) ++end;
    // A run of blanks between two characters of ASCII, or beside one, is a
    // word's space; between two wide characters, or at either end, layout.
    const bool between = k > 0 && end < chars.size();
    if (between && !(wide(k - 1) && wide(end)))
      for (size_t b = k; b < end; ++b) out += chars[b];
    k = end;
  }
  return out;
}

std::string QuantityCsvBytes(const std::vector<SuryouRec>& rows) {
  VbTextWriter out;
  auto line = [&out](const std::string& item, const std::string& unit, const std::string& quantity,
                     const std::string& remark) {
    out.Print(CsvField(item) + "," + CsvField(unit) + "," + CsvField(quantity) + "," +
              CsvField(remark));
    out.EndLine();
  };
  // The caption goes first, so an empty table still gives one line.
  line("項目", "単位", "数量", "備考");
  for (const SuryouRec& r : rows) line(CsvItemName(r.Koumoku), r.Tani, r.Suryou, r.Bikou);
  return out.bytes();
}

bool PreviewQuantityTable(const ReportEnv& env, const std::vector<SuryouRec>& rows) {
  VbTextWriter markup;
  // The markup is built in memory so that the same bytes go to the file and to the renderer.
  WriteSuryouPrn(markup, rows);
  const std::string text = markup.bytes();
  const std::string path = env.workDir + "/suryou.prn";
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (file.is_open()) file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A stream that did not open, or a flush that failed, gives the same message with the path.
    if (!file.is_open() || !file.flush()) {
      Tell("数量表のファイルを書き込めません。\n" + path);
      return false;
    }
  }
  // The file has already been written when a missing renderer is reported.
  if (!env.renderer) {
    Tell("数量表を表示できません。");
    return false;
  }
  std::string error;
  // Whatever error text the renderer fills in is shown as it is.
  if (!env.renderer->Render(1, text, env.styleDir + "/style.dat", env.workDir, error)) {
    Tell(error);
    return false;
  }
  return true;
}

}  // namespace norva
