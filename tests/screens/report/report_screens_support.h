#pragma once
// What the report dialog tests share: the test application, documents
// taken from the sample files, and the report command into a recording
// renderer.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "document/document.h"
#include "document/document_file.h"
#include "report/driver/renderer_interface.h"
#include "screens/report/frm_prn_sel.h"
#include "shell/shell_test_support.h"

namespace norva::test {

inline void ReportApp() {
  if (!QApplication::instance()) App();
}

inline std::unique_ptr<CDocument> SampleDocument(const char* name) {
  auto doc = std::make_unique<CDocument>();
  EXPECT_TRUE(DataFileReadFrom(
      *doc, std::string(NORVA_SOURCE_DIR) + "/tests/fixtures/designs/" + name + ".nrv"));
  return doc;
}

// The report command as the program runs it (ShowReportDialog), into env's
// folders and renderer, 出力実行 pressed for the user: for the shell's
// reportDialog.
inline std::function<void(CDocument&, int16_t, QWidget*)> ReportDialogInto(ReportEnv env) {
  return [env](CDocument& d, int16_t mode, QWidget* owner) {
    frmPrnSel dlg(owner);
    dlg.SetReportEnv(env);
    dlg.SetDoc(d);
    if (dlg.Stopped()) return;
    dlg.SetMode(mode);
    dlg.cmdOK->click();
    RunChosenReport(dlg);
  };
}

}  // namespace norva::test
