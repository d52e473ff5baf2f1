#include "report/driver/prn_out_exec.h"

#include <fstream>
#include <iterator>
#include <utility>

#include "document/document.h"
#include "document/paths.h"
#include "document/services.h"
#include "report/driver/case_figures.h"
#include "report/driver/prn_file.h"
#include "report/driver/report_chapters.h"
#include "report/driver/report_selection.h"
#include "report/driver/report_writers.h"
#include "text/report_source.h"
#include "text/vb_text_io.h"

namespace norva {

namespace {

// Chapter c for each of its wall parts.
void WriteChapter(PrnFile& f, const CDocument& doc, const ReportChapter& c, ChapterInput in) {
  const ChapterWriter& write = PrnWriters().*c.writer;
  if (!write) return;
  write(f, doc, in);
  if (c.parts == ChapterParts::kWhole) return;
  for (int16_t part = 1; part < WallParts(doc.Wall()); ++part) {
    if (c.parts == ChapterParts::kEachPartOnItsOwnPage) PrnPageBreak(f);
    in.part = part;
    write(f, doc, in);
  }
}

}  // namespace

void PrnWriteChapters(PrnFile& f, const CDocument& doc, const ReportSelection& sel,
                      const std::string& folder) {
  // A chapter after a chosen one starts on a new page, whether or not the
  // earlier one wrote anything.
  bool earlier = false;
  // A case's figures many pages ask for, worked out once for the report.
  const CaseFiguresScope figures;
  // The outlines are the same for every chapter: built once.
  const ChapterInput report = ChapterReportInput(doc, folder, 0);
  for (const ReportChapter& c : ReportChapters()) {
    if (sel.*c.flag != 0 && ChapterAvailable(c, doc)) {
      if (earlier) PrnPageBreak(f);
      ChapterInput in = report;
      in.allowableStresses = JyoukenAllowableFlag(sel);
      if (c.cases) in.cases = PrnReportedCases(doc, sel.*c.cases);
      WriteChapter(f, doc, c, std::move(in));
    }
    earlier = earlier || sel.*c.flag != 0;
  }
}

namespace {

void Tell(const std::string& text) {
  MessageSink().Show(kProgramTitle, text, MsgIcon::Critical, MsgButtons::Ok);
}

// The report file, written and read back whole. Throws ReportError.
std::string WriteReportFile(const CDocument& doc, const ReportSelection& sel,
                            const ReportEnv& env) {
  const std::string path = env.workDir + "/norva.prn";
  try {
    VbTextWriter out = VbTextWriter::ToFile(path);
    PrnFile f(out, env.programDir);
    PrnWriteChapters(f, doc, sel, env.workDir);
    out.Close();
  } catch (const VbFileError&) {
    throw ReportError("帳票のファイルを書き込めません。\n" + path);
  }
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) throw ReportError("帳票のファイルを読み込めません。\n" + path);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) throw ReportError("帳票のファイルを読み込めません。\n" + path);
  return bytes;
}

}  // namespace

bool PrnOutExec(const CDocument& doc, const ReportSelection& sel, int16_t mode,
                const ReportEnv& env) {
  std::string text;
  try {
    text = WriteReportFile(doc, sel, env);
  } catch (const ReportError& e) {
    Tell(e.what());
    return false;
  } catch (const std::exception& e) {
    // A writer that fails otherwise is a fault of the program: no partial
    // report, one message.
    Tell(std::string("帳票の作成中にエラーが発生しました。\n") + e.what());
    return false;
  }
  std::string error;
  if (!env.renderer) {
    Tell("帳票を表示できません。");
    return false;
  }
  // The renderer names the word processor's copy after the document.
  WriteReportSource(env.workDir, {TrimNulls(doc.FilePath), TrimNulls(doc.FileTitle)});
  if (!env.renderer->Render(mode, text, env.styleDir + "/style.dat", env.workDir, error)) {
    Tell(error);
    return false;
  }
  return true;
}

}  // namespace norva
