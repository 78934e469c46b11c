// Rewards, chests, daily rewards, achievements and badges as the game reads them.
#pragma once

#include "records/json.h"

namespace standin {

Json RewardRecord(const Content& content, const Reward& reward);
Json RewardRecords(const Content& content, const Rewards& rewards);
Json ChestRecord(const Content& content, const Chest& chest);

Json ChestDefinitions(const World& world);

Json MyChests(const World& world, const Account& account);
Json MyFreeChests(const World& world, const Account& account);
Json MyMedalChests(const World& world, const Account& account);
Json MyDailyRewards(const World& world, const Account& account);
/// Only those already earned, because the game shows every achievement that it is sent as completed.
Json MyAchievements(const World& world, const Account& account);
Json MyMedals(const World& world, const Account& account);
Json MyGifts(const World& world, const Account& account);

}  // namespace standin
