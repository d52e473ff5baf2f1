/*
 * Works out the values the load dialogs offer: the wind pressure from its five factors, fixed
 * guard-fence heights and collision loads by class and model, and the rock-fall impact load. Each
 * gives no result where an input or the product is unusable.
 */
#include "calc/loads/load_calculators.h"

#include <array>
#include <cmath>

#include "document/nulls.h"

namespace norva {

std::optional<double> WindPressure(const WindFactors& f) {
  for (double v : {f.rho, f.Ud, f.Cd, f.G, f.alpha})
    if (IsNullValue(v) || !std::isfinite(v)) return std::nullopt;
  // With the default factors: 40² × 0.615 × 1.2 × 1.9 × 0.8 / 1000 = 1.794816 kN/m2.
  const double p = f.Ud * f.Ud * (f.rho * 0.5) * f.Cd * f.G * f.alpha / 1000.0;
  // Finite factors can still overflow the product.
  if (!std::isfinite(p)) return std::nullopt;
  return VbFileNumber(p);
}

std::optional<double> WindOptionPressure(int option, const WindFactors& f) {
  switch (option) {
    case 0:
      return 2.0;
    case 1:
      return 1.0;
    case 2:
      return WindPressure(f);
    default:
      return std::nullopt;
  }
}

int CollisionKind(int kind) { return kind == 1 ? 1 : 0; }

std::vector<std::string> CollisionClassList(int kind) {
  if (CollisionKind(kind) == 1) return {"SS", "SA", "SB", "SC"};
  return {"SS, SA, SB", "SC", "A", "B, C"};
}

std::vector<std::string> CollisionModelList(int kind) {
  if (CollisionKind(kind) == 1) return {"単スロープ型", "フロリダ型", "直壁型"};
  return {"砂詰め固定", "モルタル固定"};
}

CollisionValues CollisionTable(int kind, int cls, int model) {
  struct Row {
    double h;
    std::array<double, 3> P;  // by model; the post-type fence has two
  };
  // Post-type fence: sand-filled and mortar-fixed posts.
  static const Row kPost[] = {
      {0.76, {55, 60, 0}}, {0.6, {50, 60, 0}}, {0.6, {50, 60, 0}}, {0.6, {30, 40, 0}}};
  // Rigid fence: single slope, Florida, vertical wall.
  static const Row kRigid[] = {
      {1.0, {135, 138, 170}}, {1.0, {86, 88, 109}}, {0.9, {57, 58, 72}}, {0.8, {34, 35, 43}}};
  const bool rigid = CollisionKind(kind) == 1;
  const int models = rigid ? 3 : 2;
  CollisionValues v;
  // The class is checked before either four-row table is indexed. The model is checked against the
  // kind's own count, so the post table's third, zero column is never read.
  if (cls < 0 || cls > 3) return v;
  const Row& r = rigid ? kRigid[cls] : kPost[cls];
  v.h = r.h;
  if (model >= 0 && model < models) v.P = r.P[static_cast<size_t>(model)];
  return v;
}

std::optional<double> RockFallLoad(double sgmy, double Z, double hp) {
  // A blank box reads as a huge negative number: "> 0" rules it out too.
  if (!(sgmy > 0 && Z > 0 && hp > 0)) return std::nullopt;
  // For example σy 235000, Z 0.001 and hp 1 give 235000 × 3 × 0.001 / 2 = 352.5 kN.
  const double py = sgmy * 3 * Z / (hp * 2);
  if (!std::isfinite(py)) return std::nullopt;
  return VbFileNumber(py);
}

}  // namespace norva
