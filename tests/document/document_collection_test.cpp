// The keyed collection of open documents: 1-based, keys unique ignoring case.
#include "document/document_collection.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace norva {
namespace {

// An empty collection answers ItemIndex with -1, for any key including the empty one, but Item and
// Remove throw std::out_of_range whether given a position or a key.
TEST(DocumentCollection, EmptyCollection) {
  DocumentCollection docs;
  EXPECT_EQ(docs.Count(), 0);
  EXPECT_EQ(docs.ItemIndex("DOC1"), -1);
  EXPECT_EQ(docs.ItemIndex(""), -1);
  EXPECT_THROW(docs.Item(1), std::out_of_range);
  EXPECT_THROW(docs.Item("DOC1"), std::out_of_range);
  EXPECT_THROW(docs.Remove(1), std::out_of_range);
  EXPECT_THROW(docs.Remove("DOC1"), std::out_of_range);
}

// Positions start at 1, so with two entries only 1 and 2 are valid and 0, 3 and -1 all throw; key
// lookups match whatever the letter case.
TEST(DocumentCollection, AddSetsTheKeyAndKeysIgnoreCase) {
  DocumentCollection docs;
  const auto d1 = docs.Add("DOC1");
  const auto d2 = docs.Add("DOC2");
  ASSERT_NE(d1, nullptr);
  EXPECT_EQ(d1->Key, "DOC1");
  EXPECT_EQ(d1->SgmCk, 16);  // a new document with its defaults
  EXPECT_EQ(docs.Count(), 2);
  EXPECT_EQ(docs.Item(1), d1);
  EXPECT_EQ(docs.Item(2), d2);
  EXPECT_EQ(docs.Item("doc2"), d2);
  EXPECT_EQ(docs.Item("Doc1"), d1);
  EXPECT_EQ(docs.ItemIndex("doc2"), 2);
  EXPECT_EQ(docs.ItemIndex("DOC3"), -1);
  EXPECT_THROW(docs.Item(0), std::out_of_range);
  EXPECT_THROW(docs.Item(3), std::out_of_range);
  EXPECT_THROW(docs.Item(-1), std::out_of_range);
}

TEST(DocumentCollection, DuplicateKeyIsAnErrorAndChangesNothing) {
  DocumentCollection docs;
  const auto d1 = docs.Add("DOC1");
  // "doc1" collides with "DOC1" because keys ignore case, and the failed Add must leave the count
  // at 1 and the first document still under its key.
  EXPECT_THROW(docs.Add("doc1"), std::invalid_argument);
  EXPECT_EQ(docs.Count(), 1);
  EXPECT_EQ(docs.Item("DOC1"), d1);
}

// An empty key is not matched by key lookup, so several entries may have one and each can be
// reached only by position.
TEST(DocumentCollection, EmptyKeyIsReachableByPositionOnly) {
  DocumentCollection docs;
  docs.Add("DOC1");
  const auto anon = docs.Add("");
  docs.Add("");  // several entries may have no key
  EXPECT_EQ(docs.Count(), 3);
  EXPECT_EQ(docs.Item(2), anon);
  EXPECT_EQ(docs.ItemIndex(""), -1);
  EXPECT_THROW(docs.Item(""), std::out_of_range);
}

// Removing position 1 shifts each later entry down by one and key lookups follow, so DOC3 moves
// from 3 to 2.
TEST(DocumentCollection, RemoveClosesUpPositionsAndReleasesTheDocument) {
  DocumentCollection docs;
  std::weak_ptr<CDocument> first = docs.Add("DOC1");
  const auto d2 = docs.Add("DOC2");
  const auto d3 = docs.Add("DOC3");
  docs.Remove(1);
  // The weak pointer expires, which shows the collection held the only strong reference to the
  // removed document.
  EXPECT_TRUE(first.expired());
  EXPECT_EQ(docs.Count(), 2);
  EXPECT_EQ(docs.Item(1), d2);
  EXPECT_EQ(docs.Item(2), d3);
  EXPECT_EQ(docs.ItemIndex("DOC3"), 2);
  EXPECT_EQ(docs.ItemIndex("DOC1"), -1);

  docs.Remove("doc3");
  EXPECT_EQ(docs.Count(), 1);
  EXPECT_EQ(d3.use_count(), 1);  // only this test still holds it
  EXPECT_THROW(docs.Remove("DOC3"), std::out_of_range);
  // With one entry left, position 2 no longer exists.
  EXPECT_THROW(docs.Remove(2), std::out_of_range);
  EXPECT_EQ(docs.Count(), 1);

  // A removed key can be used again.
  const auto again = docs.Add("DOC1");
  EXPECT_EQ(docs.Item("DOC1"), again);
}

TEST(DocumentCollection, IteratesInPositionOrder) {
  DocumentCollection docs;
  docs.Add("DOC1");
  docs.Add("DOC2");
  docs.Add("DOC3");
  docs.Remove("DOC2");
  std::vector<std::string> keys;
  // Range-for visits entries in position order, so after DOC2 is removed only DOC1 and DOC3
  // remain, in that order.
  for (const auto& d : docs) keys.push_back(d->Key);
  EXPECT_EQ(keys, (std::vector<std::string>{"DOC1", "DOC3"}));
  docs.Clear();
  EXPECT_EQ(docs.Count(), 0);
}

}  // namespace
}  // namespace norva
