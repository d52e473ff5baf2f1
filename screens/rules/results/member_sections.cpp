/*
 * Keeps each wall part's stem check-section heights in the document through nWallSecCnt, WallSecY
 * and their setters. Adding appends an unsorted entry, and the add button then sorts the list with
 * an exchange sort. Deleting shifts the later entries down one place and lowers the count.
 * SectionButton maps a button index to add or delete. Only when the list changed does it call the
 * recalc action once per load case and pick the entry to select by matching heights within 0.001.
 */
#include "screens/rules/results/member_sections.h"

#include <cmath>
#include <utility>

#include "document/data_state.h"
#include "document/document.h"
#include "document/report_format.h"
#include "document/services.h"

namespace norva {
namespace {

constexpr double kRootTol = 0.00001;
constexpr double kSameTol = 0.001;

}  // namespace

// Page 1 takes GroundPart(wall); every other page is part 0.
int16_t PagePart(WallKind wall, int page) { return page == 1 ? GroundPart(wall) : 0; }

double FrontHeight(const CDocument& doc, int16_t part) { return StemFrontHeight(doc, part); }

std::string SectionText(double y) { return FormatPattern(y, "##0.000"); }

std::vector<std::string> SectionTexts(const CDocument& doc, int16_t part) {
  std::vector<std::string> out;
  for (int c = 0; c < doc.nWallSecCnt(part); ++c) out.push_back(SectionText(doc.WallSecY(part, c)));
  return out;
}

AddOutcome AddCheckSection(CDocument& doc, int16_t part, double y) {
  // The range check comes first, so a height outside the part is refused even when it duplicates a
  // section.
  if (SectionOutsideStem(doc, part, y))
    return {false, "入力した断面位置は壁の高さを超えています。"};
  const int n = doc.nWallSecCnt(part);
  // Heights of 1.2 and 1.2005 differ by 0.0005, within 0.001, so the second is refused.
  for (int k = 0; k < n; ++k)
    if (std::fabs(y - doc.WallSecY(part, k)) <= kSameTol)
      return {false, "既に同じ位置の断面が入力されています。"};
  // The count is raised before writing index n, so the new slot is part of the list when it is
  // set.
  doc.SetnWallSecCnt(part, static_cast<int16_t>(n + 1));
  doc.SetWallSecY(part, n, y);
  return {true, SectionText(y) + " (m)の位置を追加しました。"};
}

void SortCheckSections(CDocument& doc, int16_t part) {
  const int n = doc.nWallSecCnt(part);
  // Every pair i < k that is out of order is swapped, so the list is ascending when the loops end.
  for (int i = 0; i < n - 1; ++i)
    for (int k = i + 1; k < n; ++k) {
      const double a = doc.WallSecY(part, i), b = doc.WallSecY(part, k);
      if (a > b) {
        doc.SetWallSecY(part, i, b);
        doc.SetWallSecY(part, k, a);
      }
    }
}

int SectionToSelect(const CDocument& doc, int16_t part, double height) {
  int select = 0;
  for (int c = 0; c < doc.nWallSecCnt(part); ++c)
    if (std::fabs(doc.WallSecY(part, c) - height) <= kSameTol) select = c;
  return select;
}

namespace {

// Deletes section s after the user's consent; the height to select after.
bool DeleteSection(CDocument& doc, int16_t part, int s, IMessageSink& sink, double& select) {
  const int n = doc.nWallSecCnt(part);
  if (s < 0 || s >= n) return false;
  const double y = doc.WallSecY(part, s);
  // A height within 0.00001 of zero is the root and is never removed.
  if (std::fabs(y) <= kRootTol) {
    sink.Show(kProgramTitle, "付け根位置は削除できません。", MsgIcon::Information, MsgButtons::Ok);
    return false;
  }
  const std::string ask = SectionText(y) + " (m)の位置を削除してもよろしいですか？";
  // Any answer other than OK leaves the list untouched.
  if (sink.Show(kProgramTitle, ask, MsgIcon::Question, MsgButtons::OkCancel) != MsgAnswer::Ok)
    return false;
  // Each later height moves up one place, and the count then drops, so the last slot is dropped.
  for (int h = s; h < n - 1; ++h) doc.SetWallSecY(part, h, doc.WallSecY(part, h + 1));
  doc.SetnWallSecCnt(part, static_cast<int16_t>(n - 1));
  // Entries below s are not moved by the shift, so index s-1 still holds the section below the
  // deleted one. For s=0 the new entry 0 is read instead.
  select = doc.WallSecY(part, std::max(s - 1, 0));
  return true;
}

bool AddSections(CDocument& doc, int16_t part, const SectionActions& actions, double& select) {
  // Only a change in the count tells whether the dialog added anything.
  const int16_t before = doc.nWallSecCnt(part);
  if (actions.addDialog) actions.addDialog(part);
  const int n = doc.nWallSecCnt(part);
  if (n == before) return false;
  // The last entry is read before sorting, since the sort may move it.
  select = doc.WallSecY(part, n - 1);
  SortCheckSections(doc, part);
  return true;
}

}  // namespace

SectionClick SectionButton(CDocument& doc, int index, int selected, const SectionActions& actions,
                           IMessageSink& sink) {
  SectionClick click;
  // index / 2 is the tab page: 0 and 1 give page 0, 2 and 3 give page 1.
  click.part = PagePart(doc.Wall(), index / 2);
  double select = 0;
  click.changed = index % 2 == 0 ? AddSections(doc, click.part, actions, select)
                                 : DeleteSection(doc, click.part, selected, sink, select);
  // When nothing changed, the old selection stays and nothing is recalculated.
  if (!click.changed) {
    click.select = selected;
    return click;
  }
  // Each case from 0 to nCase()-1 is recalculated for the part before the selection is looked up.
  if (actions.recalc)
    for (int32_t i = 0; i < doc.nCase(); ++i) actions.recalc(i, click.part);
  // The height is turned back into an index after sorting or shifting, since its position may have
  // moved.
  click.select = SectionToSelect(doc, click.part, select);
  return click;
}

}  // namespace norva
