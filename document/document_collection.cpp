/*
 * Keeps the open documents in two parallel lists, keys_ and entries_, which Add appends to and
 * Remove erases from at the same position, so that index i of one matches index i of the other.
 * Key lookups go through FindKey, which uses SameKey and returns the 0-based index that Item and
 * Remove use directly; callers' positions are 1-based.
 */
#include "document/document_collection.h"

#include <stdexcept>

namespace norva {

// Only ASCII a to z fold to upper case; every other byte, including those of multibyte text, must
// match exactly, so "doc1" equals "DOC1".
bool SameKey(const std::string& a, const std::string& b) {
  auto fold = [](char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (fold(a[i]) != fold(b[i])) return false;
  }
  return true;
}

namespace {}  // namespace

int32_t DocumentCollection::FindKey(const std::string& key) const {
  // An empty key never matches, so entries added without a key can be reached by position only,
  // and several of them may coexist.
  if (key.empty()) return -1;
  for (size_t i = 0; i < keys_.size(); ++i) {
    if (SameKey(keys_[i], key)) return static_cast<int32_t>(i);
  }
  return -1;
}

DocumentCollection::Entry DocumentCollection::Add(const std::string& Key) {
  auto doc = std::make_shared<CDocument>();
  doc->Key = Key;
  // If the key is taken, the new document is released as doc leaves scope.
  if (FindKey(Key) >= 0) {
    throw std::invalid_argument("a document with the key " + Key + " is open already");
  }
  keys_.push_back(Key);
  entries_.push_back(doc);
  return doc;
}

DocumentCollection::Entry DocumentCollection::Item(int32_t index) const {
  if (index < 1 || index > Count()) {
    throw std::out_of_range("no document at position " + std::to_string(index));
  }
  return entries_[static_cast<size_t>(index - 1)];
}

DocumentCollection::Entry DocumentCollection::Item(const std::string& key) const {
  const int32_t i = FindKey(key);
  if (i < 0) throw std::out_of_range("no document with the key " + key);
  return entries_[static_cast<size_t>(i)];
}

int16_t DocumentCollection::ItemIndex(const std::string& vntKey) const {
  if (vntKey.empty()) return -1;
  // The position is a 16-bit count: the scan covers at most 32767 entries.
  const int32_t limit = Count() < 32767 ? Count() : 32767;
  for (int32_t i = 0; i < limit; ++i) {
    // Compares each document's current Key field, not the key recorded in keys_ by Add.
    if (SameKey(entries_[static_cast<size_t>(i)]->Key, vntKey)) return static_cast<int16_t>(i + 1);
  }
  return -1;
}

void DocumentCollection::Remove(int32_t index) {
  if (index < 1 || index > Count()) {
    throw std::out_of_range("no document at position " + std::to_string(index));
  }
  keys_.erase(keys_.begin() + (index - 1));
  entries_.erase(entries_.begin() + (index - 1));
}

void DocumentCollection::Remove(const std::string& key) {
  const int32_t i = FindKey(key);
  if (i < 0) throw std::out_of_range("no document with the key " + key);
  keys_.erase(keys_.begin() + i);
  entries_.erase(entries_.begin() + i);
}

}  // namespace norva
