/*
 * Checks how records are read from JSON and written back, and how collections of them behave, down
 * to a weighted random draw. Coin, a small record made for the purpose, lists its fields once in
 * Describe, and that one list serves both directions. AfterRead then fills in what depends on the
 * fields just read.
 */
#include <gmock/gmock.h>

#include "domain/model/item_random_collection.h"
#include "support/records/reading.h"

namespace {

enum class Shape { Round, Square };

// Reading looks a shape up by name here, and its index is the enum's value, so the order must
// match Shape. The array is static because the span only points to it.
std::span<const std::string_view> MemberNames(Shape) {
  static constexpr std::string_view kNames[] = {"ROUND", "SQUARE"};
  return kNames;
}

struct Coin final : BaseObject {
  using BaseObject::BaseObject;

  void Describe(Fields& fields) override {
    BaseObject::Describe(fields);
    fields("worth", worth);
    fields("shape", shape);
    fields("change", change);
    fields.ReadOnly("weight", weight);
    fields.WriteOnly("heavy", heavy);
  }

  // The weight is read but not written, and this flag is written but not read, so it has to be
  // worked out between the two: 2.5 gives true.
  void AfterRead() override { heavy = weight > 1; }

  // Not zero on purpose of the checks: the nested {} below comes out with worth 0, which shows
  // that an absent field is reset rather than left at its initial value.
  int worth = 7;
  Shape shape = Shape::Round;
  std::vector<Ref<Coin>> change;
  float weight = 0;
  bool heavy = false;
};

Ref<ItemCollection<Coin>> Coins(std::initializer_list<const char*> ids) {
  const auto coins = New<ItemCollection<Coin>>();
  for (const char* id : ids) coins->add(New<Coin>(id));
  return coins;
}

TEST(Record, IsReadLenientlyAndWrittenInFieldOrder) {
  const auto coin =
      Read<Coin>(R"({"WORTH": 1, "worth": "5", "Id": 12, "shape": "SQUARE", "weight": 2.5, "x": 0, "change": [{}]})");

  // "Id" has filled id, the number 12 has become text and the text "5" a number. The unknown "x"
  // is dropped, and the shape, read by name, is written as its number.
  EXPECT_EQ(coin->getJson(),
            R"({"id":"12","worth":5,"shape":1,"change":[{"id":"","worth":0,"shape":0,"change":[],"heavy":false}],)"
            R"("heavy":true})");
}

TEST(Record, RefusesValuesThatDoNotFit) {
  // 3000000000 is beyond an int, 1e300 beyond a float, and 2 is one past the last Shape.
  for (const char* text : {R"([])", R"({"worth": 3000000000})", R"({"worth": "many"})", R"({"shape": "OVAL"})",
                           R"({"shape": 2})", R"({"change": {}})", R"({"weight": 1e300})", R"({"id": []})"}) {
    EXPECT_THROW(Read<Coin>(text), JsonError) << text;
  }
  EXPECT_THROW(Read<ItemCollection<Coin>>(R"({"collection": [null]})"), JsonError);
}

TEST(ItemCollection, TellsAnAbsentListFromAnEmptyOne) {
  EXPECT_TRUE(Read<ItemCollection<Coin>>(R"({"collection": []})")->isEmpty());

  const auto listless = Read<ItemCollection<Coin>>("{}");
  EXPECT_TRUE(listless->isNull());
  EXPECT_ANY_THROW(listless->size());
}

TEST(ItemCollection, HandlesAbsentElements) {
  const auto coins = Coins({"a", "b"});
  const auto stranger = New<Coin>("c");

  EXPECT_EQ(coins->getIndexOf("c"), -1);
  // An object that is not in the list gives 0, not -1 as an unknown id does, so 0 is no proof that
  // it was found. The remove below still takes nothing out.
  EXPECT_EQ(coins->getIndexOf(stranger), 0);
  EXPECT_FALSE(coins->getAt(-1));
  EXPECT_THROW(coins->get(2), std::out_of_range);
  EXPECT_FALSE(coins->remove(stranger));

  // With no element of that id the last one is replaced, so "b" gives way to "c"; an empty list
  // has no last one and throws. In contrast, update appends what it doesn't find.
  coins->updateNoInsert(stranger);
  EXPECT_EQ(coins->getJson(), Coins({"a", "c"})->getJson());
  coins->update(New<Coin>("d"));
  coins->update(New<Coin>("a"));
  EXPECT_EQ(coins->getJson(), Coins({"a", "c", "d"})->getJson());
  EXPECT_THROW(Coins({})->updateNoInsert(stranger), std::out_of_range);
}

TEST(ItemRandomCollection, GivesWhatTheWeightsDoNotCoverToTheLastOfThem) {
  host::random::Seed(1);
  const ItemRandomCollection<Coin> table("table", {0, 100, 0}, Coins({"a", "b", "c"})->getCollection());

  std::map<std::string, int> draws;
  for (int i = 0; i < 10100; ++i) ++draws[table.getItem()->getId()];

  EXPECT_EQ(draws["a"], 0);
  // The draw has 101 equally likely outcomes and the weights cover 100, so the last item gets the
  // one left over: 10100 / 101 = 100 draws, despite its weight of 0.
  EXPECT_NEAR(draws["c"], 100, 35);
}

}  // namespace
