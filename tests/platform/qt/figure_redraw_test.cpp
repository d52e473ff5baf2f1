// A figure is drawn while its widget is seen: at once when set on a visible
// widget, once a resize has settled, and when a hidden widget is shown with a
// new size; a widget hidden before its resize settled is not drawn (its
// window may be closed and the document it draws gone).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QThread>

#include "platform/canvas/canvas_render.h"
#include "platform/canvas/figure_view.h"
#include "qt_test_support.h"

namespace norva {
namespace {

// Lets the event loop run for longer than a resize takes to settle (120 ms).
void Settle() {
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < 300) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

TEST(FigureRedrawTest, DrawsOnlyWhatIsSeen) {
  test::App();
  CanvasWidget pic;
  FigureRedraw redraw(&pic);
  pic.resize(200, 100);
  pic.show();
  Settle();
  int draws = 0;
  redraw.Set(&pic, [&draws] { ++draws; });
  EXPECT_EQ(draws, 1);  // visible: drawn at once

  pic.resize(300, 150);
  Settle();
  EXPECT_EQ(draws, 2);  // the resize settled

  pic.resize(400, 200);
  pic.hide();
  Settle();
  EXPECT_EQ(draws, 2);  // hidden before it settled

  pic.show();
  Settle();
  EXPECT_EQ(draws, 3);  // shown again at its new size
}

}  // namespace
}  // namespace norva
