// The operations that find, create, link and remove accounts.

#include <fmt/format.h>

#include "catalog/refusal.h"
#include "records/fighters.h"
#include "records/ranks.h"
#include "rules/rewards.h"
#include "server/operations.h"

namespace standin {
namespace {

constexpr size_t kLongestId = 128;
constexpr int kSocialLinkDiamonds = 3;

Json Existence(bool exists, const std::string& country) {
  return {{"server", kServerName}, {"exists", exists}, {"countryName", country}};
}

bool IsNameTaken(Call& call, const std::string& name) {
  return call.store.HasName(name) || IsRivalName(call.world.content, name);
}

Json PlayerExists(Call& call) {
  const std::optional<Account> account = call.store.Find(call.Segment(0));
  return Existence(account.has_value(), account ? account->country : "");
}

/// A loopback address lies in no country, so none is suggested.
Json NameExists(Call& call) { return Existence(IsNameTaken(call, call.Segment(0)), ""); }

Json CreatePlayer(Call& call) {
  Account account = NewAccount(call.world, call.Text("name"), call.Text("idCharacter"), call.Text("countryName"));
  account.platform = call.Text("platform");
  Require(Contains(std::array{"ANDROID", "IOS", "EDITOR"}, account.platform), "Unknown platform");
  Require(!IsNameTaken(call, account.name) && !call.store.Find(account.id), "That name is taken");
  return MyPlayer(call.world, call.Adopt(std::move(account)));
}

/// Gives an account the id of a game-services user. "NEW" is what the game asks for while it has no id.
void Rename(Call& call, const std::string& oldId, const std::string& newId) {
  Require(!newId.empty() && newId != "NEW" && newId.size() <= kLongestId, "That is not a player id");
  Account& account = call.Player(oldId);
  call.store.Remove(oldId);
  call.store.Remove(newId);
  account.id = newId;
}

Json ConnectService(Call& call) {
  const std::string oldId = call.Text("oldId");
  const std::string newId = call.Text("newId");
  Require(oldId == newId || !call.store.Find(newId), "That user already has an account");
  Rename(call, oldId, newId);
  return true;
}

Json OverrideAccount(Call& call) {
  Rename(call, call.Text("currentId"), call.Text("serviceId"));
  return true;
}

Json RemoveAccount(Call& call) {
  call.RemovePlayer(call.Text("id"));
  return true;
}

Json MoveToCountry(Call& call) {
  ChangeCountry(call.Sender(), call.Text("newCountryName"));
  return true;
}

Json ConnectSocial(Call& call) {
  Account& account = call.Player(call.Text("playerID"));
  // A user may withhold everything but the id.
  SocialLink social{call.Text("fbId"), call.OptionalText("fbName"), call.OptionalText("fbGender"),
                    call.OptionalText("fbEmail")};
  Require(!social.id.empty(), "That is not a user id");
  account.social = std::move(social);
  // Each connect is rewarded, as the game rewards each one that it completes.
  Grant(call.world, account, Reward{"diamond", kSocialLinkDiamonds});
  return true;
}

Json LogLoadError(Call& call) {
  fmt::print(stderr, "The game failed to load: {}\n", Json(call.Text("errorMessage")).dump());
  return true;
}

}  // namespace

void AddAccountOperations(Operations& operations) {
  operations.insert({
      {"GET player/playerexists", PlayerExists},
      {"GET player/usernameexists", NameExists},
      {kCreatePlayer, CreatePlayer},
      {"POST player/serviceconnect", ConnectService},
      {"POST player/overrideaccount", OverrideAccount},
      {"POST player/removenewaccount", RemoveAccount},
      {"POST player/changecountry", MoveToCountry},
      {"POST player/fbconnect", ConnectSocial},
      {"POST debug/loaderror", LogLoadError},
  });
}

}  // namespace standin
