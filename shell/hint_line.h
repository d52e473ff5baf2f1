#pragma once
// The help line of a document screen beyond the hint of the box in use: why
// a typed entry was refused, and which box keeps the next screen closed.
#include <QString>
#include <QStringList>

class QWidget;

namespace norva {

class NumberBox;

// Connects the number boxes of a screen to its help box "imtHelp": a refused
// entry is told there with the box's name, its reason and the allowed range;
// while the screen's "次へ" button is disabled (by the screen: a main window
// disabled while a calculation runs does not count), the help line's resting
// text is the screen's property kScreenProblem when it holds a text, else it
// names the first box still empty, with the tab to open where it lies on a
// tab page not on show. When "次へ" greys or the screen's reason changes, a
// new reason shows at once, in place of the hint of the box just left. A
// screen without a help box is left alone.
void WireHintLine(QWidget* screen);

// The property of a screen that says why its "次へ" is disabled when no box is
// simply empty (a value out of range or beyond the wall).
inline constexpr char kScreenProblem[] = "norvaScreenProblem";

// The name a user knows a box by: its buddy label, else the labels before it
// in its layout row, else its caption, else what its hint says it asks for;
// empty when none of these says anything. A row labelled only "常　時" or
// "地震時" takes the name of the rows above it ("粘着力 ｃ 地震時"); a label
// with an accessible name (a subscript laid over it) reads by that ("摩擦角 φB").
QString BoxLabel(const QWidget* box);

// A blank box that keeps the next screen closed, and the captions of the
// tab pages (outermost first) a user opens to reach it: none when it is in
// view.
struct EmptyBox {
  NumberBox* box = nullptr;
  QStringList tabs;
};

// The first number box of the screen in tab order that is enabled, editable
// and blank, and shown on the screen or on one of its tab pages (one in view
// first); no box when there is none. A page the program chooses (tabs hidden)
// counts only when it is the one shown.
EmptyBox FirstEmptyBox(QWidget* screen);

}  // namespace norva
