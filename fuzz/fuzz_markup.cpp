// The report markup laid out on pages, tables and formulas included, from
// any bytes, with the default style sheet, and written to its RTF copy as a
// preview run writes it.
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "fuzz/qt_setup.h"
#include "renderer/markup_renderer.h"
#include "renderer/render_hooks.h"

namespace {

// The RTF copies go to a folder of their own, each removed after its input
// so the next one takes the same name.
const std::string& RtfFolder() {
  static const QTemporaryDir dir;
  static const std::string path = dir.path().toStdString();
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  norva_fuzz::StartQt(argc, argv);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  norva::RenderRun run;
  run.workFolder = RtfFolder();
  norva::PageComposer composer;
  norva::ApplyPageSetup(composer, run.sheet);
  std::unique_ptr<norva::IRtfSink> rtf = norva::OpenRtfWriter(run);
  if (!rtf) std::abort();  // the writer must take part in every run
  composer.StartDoc();
  norva::CMarkupRenderer renderer(nullptr, &composer, run);
  renderer.Render(std::string_view(reinterpret_cast<const char*>(data), size), rtf.get());
  rtf->Close();
  QFile::remove(QString::fromStdString(rtf->FilePath()));
  return 0;
}
