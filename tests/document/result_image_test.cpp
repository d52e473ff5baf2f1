// The image of the stored results, which the tests comparing two runs read:
// each field of a record shows under its own name, the private ones and
// those of the records it holds too, and a list only as far as the record
// serves it.
#include "result_image.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "document/ant_res.h"
#include "document/kusabi_res.h"
#include "document/weight.h"

namespace norva {
namespace {

std::vector<std::string> ImageOf(const CAntRes& r) {
  test::ResultImage image;
  image.Put("r", r);
  return image.lines;
}

// One field changed on a new record is the first line of its image that
// differs, under that field's name.
TEST(ResultImage, AChangedFieldIsTheFirstDifferenceUnderItsName) {
  struct Row {
    const char* name;
    std::function<void(CAntRes&)> change;
    const char* difference;
  };
  const Row rows[] = {
      {"a number", [](CAntRes& r) { r.Kappa = 1; }, "r.Kappa=0 | r.Kappa=1"},
      {"a field of the face's record", [](CAntRes& r) { r.Ep.Ka = 0.5; },
       "r.Ep.Ka=0 | r.Ep.Ka=0.5"},
      {"a private table", [](CAntRes& r) { r.SetAnn(1, 2, 0.5); },
       "r.ann_(1)(2)=0 | r.ann_(1)(2)=0.5"},
      {"the governing mechanism", [](CAntRes& r) { r.SetGoverning(CaseMechanism::kSecondPlane); },
       "r.governing_=0 | r.governing_=1"},
      {"a wedge the record holds", [](CAntRes& r) { r.Kusabi(1)->fPa = 12.5; },
       "r.kusabi_(1).fPa=0 | r.kusabi_(1).fPa=12.5"},
      {"a private count", [](CAntRes& r) { r.SetNiniCnt(1); }, "r.niniCnt_=0 | r.niniCnt_=1"},
  };
  const std::vector<std::string> fresh = ImageOf(CAntRes{});
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CAntRes r;
    row.change(r);
    EXPECT_EQ(test::FirstImageDifference(fresh, ImageOf(r)), row.difference);
  }
}

// A polygon cut down to three points keeps the two beyond, which it no
// longer serves: its image is that of the three alone. So is a wedge's
// beyond its strip loads, which a copy leaves as they were.
TEST(ResultImage, AListShowsAsFarAsItsRecordServesIt) {
  auto polygon = [](int points) {
    CWeight w;
    w.SetnPoint(points);
    for (int i = 0; i < points; ++i) w.SetX(i, i + 1);
    return w;
  };
  CWeight cut = polygon(5);
  cut.SetnPoint(3);
  test::ResultImage a, b;
  a.Put("w", cut);
  b.Put("w", polygon(3));
  EXPECT_EQ(test::FirstImageDifference(a.lines, b.lines), "");

  CKusabiRes two, one;
  two.SetNq(2);
  two.SetfQload(1, 10);
  one.SetNq(1);
  CKusabiRes copied;
  copied.Copy(two);
  copied.Copy(one);
  test::ResultImage c, d;
  c.Put("k", copied);
  d.Put("k", one);
  EXPECT_EQ(test::FirstImageDifference(c.lines, d.lines), "");
}

}  // namespace
}  // namespace norva
