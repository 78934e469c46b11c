// The operations that hand out records.

#include "catalog/refusal.h"
#include "records/bundle.h"
#include "records/cards.h"
#include "records/fighters.h"
#include "records/prizes.h"
#include "records/ranks.h"
#include "records/shop.h"
#include "records/tournaments.h"
#include "rules/chests.h"
#include "server/operations.h"

namespace standin {
namespace {

Operation Shared(Json (*record)(const World&)) {
  return [record](Call& call) { return record(call.world); };
}

/// A record of the player whose id follows the operation's name.
Operation Mine(Json (*record)(const World&, const Account&)) {
  return [record](Call& call) { return record(call.world, call.Player(call.Segment(0))); };
}

/// The same for a player or a rival.
Operation Anyones(Json (*record)(const World&, const Account&)) {
  return [record](Call& call) {
    const std::optional<Account> rival = RivalAccount(call.world, call.Segment(0));
    return record(call.world, rival ? *rival : call.Player(call.Segment(0)));
  };
}

/// A load reads the player before the bundle, so what a load credits is credited here. A bought chest left half open is
/// not: a reload keeps its screen open, and the game goes on taking its rows.
Json PlayerAtLoad(Call& call) {
  Account& account = call.Player(call.Segment(0));
  SettleOwedChests(call.world, account);
  return MyPlayer(call.world, account);
}

Json StartUp(Call& call) {
  Account& account = call.Player(call.Segment(0));
  const Json bundle = Bundle(call.world, account);
  ++account.logins;
  // The game shows these once, and never says that it has.
  account.gifts.clear();
  for (Badge& badge : account.badges) badge.seen = true;
  return bundle;
}

// The socket transports load the gifts and the medals one by one, and what the game is handed it shows once, as it does
// the bundle's.
Json GiftsAtLoad(Call& call) {
  Account& account = call.Player(call.Segment(0));
  const Json gifts = MyGifts(call.world, account);
  // The load asks for them once, so it is counted here.
  ++account.logins;
  account.gifts.clear();
  return gifts;
}

/// The line is the same for a rival's profile, whose medals are only read.
Json MedalsAtLoad(Call& call) {
  if (const std::optional<Account> rival = RivalAccount(call.world, call.Segment(0))) {
    return MyMedals(call.world, *rival);
  }
  Account& account = call.Player(call.Segment(0));
  const Json medals = MyMedals(call.world, account);
  for (Badge& badge : account.badges) badge.seen = true;
  return medals;
}

Json CurrentRanks(Call& call) {
  constexpr std::string_view kSuffix = "_Global";
  const Content& content = call.world.content;
  std::string_view list = call.Segment(0);
  const auto skip = [&](std::string_view word) {
    const bool found = list.starts_with(word);
    if (found) list.remove_prefix(word.size());
    return found;
  };

  if (list == "top10countries_Global") return CountryRanks(content, &Rival::medals);
  Require(skip("top10players") && list.ends_with(kSuffix), "Unknown rank list");
  list.remove_suffix(kSuffix.size());
  const Period period = skip("Weekly") ? &Rival::week : &Rival::medals;
  Require(list.empty() || skip("In"), "Unknown rank list");
  return PlayerRanks(content, period, std::string(list));
}

Json LastSeasonRanks(Call& call) {
  if (call.Segment(0) == "lastSeasonCountriesRankTop100") return CountryRanks(call.world.content, &Rival::lastSeason);
  Require(call.Segment(0) == "lastSeasonPlayersRankTop100Ranks", "Unknown rank list");
  return PlayerRanks(call.world.content, &Rival::lastSeason);
}

/// The line protocol names the player where REST names the country; these two look the country up.
Json WeeklyInMyCountry(const World& world, const Account& account) {
  return PlayerRanks(world.content, &Rival::week, account.country);
}

Json LastWeekInMyCountry(const World& world, const Account& account) {
  return PlayerRanks(world.content, &Rival::lastWeek, account.country);
}

Json TutorialPlayer(const World& world) { return MyPlayer(world, NewAccount(world, "Newcomer", "ch_32", "Italy")); }

Json TutorialOpponent(const World& world) {
  const Story& firstLesson = world.content.belts.front().stories.front();
  return OpponentRecord(world, MakeOpponent(world, firstLesson, world.content.opponents.front(), 0, "", 0));
}

}  // namespace

void AddReads(Operations& operations) {
  operations.insert({
      {"GET server/ping", [](Call&) { return true; }},
      {"GET server/list", Shared(ServerList)},
      {"GET server/alllist", Shared(ServerList)},
      // True means that this version may go on.
      {"GET debug/needsupdate", [](Call&) { return true; }},
      {"GET localization/languages", Shared(Languages)},

      {"GET init/getallmy", StartUp},
      {"GET init/getwonbelt", Mine(WonBelt)},
      {"GET init/giftsatload", GiftsAtLoad},
      {"GET init/medalsatload", MedalsAtLoad},
      {"GET tournament/getinfo", Shared(TournamentsInfo)},
      {"GET player/getmy", PlayerAtLoad},
      {"GET player/getmyview", Mine(PlayerProfile)},
      {"GET player/getglobaly", Anyones(PlayerProfile)},
      {"GET medal/getglobaly", Anyones(MyMedals)},

      {"GET ability/getmy", Mine(MyAbilities)},
      {"GET achievement/getmy", Mine(MyAchievements)},
      {"GET ai/getmy", Mine(MyAis)},
      {"GET belt/getmy", Mine(MyBelts)},
      {"GET character/getmy", Mine(MyCharacters)},
      {"GET chest/getmy", Mine(MyChests)},
      {"GET chestfree/getmy", Mine(MyFreeChests)},
      {"GET chestmedal/getmy", Mine(MyMedalChests)},
      {"GET dailyreward/getmy", Mine(MyDailyRewards)},
      {"GET elixir/getmy", Mine(MyElixirs)},
      {"GET gift/getmy", Mine(MyGifts)},
      {"GET medal/getmy", Mine(MyMedals)},
      {"GET preset/getmy", Mine(MyPresets)},
      {"GET shop/getmy", Mine(MyShop)},
      {"GET skin/getmy", Mine(MySkins)},
      {"GET tournament/getmy", Mine(MyTournaments)},

      {"GET ability/getall", Shared(AllAbilities)},
      {"GET belt/getall", Shared(AllBelts)},
      {"GET character/getall", Shared(AllCharacters)},
      {"GET chestdeffinition/getall", Shared(ChestDefinitions)},
      {"GET skin/getall", Shared(AllSkins)},

      {"GET tutorial/starters", Shared(Starters)},
      {"GET tutorial/player", Shared(TutorialPlayer)},
      {"GET tutorial/ai", Shared(TutorialOpponent)},

      {"GET rank/getmy", CurrentRanks},
      {"GET rank/getmyold", LastSeasonRanks},
      {"GET rank/resetdate", [](Call& call) { return RankResetDate(call.world.now); }},
      {"GET rank/lastweek", [](Call& call) { return PlayerRanks(call.world.content, &Rival::lastWeek); }},
      {"GET rank/weeklyinmycountry", Mine(WeeklyInMyCountry)},
      {"GET rank/lastweekinmycountry", Mine(LastWeekInMyCountry)},
      {"GET rank/lastweekbycountry",
       [](Call& call) { return PlayerRanks(call.world.content, &Rival::lastWeek, call.Segment(0)); }},
  });
}

}  // namespace standin
