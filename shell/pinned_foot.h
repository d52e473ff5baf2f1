#pragma once
// A screen's foot (its help line and its "< 戻る" / "次へ >" buttons) stays in
// sight in a window smaller than the screen (a cascaded one, one tiled side by
// side, a small main window): the part of the screen above the foot scrolls,
// down or across, within a scroll area named "ScreenBody"; the foot keeps its
// place at the bottom and its width to the window's. In a window narrower
// than the help line and the buttons side by side, the help line goes above
// the buttons (and the buttons onto more rows where one does not hold them):
// the screen is never wider than its widest button. Where the help line grows
// into the room the rows need while the user works in them, they scroll to
// keep their lowest line and the box in use in sight (the loads screen's case
// table down to its last row).
#include <QWidget>

namespace norva {

// The foot is the last row, below at least one other, of the vertical box
// layout that holds the button "cmdNext" (in the row itself or in a widget
// of it). The rows above it move into the scroll area with their stretch, in
// the same window, so the tab order stays as it was; the screen asks for the
// same size as before. A screen without such a row is left as it is.
void PinScreenFoot(QWidget* screen);

// The least width that shows the screen without scrolling anything across
// (as laid out now: the margins beside its rows are taken as they stand).
int WholeScreenWidth(const QWidget* screen);

}  // namespace norva
