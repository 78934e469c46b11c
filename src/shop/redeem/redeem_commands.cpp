#include "shop/redeem/redeem_commands.h"

#include <algorithm>

#include "app/navigation/menu_pages.h"
#include "app/navigation/nav_bar.h"
#include "app/navigation/swipe_controller.h"
#include "app/scenes/main_overlay.h"
#include "chests/commands/opening_commands.h"
#include "chests/model/chest.h"
#include "chests/model/reward.h"
#include "chests/views/items_bought.h"
#include "domain/constants/translation_defaults.h"
#include "domain/domain_access.h"
#include "domain/model/item_collection.h"
#include "framework/hooks.h"
#include "framework/widgets/popups/middle_screen_commands.h"
#include "framework/widgets/popups/screen_message.h"
#include "net/calls/shop_calls.h"
#include "net/rest/api_rest.h"
#include "net/socket/socket_api.h"
#include "shop/model/promo_code.h"
#include "shop/redeem/redeem_section.h"
#include "shop/views/currencies.h"

namespace {

constexpr float kMessageY = -769;
/// What a request that got no answer at all says.
constexpr const char* kNoAnswer = "ERROR AT GETTING MESSAGE";
constexpr const char* kInvalidCode = "Invalid code!";
/// Where REST's own word for an empty answer stands; the server's message over the sockets stands at `kMessageY`.
constexpr float kInvalidCodeY = -400;

void ShowMessageAt(const std::string& text, int size, float y) {
  FrameworkHooks::screenMessage()->ShowMessage(text, size, 0, y);
}

}  // namespace

EVENT_REDEEM_VALIDATE::EVENT_REDEEM_VALIDATE(Ref<PRedeem> redeem, Ref<PromoCode> code)
    : redeem(redeem),
      code(std::move(code)),
      invalid_code(New<EVENT_SHOW_MESSAGE>(TranslationDefaults::msgInvalidCode, 0, kMessageY)) {}

void EVENT_REDEEM_VALIDATE::ScriptedEvent() {
  const Ref<PRedeem> view = redeem.Lock();
  if (!view) return;
  if (PromoCode::exceededLimit()) {
    view->Lock();
    New<EVENT_SHOW_MESSAGE>(TranslationDefaults::msgAttemptLimit, 0, kMessageY)->Execute();
    return;
  }
  view->BindCode();
  if (code->isEmpty()) return;
  if (!code->isValid()) {
    PromoCode::incrementTries();
    invalid_code->Execute();
    view->Reset();
    return;
  }
  New<SERVER_EVENT_REDEEM>(view, code)->Execute();
}

void SERVER_EVENT_REDEEM::CallRest() { Ask(ApiRest::redeemCode(code->getCode()), false); }

void SERVER_EVENT_REDEEM::CallServerOld() { Ask(ApiServerOld::redeemCode(code->getCode()), true); }

void SERVER_EVENT_REDEEM::CallServer() { Ask(ApiServer::redeemCode(code->getCode()), true); }

void SERVER_EVENT_REDEEM::Ask(const Ref<MRequest<ItemCollection<Reward>>>& request, bool showsServerMessage) {
  using Answer = MRequest<ItemCollection<Reward>>;
  Send(
      request,
      [this, showsServerMessage](Answer& answered) {
        CallDone();
        redeem->GreenCheck();
        // A refusal without words of the server's would show an empty message: the game's own stand in for them.
        MCoroutine::Instance().Init(
            iOpenClaim(answered.getParram(),
                       showsServerMessage && !answered.getMessage().empty() ? answered.getMessage() : kInvalidCode,
                       showsServerMessage ? kMessageY : kInvalidCodeY));
      },
      // Without an answer there is no message of the server's to show.
      [this](Answer& /*failed*/) {
        CallDone();
        Reject(kNoAnswer, 50, 0);
      });
}

Routine SERVER_EVENT_REDEEM::iOpenClaim(Ref<ItemCollection<Reward>> rewards, std::string message, float messageY) {
  const Ref<SERVER_EVENT_REDEEM> self(*this);
  if (rewards && rewards->size() > 0) {
    co_await WaitSeconds(0.2f);
    New<EVENT_REDEEM_CLAIM>(redeem, code, rewards->getCollection())->Execute();
    co_return;
  }
  Reject(message, 50, messageY);
}

void SERVER_EVENT_REDEEM::Reject(const std::string& message, int size, float y) {
  redeem->Reset();
  ShowMessageAt(message, size, y);
  PromoCode::incrementTries();
  code->saveToRedemeed();
}

EVENT_REDEEM_CLAIM::EVENT_REDEEM_CLAIM(Ref<PRedeem> redeem, Ref<PromoCode> code,
                                       std::vector<Ref<Reward>> redeemedReward)
    : redeem(std::move(redeem)), code(std::move(code)), redeemedReward(std::move(redeemedReward)) {
  // The chest is the first reward that is one, wherever it stands in the list.
  const auto found = std::ranges::find_if(this->redeemedReward, [](const Ref<Reward>& r) { return r->isChest(); });
  if (found == this->redeemedReward.end()) return;
  chestReward = *found;
  const std::string type = chestReward->getType();
  chest = New<Chest>(type.substr(0, type.find('_')));
}

void EVENT_REDEEM_CLAIM::Credit(const std::vector<Ref<Reward>>& rewards) {
  MDomainAccess::Instance().addRewards(rewards);
  // The bar shows a redeemed currency only when it is told of it.
  if (!SMainOverlay::IsBuilt()) return;
  for (const Ref<Reward>& reward : rewards) {
    if (reward->isValute() && !reward->isChest()) {
      SMainOverlay::Instance().Currencies->Add(reward->getType(), reward->getCount(), true);
    }
  }
}

Routine EVENT_REDEEM_CLAIM::iPipeline() {
  code->saveToRedemeed();
  redeem->Reset();
  if (!chestReward) {
    // The items are the player's at once; their screen, over a bout or another screen, would take the camera to the
    // shop's page, so it waits for the menus, as a granted chest does.
    Credit(redeemedReward);
    if (SMainOverlay::IsBuilt()) SMainOverlay::Instance().NavBar->UpdateNotification();
    WhenShopPageIsUp([rewards = redeemedReward] {
      const Ref<PMSItemsBought> received = New<PMSItemsBought>(MFactory::NULL_WORLD(nullptr));
      received->SetOverdideSorting().SetSharedData(rewards);
      New<EVENT_MIDDLESCREEN_OPEN>(received, nullptr, false)->Execute();
      // The screen stands on the shop page, which the player may have left while the code's answer came.
      SwipeController::KeepToPage(kShopPageX);
    });
    co_return;
  }
  // Rewards beside the chest are not in it, so they are credited now.
  std::vector<Ref<Reward>> others;
  for (const Ref<Reward>& reward : redeemedReward) {
    if (reward != chestReward) others.push_back(reward);
  }
  Credit(others);
  const auto call = New<SERVER_EVENT_REDEEM_CLAIM_CHEST>(chestReward->getType());
  WaitingChest waiting(chest);
  const bool claimed = co_await call->Run();
  // A refused claim has shown its message and reloads; there is no chest to open then.
  if (!claimed) co_return;
  waiting.Open(call->ServerResponse().To<Chest>());
}
