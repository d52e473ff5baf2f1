/*
 * Searches a wall type's standard-section catalogue and writes the chosen section into the
 * document. The constructor builds vstSearch with one page per wall kind: three pages hold an
 * inner stack of step pages, each with a picture, a prompt and an input, and a fourth lists
 * mixed-wall records. SetFormState needs SetDoc first. It reads the wall type into type_, shows
 * that page, reads the catalogue into data_ and, except for mixed walls, starts a CatalogueWizard.
 * Each pick, Back or Next goes to the wizard, and Refresh then copies the wizard's lists, summary,
 * step, button states and caption into the controls.
 */
#include "screens/section/frm_size_inp.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "document/document.h"
#include "platform/controls/control_helpers.h"
#include "screens/section/frm_kutai.h"
#include "shell/qt_message_sink.h"
#include "shell/startup.h"

namespace norva {
namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A function-local static, created on first use; an empty string means no override is set.
std::string& CatalogueFolderOverride() {
  static std::string folder;
  return folder;
}

constexpr const char* kFound = "検索された擁壁は以下の通りです。";
constexpr const char* kSoil = "裏込め土の種類を選択してください。";
constexpr const char* kRatio = "盛土高比(Ｈ /Ｈ)を選択してください。";
constexpr const char* kSlope = "前面勾配を選択してください。";
constexpr const char* kHeight = "擁壁高を選択してください。";

QFrame* Separator(QWidget* parent, const char* name, int index) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  line->setObjectName(ArrayMemberName(QString::fromLatin1(name), index));
  return line;
}

// The page of vstSearch that searches a wall type's catalogue.
int SearchPage(WallKind wall) {
  // These numbers follow the order of the addTab calls in the constructor: block, leaning,
  // gravity, mixed.
  switch (wall) {
    case WallKind::kBlockMasonry:
      return 0;
    case WallKind::kLeaning:
      return 1;
    case WallKind::kGravity:
      return 2;
    case WallKind::kMixed:
      return 3;
  }
  return 0;
}

}  // namespace

std::string CatalogueFolder() {
  if (!CatalogueFolderOverride().empty()) return CatalogueFolderOverride();
  return ProgramFolder() + "/resource/";
}

void SetCatalogueFolder(const std::string& folder) { CatalogueFolderOverride() = folder; }

frmSizeInp::frmSizeInp(QWidget* owner) : QDialog(owner) {
  setObjectName("frmSizeInp");
  setWindowTitle(QStringLiteral("図集検索"));
  auto named = [this](QComboBox*& c, const char* name) {
    c = new QComboBox(this);
    c->setObjectName(name);
    c->setMinimumWidth(200);
  };
  named(cmbBlkKozo, "cmbBlkKozo");
  named(cmbBlkDeltB, "cmbBlkDeltB");
  named(cmbBlkN, "cmbBlkN");
  named(cmbBlkUragome, "cmbBlkUragome");
  named(cmbBlkGam, "cmbBlkGam");
  named(cmbBlkQ, "cmbBlkQ");
  named(cmbMtwKiso, "cmbMtwKiso");
  named(cmbMtwUragome, "cmbMtwUragome");
  named(cmbMtwMorido, "cmbMtwMorido");
  named(cmbMtwN, "cmbMtwN");
  named(cmbMtwH, "cmbMtwH");
  named(cmbGrwUragome, "cmbGrwUragome");
  named(cmbGrwMorido, "cmbGrwMorido");
  named(cmbGrwN, "cmbGrwN");
  named(cmbGrwH, "cmbGrwH");
  // Lists() indexes this array with type_ itself, so the slots are ordered block, gravity,
  // leaning, unlike vstSearch's tab order; within a slot the order is the step order, since list k
  // feeds step k.
  lists_[0] = {cmbBlkKozo, cmbBlkDeltB, cmbBlkN, cmbBlkUragome, cmbBlkGam, cmbBlkQ};
  lists_[1] = {cmbGrwUragome, cmbGrwMorido, cmbGrwN, cmbGrwH};
  lists_[2] = {cmbMtwKiso, cmbMtwUragome, cmbMtwMorido, cmbMtwN, cmbMtwH};
  for (TextArea** box : {&imtBlock, &imtMtw, &imtGrw}) {
    *box = new TextArea(this);
    (*box)->setReadOnly(true);
  }
  imtBlock->setObjectName("imtBlock");
  imtMtw->setObjectName("imtMtw");
  imtGrw->setObjectName("imtGrw");

  vstSearch = new IndexTab(this);
  vstSearch->setObjectName("vstSearch");
  // Each prompt pair gives the lblCaption index and the prompt of one step, in step order; steps
  // after the last list take the summary box, so the block search has six list steps and a seventh
  // showing the walls found.
  vstSearch->addTab(WizardPage(WallKind::kBlockMasonry, vstBlock, picBlock, lists_[0], imtBlock,
                               {{12, "構造を選択してください。"},
                                {13, "裏込めコンクリートの厚さを選択してください。"},
                                {0, kSlope},
                                {1, kSoil},
                                {2, "裏込め土の単位重量を選択してください。"},
                                {4, "上載(換算)荷重を選択してください。"},
                                {3, kFound}}),
                    QStringLiteral("-"));
  vstSearch->addTab(WizardPage(WallKind::kLeaning, vstMtw, picMtw, lists_[2], imtMtw,
                               {{5, "基礎地盤の種類を選択してください。"},
                                {7, kSoil},
                                {6, kRatio},
                                {8, kSlope},
                                {9, kHeight},
                                {11, kFound}}),
                    QStringLiteral("-"));
  vstSearch->addTab(
      WizardPage(WallKind::kGravity, vstGrw, picGrw, lists_[1], imtGrw,
                 {{19, kSoil}, {18, kRatio}, {16, kSlope}, {15, kHeight}, {14, kFound}}),
      QStringLiteral("-"));
  vstSearch->addTab(MixedPage(), QStringLiteral("-"));
  vstBlock->setObjectName("vstBlock");
  vstMtw->setObjectName("vstMtw");
  vstGrw->setObjectName("vstGrw");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  const char* captions[] = {"ｷｬﾝｾﾙ", "< 戻る(&B)", "次へ(&N) >", "完了(&F)"};
  // Button i goes into cmdNav under index i, so cmdNav_Click receives 1 for cancel up to 4 for
  // finish; auto-default is off so that focusing a button does not make it the one Enter presses.
  for (int i = 1; i <= 4; ++i) {
    auto* b = cmdNav.Add(i, new QPushButton(QString::fromUtf8(captions[i - 1]), this));
    b->setAutoDefault(false);
    buttons->addWidget(b);
    if (i == 1) buttons->addSpacing(16);
    connect(b, &QPushButton::clicked, this, [this, i] { cmdNav_Click(i); });
  }
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(vstSearch, 1);
  lay->addWidget(Separator(this, "lnSearch", 0));
  lay->addLayout(buttons);
  lay->addWidget(Separator(this, "lnSearch", 1));

  // Form_Load: the page containers are chosen by code.
  for (IndexTab* t : {vstSearch, vstBlock, vstMtw, vstGrw}) HideIndexTabs(t);
  // Typing never changes the block and leaning lists; picking does.
  for (int w : {0, 2})
    for (QComboBox* c : lists_[w]) c->installEventFilter(this);
  // Only activated is used, which Qt emits for the user's picks and not when Refresh refills a
  // list, so refilling never feeds back into the wizard; k is the step index within that wall's
  // lists.
  for (int w = 0; w < 3; ++w) {
    for (size_t k = 0; k < lists_[w].size(); ++k) {
      QComboBox* c = lists_[w][k];
      connect(c, &QComboBox::activated, this,
              [this, c, k](int i) { List_Click(static_cast<int>(k), c->itemText(i)); });
    }
  }
  connect(lvMxw, &ListView::SelectionChanged, this, [this](int) { Refresh(); });
  resize(600, 420);
}

frmSizeInp::~frmSizeInp() = default;

// Builds one step page and appends it to stack, so the page index equals the step number, which
// Refresh relies on when it shows wizard_->Step(). The picture goes into pics under the step
// number and the caption into lblCaption under captionIndex; a TextArea input gets stretch 1 so
// the summary fills the height.
QWidget* frmSizeInp::StepPage(IndexTab* stack, ControlArray<PictureBox>& pics, WallKind wall,
                              int step, int captionIndex, const char* prompt, QWidget* input) {
  auto* page = new QWidget;
  auto* h = new QHBoxLayout(page);
  auto* pic = pics.Add(step, new PictureBox(page));
  pic->setFixedSize(260, 300);
  pic->LoadPicture(QString::fromStdString(GuidePictureFolder() + SizeInpPictureName(wall, step)));
  h->addWidget(pic);
  auto* v = new QVBoxLayout;
  QString text = QString::fromUtf8(prompt);
  // The height ratio H0/H: the 0 as the first H's subscript.
  text.replace(QStringLiteral("Ｈ /Ｈ"), QStringLiteral("Ｈ<sub>0</sub>/Ｈ"));
  auto* label = lblCaption.Add(captionIndex, new QLabel(text, page));
  label->setTextFormat(Qt::RichText);
  label->setWordWrap(true);
  v->addSpacing(20);
  v->addWidget(label);
  v->addSpacing(8);
  input->setParent(page);
  v->addWidget(input, qobject_cast<TextArea*>(input) ? 1 : 0);
  v->addStretch(1);
  h->addLayout(v, 1);
  stack->addTab(page, QStringLiteral("-"));
  return page;
}

// Assigns the new inner stack to the caller's pointer, so vstBlock, vstMtw and vstGrw exist only
// after these calls; step k shows lists[k] while k is below lists.size(), and the summary box
// after that.
QWidget* frmSizeInp::WizardPage(WallKind wall, IndexTab*& stack, ControlArray<PictureBox>& pics,
                                const std::vector<QComboBox*>& lists, TextArea* summary,
                                const std::vector<std::pair<int, const char*>>& prompts) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  v->setContentsMargins(0, 0, 0, 0);
  stack = new IndexTab(page);
  v->addWidget(stack);
  for (size_t k = 0; k < prompts.size(); ++k) {
    QWidget* input = k < lists.size() ? static_cast<QWidget*>(lists[k]) : summary;
    StepPage(stack, pics, wall, static_cast<int>(k), prompts[k].first, prompts[k].second, input);
  }
  return page;
}

QWidget* frmSizeInp::MixedPage() {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  lblMxw = new QLabel(QStringLiteral("下のリストより選択してください。"), page);
  lblMxw->setObjectName("lblMxw");
  lvMxw = new ListView(page);
  lvMxw->setObjectName("lvMxw");
  lvMxw->SetColumnHeaders({QStringLiteral("擁壁高 H"), QStringLiteral("底幅 B"),
                           QStringLiteral("重力擁壁高 H1"), QStringLiteral("盛土高 H2")});
  v->addWidget(lblMxw);
  v->addWidget(lvMxw, 1);
  return page;
}

// Installed only on the block and leaning lists: a key press that produces text is swallowed, so
// typing cannot pick an entry, while keys with no text, such as the arrows, still reach the list.
bool frmSizeInp::eventFilter(QObject* watched, QEvent* e) {
  if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty()) return true;
  return QDialog::eventFilter(watched, e);
}

// For mixed walls, or a type_ outside the four kinds, the static empty vector is returned, so
// Refresh's list loop does nothing.
const std::vector<QComboBox*>& frmSizeInp::Lists() const {
  static const std::vector<QComboBox*> none;
  switch (Wall()) {
    case WallKind::kBlockMasonry:
    case WallKind::kGravity:
    case WallKind::kLeaning:
      return lists_[type_];
    case WallKind::kMixed:  // chosen from its list
      break;
  }
  return none;
}

IndexTab* frmSizeInp::Steps() const {
  switch (Wall()) {
    case WallKind::kBlockMasonry:
      return vstBlock;
    case WallKind::kGravity:
      return vstGrw;
    case WallKind::kLeaning:
      return vstMtw;
    case WallKind::kMixed:
      return nullptr;
  }
  return nullptr;
}

TextArea* frmSizeInp::SummaryBox() const {
  switch (Wall()) {
    case WallKind::kBlockMasonry:
      return imtBlock;
    case WallKind::kGravity:
      return imtGrw;
    case WallKind::kLeaning:
      return imtMtw;
    case WallKind::kMixed:
      return nullptr;
  }
  return nullptr;
}

// Without a document nothing happens. For an unknown wall type only the unit captions change and
// any earlier wizard is kept; otherwise the catalogue is read afresh on each call and a non-mixed
// type gets a new wizard at step 0.
void frmSizeInp::SetFormState() {
  if (!doc_) return;
  ApplyUnitCaptions(static_cast<int16_t>(doc_->Unit), this);
  type_ = doc_->WallType();
  if (!IsKnown(Wall())) return;
  vstSearch->SetCurrentTab(SearchPage(Wall()));
  data_ = ReadCatalogue(Wall(), CatalogueFolder() + CatalogueFileName(Wall()));
  if (IsMixed(Wall())) {
    lvMxw->clear();
    // Rows are added in the order MixedRows returns them, and cmdNav_Click uses the selected row
    // number as an index into data_.
    for (const auto& row : MixedRows(data_)) {
      QStringList cells;
      for (const std::string& c : row) cells << Q(c);
      lvMxw->AddRow(cells);
    }
  } else {
    wizard_ = std::make_unique<CatalogueWizard>(Wall(), data_);
    Steps()->SetCurrentTab(0);
  }
  Refresh();
}

void frmSizeInp::Refresh() {
  // Back and Next stay disabled for mixed walls; Finish follows whether a row is selected.
  if (IsMixed(Wall())) {
    setWindowTitle(QStringLiteral("図集検索"));
    cmdNav[2]->setEnabled(false);
    cmdNav[3]->setEnabled(false);
    cmdNav[4]->setEnabled(lvMxw->SelectedRow() >= 0);
    return;
  }
  if (!wizard_) return;
  const std::vector<QComboBox*>& lists = Lists();
  // A list is rebuilt only when its entries differ from the wizard's, so a list the user already
  // picked from keeps its shown choice across refreshes.
  for (size_t k = 0; k < lists.size(); ++k) {
    QStringList want;
    for (const std::string& s : wizard_->List(static_cast<int>(k))) want << Q(s);
    QStringList have;
    for (int i = 0; i < lists[k]->count(); ++i) have << lists[k]->itemText(i);
    if (want == have) continue;
    // A list built anew shows no choice until the user makes one.
    const QSignalBlocker quiet(lists[k]);
    lists[k]->clear();
    lists[k]->addItems(want);
    lists[k]->setCurrentIndex(-1);
  }
  QString summary = Q(wizard_->Summary());
  // Normalised to single newlines with one trailing newline dropped, e.g. "A\r\nB\r\n" becomes
  // "A\nB".
  summary.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  if (summary.endsWith(QLatin1Char('\n'))) summary.chop(1);
  SummaryBox()->SetText(summary);
  // The step tab follows the wizard, so pages change only through wizard_->Move and Refresh.
  Steps()->SetCurrentTab(wizard_->Step());
  cmdNav[2]->setEnabled(wizard_->BackEnabled());
  cmdNav[3]->setEnabled(wizard_->NextEnabled());
  cmdNav[4]->setEnabled(wizard_->FinishEnabled());
  setWindowTitle(Q(wizard_->Caption()));
}

void frmSizeInp::List_Click(int k, const QString& entry) {
  if (!wizard_) return;
  wizard_->Choose(k, entry.toStdString());
  Refresh();
}

void frmSizeInp::cmdNav_Click(int index) {
  switch (index) {
    case 1:
      reject();
      return;
    case 2:
    case 3:
      if (!wizard_) return;
      // Back (2) passes 0 and Next (3) passes 1 to Move.
      wizard_->Move(index - 2);
      Refresh();
      return;
    case 4:
      break;
    default:
      return;
  }
  if (!doc_) return;
  if (IsMixed(Wall())) {
    const int row = lvMxw->SelectedRow();
    // The selected row indexes data_ directly; a row outside data_ leaves the dialog open.
    if (row < 0 || row >= static_cast<int>(data_.size())) return;
    const std::string refused = ApplyMxwSize(*doc_, data_[static_cast<size_t>(row)]);
    // A non-empty string from ApplyMxwSize is a refusal: it is shown and the dialog stays open for
    // another choice.
    if (!refused.empty()) {
      Ask(refused, MsgIcon::Information, MsgButtons::Ok);
      return;
    }
    accept();
    return;
  }
  if (!wizard_ || !wizard_->FinishEnabled()) return;
  switch (Wall()) {
    case WallKind::kBlockMasonry:
      ApplyBlkSize(*doc_, wizard_->Selection());
      break;
    case WallKind::kGravity:
      ApplyGrwSize(*doc_, wizard_->Selection());
      break;
    case WallKind::kLeaning:
      ApplyMtwSize(*doc_, wizard_->Selection());
      break;
    case WallKind::kMixed:  // applied from its list above
      break;
  }
  accept();
}

// ---- Footing guide table -----------------------------------------------------------

frmKisoSize::frmKisoSize(QWidget* owner) : QDialog(owner) {
  // Shows KisoSizeTable as a five-by-seven grid of static text sized to need no scrolling; the
  // table is indexed from 0 while the grid's cells are addressed (column, row) from 1.
  setObjectName("frmKisoSize");
  setWindowTitle(QStringLiteral("基礎コンクリートの目安"));
  vaSpread1 = new SpreadGrid(this);
  vaSpread1->setObjectName("vaSpread1");
  vaSpread1->SetMaxCols(7);
  vaSpread1->SetMaxRows(5);
  vaSpread1->horizontalHeader()->hide();
  vaSpread1->verticalHeader()->hide();
  const auto table = KisoSizeTable();
  for (int r = 1; r <= 5; ++r) {
    for (int c = 1; c <= 7; ++c) {
      vaSpread1->SetCellType(c, r, SpreadGrid::kStaticText);
      vaSpread1->SetText(c, r, Q(table[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)]));
    }
  }
  vaSpread1->setSpan(0, 3, 1, 4);  // the width header over the four width columns
  // The widths add up to 530 pixels, which with twice the frame width gives the fixed width; the
  // height is 5 rows of 24, 120 pixels, plus the frame.
  const int widths[] = {90, 80, 80, 70, 70, 70, 70};
  int width = 0;
  for (int c = 1; c <= 7; ++c) {
    vaSpread1->SetColWidthPixels(c, widths[c - 1]);
    width += widths[c - 1];
  }
  for (int r = 1; r <= 5; ++r) vaSpread1->SetRowHeightPixels(r, 24);
  SetSpreadColors(vaSpread1);
  // The whole table in view, as a picture of fixed texts.
  vaSpread1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vaSpread1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  vaSpread1->setFocusPolicy(Qt::NoFocus);
  vaSpread1->setCurrentCell(-1, -1);
  const int frame = 2 * vaSpread1->frameWidth();
  vaSpread1->setFixedSize(width + frame, 5 * 24 + frame);
  lblHelp = new QLabel(QStringLiteral("適用する値を選択して「適用」をクリックして下さい。"), this);
  lblHelp->setObjectName("lblHelp");
  cmdApply = new QPushButton(QStringLiteral("適用(&A)"), this);
  cmdApply->setObjectName("cmdApply");
  cmdClose = new QPushButton(QStringLiteral("閉じる(&C)"), this);
  cmdClose->setObjectName("cmdClose");
  connect(cmdClose, &QPushButton::clicked, this, &QDialog::reject);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(cmdApply);
  buttons->addWidget(cmdClose);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(vaSpread1);
  lay->addWidget(Separator(this, "lnSep", 0));
  lay->addWidget(lblHelp);
  lay->addWidget(Separator(this, "lnSep", 1));
  lay->addLayout(buttons);
}

}  // namespace norva
