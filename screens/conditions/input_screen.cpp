/*
 * Base for the numbered input screens: step buttons to the neighbouring screen numbers, number
 * boxes bound to document fields, and a help box for hints and messages about settled settings.
 * Each box records whether the user typed since it took focus. On leaving a box, the value is
 * written back, the AfterLeave hook runs, settings are settled and reported, and the form state is
 * refreshed. Filling blocks Edit while boxes are filled from the document.
 */
#include "screens/conditions/input_screen.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "document/document.h"
#include "document/unoffered_settings.h"
#include "platform/controls/control_helpers.h"
#include "screens/conditions/form_parts.h"
#include "screens/screen_foot.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"

namespace norva {

InputScreen::InputScreen(int16_t no, const char* objectName) : no_(no) {
  setObjectName(objectName);
  imtHelp = MakeHelpBox(this, 44);
  MakeStepButtons(this, cmdPrevious, cmdNext);
  connect(cmdPrevious, &QPushButton::clicked, this,
          [this] { Run([this](CDocument& d) { ShowForm(d, static_cast<int16_t>(no_ - 1)); }); });
  connect(cmdNext, &QPushButton::clicked, this,
          [this] { Run([this](CDocument& d) { ShowForm(d, static_cast<int16_t>(no_ + 1)); }); });
}

void InputScreen::Run(const std::function<void(CDocument&)>& fn) {
  CDocument* d = doc_;
  if (d == nullptr) return;
  GuardedCall([&] { fn(*d); });
}

void InputScreen::Edit(const std::function<std::vector<SettledSetting>(CDocument&)>& fn) {
  CDocument* d = doc_;
  // Edits made while filling_ is set come from filling the boxes, not from the user, so they are
  // ignored.
  if (d == nullptr || filling_) return;
  GuardedCall([&] {
    std::vector<SettledSetting> told = fn(*d);
    // The settings settled by the change are reported after those fn returned.
    for (const SettledSetting& s : SettleSettings(*d)) told.push_back(s);
    TellSettled(imtHelp, SettledTexts(*d, told));
  });
}

void InputScreen::Filling(const std::function<void()>& fill) {
  // Restoring the previous flag keeps nested Filling calls blocked until the outermost one ends.
  const bool was = filling_;
  filling_ = true;
  fill();
  filling_ = was;
}

void InputScreen::AddFields(std::span<const NumField> fields, QWidget* parent) {
  for (const NumField& f : fields) {
    NumberBox* box = bound_.Bind(conditions::MakeNumBox(f, parent), f);
    // Leave uses i both for typed_ and for bound_'s entries, in binding order.
    const size_t i = typed_.size();
    typed_.push_back(false);
    connect(box, &NumberBox::GotFocus, this, [this, i, box] {
      typed_[i] = false;
      ShowHint(imtHelp, box->Tag().toStdString());
    });
    // textEdited comes only from user edits, not from setting the text in code.
    connect(box, &QLineEdit::textEdited, this, [this, i] { typed_[i] = true; });
    // A refused entry brings the old value back: nothing was entered.
    connect(box, &NumberBox::Refused, this, [this, i] { typed_[i] = false; });
    connect(box, &NumberBox::LostFocus, this, [this, i] { Leave(i); });
  }
}

void InputScreen::Leave(size_t i) {
  ShowHint(imtHelp, std::string());
  if (doc_ == nullptr) return;
  GuardedCall([&] {
    const auto& e = bound_.Entries()[i];
    bound_.WriteBack(e, *doc_);
    // The flag tells AfterLeave whether the user typed in the box; it is reset afterwards for the
    // next focus.
    AfterLeave(*e.row, typed_[i]);
    typed_[i] = false;
    TellSettled(imtHelp, SettleAndTell(*doc_));
    SetFormState();
  });
}

// The default hook does nothing.
void InputScreen::AfterLeave(const NumField&, bool) {}

void InputScreen::FillBoxes(const char* name) {
  if (doc_ == nullptr) return;
  // A null name fills every bound box.
  bound_.Fill(*doc_, [name](const NumField& f) { return name == nullptr || RowNamed(f, name); });
}

NumberBox* InputScreen::Box(const char* name, int index) const { return bound_.Box(name, index); }

std::vector<NumberBox*> InputScreen::Boxes() const { return bound_.Boxes(); }

void InputScreen::PlaceRow(QGridLayout* grid, int row, QLabel* label, const char* box, int index,
                           QLabel* unit) {
  NumberBox* b = Box(box, index);
  // The box moves under the label's parent so it shows in that label's column.
  b->setParent(label->parentWidget());
  grid->addWidget(label, row, 0);
  grid->addWidget(b, row, 1);
  if (unit) grid->addWidget(unit, row, 2);
}

void InputScreen::LayOutColumns(QWidget* left, QWidget* right) {
  auto* lay = new QVBoxLayout(this);
  auto* columns = new QHBoxLayout;
  columns->addWidget(left, 1);
  columns->addWidget(right, 1);
  lay->addLayout(columns, 1);
  // The buttons beside the help box, as on the other screens: a line less
  // height for the screen.
  auto* foot = new QHBoxLayout;
  foot->addWidget(imtHelp, 1);
  auto* strip = new QWidget(this);
  auto* buttons = new QHBoxLayout(strip);
  buttons->setContentsMargins(0, 0, 0, 0);
  buttons->addWidget(cmdPrevious);
  buttons->addWidget(cmdNext);
  foot->addWidget(strip, 0, Qt::AlignBottom);
  lay->addLayout(foot);
  conditions::TabOrderByColumns(this, {left, right, strip});
}

}  // namespace norva
