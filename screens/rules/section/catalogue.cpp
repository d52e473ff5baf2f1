/*
 * Reads a wall kind's catalogue CSV into records of text and number cells laid out by that kind's
 * pattern. It then walks the user through choosing one record and writes the chosen sizes and
 * materials into the document. CatalogueWizard holds the records, a selection record with a cell
 * per column, an entry list per step and done flags. Choose narrows the records by the earlier
 * choices, fills the next step's list and resets its value; the last step looks up the record
 * itself. Mixed walls skip the steps and are picked from MixedRows' table.
 */
#include "screens/rules/section/catalogue.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "document/document.h"
#include "document/numeric.h"
#include "document/report_format.h"
#include "text/vb_text_io.h"

namespace norva {
namespace {

// The cells of a layout: 'S' a text, 'D' a number.
const char* Layout(WallKind wall) {
  // Each letter is one field in file order, so the length fixes the cell count of a record: 7 for
  // block masonry, 7 for gravity, 11 for leaning, 17 for mixed.
  switch (wall) {
    case WallKind::kBlockMasonry:
      return "SDDSDDD";
    case WallKind::kGravity:
      return "SDDDDDD";
    case WallKind::kLeaning:
      return "SSDDDDDDDDD";
    case WallKind::kMixed:
      return "DDDDDDDDDDDDDDDDD";
  }
  // An unknown kind gets an empty layout, which ReadCatalogue treats as nothing to read.
  return "";
}

// One record of "" texts and 0.0 numbers. A file with no positive count, or one that fails while
// being read, yields this single row.
CatalogueRecord EmptyRecord(const char* layout) {
  CatalogueRecord r;
  for (const char* c = layout; *c; ++c) {
    if (*c == 'S')
      r.emplace_back(std::string());
    else
      r.emplace_back(0.0);
  }
  return r;
}

// strtod reads the leading number; text without one gives 0.
double Val(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

const std::string kCrLf = "\r\n";

}  // namespace

std::string CatalogueFileName(WallKind wall) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      return "block.csv";
    case WallKind::kGravity:
      return "Jyuryoku.csv";
    case WallKind::kLeaning:
      return "motare.csv";
    case WallKind::kMixed:
      return "kongou.csv";
  }
  return "";
}

std::vector<CatalogueRecord> ReadCatalogue(WallKind wall, const std::string& path) {
  const char* layout = Layout(wall);
  std::error_code ec;
  // A missing file or an unknown kind gives no rows at all, unlike a bad file, which gives one
  // empty record.
  if (!*layout || !std::filesystem::is_regular_file(path, ec)) return {};
  try {
    VbTextReader in = VbTextReader::FromFile(path);
    // The file starts with the record count.
    const int16_t count = in.InputInt16();
    if (count <= 0) return {EmptyRecord(layout)};
    std::vector<CatalogueRecord> out;
    out.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
      CatalogueRecord r;
      // The fields are read in layout order; any exception raised while reading lands in the catch
      // below.
      for (const char* c = layout; *c; ++c) {
        if (*c == 'S')
          r.emplace_back(in.InputString());
        else
          r.emplace_back(in.InputDouble());
      }
      if (wall == WallKind::kBlockMasonry) {
        // Unit weight in tf/m3 and surcharge in tf/m2 in the file.
        r[BlkSizeRec::UraGam] = std::get<double>(r[BlkSizeRec::UraGam]) * 10;
        r[BlkSizeRec::Q] = std::get<double>(r[BlkSizeRec::Q]) * 9.8;
      }
      out.push_back(std::move(r));
    }
    return out;
  } catch (const std::exception&) {
    // Records already read are discarded along with the failure.
    return {EmptyRecord(layout)};
  }
}

double CellNumber(const CatalogueRecord& r, int field) {
  // A text cell reads as 0.0 here and a number cell as "" in CellText; the field index is not
  // range-checked.
  const auto* v = std::get_if<double>(&r[static_cast<size_t>(field)]);
  return v ? *v : 0.0;
}

std::string CellText(const CatalogueRecord& r, int field) {
  const auto* v = std::get_if<std::string>(&r[static_cast<size_t>(field)]);
  return v ? *v : std::string();
}

// ---- The search ---------------------------------------------------------------------------

CatalogueWizard::CatalogueWizard(WallKind wall, std::vector<CatalogueRecord> data)
    : wall_(wall), data_(std::move(data)) {
  // Each step is a field plus a display mask; a null mask marks a text step. Block masonry has six
  // steps, gravity four and leaning five.
  switch (wall_) {
    case WallKind::kBlockMasonry:
      steps_ = {{BlkSizeRec::Kozo, nullptr},   {BlkSizeRec::DeltB, "#0.00"},
                {BlkSizeRec::N, "#0.0"},       {BlkSizeRec::Uragome, nullptr},
                {BlkSizeRec::UraGam, "#0.00"}, {BlkSizeRec::Q, "#0.00"}};
      break;
    case WallKind::kGravity:
      steps_ = {{GrwSizeRec::Uragome, nullptr},
                {GrwSizeRec::Morido, "0.00"},
                {GrwSizeRec::N, "0.00"},
                {GrwSizeRec::H, "#0.000"}};
      break;
    case WallKind::kLeaning:
      steps_ = {{MtwSizeRec::Kiso, nullptr},
                {MtwSizeRec::Uragome, nullptr},
                {MtwSizeRec::Morido, "0.00"},
                {MtwSizeRec::N1, "0.00"},
                {MtwSizeRec::H, "#0.000"}};
      break;
    case WallKind::kMixed:  // chosen from its list, without steps
      break;
  }
  // Nothing chosen: texts "", numbers -1.
  const char* layout = Layout(wall_);
  for (const char* c = layout; *c; ++c) {
    if (*c == 'S')
      sel_.emplace_back(std::string());
    else
      sel_.emplace_back(-1.0);
  }
  // One list per step. done_ has one more flag than there are steps, which is the completion flag
  // that LastChoice clears.
  lists_.resize(steps_.size());
  done_.assign(steps_.size() + 1, false);
  // A mixed wall has no steps, so no list is filled.
  if (steps_.empty()) return;
  std::vector<const CatalogueRecord*> all;
  for (const CatalogueRecord& r : data_) all.push_back(&r);
  // The first step lists entries from every record.
  lists_[0] = ListOf(all, steps_[0].field, steps_[0].mask);
}

bool CatalogueWizard::SameValue(const CatalogueCell& a, const CatalogueCell& b) const {
  // A text never equals a number; numbers are compared with EqualTol.
  if (a.index() != b.index()) return false;
  if (const auto* s = std::get_if<std::string>(&a)) return *s == std::get<std::string>(b);
  return EqualTol(std::get<double>(a), std::get<double>(b));
}

// A record matches when its fields for steps 0..upTo-1 equal the selection's fields.
bool CatalogueWizard::Matches(const CatalogueRecord& r, int upTo) const {
  for (int i = 0; i < upTo; ++i) {
    const size_t f = static_cast<size_t>(steps_[static_cast<size_t>(i)].field);
    if (!SameValue(r[f], sel_[f])) return false;
  }
  return true;
}

// Entries in order of first appearance; a number is shown with the mask and
// counts as listed when a listed entry read back lies within 1e-5 of it.
std::vector<std::string> CatalogueWizard::ListOf(const std::vector<const CatalogueRecord*>& recs,
                                                 int field, const char* mask) const {
  std::vector<std::string> out;
  for (const CatalogueRecord* r : recs) {
    const CatalogueCell& c = (*r)[static_cast<size_t>(field)];
    bool listed = false;
    if (const auto* s = std::get_if<std::string>(&c)) {
      for (const std::string& e : out) listed = listed || e == *s;
      if (!listed) out.push_back(*s);
      continue;
    }
    const double v = std::get<double>(c);
    // A listed text is read back before comparing, so the listed "1.50" and a value of 1.5 count
    // as the same entry.
    for (const std::string& e : out) listed = listed || EqualTol(Val(e), v);
    if (!listed) out.push_back(FormatPattern(v, mask ? mask : "#0.000"));
  }
  return out;
}

bool CatalogueWizard::Dry() const {
  return wall_ == WallKind::kBlockMasonry && CellText(sel_, BlkSizeRec::Kozo) == kKaraZumi;
}

void CatalogueWizard::Choose(int k, const std::string& entry) {
  // Indices outside the choosing steps are ignored.
  if (k < 0 || k >= Last()) return;
  const StepField& f = steps_[static_cast<size_t>(k)];
  // A masked step takes a number parsed from the entry; an unmasked step takes the text itself.
  const CatalogueCell value = f.mask ? CatalogueCell(Val(entry)) : CatalogueCell(entry);
  // Choosing the same value again keeps every later choice.
  if (SameValue(value, sel_[static_cast<size_t>(f.field)])) return;
  if (k == Last() - 1) {
    LastChoice(value);
    return;
  }
  std::vector<const CatalogueRecord*> matching;
  // The filter applies the earlier steps through Matches and the new value separately, since sel_
  // still holds the old value at this point.
  for (const CatalogueRecord& r : data_)
    if (Matches(r, k) && SameValue(r[static_cast<size_t>(f.field)], value)) matching.push_back(&r);
  sel_[static_cast<size_t>(f.field)] = value;
  int next = k + 1;
  // The test is on the entry text. Step 1 is then marked done with a back concrete thickness of 0,
  // and the next list built is step 2's.
  if (wall_ == WallKind::kBlockMasonry && k == 0 && entry == kKaraZumi) {
    // Dry masonry has no back concrete: its step counts as chosen with 0.
    sel_[BlkSizeRec::DeltB] = 0.0;
    done_[1] = true;
    next = 2;
  }
  // Only the next step's list, value and flag are reset; steps beyond it keep what they held.
  const StepField& n = steps_[static_cast<size_t>(next)];
  lists_[static_cast<size_t>(next)] = ListOf(matching, n.field, n.mask);
  sel_[static_cast<size_t>(n.field)] = n.mask ? CatalogueCell(-1.0) : CatalogueCell(std::string());
  done_[static_cast<size_t>(k)] = true;
  done_[static_cast<size_t>(next)] = false;
}

void CatalogueWizard::LastChoice(const CatalogueCell& value) {
  // The first record that agrees with all earlier choices and with the value is taken.
  const int k = Last() - 1;
  const size_t field = static_cast<size_t>(steps_[static_cast<size_t>(k)].field);
  const CatalogueRecord* found = nullptr;
  for (const CatalogueRecord& r : data_) {
    if (Matches(r, k) && SameValue(r[field], value)) {
      found = &r;
      break;
    }
  }
  // Without a record the selection keeps what it held, and nothing can be
  // applied from it.
  found_ = found != nullptr;
  if (found) {
    if (wall_ == WallKind::kBlockMasonry) {
      // For block masonry only H is copied from the record and Q takes the chosen value; the other
      // cells stay as chosen. Other kinds take the whole record, including fields that were never
      // chosen, such as B.
      sel_[BlkSizeRec::H] = (*found)[BlkSizeRec::H];
      sel_[BlkSizeRec::Q] = value;
    } else {
      sel_ = *found;
    }
  }
  // The summary is empty when no record was found.
  summary_ = found ? MakeSummary() : std::string();
  done_[static_cast<size_t>(k)] = true;
  // Step k is marked done and the flag after it, the completion flag, is cleared.
  done_[static_cast<size_t>(k + 1)] = false;
}

void CatalogueWizard::Move(int move) {
  // A move of 0 goes back and 1 goes forward. Dry masonry skips step 1 both ways: back from step 2
  // lands on 0, and forward from 0 lands on 2.
  if (move == 0 && step_ > 0) step_ = (Dry() && step_ == 2) ? 0 : step_ - 1;
  if (move == 1 && step_ < Last()) step_ = (Dry() && step_ == 0) ? 2 : step_ + 1;
}

std::string CatalogueWizard::Caption() const {
  // step_ equal to Last() is the completion page. Other steps are shown 1-based: with Last() at 4,
  // step_ 0 reads "Step 1/5".
  if (step_ == Last()) return "図集検索 - 完了!";
  return "図集検索 - Step " + std::to_string(step_ + 1) + "/" + std::to_string(Last() + 1);
}

std::string CatalogueWizard::MakeSummary() const {
  auto num = [this](int field, const char* mask) {
    return FormatPattern(CellNumber(sel_, field), mask);
  };
  // Gravity and leaning walls return from the switch; block masonry falls through to the lines
  // below.
  switch (wall_) {
    case WallKind::kGravity:
      return "裏込め土の種類　:　" + CellText(sel_, GrwSizeRec::Uragome) + kCrLf +
             "盛土高比　　　　:　" + num(GrwSizeRec::Morido, "#0.0") + kCrLf +
             "前面勾配　　　　:　" + num(GrwSizeRec::N, "#0.00") + kCrLf + "擁壁高　　　　　:　" +
             num(GrwSizeRec::H, "#0.000") + kCrLf + "底版幅　　　　　:　" +
             num(GrwSizeRec::B, "#0.000") + kCrLf;
    case WallKind::kLeaning:
      return "基礎地盤の種類　:　" + CellText(sel_, MtwSizeRec::Kiso) + kCrLf +
             "裏込め土の種類　:　" + CellText(sel_, MtwSizeRec::Uragome) + kCrLf +
             "盛土高比　　　　:　" + num(MtwSizeRec::Morido, "#0.0") + kCrLf +
             "前面勾配　　　　:　" + num(MtwSizeRec::N1, "#0.00") + kCrLf + "擁壁高　　　　　:　" +
             num(MtwSizeRec::H, "#0.000") + kCrLf + "底版幅　　　　　:　" +
             num(MtwSizeRec::B, "#0.000") + kCrLf + "底版前面厚　　　:　" +
             num(MtwSizeRec::H2, "#0.000") + kCrLf + "基礎前面幅　　　:　" +
             num(MtwSizeRec::B1, "#0.000");
    case WallKind::kBlockMasonry:
    case WallKind::kMixed:  // no steps: never summed up
      break;
  }
  const std::string kozo = CellText(sel_, BlkSizeRec::Kozo);
  std::string s = "擁壁の構造  　 : " + kozo + kCrLf;
  // The back concrete thickness line appears only for the "練積み" structure.
  if (kozo == "練積み") s += "裏込めｺﾝｸﾘｰﾄ厚 : " + num(BlkSizeRec::DeltB, "#0.0") + " (cm)" + kCrLf;
  return s + "前面勾配　　　 : " + num(BlkSizeRec::N, "#0.00") + kCrLf +
         "裏込め土の種類 : " + CellText(sel_, BlkSizeRec::Uragome) + kCrLf +
         "裏込め土の単重 : " + num(BlkSizeRec::UraGam, "##0.000") + " (kN/m3)" + kCrLf +
         "上載(換算)荷重 : " + num(BlkSizeRec::Q, "#0.000") + " (kN/m2)" + kCrLf +
         "擁壁高   　　　: " + num(BlkSizeRec::H, "#0.000") + " (m)";
}

// The number of pictures per kind; a mixed wall has 0, so SizeInpPictureName gives it no names.
int SizeInpPages(WallKind wall) {
  switch (wall) {
    case WallKind::kBlockMasonry:
      return 7;
    case WallKind::kGravity:
      return 5;
    case WallKind::kLeaning:
      return 6;
    case WallKind::kMixed:  // chosen from its list
      return 0;
  }
  return 0;
}

std::string SizeInpPictureName(WallKind wall, int step) {
  if (step < 0 || step >= SizeInpPages(wall)) return "";
  const char* stem = "";
  switch (wall) {
    case WallKind::kBlockMasonry:
      stem = "Blk";
      break;
    case WallKind::kGravity:
      stem = "Grw";
      break;
    case WallKind::kLeaning:
      stem = "Mtw";
      break;
    case WallKind::kMixed:
      break;
  }
  // A gravity wall at step 2 gives "SizeInpGrw2.svg".
  return std::string("SizeInp") + stem + std::to_string(step) + ".svg";
}

// One row per record, holding H, B, H1 and H0 as "#0.000".
std::vector<std::vector<std::string>> MixedRows(const std::vector<CatalogueRecord>& data) {
  std::vector<std::vector<std::string>> rows;
  for (const CatalogueRecord& r : data) {
    rows.push_back({});
    for (int f : {MxwSizeRec::H, MxwSizeRec::B, MxwSizeRec::H1, MxwSizeRec::H0})
      rows.back().push_back(FormatPattern(CellNumber(r, f), "#0.000"));
  }
  return rows;
}

// ---- Applying ----------------------------------------------------------------------------------

namespace {

// The wall's unit weight, the backfill's unit weights, its friction angle
// and the wall friction that follows from it.
void Materials(CDocument& d, double gamcw, double gamb, double fai) {
  d.Gamcw = gamcw;
  d.Gamb = gamb;
  // The second unit weight is the backfill's less 9. With fai 30 the two wall frictions become 20
  // and 15.
  d.Gambd = VbFileNumber(gamb - 9);
  d.Fai = fai;
  d.Setdelt(0, VbFileNumber(d.Fai * 2 / 3));
  d.Setdelt(1, VbFileNumber(d.Fai / 2));
}

void BackfillShape(CDocument& d, double H0) {
  // The surface is horizontal unless H0 > 0; then it is a trapezoid with X2 = 1.5·H0, so H0 = 1.0
  // gives X2 = 1.5.
  d.SetBackfill(BackfillSurface::kHorizontal);
  d.UraHd = 0;
  if (H0 > 0) {
    d.SetBackfill(BackfillSurface::kTrapezoid);
    d.UraX1 = 0;
    d.UraX2 = VbFileNumber(1.5 * H0);
    d.UraH0 = H0;
  }
}

void NoFrontSoil(CDocument& d) {
  // The front soil's weights and both front soil heights are cleared.
  d.Gamf = 0;
  d.Gamfd = 0;
  d.SetSoilFH(0, 0);
  d.SetSoilFH(1, 0);
}

}  // namespace

void ApplyBlkSize(CDocument& d, const CatalogueRecord& sel) {
  using namespace BlkSizeRec;
  const bool dry = CellText(sel, Kozo) == kKaraZumi;
  // Dry masonry weighs 19.5 and other masonry 22.5.
  d.Gamcw = dry ? 19.5 : 22.5;
  d.Gamcf = 23;
  d.Gamb = CellNumber(sel, UraGam);
  d.Gambd = VbFileNumber(d.Gamb - 9);
  d.WallH = CellNumber(sel, H);
  d.BlkT = 0.35;
  // DeltB is in cm: 20 becomes 0.2 m. Dry masonry gets 0.
  d.BlkDeltT1 = dry ? 0 : VbFileNumber(CellNumber(sel, DeltB) / 100);
  d.BlkDeltT2 = d.BlkDeltT1;
  d.BlkN = CellNumber(sel, N);
  d.nBlkSetup = 0;
  d.nBlkFound = 0;
  // The heights follow KisoSizeTable's bands: up to 1.5 m, up to 3 m, and above.
  if (d.WallH <= 1.5) {
    d.BlkH1 = 0.25;
    d.BlkH2 = 0.15;
  } else if (d.WallH <= 3) {
    d.BlkH1 = 0.3;
    d.BlkH2 = 0.15;
  } else {
    d.BlkH1 = 0.4;
    d.BlkH2 = 0.25;
  }
  d.BlkB1 = 0.1;
  const double t1 = d.BlkDeltT1;
  // Widths of 0.45 to 0.65 follow the table's ⊿t columns. Above 0.2 the width is computed: t1 =
  // 0.25 with N = 0 gives (0.25 + 0.35)·1 + 0.1 = 0.7.
  if (t1 <= 0)
    d.BlkB = 0.45;
  else if (t1 <= 0.1)
    d.BlkB = 0.55;
  else if (t1 <= 0.15)
    d.BlkB = 0.6;
  else if (t1 <= 0.2)
    d.BlkB = 0.65;
  else
    d.BlkB = VbFileNumber((t1 + d.BlkT) * std::cos(std::atan(d.BlkN)) + d.BlkB1);
  d.WallB = d.BlkB;  // the footing carries the wall
  NoFrontSoil(d);
}

void ApplyGrwSize(CDocument& d, const CatalogueRecord& sel) {
  using namespace GrwSizeRec;
  // C2 backfill takes 19 and 30; any other takes 18 and 25. GrwB1 = H·N, so H 3 and N 0.3 give
  // 0.9.
  const bool c2 = CellText(sel, Uragome) == "C2";
  Materials(d, 23, c2 ? 19 : 18, c2 ? 30 : 25);
  d.WallH = CellNumber(sel, H);
  d.GrwB = CellNumber(sel, B);
  d.GrwB1 = VbFileNumber(CellNumber(sel, H) * CellNumber(sel, N));
  d.GrwB2 = CellNumber(sel, B2);
  d.GrwN = CellNumber(sel, N);
  BackfillShape(d, CellNumber(sel, H0));
  NoFrontSoil(d);
}

void ApplyMtwSize(CDocument& d, const CatalogueRecord& sel) {
  using namespace MtwSizeRec;
  // C1 backfill takes 20 and 35; any other takes 19 and 30. MtwH1 is the height above H2, and B2
  // and B4 are that height times N1 and N2.
  const bool c1 = CellText(sel, Uragome) == "C1";
  Materials(d, 23, c1 ? 20 : 19, c1 ? 35 : 30);
  d.WallH = CellNumber(sel, H);
  d.MtwH1 = VbFileNumber(CellNumber(sel, H) - CellNumber(sel, H2));
  d.MtwH2 = CellNumber(sel, H2);
  d.MtwH3 = 0;
  d.MtwB1 = CellNumber(sel, B1);
  d.MtwB2 = VbFileNumber(d.MtwH1 * CellNumber(sel, N1));
  d.MtwB3 = CellNumber(sel, B3);
  d.MtwB4 = VbFileNumber(d.MtwH1 * CellNumber(sel, N2));
  d.MtwN1 = CellNumber(sel, N1);
  d.MtwN2 = CellNumber(sel, N2);
  BackfillShape(d, CellNumber(sel, H0));
  NoFrontSoil(d);
}

std::string ApplyMxwSize(CDocument& d, const CatalogueRecord& r) {
  using namespace MxwSizeRec;
  // A zero lower height or key pitch returns the message before any field is written, so the
  // divisions by MxwH2 and by the pitch below never see zero.
  if (CellNumber(r, LowerH) == 0 || CellNumber(r, TokkiPitch) == 0) return kMxwZeroMessage;
  Materials(d, 22.5, 19, 30);
  d.Gamcf = 23;
  d.MxwH1 = CellNumber(r, UpperH);
  d.MxwH2 = CellNumber(r, LowerH);
  d.MxwH3 = VbFileNumber(CellNumber(r, LowerH) - CellNumber(r, H1));
  d.WallH = d.MixedWallHeight();
  d.BlkT = CellNumber(r, UpperT);
  d.BlkDeltT1 = CellNumber(r, UpperDeltT);
  d.BlkDeltT2 = d.BlkDeltT1;
  d.BlkN = CellNumber(r, UpperN);
  d.GrwB = CellNumber(r, B);
  d.GrwB1 = CellNumber(r, LowerB1);
  d.GrwB2 = CellNumber(r, LowerB2);
  d.GrwB3 = CellNumber(r, LowerB3);
  d.GrwN = VbFileNumber(d.GrwB1 / d.MxwH2);
  d.Tokki = 1;
  d.TokX = CellNumber(r, TokkiX);
  d.TokB = CellNumber(r, TokkiB);
  d.TokL = CellNumber(r, TokkiL);
  // A half goes to the even neighbour (the default rounding mode).
  d.TokDia = static_cast<int16_t>(std::nearbyint(CellNumber(r, TokkiDia)));
  // The pitch is in mm: 250 gives 4 bars per metre.
  d.TokHon = VbFileNumber(1000 / CellNumber(r, TokkiPitch));
  BackfillShape(d, CellNumber(r, H0));
  NoFrontSoil(d);
  return "";
}

// A fixed table whose height bands and widths match the values ApplyBlkSize picks for H1, H2 and
// BlkB.
std::vector<std::vector<std::string>> KisoSizeTable() {
  const std::string widths = "　　　　　　　　　　底　面　幅　Ｂ (cm)　　　　　　";
  return {{"擁壁全高", "前面高 Ｈ1", "背面高 Ｈ2", widths, "", "", ""},
          {"(m)", "(cm)", "(cm)", "⊿ｔ = 0", "⊿ｔ = 10", "⊿ｔ = 15", "⊿ｔ = 20"},
          {"1.00～1.50", "25", "15", "45", "55", "60", "65"},
          {"1.51～3.00", "30", "15", "45", "55", "60", "65"},
          {"3.01～5.00", "40", "25", "45", "55", "60", "65"}};
}

}  // namespace norva
