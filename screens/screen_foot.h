#pragma once
// The foot of the document screens: the read-only help box and the
// "< 戻る(&B)" / "次へ(&N) >" buttons. Made where the screen's layout wants
// them, so that the tab order stays the order of creation.
#include <QPushButton>
#include <QWidget>
#include <string>
#include <vector>

#include "platform/controls/text_box.h"

namespace norva {

class CDocument;

// The help box `height` pixels tall, never focused, showing the default hint.
TextArea* MakeHelpBox(QWidget* parent, int height);
// The buttons to the previous and to the next screen.
void MakeStepButtons(QWidget* parent, QPushButton*& previous, QPushButton*& next);

// Gives the help line of input screen `no` (0..3) the first problem of the
// screen that is no empty box (a value outside its box's range, beyond the
// wall, or one dimension of a pair) as the reason its "次へ" is disabled;
// with none, the help line names an empty box as before (kScreenProblem,
// shell/hint_line.h), and where the screen shows no blank box, the first
// thing not entered as the document words it (no load case).
void ShowInputProblem(QWidget* screen, const CDocument& doc, int no);

// Says on the help line what gave way to the user's action, in the reader's
// words (SettleAndTell, document/unoffered_settings.h): a notice that stays
// through the box left and the box entered next. Nothing for no text.
void TellSettled(QWidget* help, const std::vector<std::string>& texts);

}  // namespace norva
