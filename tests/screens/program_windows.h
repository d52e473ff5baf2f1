#pragma once
// A main window with the program's own screens and windows registered in
// place of the stand-ins (the registry is restored afterwards), shown, with
// the navigation bar placed as at start-up.
#include <QApplication>
#include <QMdiSubWindow>
#include <QSize>

#include "screens/register_windows.h"
#include "shell/nav_bar.h"
#include "shell/screen.h"
#include "shell/shell_test_support.h"

namespace norva::test {

class ProgramWindowsFixture : public ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    saved_ = Windows();
    RegisterWindows();
    main_->show();
  }
  void TearDown() override {
    ShellFixture::TearDown();
    Windows() = saved_;
  }
  // The main window at `size` (held at its least size when smaller) with the
  // bar in the corner of the document area.
  void PlaceBar(QSize size) {
    main_->resize(size);
    QApplication::processEvents();
    main_->nav->show();
    main_->nav->PlaceAtOwner();
    QApplication::processEvents();
  }
  // Closes every document's window and drops the documents, unasked.
  void CloseAll() {
    for (auto* w : main_->mdiArea->subWindowList()) delete w;
    ReleaseAllDocuments();
    gActiveKey.clear();
  }

  ShellWindows saved_;
};

}  // namespace norva::test
