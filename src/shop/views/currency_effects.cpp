/*
 * Draws two showers of currency. One builds a set of spinning diamonds up front and hands them to
 * a burst effect, which Burst plays after Render; the other shows a bought amount and sends
 * freshly made icons out from the centre.
 */
#include "shop/views/currency_effects.h"

#include "framework/effects/sprite_animation.h"
#include "host/core/random.h"
#include "host/scene/node.h"

void PCurrencySpawner::RenderPipeline() {
  origin = MFactory::NULL_WORLD(root)->SetName("Origin");
  for (int i = 0; i < amount; ++i) {
    // `at` is what enforces the limit: an amount of 51 throws at index 50. The plain index on the
    // next line is then known to be in range.
    currency.at(i) = MFactory::CreateMSpriteAnimation(origin, "diamond_rotation", "diamond", 53, 67, true, 0, 0, 1);
    currency[i]->Play();
  }
  burstEffect = root->GetNode().Add<MSpriteBurstEffect>();
  // The amount goes along with the list, because the slots past it are null.
  burstEffect->Initialize(origin, currency, amount);
}

PCurrencySpawner& PCurrencySpawner::Burst() {
  burstEffect->Play();
  return *this;
}

void PCurrencyBuyVisual::RenderPipeline() {
  iconsRoot = MFactory::NULL_WORLD(root)->SetName("IconsRoot");
  icons.clear();
  amountTxt = MFactory::CreateMText(MFactory::NULL_WORLD(iconsRoot)->SetName("amountRoot"), "", "amount", 0, 0, 70);
}

PCurrencyBuyVisual& PCurrencyBuyVisual::ShowAndAnimate(int amount, int countToDisplay, const std::string& icon) {
  amountTxt->SetText("+" + std::to_string(amount));
  // The number of icons is independent of the amount: 500 with a count of 10 shows "+500" and ten
  // icons. A count of 0 shows the text alone, and repeated calls add to the icons already there.
  for (int i = 0; i < countToDisplay; ++i) icons.emplace_back(CreateIcon(icon))->Animations().Play("iconsSpawn");
  return *this;
}

Ref<MImage> PCurrencyBuyVisual::CreateIcon(const std::string& icon) {
  constexpr int kReach = 340;
  const Ref<MImage> image = MFactory::CreateMImage(iconsRoot, MSpriteCache::Get(icon), "icon", 0, 0, 1);
  image->SetRotation(host::random::Between(-25, 64));
  const int x = host::random::Below(-kReach, kReach);
  const int y = host::random::Below(-kReach, kReach);
  // Each icon gets its own clip with its own end point, under the one name that ShowAndAnimate
  // plays.
  image->EnableAnimations().Animations().AddAnimationMoveXY(0.1f, 0, x, 0, y, "iconsSpawn");
  return image;
}
