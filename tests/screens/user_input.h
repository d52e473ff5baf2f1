#pragma once
// What a user does to the boxes of a screen, as the events Qt would send:
// entering and leaving a box, typing over its text, a key, a click on a cell.
#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QString>

#include "platform/qt/input_events.h"

namespace norva::test {

// Replaces a box's text as typing would (select all, then the keys).
inline void Retype(QLineEdit* w, const QString& text) {
  w->selectAll();
  Type(w, text);
}
// The user enters a box, replaces its text by typing (an empty text deletes
// it) and leaves it.
inline void Enter(QLineEdit* box, const QString& text) {
  FocusIn(box);
  box->selectAll();
  if (text.isEmpty()) Key(box, Qt::Key_Delete);
  Type(box, text);
  FocusOut(box);
}

// A click of the left button on a cell of a grid, scrolled into view first.
inline void ClickCell(QAbstractItemView* g, int row, int col) {
  g->scrollTo(g->model()->index(row, col));
  const QPointF p = g->visualRect(g->model()->index(row, col)).center();
  const QPointF global = g->viewport()->mapToGlobal(p);
  QMouseEvent press(QEvent::MouseButtonPress, p, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &press);
  QMouseEvent release(QEvent::MouseButtonRelease, p, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &release);
}

}  // namespace norva::test
