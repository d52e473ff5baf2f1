/*
 * Draws figures on canvas widgets in twips and keeps them drawn: FigureRedraw stores each widget's
 * draw function, watches its show and resize events, and runs the function through Draw, which
 * skips a widget already drawn at its current size.
 */
#include "platform/canvas/figure_view.h"

#include <QEvent>
#include <algorithm>

namespace norva {

void PaintFigure(CanvasWidget* pic, const std::function<void(cDraw&)>& draw) {
  Canvas& c = pic->canvas();
  const double twips = 1440.0 / pic->logicalDpiX();
  // A zero-sized widget counts as one pixel, so the scale is never zero.
  const double w = std::max(1, pic->width()) * twips;
  const double h = std::max(1, pic->height()) * twips;
  c.SetScale(0, 0, w, h);
  c.Clear();
  cDraw canvas;
  canvas.SetCanvas(&c);
  canvas.SetWidth(w);
  canvas.SetHeight(h);
  draw(canvas);
  pic->update();
}

void FigureRedraw::Set(CanvasWidget* pic, std::function<void()> draw) {
  Entry& e = entries_[pic];
  // The first Set for a widget installs the filter and a 120 ms single-shot timer; each resize
  // restarts it, so the figure is drawn 120 ms after the last resize.
  if (!e.timer) {
    pic->installEventFilter(this);
    e.timer = new QTimer(this);
    e.timer->setSingleShot(true);
    e.timer->setInterval(120);
    // A widget hidden while its resize settled (its window closed, the
    // document it draws perhaps gone) is drawn when it is shown again.
    connect(e.timer, &QTimer::timeout, this, [this, pic] {
      if (pic->isVisible()) Draw(pic);
    });
  }
  e.draw = std::move(draw);
  // Clearing drawn makes the next Draw run the new function even at an unchanged size.
  e.drawn = false;
  if (pic->isVisible()) Draw(pic);
}

bool FigureRedraw::eventFilter(QObject* o, QEvent* e) {
  auto it = entries_.find(static_cast<CanvasWidget*>(o));
  if (it == entries_.end()) return false;
  auto* pic = static_cast<CanvasWidget*>(o);
  if (e->type() == QEvent::Show && (!it->second.drawn || it->second.size != pic->size()))
    Draw(pic);
  else if (e->type() == QEvent::Resize && pic->isVisible())
    it->second.timer->start();
  return false;
}

void FigureRedraw::Draw(CanvasWidget* pic) {
  Entry& e = entries_[pic];
  // Stopping the timer keeps a pending resize from drawing again.
  e.timer->stop();
  if (e.drawn && e.size == pic->size()) return;
  e.drawn = true;
  e.size = pic->size();
  if (e.draw) e.draw();
}

}  // namespace norva
