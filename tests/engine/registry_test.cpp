/*
 * Checks that a Registry keeps its entries in the order they were put in, finds them by name or
 * id, and can be copied. Putting a known name again changes the item where it stands and leaves
 * its id alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/registry.hpp"

namespace quorl::engine {
namespace {

std::vector<std::string> Names(const Registry<int>& r) {
  std::vector<std::string> out;
  for (const auto& e : r) out.push_back(e.name);
  return out;
}

TEST(Registry, KeepsLoadOrderAndIdsThroughReplaceRemoveAndCopy) {
  Registry<int> r;
  r.Put("a", 1);
  r.Put("b", 2);
  r.Put("c", 3);
  int idB = r.IdOf("b");
  r.Put("b", 20);  // in place
  EXPECT_EQ(Names(r), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(r.IdOf("b"), idB);
  EXPECT_EQ(r.FindId(idB)->item, 20);
  EXPECT_TRUE(r.Remove(r.IdOf("a")));
  EXPECT_FALSE(r.Remove(12345));
  EXPECT_EQ(r.Find("a"), nullptr);
  r.Put("a", 4);
  EXPECT_EQ(Names(r), (std::vector<std::string>{"b", "c", "a"})) << "a reload after removal goes last";

  Registry<int> copy = r;
  copy.Put("b", 99);
  copy.Put("d", 5);
  EXPECT_EQ(r.FindId(idB)->item, 20) << "a copy is independent";
  EXPECT_EQ(copy.FindId(idB)->item, 99);
  // The copy took over a with its id, so d needs a number beyond those already given out.
  EXPECT_NE(copy.IdOf("d"), r.IdOf("a")) << "ids stay unique after copying";
  r = copy;
  EXPECT_EQ(Names(r), (std::vector<std::string>{"b", "c", "a", "d"}));
}

}  // namespace
}  // namespace quorl::engine
