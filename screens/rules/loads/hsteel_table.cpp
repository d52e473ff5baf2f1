/*
 * Reads the steel-post table record by record until the input ends or a record fails, either from
 * bytes already in memory or from a file. Both paths share ReadRows, and a file that cannot be
 * opened gives an empty table.
 */
#include "screens/rules/loads/hsteel_table.h"

#include "text/vb_text_io.h"

namespace norva {
namespace {

std::vector<HSteelRow> ReadRows(VbTextReader& in) {
  std::vector<HSteelRow> rows;
  // The end is tested only between records, so a file ending inside a record throws partway
  // through and is caught below.
  while (!in.Eof()) {
    HSteelRow r;
    try {
      r.name = in.InputString();
      r.web = in.InputDouble();
      r.flange = in.InputDouble();
      r.area = in.InputDouble();
      r.zx = in.InputDouble();
    } catch (const VbFileError&) {
      break;  // a short or broken record ends the table; the rows read stay
    }
    rows.push_back(std::move(r));
  }
  return rows;
}

}  // namespace

std::vector<HSteelRow> ReadHSteel(const std::string& cp932) {
  VbTextReader in = VbTextReader::FromBytes(cp932);
  return ReadRows(in);
}

std::vector<HSteelRow> ReadHSteelFile(const std::string& path) {
  try {
    VbTextReader in = VbTextReader::FromFile(path);
    return ReadRows(in);
  } catch (const VbFileError&) {
    return {};  // missing or unreadable
  }
}

// The folder is joined with a plain "/", so a folder given with a trailing separator yields a
// doubled one.
std::string HSteelPath(const std::string& programFolder) {
  return programFolder + "/resource/HSteel.csv";
}

}  // namespace norva
