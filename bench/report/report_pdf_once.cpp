// One report of a sample to PDF, as the report command prints it: the sample
// read and calculated, every chapter selected, the driver's markup handed to
// the renderer library by name with a PDF file as its printer. One run per
// process, so that each run meets the fonts and caches afresh; the repeat
// harness scripts/report_pdf_repeat.sh compares the runs.
//
// Usage: build/bin/norva_report_pdf_once SAMPLE.nrv OUT.pdf WORK_FOLDER
// (a display or QT_QPA_PLATFORM=offscreen). Exit status 0 when the PDF exists.
#include <QApplication>
#include <QFileInfo>
#include <QLibrary>
#include <cstdint>
#include <cstdio>
#include <string>

#include "bench/report/report_sample.h"
#include "calc/run/calculation_run.h"
#include "calc/run/member_run.h"
#include "document/document.h"
#include "document/document_file.h"
#include "platform/canvas/qt_picture_saver.h"
#include "renderer/printer_settings.h"
#include "report/driver/prn_out_exec.h"
#include "report/driver/report_writers.h"
#include "text/cp932.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s SAMPLE.nrv OUT.pdf WORK_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string sample = argv[1], pdf = argv[2], work = argv[3];
  const std::string shipped = std::string(NORVA_SOURCE_DIR) + "/resources";
  norva::RegisterQtPictureSaver();
  norva::PrnWriters() = norva::ReportWriters{};
  norva::RegisterReportWriters();
  norva::CDocument doc;
  if (!norva::DataFileReadFrom(doc, sample)) return 3;
  norva::RunCalculation(doc);
  norva::RunMemberChecks(doc);

  QLibrary lib(QStringLiteral(NORVA_BIN_DIR "/Ravtek2"));
  auto doPreview =
      lib.load() ? reinterpret_cast<norva::bench::DoPreviewFn>(lib.resolve("DoPreview")) : nullptr;
  if (!doPreview) return 4;
  norva::bench::KeptRenderer kept;
  const norva::ReportEnv env{work, shipped, shipped, &kept};
  if (!norva::PrnOutExec(doc, norva::bench::WholeReport(doc), 0, env)) return 5;
  PrinterSettingsRec printer{};
  printer.DeviceName = pdf.c_str();
  printer.Orientation = 1;
  doPreview(0, 1, kept.markup.c_str(), norva::Utf8ToCp932(kept.stylePath).c_str(), work.c_str(),
            &printer);
  return QFileInfo::exists(QString::fromStdString(pdf)) ? 0 : 6;
}
