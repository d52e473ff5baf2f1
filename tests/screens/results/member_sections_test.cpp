// Stem check sections: adding through the dialog, deleting, sorting and the
// entry selected afterwards, with a recording stand-in for the dialog and the
// recalculation (one recalculation per load case, only when the list
// changed).
#include "screens/rules/results/member_sections.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "document/document.h"
#include "document/services.h"

namespace norva {
namespace {

// Records the text of every message shown and answers from a scripted queue, so a case can set the
// reply to the delete question and then check every message, in order.
class Sink final : public IMessageSink {
 public:
  MsgAnswer Show(const std::string&, const std::string& text, MsgIcon, MsgButtons) override {
    shown.push_back(text);
    // Once the scripted answers run out, each further message gets Ok; the add cases rely on this,
    // since they script no answers.
    if (answers.empty()) return MsgAnswer::Ok;
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
  }
  // Consumed front first, one per Show call.
  std::deque<MsgAnswer> answers;
  std::vector<std::string> shown;
};

// A gravity wall whose front is 3.000 m high (crest at WallH = 3.0, front
// foot at GrwH1 = 0, level base), with two load cases.
void Gravity(CDocument& d) {
  // The add cases reject both 3.0 and 2.999995 against this 3.000 front, so a height at the top,
  // or within rounding of it, is refused.
  d.SetWallType(1);
  d.WallH = 3.0;
  d.GrwH1 = 0;
  d.GrwB = 2.0;
  d.GrwB1 = 0.3;
  d.GrwB2 = 0.5;
  d.GrwB4 = 0;
  d.nKeisya = 1;
  d.SetnCase(2);
}

// A mixed wall: lower wall front MxwH2 = 2.0, blocks MxwH1 = 1.5 above it.
void Mixed(CDocument& d) {
  // The add cases reject 1.5 on page 0 and 2.0 on page 1, so for each part of this wall a height
  // equal to that part's front is already refused.
  d.SetWallType(3);
  d.MxwH1 = 1.5;
  d.MxwH2 = 2.0;
  d.MxwH3 = 0.5;
  d.GrwB = 2.0;
  d.GrwB1 = 0.3;
  d.GrwB2 = 1.0;
  d.GrwB3 = 0.4;
  d.BlkN = 0.5;
  d.BlkT = 0.35;
  d.BlkDeltT2 = 0.1;
  d.nKeisya = 1;
  d.SetnCase(2);
}

// Sets the count first, then each height by index, exactly as given; every before list in the
// cases is written already in ascending order.
void SetSections(CDocument& d, int16_t part, const std::vector<double>& ys) {
  d.SetnWallSecCnt(part, static_cast<int16_t>(ys.size()));
  for (size_t i = 0; i < ys.size(); ++i) d.SetWallSecY(part, static_cast<int>(i), ys[i]);
}

// Reads the heights back in stored order, so comparing with a case's after list also checks the
// sort.
std::vector<double> Sections(const CDocument& d, int16_t part) {
  std::vector<double> ys;
  for (int i = 0; i < d.nWallSecCnt(part); ++i) ys.push_back(d.WallSecY(part, i));
  return ys;
}

// One button press: the wall to build, the starting sections of the part the button acts on, what
// the dialog types and the sink answers, and what must hold afterwards.
struct Case {
  const char* name;
  void (*wall)(CDocument&);
  std::vector<double> before;
  int button;                         // cmdWallSecPos index
  int selected;                       // list entry selected when pressed
  std::vector<double> typed;          // heights added in the dialog, in order
  std::deque<MsgAnswer> answers;      // to the delete question
  std::vector<double> after;          // sections of the part afterwards
  int select;                         // entry selected afterwards
  std::vector<std::string> messages;  // shown, in order
};

TEST(MemberSections, AddAndDeleteAsTheUserDoes) {
  // Even buttons open the add dialog and odd ones delete. For example, deleting 1.0 at index 2 of
  // {0, 0.5, 1.0, 2.0} leaves {0, 0.5, 2.0}, and the selection moves back to 0.5 at index 1.
  const std::vector<Case> cases = {
      {.name = "the root is not deleted",
       .wall = Gravity,
       .before = {0, 1.0},
       .button = 1,
       .selected = 0,
       .typed = {},
       .answers = {},
       .after = {0, 1.0},
       .select = 0,
       .messages = {"付け根位置は削除できません。"}},
      {.name = "nor when it is the only section",
       .wall = Gravity,
       .before = {0},
       .button = 1,
       .selected = 0,
       .typed = {},
       .answers = {},
       .after = {0},
       .select = 0,
       .messages = {"付け根位置は削除できません。"}},
      {.name = "deleting index 2 of four lands on index 1",
       .wall = Gravity,
       .before = {0, 0.5, 1.0, 2.0},
       .button = 1,
       .selected = 2,
       .typed = {},
       .answers = {MsgAnswer::Ok},
       .after = {0, 0.5, 2.0},
       .select = 1,
       .messages = {"1.000 (m)の位置を削除してもよろしいですか？"}},
      {.name = "deleting index 1 lands on the root",
       .wall = Gravity,
       .before = {0, 0.5, 1.0},
       .button = 1,
       .selected = 1,
       .typed = {},
       .answers = {MsgAnswer::Ok},
       .after = {0, 1.0},
       .select = 0,
       .messages = {"0.500 (m)の位置を削除してもよろしいですか？"}},
      {.name = "a cancelled delete changes nothing",
       .wall = Gravity,
       .before = {0, 0.5},
       .button = 1,
       .selected = 1,
       .typed = {},
       .answers = {MsgAnswer::Cancel},
       .after = {0, 0.5},
       .select = 1,
       .messages = {"0.500 (m)の位置を削除してもよろしいですか？"}},
      {.name = "delete with nothing selected",
       .wall = Gravity,
       .before = {0, 0.5},
       .button = 1,
       .selected = -1,
       .typed = {},
       .answers = {},
       .after = {0, 0.5},
       .select = -1,
       .messages = {}},
      {.name = "1.500 on a 3.000 front",
       .wall = Gravity,
       .before = {0},
       .button = 0,
       .selected = 0,
       .typed = {1.5},
       .answers = {},
       .after = {0, 1.5},
       .select = 1,
       .messages = {"1.500 (m)の位置を追加しました。"}},
      {.name = "the top of the front is above the wall",
       .wall = Gravity,
       .before = {0},
       .button = 0,
       .selected = 0,
       .typed = {3.0, 2.999995},
       .answers = {},
       .after = {0},
       .select = 0,
       .messages = {"入力した断面位置は壁の高さを超えています。",
                    "入力した断面位置は壁の高さを超えています。"}},
      {.name = "0.001 apart is the same section, 0.002 is not",
       .wall = Gravity,
       .before = {0, 1.5},
       .button = 0,
       .selected = 1,
       .typed = {1.501, 1.502},
       .answers = {},
       .after = {0, 1.5, 1.502},
       .select = 2,
       .messages = {"既に同じ位置の断面が入力されています。", "1.502 (m)の位置を追加しました。"}},
      {.name = "two adds sorted, the last selected",
       .wall = Gravity,
       .before = {0},
       .button = 0,
       .selected = 0,
       .typed = {2.0, 1.0},
       .answers = {},
       .after = {0, 1.0, 2.0},
       .select = 1,
       .messages = {"2.000 (m)の位置を追加しました。", "1.000 (m)の位置を追加しました。"}},
      {.name = "closing the dialog without adding",
       .wall = Gravity,
       .before = {0, 1.0},
       .button = 0,
       .selected = 1,
       .typed = {},
       .answers = {},
       .after = {0, 1.0},
       .select = 1,
       .messages = {}},
      {.name = "page 1 of a mixed wall is its lower wall",
       .wall = Mixed,
       .before = {0},
       .button = 2,
       .selected = 0,
       .typed = {1.5, 2.0},
       .answers = {},
       .after = {0, 1.5},
       .select = 1,
       .messages = {"1.500 (m)の位置を追加しました。",
                    "入力した断面位置は壁の高さを超えています。"}},
      {.name = "page 0 of a mixed wall is its upper wall (1.5 high)",
       .wall = Mixed,
       .before = {0},
       .button = 0,
       .selected = 0,
       .typed = {1.4, 1.5},
       .answers = {},
       .after = {0, 1.4},
       .select = 1,
       .messages = {"1.400 (m)の位置を追加しました。",
                    "入力した断面位置は壁の高さを超えています。"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CDocument d;
    c.wall(d);
    // Only a mixed wall's buttons 2 and above act on part 1; every gravity case presses button 0
    // or 1 and so acts on part 0.
    const int16_t part = c.wall == Mixed && c.button >= 2 ? 1 : 0;
    SetSections(d, part, c.before);
    // The other part gets {0, 0.25}, so the later check can prove that a press changes only its
    // own part.
    SetSections(d, static_cast<int16_t>(1 - part), {0, 0.25});
    Sink sink;
    // Copied per case, because Show pops answers as it goes.
    sink.answers = c.answers;
    std::vector<std::pair<int32_t, int16_t>> recalcs;
    int dialogs = 0;
    SectionActions actions;
    // Stands in for the dialog: each typed height goes through AddCheckSection, and its message is
    // shown through the same sink, so add messages land in sink.shown in the order typed.
    actions.addDialog = [&](int16_t p) {
      ++dialogs;
      EXPECT_EQ(p, part);
      for (double y : c.typed)
        sink.Show(kProgramTitle, AddCheckSection(d, p, y).message, MsgIcon::Information,
                  MsgButtons::Ok);
    };
    // Logs each recalculation request as a (load case, part) pair instead of running it.
    actions.recalc = [&](int32_t caseNo, int16_t p) { recalcs.emplace_back(caseNo, p); };

    const SectionClick click = SectionButton(d, c.button, c.selected, actions, sink);

    EXPECT_EQ(Sections(d, part), c.after);
    EXPECT_EQ(Sections(d, static_cast<int16_t>(1 - part)), (std::vector<double>{0, 0.25}));
    EXPECT_EQ(click.part, part);
    EXPECT_EQ(click.select, c.select);
    EXPECT_EQ(sink.shown, c.messages);
    // Exactly one dialog per even button, even when nothing is typed, and none for a delete.
    EXPECT_EQ(dialogs, c.button % 2 == 0 ? 1 : 0);
    // A list counts as changed only when after differs from before; a cancelled delete or heights
    // above the wall leave it unchanged.
    const bool changed = c.after != c.before;
    EXPECT_EQ(click.changed, changed);
    // With the two load cases set by SetnCase(2), a changed list is recalculated once per case,
    // case 0 then case 1, and an unchanged one not at all.
    const std::vector<std::pair<int32_t, int16_t>> once = {{0, part}, {1, part}};
    EXPECT_EQ(recalcs, changed ? once : decltype(once){});
  }
}

TEST(MemberSections, ListTextsAndWallParts) {
  CDocument d;
  Gravity(d);
  SetSections(d, 0, {0, 0.5, 12.25});
  EXPECT_EQ(SectionTexts(d, 0), (std::vector<std::string>{"0.000", "0.500", "12.250"}));
  // The 3.000 front set up by Gravity, the limit the add cases test against.
  EXPECT_DOUBLE_EQ(FrontHeight(d, 0), 3.0);
  // On a gravity wall page 1 still maps to part 0; only a mixed wall gives its pages different
  // parts.
  EXPECT_EQ(PagePart(WallKind::kGravity, 1), 0);
  EXPECT_EQ(PagePart(WallKind::kMixed, 1), 1);
  EXPECT_EQ(PagePart(WallKind::kMixed, 0), 0);
  // The last section within 0.001 of the height, or the first entry.
  SetSections(d, 0, {0, 1.0, 1.0005});
  // 1.0 lies within 0.001 of both 1.0 and 1.0005, and the later entry, index 2, is chosen.
  EXPECT_EQ(SectionToSelect(d, 0, 1.0), 2);
  // 2.5 is near no section, so the first entry, index 0, is selected.
  EXPECT_EQ(SectionToSelect(d, 0, 2.5), 0);
}

}  // namespace
}  // namespace norva
