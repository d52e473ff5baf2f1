// What the controls of screen 1 do. How the screen is laid out is in
// frm_kutai_layout.cpp.
#include "screens/section/frm_kutai.h"

#include <cmath>

#include "document/document.h"
#include "document/document_collection.h"
#include "document/setting_rules.h"
#include "document/unoffered_settings.h"
#include "drawing/section/section_drawing.h"
#include "platform/controls/control_helpers.h"
#include "screens/rules/section/kutai_rules.h"
#include "screens/screen_foot.h"
#include "screens/section/frm_kutai_sunp.h"
#include "screens/section/frm_size_inp.h"
#include "shell/command_state.h"
#include "shell/document_forms.h"
#include "shell/main_window.h"
#include "shell/qt_message_sink.h"
#include "shell/shell_state.h"
#include "shell/small_windows.h"
#include "shell/startup.h"

namespace norva {
namespace {

// The folder set by SetGuidePictureFolder, held for the whole run; empty means the default folder.
std::string& GuideFolderOverride() {
  static std::string folder;
  return folder;
}

// Rows of the change-point grid beyond the last point, to type new ones.
constexpr int kSpareRows = 10;

}  // namespace

std::string GuidePictureFolder() {
  // With no folder set, the pictures come from the program's own resource folder.
  if (!GuideFolderOverride().empty()) return GuideFolderOverride();
  return ProgramFolder() + "/resource/";
}

void SetGuidePictureFolder(const std::string& folder) { GuideFolderOverride() = folder; }

// ---- Wiring ---------------------------------------------------------------------------

void frmKutai::WireHandlers() {
  // The entries stay where they are once the screen is built.
  for (const Bound& b : bound_.Entries()) {
    // The lambdas capture this address, which is only valid while bound_ keeps its entries in
    // place.
    const Bound* p = &b;
    // Display boxes get only the hint handlers, so nothing is written back or derived from them.
    if (b.row->after == KutaiAfter::kDisplay) {
      // Shown only: entering it says where its value comes from.
      connect(b.box, &NumberBox::GotFocus, this,
              [this, p] { ShowHint(imtHelp, p->box->Tag().toStdString()); });
      connect(b.box, &NumberBox::LostFocus, this, [this] { ShowHint(imtHelp, ""); });
      continue;
    }
    connect(b.box, &NumberBox::GotFocus, this, [this, p] { BoxGotFocus(*p); });
    connect(b.box, &NumberBox::LostFocus, this, [this, p] { BoxLostFocus(*p); });
  }
  // The five arrays share OptionClick, which tells them apart by address.
  for (OptionArray* arr : {&optBlkSetti, &optBase, &optKeisya, &optTokki, &optWater}) {
    connect(arr, &OptionArray::Click, this, [this, arr](int i) { OptionClick(*arr, i); });
  }
  connect(&optBackStyle, &OptionArray::Click, this, [this](int i) { optBackStyle_Click(i); });
  connect(&optDrwCase, &OptionArray::Click, this, [this](int i) { optDrwCase_Click(i); });
  connect(chkSuiiAuto, &QCheckBox::toggled, this, [this] { chkSuiiAuto_Click(); });
  connect(chkDrawMode, &QCheckBox::toggled, this, [this] { chkDrawMode_Click(); });
  connect(vsUragome, &SpreadGrid::KeyPress, this, [this](int* key) { vsUragome_KeyPress(*key); });
  connect(vsdDrawSize, &CanvasWidget::GotFocus, this,
          [this] { ShowHint(imtHelp, vsdDrawSize->Tag().toStdString()); });
  connect(vsdDrawSize, &CanvasWidget::MouseDown, this,
          [this](int button, int shift, double, double) { vsdDrawSize_MouseDown(button, shift); });
  // Button 0 inserts a change point; any other index deletes one.
  for (const auto& [i, b] : cmdUragome)
    connect(b, &QPushButton::clicked, this,
            [this, i = i] { GuardedCall([&] { cmdUragome_Click(i); }); });
  connect(cmdWatHelp, &QPushButton::clicked, this, [this] { cmdWatHelp_Click(); });
  // The screen is replaced while these run: nothing of it is used after.
  connect(cmdNext, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { cmdNext_Click(); }); });
  connect(cmdPrevious, &QPushButton::clicked, this,
          [this] { GuardedCall([this] { cmdPrevious_Click(); }); });
}

NumberBox* frmKutai::Box(const char* name, int index) const { return bound_.Box(name, index); }

std::vector<NumberBox*> frmKutai::Boxes() const { return bound_.Boxes(); }

void frmKutai::SetBoxEnabled(NumberBox* box, bool on) {
  if (!box) return;
  SetFrameEnabled(box, on);
  if (const Bound* b = bound_.Of(box)) {
    // labels_ is indexed by the entry's position in bound_, so the two lists must stay parallel.
    const RowLabels& l = labels_[static_cast<size_t>(b - bound_.Entries().data())];
    l.caption->setEnabled(on);
    l.unit->setEnabled(on);
  }
}

// ---- Protocol -------------------------------------------------------------------------

void frmKutai::SetDoc(CDocument* doc) {
  // Each call drops the old tracking before looking the new document up.
  doc_ = doc;
  isTracked_ = false;
  tracked_.reset();
  if (!doc) return;
  // An open document may be released while a box still holds the focus
  // (closing the main window): its handlers must not reach it then.
  for (const auto& d : gDocuments) {
    if (d.get() == doc) {
      tracked_ = d;
      isTracked_ = true;
    }
  }
}

CDocument* frmKutai::Doc() const {
  // Doc returns null only for a tracked document that has since been released.
  if (isTracked_ && tracked_.expired()) return nullptr;
  return doc_;
}

void frmKutai::FillBoxes(int page, const char* name) {
  // A display box shows a derived value of its own (ShowSlopeAngle).
  bound_.Fill(*Doc(), [page, name](const KutaiField& f) {
    // A page of -1 matches boxes of every page, and display boxes are always left out.
    return RowNamed(f, name) && (page < 0 || f.page == page) && f.after != KutaiAfter::kDisplay;
  });
}

void frmKutai::DataSet() {
  CDocument* doc = Doc();
  if (!doc) return;
  CDocument& d = *doc;
  // While gNavLock is set, the option handlers return at once, so setting the options here writes
  // nothing back.
  gNavLock = true;
  ApplyUnitCaptions(static_cast<int16_t>(d.Unit), this);
  // The settings and what the section derives already stand (the reader, the
  // initial conditions and every edit hold them): the fill only shows them.
  switch (d.Wall()) {
    case WallKind::kBlockMasonry:
      FillBoxes(0, "imnBlockSize");
      SetOptionIndex(optBlkSetti, d.nBlkSetup);
      SetOptionIndex(optBase, d.nBlkFound);
      FillBoxes(0, "imnFoundSize");
      break;
    case WallKind::kGravity:
      FillBoxes(1, "imnGrwSize");
      break;
    case WallKind::kLeaning:
      FillBoxes(2, "imnMtwSize");
      break;
    case WallKind::kMixed:
      FillBoxes(3, "imnCongouSize");
      break;
  }
  FillBoxes(-1, "imnBlockLength");
  // Each of the four pairs holds inclined in its even member and level in its odd one.
  for (int i = 0; i < 8; i += 2) {
    optKeisya.SetValue(i, d.Base() == BaseSlope::kInclined);
    optKeisya.SetValue(i + 1, d.Base() == BaseSlope::kLevel);
  }
  FillBoxes(-1, "imnKeisya");
  // Each of the three pairs holds Tokki 0 in its even member and Tokki 1 in its odd one.
  for (int i = 0; i < 6; i += 2) {
    optTokki.SetValue(i, d.Tokki == 0);
    optTokki.SetValue(i + 1, d.Tokki == 1);
  }
  FillBoxes(-1, "imnTokkiSize");
  FillBoxes(-1, "imnSOILFH");
  for (const char* n : {"imnHD", "imnX1", "imnX2", "imnH0", "imnNoriN"}) FillBoxes(-1, n);
  ShowSlopeAngle();
  FillChangePoints();
  FillBoxes(-1, "imnKirido");
  SetOptionIndex(optWater, d.nWater);
  SetCheckValue(chkSuiiAuto, d.nWlvlAuto);
  FillBoxes(-1, "imnWatf");
  FillBoxes(-1, "imnWatb");
  FormState();
  gNavLock = false;
  // Set after the lock is released, so a Click raised here is not blocked by gNavLock, unlike the
  // options above.
  SetOptionIndex(optBackStyle, d.UragomeType);
  LoadDrawSizePicture();
  // A fill of the screen shown (after 設計初期条件 or the catalogue) draws
  // the wall it now holds.
  RedrawWhenTicked();
}

void frmKutai::ShowSlopeAngle() {
  // With UraN not above 0 nothing is written, and the box keeps its previous text.
  if (const auto beta = SlopeAngle(Doc()->UraN)) SetNumBox(imnNoriBeta, *beta);
}

// Cells of coordinates not entered are neither written nor cleared.
void frmKutai::FillChangePoints() {
  const CDocument& d = *Doc();
  const int n = d.nUraNini();
  // The grid only grows and keeps kSpareRows empty rows after the last point for typing new ones.
  if (vsUragome->MaxRows() < n + kSpareRows) vsUragome->SetMaxRows(n + kSpareRows);
  for (int r = 1; r <= vsUragome->MaxRows(); ++r) {
    vsUragome->SetText(0, r, QString::number(r));
    // Every X and Y cell accepts 0..99.999 at 3 decimals, the same range EnterChangePoint accepts.
    for (int c = 1; c <= 2; ++c) vsUragome->SetNumberCell(c, r, 0, 99.999, 3);
  }
  for (int i = 0; i < n; ++i) {
    if (!IsNullValue(d.UraNiniX(i))) vsUragome->SetNumber(1, i + 1, d.UraNiniX(i));
    if (!IsNullValue(d.UraNiniY(i))) vsUragome->SetNumber(2, i + 1, d.UraNiniY(i));
  }
}

void frmKutai::RewriteChangePoints() {
  for (int r = 1; r <= vsUragome->MaxRows(); ++r) {
    // Every cell is cleared first, so a point moved by an insert or delete leaves no old number in
    // its former row.
    vsUragome->SetCellEmpty(1, r);
    vsUragome->SetCellEmpty(2, r);
  }
  FillChangePoints();
}

bool frmKutai::FormState() {
  CDocument* doc = Doc();
  if (!doc) return false;
  CDocument& d = *doc;
  // The data state of screen 1 decides whether Next is enabled, and it is also what this returns.
  const bool r = DocDataState(d, 1) != 0;
  ShowInputProblem(this, d, 1);
  const KutaiEnabling s = KutaiFormState(d);
  // Only tabs 0..3 exist; any other page leaves the current tab.
  if (s.page >= 0 && s.page <= 3) vstKeijyo->SetCurrentTab(s.page);

  SetBoxEnabled(imnBlockSize[2], s.blkDeltT);
  SetBoxEnabled(imnBlockSize[3], s.blkDeltT);
  SetBoxEnabled(imnBlockSize[5], s.blkT2);
  fraBlkSetti->setEnabled(s.blkSetti);

  fraKirido->setEnabled(s.kiri);
  SetBoxEnabled(imnKirido[0], s.kiri);
  SetBoxEnabled(imnKirido[1], s.kiri);
  SetBoxEnabled(imnKirido[2], s.kiriDlt);

  for (const auto& [i, f] : fraKeisya) f->setEnabled(s.keisyaFrames);
  for (const auto& [i, b] : imnKeisya) SetBoxEnabled(b, s.keisyaBoxes);
  for (const auto& [i, f] : fraTokki) f->setEnabled(s.tokkiFrames);
  for (const auto& [i, b] : imnTokkiSize) SetBoxEnabled(b, s.tokkiBoxes);
  // Member 5 is the level option of the third pair. The third slope frame and second key frame are
  // turned off after the loops above set them.
  if (s.leaningForced) {
    optKeisya.SetValue(5, true);
    fraKeisya[2]->setEnabled(false);
    fraTokki[1]->setEnabled(false);
  }

  SetBoxEnabled(imnSOILFH[1], s.soilSeismic);
  lblDrawMode->setEnabled(s.drawCase);
  for (const auto& [i, b] : optDrwCase.Members()) b->setEnabled(s.drawCase);
  // Every enabling pass resets the drawing case option to its first member.
  optDrwCase.SetValue(0, true);

  // Member 3 is the arbitrary back-ground option.
  optBackStyle.Item(3)->setEnabled(s.arbitrary);

  chkSuiiAuto->setEnabled(s.suiiAuto);
  SetBoxEnabled(imnWatf[0], s.waterNormal);
  SetBoxEnabled(imnWatb[0], s.waterNormal);
  SetBoxEnabled(imnWatf[1], s.waterSeismic);
  SetBoxEnabled(imnWatb[1], s.waterSeismic);

  for (int i = 0; i <= 2; ++i) SetBoxEnabled(imnFoundSize[i], s.found);
  // Boxes 0..2 and box 3 follow different flags, because the back height needs more than a
  // footing.
  SetBoxEnabled(imnFoundSize[3], s.foundBack);

  cmdNext->setEnabled(r);
  return r;
}

void frmKutai::UnloadByCode() {}

// ---- Boxes -------------------------------------------------------------------------------

void frmKutai::BoxGotFocus(const Bound& b) {
  CDocument* doc = Doc();
  if (!doc) return;
  const KutaiField& f = *b.row;
  const QLatin1String name(f.name);
  // The third cut box shows no hint and no highlight on entering.
  if (name == QLatin1String("imnKirido") && f.index == 2) return;
  // The front water boxes leave the help line as it is, and leaving water boxes does not clear it
  // either.
  if (name != QLatin1String("imnWatf")) ShowHint(imtHelp, b.box->Tag().toStdString());
  // A block wall's back water cannot stand above the wall. Such a level is
  // a real blank, not a held one: leaving the box clears it, so the screen
  // never shows blank a level the calculation would still use.
  if (name == QLatin1String("imnWatb") && doc->Wall() == WallKind::kBlockMasonry &&
      !IsNullValue(doc->WallH)) {
    // The limit makes WallH the highest level the box accepts, and a level already above it is
    // blanked.
    b.box->SetMaxValue(doc->WallH);
    if (doc->WatBH(f.index) > doc->WallH) b.box->SetBlank();
  }
  // While live drawing is on, the guide picture gets no highlight rectangle.
  if (chkDrawMode->isChecked()) return;
  const HanEntry e = HighlightEntry(f.name, f.index, doc->Wall());
  if (e.table == HanTable::kNone) return;
  const HanRect r = EntryRect(hanRects_, e);
  picDrawSize->SetOverlay(QRect(r.Left, r.Top, r.Width, r.Height));
  picDrawSize->SetOverlayVisible(true);
}

void frmKutai::BoxLostFocus(const Bound& b) {
  CDocument* doc = Doc();
  if (!doc) return;
  // A message box opened below must not start another round.
  ReentryGuard guard(inLostFocus_);
  if (!guard.Entered()) return;
  CDocument& d = *doc;
  const KutaiField& f = *b.row;
  const QLatin1String name(f.name);
  const bool water = name == QLatin1String("imnWatf") || name == QLatin1String("imnWatb");
  if (!water) ShowHint(imtHelp, "");
  // The back footing height is checked before it is written: a refused value gets the document's
  // BlkH2 back, and nothing else runs.
  if (f.after == KutaiAfter::kBlkH2) {
    const double v = GetNumBox(b.box);
    if (BlkH2Refused(v, d.BlkH1)) {
      Ask(kBlkH2Message, MsgIcon::Information, MsgButtons::Ok);
      SetNumBox(b.box, d.BlkH2);
      return;
    }
  }
  // The order matters. Derive needs the written value, Settle checks what the rules derived, and
  // FormState enables controls by the settled settings.
  bound_.WriteBack(b, d);
  Derive(b);
  Settle();
  FormState();
  // kLength boxes skip the refresh, so the drawing and the highlight stay as they are.
  if (f.after != KutaiAfter::kLength) SectionRefresh();
}

void frmKutai::Settle(std::vector<SettledSetting> told) {
  CDocument& d = *Doc();
  // What the caller already settled (such as ChooseWaterSearch) comes first, then what
  // SettleSettings gives way.
  for (const SettledSetting& s : SettleSettings(d)) told.push_back(s);
  TellSettled(imtHelp, SettledTexts(d, told));
  if (told.empty()) return;
  // What gave way shows at once in its options.
  gNavLock = true;
  for (int i = 0; i < 8; i += 2) {
    optKeisya.SetValue(i, d.Base() == BaseSlope::kInclined);
    optKeisya.SetValue(i + 1, d.Base() == BaseSlope::kLevel);
  }
  for (int i = 0; i < 6; i += 2) {
    optTokki.SetValue(i, d.Tokki == 0);
    optTokki.SetValue(i + 1, d.Tokki == 1);
  }
  SetCheckValue(chkSuiiAuto, d.nWlvlAuto);
  gNavLock = false;
}

void frmKutai::Derive(const Bound& b) {
  CDocument& d = *Doc();
  const KutaiDerived s = DeriveAfterBox(d, *b.row);
  // Each display box is rewritten only when its rule reports a new value.
  if (s.grwN) SetNumBox(imnGrwSize[6], d.GrwN);
  if (s.leaning.n1) SetNumBox(imnMtwSize[7], d.MtwN1);
  if (s.leaning.b2) SetNumBox(imnMtwSize[4], d.MtwB2);
  if (s.leaning.n2) SetNumBox(imnMtwSize[8], d.MtwN2);
  // Leaving a kNori box recomputes and shows the slope angle.
  if (b.row->after == KutaiAfter::kNori) ShowSlopeAngle();
}

// ---- Options -------------------------------------------------------------------------------

void frmKutai::OptionClick(OptionArray& arr, int index) {
  // Clicks raised by a fill or by Settle are ignored.
  if (gNavLock) return;
  CDocument* doc = Doc();
  if (!doc) return;
  CDocument& d = *doc;
  bool picture = false;
  if (&arr == &optWater) {
    d.nWater = index;
  } else if (&arr == &optBase) {
    d.nBlkFound = static_cast<int16_t>(index);
    // The footing and laying choices both change the base width, so WallB is derived again.
    DeriveBlockWallB(d);
  } else if (&arr == &optBlkSetti) {
    d.nBlkSetup = index;
    DeriveBlockWallB(d);
  } else if (&arr == &optKeisya) {
    // Any member of any pair sets nKeisya by its parity, so the four pairs act as one choice.
    d.nKeisya = static_cast<int16_t>(index % 2);
    if (FrontSlopeRule(d, true)) SetNumBox(imnGrwSize[6], d.GrwN);
    picture = true;
  } else if (&arr == &optTokki) {
    d.Tokki = index % 2;
    picture = true;
  }
  Settle();
  FormState();
  // Only the base-slope and key options reload the guide picture.
  if (picture) LoadDrawSizePicture();
  RedrawWhenTicked();
}

void frmKutai::optBackStyle_Click(int index) {
  if (gNavLock) return;
  CDocument* doc = Doc();
  if (!doc) return;
  CDocument& d = *doc;
  d.UragomeType = index;
  Settle();
  FormState();
  // An arbitrary back ground shows tab 1; every other back ground shows tab 0.
  vstUragome->SetCurrentTab(d.Backfill() == BackfillSurface::kArbitrary ? 1 : 0);
  const bool trapezoid = d.Backfill() == BackfillSurface::kTrapezoid;
  // The trapezoid boxes are enabled only for a trapezoid surface, and the slope boxes only for a
  // slope.
  for (NumberBox* b : {imnX1, imnX2, imnH0}) SetBoxEnabled(b, trapezoid);
  const bool slope = d.Backfill() == BackfillSurface::kSlope;
  SetBoxEnabled(imnNoriN, slope);
  SetBoxEnabled(imnNoriBeta, slope);
  if (slope) ShowSlopeAngle();
  LoadDrawSizePicture();
  RedrawWhenTicked();
}

void frmKutai::chkSuiiAuto_Click() {
  CDocument* doc = Doc();
  if (gNavLock || !doc) return;
  // The settings that ChooseWaterSearch gives way are handed to Settle so they are told with the
  // rest.
  Settle(ChooseWaterSearch(*doc, static_cast<int16_t>(GetCheckValue(chkSuiiAuto))));
  FormState();
}

// ---- Guide picture and live drawing ----------------------------------------------------------

void frmKutai::LoadDrawSizePicture() {
  const CDocument& d = *Doc();
  // The name takes the back style from the option shown, not from the document.
  const std::string name =
      GuideFileName(d.Wall(), d.Guide(), GetOptionIndex(optBackStyle), d.Back(), d.Tokki);
  // An empty name keeps the picture already loaded; the highlight rectangles are still set.
  if (!name.empty()) picDrawSize->LoadPicture(QString::fromStdString(GuidePictureFolder() + name));
  SetHantenRect(hanRects_, d.Wall(), d.Tokki);
}

void frmKutai::SectionRefresh() {
  // With live drawing off, leaving a box hides the highlight instead of redrawing.
  if (chkDrawMode->isChecked())
    DrawLive(drawCase_);
  else
    picDrawSize->SetOverlayVisible(false);
}

void frmKutai::RedrawWhenTicked() {
  if (chkDrawMode->isChecked()) DrawLive(drawCase_);
}

void frmKutai::DrawLive(int state) {
  CDocument* doc = Doc();
  if (!doc) return;
  Canvas& c = vsdDrawSize->canvas();
  // The drawing takes the canvas's current scale size before each draw.
  live_.SetHeight(c.ScaleHeight());
  live_.SetWidth(c.ScaleWidth());
  DrawKutaiSunp(*doc, live_, static_cast<int16_t>(state), true);
}

void frmKutai::chkDrawMode_Click() {
  CDocument* doc = Doc();
  const bool live = chkDrawMode->isChecked();
  vsdDrawSize->setVisible(live);
  picDrawSize->setVisible(!live);
  // The draw-case controls follow the mode only for a document with an earthquake.
  if (doc && doc->bQuake != 0) {
    lblDrawMode->setEnabled(live);
    for (const auto& [i, b] : optDrwCase.Members()) b->setEnabled(live);
  }
  if (!live) return;
  // With no case chosen, the first case is selected instead of drawing here.
  if (GetOptionIndex(optDrwCase) >= 0) {
    vsdDrawSize->canvas().Clear();
    DrawLive(drawCase_);
  } else {
    optDrwCase.SetValue(0, true);
  }
}

void frmKutai::optDrwCase_Click(int index) {
  if (gNavLock) return;
  // The case is remembered, and later redraws use it through drawCase_.
  drawCase_ = index;
  vsdDrawSize->canvas().Clear();
  DrawLive(index);
}

void frmKutai::vsdDrawSize_MouseDown(int button, int shift) {
  // Only bit 1 of the button counts. Shift bit 1 zooms in and bit 4 zooms out, in steps of 10
  // within 100..500.
  if (!(button & 1)) return;
  if (shift & 1)
    vsdDrawSize->SetZoom(ZoomStep(vsdDrawSize->Zoom(), true, 10));
  else if (shift & 4)
    vsdDrawSize->SetZoom(ZoomStep(vsdDrawSize->Zoom(), false, 10));
}

// ---- Change points -----------------------------------------------------------------------------

void frmKutai::vsUragome_KeyPress(int keyAscii) {
  // Only Enter, key code 13, takes the cell.
  if (keyAscii != 13) return;
  CDocument* doc = Doc();
  if (!doc) return;
  const int c = vsUragome->ActiveCol();
  const int r = vsUragome->ActiveRow();
  // Rows outside the grid, and cells that hold no number, give empty, so row 1 has nothing above
  // and the last row nothing below.
  auto cell = [this](int col, int row) -> std::optional<double> {
    double v = 0;
    if (row < 1 || row > vsUragome->MaxRows() || !vsUragome->CellNumber(col, row, &v))
      return std::nullopt;
    return v;
  };
  const ChangePointResult res =
      EnterChangePoint(*doc, c, r, cell(c, r), cell(c, r - 1), cell(c, r + 1));
  switch (res.entry) {
    case PointEntry::kIgnored:
      return;
    case PointEntry::kRefused:
      Ask(kChangePointMessage, MsgIcon::Information, MsgButtons::Ok);
      // The cell shows the stored coordinate again, or is emptied when the point has none.
      if (res.restore)
        vsUragome->SetNumber(c, r, *res.restore);
      else
        vsUragome->SetCellEmpty(c, r);
      FormState();
      return;
    case PointEntry::kStored:
      break;
  }
  // After X the cursor moves to Y of the same row, and after Y to X of the next row, growing the
  // grid first when that row is missing.
  if (c == 1) {
    vsUragome->SetActiveCell(2, r);
  } else {
    if (vsUragome->MaxRows() < r + 1) FillChangePoints();
    vsUragome->SetActiveCell(1, r + 1);
  }
  DrawLive(drawCase_);
  FormState();
}

void frmKutai::cmdUragome_Click(int index) {
  CDocument* doc = Doc();
  if (!doc) return;
  // The active row counts from 1, and the point index is one less.
  const int i = vsUragome->ActiveRow() - 1;
  // An insert adds only a blank point, so nothing is redrawn; a delete redraws the wall.
  if (index == 0) {
    if (!InsertChangePoint(*doc, i)) return;
    RewriteChangePoints();
    FormState();
    return;
  }
  if (!DeleteChangePoint(*doc, i)) return;
  RewriteChangePoints();
  DrawLive(drawCase_);
  FormState();
}

// ---- Commands
// ------------------------------------------------------------------------------------

void frmKutai::cmdNext_Click() {
  CDocument* doc = Doc();
  if (!doc) return;
  // A failed check has already widened BlkB and WallB. The box shows the new width, the message
  // says why, and the screen stays.
  const FootingCheck c = CheckFootingWidth(*doc);
  if (!c.passes) {
    SetNumBox(imnFoundSize[0], doc->BlkB);
    Ask(c.message, MsgIcon::None, MsgButtons::Ok);
    return;
  }
  // Screen 2 is the next screen and screen 0 the previous one.
  ShowForm(*doc, 2);
}

void frmKutai::cmdPrevious_Click() {
  if (CDocument* doc = Doc()) ShowForm(*doc, 0);
}

void frmKutai::cmdWatHelp_Click() { ShowHelpPage(QStringLiteral("/help/wlvl.htm")); }

void frmKutai::ShowSizeInp() {
  CDocument* doc = Doc();
  if (!doc) return;
  // The dialog is modal; once it closes, DataSet refills the screen with what it changed.
  frmSizeInp dlg(MainWindow());
  dlg.SetDoc(doc);
  dlg.SetFormState();
  dlg.exec();
  DataSet();
}

void RegisterSectionWindows() {
  // Slot 1 of the screen factories makes a new frmKutai; its int argument is unused.
  Windows().makeScreen[1] = [](int) -> IScreen* { return new frmKutai; };
  RegisterDimensionView();
}

}  // namespace norva
