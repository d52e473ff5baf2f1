// The dispatcher of the per-case items of a stem check section.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "calc/member/wall_force.h"
#include "document/document.h"
#include "document/load_case.h"
#include "report/driver/prn_file.h"
#include "report/members/member_lists.h"
#include "report/members/wall_hooks.h"
#include "report/members/wall_section.h"

namespace norva {

// Each item runs over every case in `cases` before the next item starts, so the report groups
// output by item, not by case.
void PrnWallSection(PrnFile& f, const CDocument& doc, const WallCheckSection& s,
                    const std::string& folder, const std::vector<int32_t>& cases) {
  // Each call starts a fresh flag at 0 that is shared by all cases of that item. An item can then
  // tell its first printed case from later ones: PrnWallSuiatsu prints the page break and heading
  // only while the flag is 0, then sets it to -1.
  auto run = [&](const std::function<void(int32_t, int16_t&)>& item) {
    int16_t flag = 0;
    for (int32_t k : cases) item(k, flag);
  };
  run([&](int32_t k, int16_t& flag) { PrnWallDoatsu(f, doc, s, k, folder, flag); });
  if (doc.Water() != WaterEffect::kIgnored) {
    run([&](int32_t k, int16_t& flag) {
      const std::shared_ptr<CKajyuCase> c = doc.pCase(k);
      // A missing case or one with water off prints nothing and leaves the flag at 0, so the
      // heading comes with the first case that prints.
      if (c && c->Water() != OnOff::kOff) PrnWallSuiatsu(f, doc, s, k, flag);
    });
  }
  if (WallTakesFaceReaction(doc)) {
    run([&](int32_t k, int16_t& flag) { PrnWallHanryoku(f, doc, s, k, flag); });
  }
  // The lower wall of a mixed wall gets no horizontal-load item.
  if (!IsLowerWall(doc.Wall(), s.part)) {
    run([&](int32_t k, int16_t& flag) { PrnHorzLoadWall(f, doc, s, k, flag); });
  }
  run([&](int32_t k, int16_t& flag) { PrnNiniLoadWall(f, doc, s, k, flag); });
  // The force summary comes before the stresses for the same section.
  run([&](int32_t k, int16_t& flag) { PrnWallForceSum(f, doc, s, k, flag); });
  run([&](int32_t k, int16_t& flag) { PrnWallStress(f, doc, s, k, flag); });
}

}  // namespace norva
