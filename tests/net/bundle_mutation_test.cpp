// Damaged bundles must load or fail cleanly. Most of this test's worth is in a sanitizer build.

#include <limits>
#include <random>
#include <set>

#include "net/loader_test.h"

namespace {

constexpr int kShares = 4;
constexpr int kMutationsOfAPart = 60;
/// No longer than this, a list inside a record may be one that must be complete, like the four worn skins.
constexpr std::size_t kShortList = 4;

/// The catalogues and the owned items are matched with each other, so they are never left out.
bool HoldsItems(std::string_view part) {
  return part.ends_with("Abilities") || part.ends_with("Characters") || part.ends_with("Skins");
}

class BundleMutations : public LoaderTest, public testing::WithParamInterface<int> {
 protected:
  /// The whole bundle is too slow to read thousands of times, and its lists only repeat the same kinds of record.
  Json Shortened(const Json& value, std::size_t keep, bool isCollection = true) const {
    if (value.IsObject()) {
      Json::Object members;
      for (const auto& [key, member] : value.Members()) {
        members.emplace_back(key, Shortened(member, keep, key == "collection"));
      }
      return members;
    }
    if (!value.IsArray()) return value;
    const bool mayShorten = isCollection || value.Elements().size() > kShortList;
    Json::Array elements;
    for (const Json& element : value.Elements()) {
      const bool needed = !element.IsObject() || neededIds.contains(element["id"].StringOr(""));
      if (needed || !mayShorten || elements.size() < keep) elements.push_back(Shortened(element, keep, false));
    }
    return elements;
  }

  /// The members of a bundle around one part, as text.
  std::string OtherParts(const Json& bundle, const std::string& part) const {
    std::string text;
    for (const auto& [key, value] : bundle.Members()) {
      const bool keepOne = key == "allCharacters" || (HoldsItems(key) && HoldsItems(part));
      if (key != part) text += fmt::format(R"("{}":{},)", key, Shortened(value, keepOne ? 1 : 0).Dump());
    }
    return text;
  }

  static void Collect(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (value.IsArray()) {
      for (Json& element : value.AsArray()) Collect(element, values);
    } else if (value.IsObject()) {
      for (auto& [key, member] : value.AsObject()) Collect(member, values);
    }
  }

  std::size_t Below(std::size_t end) { return random() % end; }

  Json Oddity(const Json& replaced) {
    using Int = std::numeric_limits<int>;
    using Long = std::numeric_limits<std::int64_t>;
    static const Json::Array numbers{0, -1, 14, 1000, Int::max(), Int::min(), Long::max(), Long::min(), 3e38, -1e308};
    static const Json::Array texts{"", "_", "-", "x", "a b", "hw", "ab_", "9999999999", "\xc3\xa7"};
    static const Json::Array others{nullptr, nullptr, true, 7, "text", Json::Array(), Json::Object(), Json::Array(2)};
    const bool sameKind = (replaced.IsNumber() || replaced.IsString()) && Below(3) > 0;
    const Json::Array& choices = !sameKind ? others : replaced.IsNumber() ? numbers : texts;
    return choices[Below(choices.size())];
  }

  void Damage(Json& value) {
    if (value.IsObject() && !value.Members().empty() && Below(3) > 0) {
      value.AsObject().erase(value.AsObject().begin() + Below(value.Members().size()));
    } else if (value.IsArray() && !value.Elements().empty() && Below(3) > 0) {
      value.AsArray().resize(Below(value.Elements().size()));
    } else {
      value = Oddity(value);
    }
  }

  std::string Mutated(Json part) {
    for (std::size_t faults = 1 + Below(3); faults > 0; --faults) {
      std::vector<Json*> values;
      Collect(part, values);
      Damage(*values[Below(values.size())]);
    }
    return part.Dump();
  }

  void MutatePart(const Json& bundle, const std::string& key) {
    const Json part = Shortened(bundle[key], 2);
    const std::string start = fmt::format(R"({{"parram":{{{}"{}":)", OtherParts(bundle, key), key);
    AnswerWith(start + part.Dump() + "}}");
    ASSERT_EQ(Await<BundleLoader>(), Ending::Succeeded) << "Undamaged: " << key;

    for (int i = 0; i < kMutationsOfAPart; ++i) {
      const std::string mutated = Mutated(part);
      std::string answer = start + mutated + "}}";
      if (Below(20) == 0) answer.resize(Below(answer.size()));
      AnswerWith(answer);

      const auto before = CacheState();
      const Ending ending = Await<BundleLoader>();
      ASSERT_NE(ending, Ending::Unfinished) << key << ": " << mutated;
      ASSERT_EQ(CacheState() == before, ending == Ending::Failed) << key << ": " << mutated;
      ++endings[ending];
    }
  }

  std::mt19937 random{unsigned(GetParam())};
  /// Records that no list may lose.
  std::set<std::string> neededIds;
  std::map<Ending, int> endings;
};

TEST_P(BundleMutations, EachLoadsOrLeavesTheCacheIntact) {
  Load(server.CreateAccount("blue", true).id);
  const Json whole = Bundle()["parram"];
  // The player's character must be in the catalogue, and each move of the catalogue needs its slot.
  neededIds.insert(Cache::player->getCharacter()->getId());
  const Json movePools = Shortened(whole["allAbilities"], 2);
  for (const Json& pool : movePools.Elements()) {
    for (const Json& move : pool["collection"].Elements()) neededIds.insert(move["idAbility"].AsString());
  }

  const Json bundle = Shortened(whole, 2);
  const Json::Object& parts = bundle.Members();
  for (std::size_t i = GetParam(); i < parts.size(); i += kShares) MutatePart(bundle, parts[i].first);
  EXPECT_GT(endings[Ending::Succeeded], 0);
  EXPECT_GT(endings[Ending::Failed], 0);
}

INSTANTIATE_TEST_SUITE_P(Shares, BundleMutations, testing::Range(0, kShares));

}  // namespace
