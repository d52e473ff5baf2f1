/*
 * Builds and edits the load-case table, one column per case. MakeCaseTableLayout fixes the rows:
 * the fixed load rows up to kRowWind, one row per user load from kRowNini, then the optional
 * tentou and katsudou factor rows and the bearing-factor row. SetCaseColumn and WriteBackCaseCell
 * must be given the layout made for the same document. Edits go through TurnCaseSwitches so that
 * settings tied to the case's kind follow. The rest adds, deletes and generates cases, and
 * SyncCaseNiniCounts resizes every case's user-load switches after the document's count changes.
 */
#include "screens/rules/loads/case_rules.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <string_view>

#include "document/def_premium.h"
#include "document/document.h"
#include "document/load_case.h"
#include "document/overturning_check.h"
#include "document/report_format.h"
#include "document/services.h"
#include "document/setting_rules.h"
#include "document/surcharges.h"
#include "document/unoffered_settings.h"
#include "document/wall_rules.h"

namespace norva {
namespace {

// Rows 2 and 4..12: the load the row switches.
CaseLoad LoadOfRow(int row) {
  // The water row gives the load numbered 1 and each later row the next one, so the rows must stay
  // in the enum's order.
  return row == kRowQuake ? CaseLoad::kQuake : static_cast<CaseLoad>(row - kRowWater + 1);
}

// Rows 2 and 4..12: the case's switch of that row.
int16_t* CaseSwitch(CKajyuCase& k, int row) {
  // Null for any row that switches no load; WriteCell only reaches this for load rows, after
  // handling the earth-pressure row itself.
  if (row != kRowQuake && (row < kRowWater || row > kRowWind)) return nullptr;
  return &CaseSwitchOf(k, LoadOfRow(row));
}

// One format for shown factors and for the echo of an edit, so both read alike.
std::string Factor(double v) { return FormatPattern(v, kFactorFormat); }

// Full-width digits, point, signs and blank as an input method types them,
// made plain ASCII; other characters stay.
std::string NarrowDigits(std::string_view s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    // U+3000 is three bytes in UTF-8; i += 2 plus the loop's ++i skips all three.
    if (s.substr(i, 3) == "\u3000") {
      out += ' ';
      i += 2;
      continue;
    }
    // U+FF0B..U+FF19 (＋ ， － ． ／ ０-９) are EF BC 8B..99 in UTF-8.
    if (b == 0xEF && i + 2 < s.size() && static_cast<unsigned char>(s[i + 1]) == 0xBC) {
      const auto c = static_cast<unsigned char>(s[i + 2]);
      // Skipping 0x8C (，) and 0x8F (／) leaves ＋ － ． and the digits, which sit at the same distance
      // from '+' as their ASCII forms: ＋ (8B) becomes '+', ． (8E) '.', ０ (90) '0'. So "１．５"
      // becomes "1.5".
      if (c >= 0x8B && c <= 0x99 && c != 0x8C && c != 0x8F) {
        out += static_cast<char>(c - 0x8B + '+');
        i += 2;
        continue;
      }
    }
    out += s[i];
  }
  return out;
}

}  // namespace

CaseTableLayout MakeCaseTableLayout(const CDocument& doc) {
  CaseTableLayout t;
  // The case's loads, with the earth pressure's row after the earthquake's.
  t.labels = {"", "ケース名", kCaseLoadNames[0], "土　　圧"};
  // The labels run: blank (number row), name, the first load, earth pressure, then the remaining
  // loads, so the label index equals the row index.
  t.labels.insert(t.labels.end(), std::begin(kCaseLoadNames) + 1, std::end(kCaseLoadNames));
  // A negative count is treated as no user loads.
  t.niniCount = doc.nNiniCount() > 0 ? doc.nNiniCount() : 0;
  for (int i = 0; i < t.niniCount; ++i) {
    const auto load = doc.pNini(i);
    // A missing user load still takes a row, with an empty label, so later row indexes do not
    // shift.
    t.labels.push_back(load ? load->LoadName : std::string());
  }
  if (GroundTentouCheck(doc) == TentouCheck::kFactor) {
    // Each optional row's index is the label count before it is pushed; an absent row leaves its
    // index unset, and SetCaseColumn skips it.
    t.rowFsTentou = static_cast<int>(t.labels.size());
    t.labels.push_back(kFsTentouCaption);
  }
  if (doc.ChkSlide == 1) {
    t.rowFsKatsudou = static_cast<int>(t.labels.size());
    t.labels.push_back(kFsKatsudouCaption);
  }
  t.rowQPremium = static_cast<int>(t.labels.size());
  // The factor the check applies; the safety factor follows the case's kind
  // and the guideline alone, and the file does not keep it.
  t.bearingFixed = !EnteredQaTakesPremium(doc);
  t.labels.push_back(AppliedBearingFactorCaption(doc));
  t.rows = static_cast<int>(t.labels.size());
  t.doatVisible = CaseChoosesEarthPressure(doc.Guide());
  return t;
}

bool CaseRowConsidered(const CDocument& doc, const FrontSoil& soil, int row) {
  // The front-soil row is offered when the soil exists in either the normal or the seismic state.
  if (row == kRowSoilF) return soil[0] || soil[1];
  if (row != kRowQuake && (row < kRowWater || row > kRowWind)) return true;
  return CaseLoadOffered(doc, LoadOfRow(row));
}

std::vector<CaseCell> SetCaseColumn(const CDocument& doc, const FrontSoil& soil,
                                    const CaseTableLayout& layout, int k, const CKajyuCase& kase) {
  std::vector<CaseCell> cells(static_cast<size_t>(layout.rows));
  cells[kRowNo].text = std::to_string(k);
  cells[kRowName].text = kase.CaseName;
  // Earth pressure is skipped because it is a choice between two texts, not a check box.
  for (int row = kRowQuake; row <= kRowWind; ++row) {
    if (row == kRowDoat) continue;
    CaseCell& c = cells[static_cast<size_t>(row)];
    if (!CaseRowConsidered(doc, soil, row)) {
      c.kind = CaseCell::kDash;
      c.text = "-";
    } else {
      c.kind = CaseCell::kCheck;
      c.checked = Acts(CaseSwitchOf(kase, LoadOfRow(row)));
    }
  }
  // Outside residential land the earth pressure is not chosen (it follows the
  // seismic switch, SettleSettings) and its row is hidden. Without
  // earthquakes every case takes the normal one (CaseEarthPressureState): the
  // row offers no choice, as the seismic row offers none.
  if (layout.doatVisible) {
    CaseCell& c = cells[static_cast<size_t>(kRowDoat)];
    if (CaseLoadOffered(doc, CaseLoad::kQuake)) {
      c.text = kase.Doat == 0 ? kDoatNormal : kDoatSeismic;
    } else {
      c.kind = CaseCell::kDash;
      c.text = "-";
    }
  }
  for (int i = 0; i < layout.niniCount; ++i) {
    CaseCell& c = cells[static_cast<size_t>(kRowNini + i)];
    c.kind = CaseCell::kCheck;
    c.checked = Acts(kase.nNini(i));
  }
  auto factor = [&](int row, double v, CaseCell::Kind kind) {
    // A row index that is not positive or lies past the table stands for a row this layout lacks,
    // so nothing is written.
    if (row <= 0 || row >= layout.rows) return;
    cells[static_cast<size_t>(row)].kind = kind;
    cells[static_cast<size_t>(row)].text = Factor(v);
  };
  factor(layout.rowFsTentou, kase.FsTentou, CaseCell::kFactor);
  factor(layout.rowFsKatsudou, kase.FsKatsudou, CaseCell::kFactor);
  factor(layout.rowQPremium, AppliedBearingFactor(doc, kase),
         layout.bearingFixed ? CaseCell::kFixedFactor : CaseCell::kFactor);
  return cells;
}

bool ParseFactor(const std::string& text, double* value) {
  const std::string s = NarrowDigits(text);
  // Blanks are trimmed after narrowing, so a full-width space counts as a blank.
  const size_t b = s.find_first_not_of(" \t");
  if (b == std::string::npos) return false;
  const size_t e = s.find_last_not_of(" \t");
  const std::string t = s.substr(b, e - b + 1);
  // Only signs, digits and points pass, so "1e3", "inf" and "nan" are refused before strtod sees
  // them.
  if (t.find_first_not_of("+-.0123456789") != std::string::npos) return false;
  char* end = nullptr;
  errno = 0;
  const double v = std::strtod(t.c_str(), &end);
  // strtod must consume the whole text: "1.2.3" stops at the second point and is refused. ERANGE,
  // infinity, zero and negatives are refused as well; " ２．０ " gives 2.0.
  if (end != t.c_str() + t.size() || errno != 0 || !std::isfinite(v) || !(v > 0)) return false;
  *value = v;
  return true;
}

namespace {

// The cell's edit itself: a switch, the earth pressure or a factor.
void WriteCell(const CaseTableLayout& layout, CKajyuCase& kase, int row, bool checked,
               const std::string& text, CaseEdit& r) {
  const int16_t v = checked ? 1 : 0;
  // Earth pressure is tested first because its row lies below kRowWind, where CaseSwitch would
  // return null.
  if (row == kRowDoat) {
    // Any text other than kDoatNormal selects the seismic earth pressure.
    kase.Doat = text == kDoatNormal ? 0 : 1;
  } else if (row <= kRowWind) {
    *CaseSwitch(kase, row) = v;
  } else if (row < kRowNini + layout.niniCount) {
    kase.SetnNini(row - kRowNini, v);
  } else if (row == layout.rowFsTentou || row == layout.rowFsKatsudou ||
             row == layout.rowQPremium) {
    double* member = row == layout.rowFsTentou     ? &kase.FsTentou
                     : row == layout.rowFsKatsudou ? &kase.FsKatsudou
                                                   : &kase.QaPremium;
    double x = 0;
    // A refused text keeps the old value, and r.text carries the kept value back for the cell to
    // show.
    r.refused = !ParseFactor(text, &x);
    if (!r.refused) *member = x;
    r.text = Factor(*member);
  }
}

}  // namespace

CaseEdit WriteBackCaseCell(const CDocument& doc, const CaseTableLayout& layout, int32_t i,
                           CKajyuCase& kase, int row, bool checked, const std::string& text) {
  CaseEdit r;
  // The number and name rows are not written here; an empty CaseEdit means nothing changed.
  if (row < kRowQuake || row >= layout.rows) return r;
  // Read-only: the file could not keep an edit.
  if (row == layout.rowQPremium && layout.bearingFixed) return r;
  // What the case's kind sets follows it, as the rule has it on reading.
  std::vector<SettledSetting> set;
  // The edit runs inside TurnCaseSwitches, which settles dependent settings around it; those it
  // settles become the texts in told.
  r.factorsReset = TurnCaseSwitches(
      doc, i, kase, [&](CKajyuCase& k) { WriteCell(layout, k, row, checked, text, r); }, set);
  r.told = SettledTexts(doc, set);
  return r;
}

void SetCaseStdFactors(const CDocument& doc, CKajyuCase& kase) {
  // The table shows the factors of a new case: no words of them.
  std::vector<SettledSetting> shown;
  // Index -1 with kNewCase sets the factors of a case not yet in the document; the settled list is
  // discarded.
  SetCaseStandards(doc, -1, kase, kNewCase, doc.Wall(), doc.Guide(), true, shown);
}

std::shared_ptr<CKajyuCase> NewCase(const CDocument& doc, const std::string& name) {
  auto k = std::make_shared<CKajyuCase>();
  k->CaseName = name;
  // Sized to the document's user loads so the case's switches line up with the kRowNini rows.
  k->SetnNiniCount(doc.nNiniCount());
  return k;
}

int AppendCase(CDocument& doc, const std::shared_ptr<CKajyuCase>& kase) {
  SetCaseStdFactors(doc, *kase);
  // The new case goes in the slot at the old count, and that 0-based index is returned.
  const int16_t n = doc.nCase();
  doc.SetnCase(static_cast<int16_t>(n + 1));
  doc.SetpCase(n, kase);
  return n;
}

bool DeleteCase(CDocument& doc, int i) {
  const int n = doc.nCase();
  if (i < 0 || i >= n) return false;
  // Later cases are copied down one slot into the existing objects, then the count drops by one.
  for (int j = i + 1; j < n; ++j) doc.pCase(j - 1)->Copy(*doc.pCase(j));
  doc.SetnCase(static_cast<int16_t>(n - 1));
  return true;
}

std::string DeleteCaseQuestion(int i, const std::string& name) {
  // The index is shown 1-based.
  return "荷重ケース" + std::to_string(i + 1) + "(" + name + ")を削除します。\nよろしいですか？";
}

bool MakeStdCases(CDocument& doc, const FrontSoil& soil) {
  // The question is asked only when cases exist; any answer but OK keeps them and returns false.
  if (doc.nCase() > 0 && MessageSink().Show(kProgramTitle, kMakeStdCasesQuestion, MsgIcon::Question,
                                            MsgButtons::OkCancel) != MsgAnswer::Ok)
    return false;
  doc.SetnCase(0);
  const std::string suffix = doc.Water() == WaterEffect::kBuoyancy ? "+浮力"
                             : doc.Water() == WaterEffect::kUplift ? "+揚圧力"
                                                                   : "";
  const bool water = doc.Water() != WaterEffect::kIgnored;
  const bool V = Considered(doc.nAutoMobile), S = Considered(doc.nSnow),
             G = Considered(doc.nGunsyu), T = Considered(doc.nTakuchi);
  const bool C = Considered(doc.nAutoCrash(0)) || Considered(doc.nAutoCrash(1));
  const bool R = Considered(doc.nStone), W = Considered(doc.nWind), Q = doc.bQuake != 0;

  // A dry case, then (with water) its twin with the water acting.
  auto add = [&](const std::string& base, bool seismic, auto&& setSwitches) {
    // With water, each dry case gets the suffix plus "無視" and its copy the suffix plus "考慮". Under
    // buoyancy, "自重" becomes "自重+浮力無視" and "自重+浮力考慮".
    auto k = NewCase(doc, water ? base + suffix + "無視" : base);
    // Every user load acts in each generated case.
    for (int i = 0; i < k->nNiniCount(); ++i) k->SetnNini(i, 1);
    // Seismic cases take the front soil's seismic state, the others its normal state.
    k->nSoilF = soil[seismic ? 1 : 0] ? 1 : 0;
    setSwitches(*k);
    AppendCase(doc, k);
    if (!water) return;
    auto wet = std::make_shared<CKajyuCase>();
    wet->Copy(*k);
    wet->CaseName = base + suffix + "考慮";
    wet->SetWater(OnOff::kOn);
    AppendCase(doc, wet);
  };
  const std::string load1 = V && S ? "自重+載荷重(自動車+雪)"
                            : V    ? "自重+載荷重(自動車)"
                            : S    ? "自重+載荷重(雪)"
                                   : "自重";
  add(load1, false, [&](CKajyuCase& k) {
    k.nAutoMobil = Code(V ? OnOff::kOn : OnOff::kOff);
    k.nSnow = Code(S ? OnOff::kOn : OnOff::kOff);
  });
  if (G || T) {
    const std::string load2 = G && T ? "自重+載荷重(群集+宅地)"
                              : G    ? "自重+載荷重(群集)"
                                     : "自重+載荷重(宅地)";
    add(load2, false, [&](CKajyuCase& k) {
      k.nGunsyu = Code(G ? OnOff::kOn : OnOff::kOff);
      k.nTakuchi = Code(T ? OnOff::kOn : OnOff::kOff);
    });
  }
  if (S && T)
    add("自重+載荷重(雪+宅地)", false,
        [](CKajyuCase& k) { k.nSnow = k.nTakuchi = Code(OnOff::kOn); });
  if (C) add("自重+衝突(自動車)", false, [](CKajyuCase& k) { k.nAutoCrash = Code(OnOff::kOn); });
  if (R) add("自重+衝突(落石)", false, [](CKajyuCase& k) { k.nStoneCrash = Code(OnOff::kOn); });
  if (W) add("自重+風", false, [](CKajyuCase& k) { k.nWind = Code(OnOff::kOn); });
  // Where the guideline lets a case choose its earth pressure, two earthquake cases are made: one
  // with the normal earth pressure and one with the seismic.
  if (Q && CaseChoosesEarthPressure(doc.Guide())) {
    add("地震時(常時土圧)", true, [](CKajyuCase& k) { k.nQuake = 1; });
    add("地震時(地震時土圧)", true, [](CKajyuCase& k) {
      k.nQuake = 1;
      k.Doat = 1;
    });
  } else if (Q) {
    // Its earth pressure follows the switch (SetCaseStdFactors).
    add("自重+慣性力", true, [](CKajyuCase& k) { k.nQuake = 1; });
  }
  return true;
}

void SyncCaseNiniCounts(CDocument& doc) {
  for (int i = 0; i < doc.nCase(); ++i)
    if (auto k = doc.pCase(i)) k->SetnNiniCount(doc.nNiniCount());
}

}  // namespace norva
