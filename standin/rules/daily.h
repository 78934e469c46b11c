// The track of daily rewards, one claim a day, and the chests that it gives.
#pragma once

#include "rules/account.h"

namespace standin {

/// The entry of the current track that is claimed next. A track starts again once all its days are claimed.
int TrackDay(const Content& content, const Account& account);
/// Whether that entry can be claimed now: a day after the last claim, on its belt or a later one.
bool IsDailyDue(const World& world, const Account& account);

/// Claims the entry with that id and credits its prize. A chest is owed instead, for "shop/redeemchest" to hand out.
Reward ClaimDaily(const World& world, Account& account, const std::string& entryId);

/// Hands out an owed chest of that type, open in the queue of bought chests.
const Chest& RedeemChest(const World& world, Account& account, const std::string& type);

}  // namespace standin
