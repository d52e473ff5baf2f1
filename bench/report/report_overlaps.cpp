// Words drawn over each other in whole reports: each wall read, calculated
// and reported with every chapter and case, as norva_report_pdf_once does,
// then laid out and printed to PDF by the renderer's preview window in this
// process, whose pages give the words the painter draws (the preview, the
// printer and the PDF file draw the same). Prints, for each wall, the words
// of one line whose ink overlaps and the words whose ink passes the text's
// right edge, then the count of walls and pairs, of words past the edge and
// the lines they lie on, and of the markup's lines where text follows a
// formula.
//
// Usage: build/bin/norva_report_overlaps [--pdf DIR] WORK_FOLDER FILE.nrv...
// (a display or QT_QPA_PLATFORM=offscreen). With --pdf each report's PDF
// stays in DIR under its wall's name. Exit status 1 when any pair or any
// word past the edge is found.
// Run by hand; not a test.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <cstdio>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/canvas/qt_picture_saver.h"
#include "renderer/markup_renderer.h"
#include "renderer/preview_dlg.h"
#include "renderer/printer_settings.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "tests/renderer/drawn_words.h"
#include "text/cp932.h"

namespace {

// Lines of the markup where more than blanks follow a formula's end.
int TextAfterFormulas(const std::string& markup) {
  static const std::string kEnd = "</math>";
  int n = 0;
  for (size_t at = markup.find(kEnd); at != std::string::npos; at = markup.find(kEnd, at + 1)) {
    const size_t next = markup.find_first_not_of(' ', at + kEnd.size());
    n += next != std::string::npos && markup[next] != '\r' && markup[next] != '\n';
  }
  return n;
}

struct PastEdge {
  int words = 0;
  int lines = 0;  // a page's lines, told apart by the top of their words' ink
};

// The words of one wall's pages past the text's right edge, each printed.
PastEdge PastTheEdge(const std::string& file, const std::vector<norva::DrawnWord>& words,
                     const norva::PageComposer& composer) {
  PastEdge out;
  std::set<std::pair<int, int>> lines;
  for (const norva::DrawnWord& w : norva::WordsPastRightEdge(words, composer)) {
    std::printf("%s: %s\n", file.c_str(), norva::DescribePast(w, composer).c_str());
    ++out.words;
    lines.insert({w.page, static_cast<int>(w.ink.bottom()) / 100});
  }
  out.lines = static_cast<int>(lines.size());
  return out;
}

// The report of one wall, laid out and printed to `pdf`; its words drawn over
// each other, or -1 when the wall gives no report.
int ReportOverlaps(const std::string& file, const std::string& work, const std::string& pdf,
                   int* textAfter, PastEdge* past) {
  norva::CDocument doc;
  if (!norva::DataFileReadFrom(doc, file)) return -1;
  norva::RunCalculation(doc);
  norva::RunMemberChecks(doc);
  norva::bench::KeptRenderer kept;
  const std::string shipped = std::string(NORVA_SOURCE_DIR) + "/resources";
  const norva::ReportEnv env{work, shipped, shipped, &kept};
  if (!norva::PrnOutExec(doc, norva::bench::WholeReport(doc), 0, env)) return -1;
  *textAfter = TextAfterFormulas(kept.markup);

  norva::RenderRun run;
  run.workFolder = work;
  norva::ReadStyleSheet(kept.stylePath, run.sheet);
  PrinterSettingsRec printer{};
  const std::string device = norva::Utf8ToCp932(pdf);
  printer.DeviceName = device.c_str();
  printer.Orientation = 1;
  norva::CPreviewDlg dialog(0, 0, kept.markup, run, &printer);
  const bool laidOut = dialog.OnInitDialog();
  if (!dialog.RtfPath().isEmpty()) QFile::remove(dialog.RtfPath());  // only the pages are read
  if (!laidOut) return -1;
  const std::vector<norva::DrawnWord> words = norva::DrawnWords(dialog.Composer());
  *past = PastTheEdge(file, words, dialog.Composer());
  const auto pairs = norva::OverlappingWords(words);
  for (const norva::WordOverlap& o : pairs) {
    std::printf("%s: %s\n", file.c_str(), norva::Describe(o).c_str());
  }
  return static_cast<int>(pairs.size());
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string keep;
  if (args.size() >= 2 && args[0] == "--pdf") {
    keep = args[1];
    args.erase(args.begin(), args.begin() + 2);
    QDir().mkpath(QString::fromStdString(keep));
  }
  if (args.size() < 2) {
    std::fprintf(stderr, "usage: %s [--pdf DIR] WORK_FOLDER FILE.nrv...\n", argv[0]);
    return 2;
  }
  const std::string work = args[0];
  norva::RegisterQtPictureSaver();
  norva::PrnWriters() = norva::ReportWriters{};
  norva::RegisterReportWriters();
  int walls = 0, wallsWith = 0, pairs = 0, failed = 0, lines = 0, wallsWithLines = 0;
  int pastWords = 0, pastLines = 0, wallsPast = 0;
  for (size_t i = 1; i < args.size(); ++i) {
    const std::string name = std::filesystem::path(args[i]).stem().string();
    const std::string pdf = (keep.empty() ? work : keep) + "/" + name + ".pdf";
    int textAfter = 0;
    PastEdge past;
    const int n = ReportOverlaps(args[i], work, pdf, &textAfter, &past);
    if (keep.empty()) std::filesystem::remove(pdf);
    if (n < 0) {
      ++failed;
      std::printf("%s: no report\n", args[i].c_str());
      continue;
    }
    ++walls;
    wallsWith += n > 0;
    pairs += n;
    lines += textAfter;
    wallsWithLines += textAfter > 0;
    pastWords += past.words;
    pastLines += past.lines;
    wallsPast += past.words > 0;
  }
  std::printf(
      "%d reports, %d with words drawn over each other, %d pairs; %d gave no report; "
      "%d lines of %d reports with text after a formula; "
      "%d words on %d lines of %d reports past the text's right edge\n",
      walls, wallsWith, pairs, failed, lines, wallsWithLines, pastWords, pastLines, wallsPast);
  return pairs > 0 || pastWords > 0 ? 1 : 0;
}
