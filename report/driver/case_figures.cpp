#include "report/driver/case_figures.h"

#include <map>
#include <tuple>

namespace norva {

struct CaseFiguresMemo {
  std::map<std::tuple<CaseFigure, const CDocument*, int16_t, int32_t>, int> figures;
  std::map<std::tuple<SectionFigure, const CDocument*, int16_t>, std::vector<AddedDecimals>>
      sections;
};

namespace {

// The memo of the scope open on this thread, or none.
thread_local CaseFiguresMemo* tOpen = nullptr;

}  // namespace

CaseFiguresScope::CaseFiguresScope() : memo_(new CaseFiguresMemo), outer_(tOpen) { tOpen = memo_; }

CaseFiguresScope::~CaseFiguresScope() {
  tOpen = outer_;
  delete memo_;
}

int CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                 const std::function<int()>& work) {
  if (!tOpen) return work();
  const auto key = std::make_tuple(what, &doc, part, i);
  const auto found = tOpen->figures.find(key);
  if (found != tOpen->figures.end()) return found->second;
  const int figure = work();
  tOpen->figures[key] = figure;
  return figure;
}

std::vector<AddedDecimals> SectionFigureOf(
    SectionFigure what, const CDocument& doc, int16_t part,
    const std::function<std::vector<AddedDecimals>()>& work) {
  if (!tOpen) return work();
  const auto key = std::make_tuple(what, &doc, part);
  const auto found = tOpen->sections.find(key);
  if (found != tOpen->sections.end()) return found->second;
  return tOpen->sections[key] = work();
}

}  // namespace norva
