/*
 * Remembers per-case and per-section report figures while a CaseFiguresScope is open on the
 * thread. The scope installs a fresh memo as the thread's open one and puts back the enclosing one
 * when it ends, so scopes nest. Each CaseFigureOf or SectionFigureOf overload keys its work by
 * figure kind, document address, wall part and case, and returns the stored result on a repeat
 * call. With no scope open, the work runs on every call.
 */
#include "report/driver/case_figures.h"

#include <map>
#include <tuple>

namespace norva {

using CaseKey = std::tuple<CaseFigure, const CDocument*, int16_t, int32_t>;

// One map per result type, since a single templated lookup needs a map whose value type matches
// the work's result.
struct CaseFiguresMemo {
  std::map<CaseKey, int> figures;
  std::map<CaseKey, CaseSums> sums;
  std::map<CaseKey, SumsNeed> needs;
  std::map<std::tuple<SectionFigure, const CDocument*, int16_t>, std::vector<AddedDecimals>>
      sections;
};

namespace {

// The memo of the scope open on this thread, or none.
thread_local CaseFiguresMemo* tOpen = nullptr;

// work() once for `key` in the open scope's map `of`.
template <typename Key, typename Figure>
Figure Remembered(std::map<Key, Figure> CaseFiguresMemo::*of, const Key& key,
                  const std::function<Figure()>& work) {
  // Without a scope nothing is stored, so the work runs again on every call.
  if (!tOpen) return work();
  std::map<Key, Figure>& memo = tOpen->*of;
  const auto found = memo.find(key);
  if (found != memo.end()) return found->second;
  Figure figure = work();
  memo[key] = figure;
  return figure;
}

}  // namespace

// The enclosing memo is saved before being replaced, so the destructor can restore it; scopes on a
// thread must end in the reverse order of opening.
CaseFiguresScope::CaseFiguresScope() : memo_(new CaseFiguresMemo), outer_(tOpen) { tOpen = memo_; }

CaseFiguresScope::~CaseFiguresScope() {
  tOpen = outer_;
  delete memo_;
}

int CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                 const std::function<int()>& work) {
  return Remembered(&CaseFiguresMemo::figures, CaseKey(what, &doc, part, i), work);
}

CaseSums CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                      const std::function<CaseSums()>& work) {
  return Remembered(&CaseFiguresMemo::sums, CaseKey(what, &doc, part, i), work);
}

SumsNeed CaseFigureOf(CaseFigure what, const CDocument& doc, int16_t part, int32_t i,
                      const std::function<SumsNeed()>& work) {
  return Remembered(&CaseFiguresMemo::needs, CaseKey(what, &doc, part, i), work);
}

std::vector<AddedDecimals> SectionFigureOf(
    SectionFigure what, const CDocument& doc, int16_t part,
    const std::function<std::vector<AddedDecimals>()>& work) {
  return Remembered(&CaseFiguresMemo::sections, std::make_tuple(what, &doc, part), work);
}

}  // namespace norva
