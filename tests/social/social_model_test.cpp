/*
 * Checks the records behind the social pages, most of them read from JSON: the order of ranks and
 * the player's place in them, belts, countries, notifications and chats. Much of the input lies at
 * the edge of what the code accepts, such as the smallest and largest int, missing fields and
 * unreadable dates. Some calls change the record they are made on, so in the tests for the
 * player's place and for fresh notifications the order of the calls is part of what is checked.
 */
#include <gmock/gmock.h>

#include "domain/player/player.h"
#include "social/model/chat.h"
#include "social/model/country.h"
#include "social/model/notification.h"
#include "social/model/rank.h"
#include "social/network/settings_face.h"
#include "support/records/reading.h"

namespace {

// Joins the ids in list order, so that a whole ranking can be compared as one short string.
std::string Ids(const Ranks& ranks) {
  std::string ids;
  for (const Ref<Rank>& rank : ranks) ids += rank->getId();
  return ids;
}

TEST(Ranks, SortAnyRangeOfMedalsWithTiesReversed) {
  const auto ranks = Read<Ranks>(R"({"collection": [{"id": "a", "medals": 5}, {"id": "b", "medals": -2147483648},
                                                    {"id": "c", "medals": 2147483647}, {"id": "d", "medals": 5}]})");
  // The largest int comes first and the smallest last, a pair whose difference does not fit an
  // int. Among equals the later entry goes first, so d stands before a.
  EXPECT_EQ(Ids(ranks->sortRanks()), "cdab");

  // Long enough that an unstable sort would mix the ties.
  std::string collection;
  // The medals alternate between 0 and 1, which gives two ties of thirteen letters. B, D and so on
  // to Z have 1 and come first, each half in reverse order.
  for (char id = 'A'; id <= 'Z'; ++id) {
    collection += fmt::format(R"({{"id": "{}", "medals": {}}},)", id, (id - 'A') % 2);
  }
  // The last comma would make the JSON invalid.
  collection.pop_back();
  const auto many = Read<Ranks>("{\"collection\": [" + collection + "]}");
  EXPECT_EQ(Ids(many->sortRanks()), "ZXVTRPNLJHFDBYWUSQOMKIGECA");
}

TEST(Ranks, TakeThePlayerInOncePerWonMatch) {
  // All the calls to place work on this one list, so each starts from what the one before left.
  const auto ranks = Read<Ranks>(R"({"collection": [{"id": "a", "medals": 9}, {"id": "b", "medals": 7},
                                                    {"id": "c", "medals": 5}]})");
  const auto place = [&](const char* changes) {
    const auto me = Read<Player>(R"({"id": "M", "thisWeekStartMedals": 100})", changes);
    ranks->placeMe(*me, RanksCategory::PLAYERS, RanksType::WEEKLY, "server");
    return Ids(*ranks);
  };

  // The weekly score is the medals less the 100 at the start of the week. 105 gives 5, which only
  // ties with c and wins no place.
  EXPECT_EQ(place(R"({"medals": 105})"), "abc");
  // 108 gives 8, between 9 and 7. The player goes in and c drops off the end, so the list keeps
  // its length.
  EXPECT_EQ(place(R"({"medals": 108})"), "aMb");
  // 110 gives 10, enough for the first place, but a player already in the list is not moved until
  // shouldSort is set.
  EXPECT_EQ(place(R"({"medals": 110})"), "aMb");
  ranks->shouldSort = true;
  EXPECT_EQ(place(R"({"medals": 110})"), "Mab");
}

TEST(Ranks, TellTheTimeLeftInItsLargestFittingUnit) {
  SetClock(0);
  // With the clock at 0 these dates are plain distances. 74 hours read as 3 days, but 29 hours
  // stay hours and 60 minutes stay minutes. Twenty seconds and a date already past share the
  // vaguest text, and a date that cannot be read gives an empty one.
  const std::pair<const char*, const char*> cases[] = {
      {"1970-01-04T02:00Z", "Week ends in: 3 days"},     {"1970-01-02T05:00Z", "Week ends in: 29 hours"},
      {"1970-01-01T01:00Z", "Week ends in: 60 minutes"}, {"1970-01-01T00:00:20Z", "Week ends in few minutes"},
      {"1969-01-01T00:00Z", "Week ends in few minutes"}, {"on Sunday", ""}};
  for (const auto& [reset, text] : cases) EXPECT_EQ(Ranks::getTop3Subtitle(reset, RanksType::WEEKLY), text) << reset;
}

TEST(Rank, GivesACountryTheBeltOfItsAveragePlayer) {
  // 150 medals over 10 players make an average of 15.
  EXPECT_EQ(Read<Rank>(R"({"medals": 150, "count": 10})")->getBelt(), "yellow");
  // Without a count the medals are taken as they are, so 50 is judged as 50.
  EXPECT_EQ(Read<Rank>(R"({"medals": 50})")->getBelt(), "orange");
  // The smallest int divided by -1 is one more than the largest int, so this division would
  // overflow if done in int.
  EXPECT_EQ(Read<Rank>(R"({"medals": -2147483648, "count": -1})")->getBelt(), "dan2");
}

TEST(Countries, AreSplitIntoTheFeaturedAndTheirInitials) {
  std::vector<int> sizes;
  for (const char* table : Countries::Letter_Countries) sizes.push_back(Countries::Serialize(table)->size());
  EXPECT_THAT(sizes, testing::ElementsAre(10, 16, 21, 23, 5, 9, 7, 15, 4, 9, 4, 5, 9, 23, 17, 1, 12, 1, 4, 34, 11, 8, 4,
                                          3, 1, 2));

  EXPECT_EQ(Countries::Serialize("U")->get(5)->getName(), "Uruguay");
  EXPECT_EQ(Countries::Serialize("U")->get(6)->getIcon(), "US-Virgin-Islands");
  EXPECT_EQ(Countries::Serialize("Top")->getLast()->getRegion(), "northamerica");
  // Called without a table, the list has no entry under this lower-case name, and the search
  // returns an empty reference.
  EXPECT_FALSE(Countries::Serialize()->findByName("serbia"));
}

TEST(Notifications, AreFreshOnlyOnce) {
  // A category may be given by name or by number, and a numeric id is read as text. Only the third
  // entry is fresh: the first is seen and the second completed.
  const auto all = Read<Notifications>(R"({"collection": [
      {"id": 1, "category": "MESSAGE", "from": "ann", "seen": true}, {"id": 2, "completed": true},
      {"id": 3, "category": 2, "from": "ann", "parram": {"any": [1]}}]})");

  // Entry 1 is from ann too, but it is a message, so the search goes on to entry 3.
  EXPECT_EQ(all->getFriendRequest("ann")->getId(), "3");
  // Filtering also marks what it returns as seen, which is why the same call on the next line
  // finds nothing.
  EXPECT_EQ(all->filterUnseen().size(), 1);
  EXPECT_THAT(all->filterUnseen(), testing::IsEmpty());
}

TEST(Chats, ShrinkToTheirFirstMessages) {
  const auto chats =
      Read<Chats>(R"({"collection": [{"collection": []}, {"collection": [{"time": "8:00"}, {"time": "9:00"}]}]})");

  // The empty chat keeps its place, so index 1 is still the second chat. Its last message is now
  // its first one, whose id is its time.
  EXPECT_EQ(chats->getAllFirstMessages().get(1)->getLast()->getId(), "8:00");
}

}  // namespace

TEST(FacebookUserRecord, IsReadWhateverTheCaseOfItsKeysAndNeedsAnId) {
  // Keys are matched whatever their case, and a key that is not known, like "extra", does no harm.
  const FacebookUser user =
      SettingsFace::ReadUser(R"({"ID": "42", "Name": "Ayla", "eMail": "a@b.c", "gender": "female", "extra": 1})");
  EXPECT_EQ(user.ID, "42");
  EXPECT_EQ(user.Name, "Ayla");
  EXPECT_EQ(user.Email, "a@b.c");
  EXPECT_EQ(user.Gender, "female");
  EXPECT_EQ(SettingsFace::ReadUser(R"({"id": "7"})").Name, "");

  // A missing name is merely left empty, but the id must be a string with something in it. An
  // error reply has no id and so ends in the same exception.
  for (const char* unreadable :
       {R"({"error": "Only the logged-in user can be asked for"})", R"({"id": 7})", "[]", R"({"id": ""})"}) {
    EXPECT_THROW(SettingsFace::ReadUser(unreadable), std::exception) << unreadable;
  }
}
