/*
 * Chooses items through EVENT_MIDDLESCREEN_CHOOSE and looks at the popup that SStaticObjects
 * holds: which actions it offers, that the same popup serves one item after another, and that
 * choosing an item removes its new mark. Offers() runs the command and reads the popup's nodes at
 * once, with no frame in between.
 */
#include "items/commands/middle_screen_commands.h"

#include "app/scenes/static_objects.h"
#include "items/loadout_test.h"
#include "items/views/item_info.h"

namespace {

class ItemInfoOpen : public LoadoutTest {
 protected:
  // The popup is reached through the static objects' instance, so that must exist before a command
  // runs.
  ItemInfoOpen() { SStaticObjects::Create("StaticObjects"); }

  /// Which of the two actions the popup offers.
  std::string Offers(const Ref<Item>& item) {
    New<EVENT_MIDDLESCREEN_CHOOSE>(item, nullptr)->Execute();
    host::Node& popup = SStaticObjects::Instance().ItemInfo->Root()->GetNode();
    // Asks for visibility in the hierarchy, so an action under a hidden parent counts as not
    // offered.
    const auto shown = [&](const char* name) { return popup.Find(name)->IsActiveInHierarchy(); };
    // "use " keeps its trailing space when it stands alone, which is why the first expectation
    // below has one.
    return fmt::format("{}{}", shown("Use") ? "use " : "", shown("Upgrade") ? "upgrade" : "");
  }
};

TEST_F(ItemInfoOpen, OffersWhatSuitsTheItem) {
  const Ref<Skin> worn = MakeSkin("sk_31", "gloves", R"({"icon": "Belt_Red"})");
  const Ref<Skin> other = MakeSkin("sk_32", "feet", R"({"icon": "Belt_Red"})");
  MDomainCache::mySkins->add(worn);
  MDomainCache::mySkins->add(other);
  // Puts sk_31 on in place of sk_11, so it is worn while sk_32 is merely owned.
  MDomainCache::myCharacters->get(0)->swapSkin("sk_11", "sk_31", worn);

  // This skin was not added to mySkins, and upgrading is not offered for it.
  EXPECT_EQ(Offers(MakeSkin("sk_12", "feet", R"({"icon": "Belt_Red"})")), "use ");
  const Ref<PItemInfo> first = SStaticObjects::Instance().ItemInfo;
  EXPECT_EQ(Offers(worn), "upgrade");
  EXPECT_EQ(Offers(other), "use upgrade");
  EXPECT_EQ(Offers(MDomainCache::myCharacters->get(0)), "upgrade");
  EXPECT_EQ(Offers(MDomainCache::myCharacters->get(1)), "use upgrade");
  EXPECT_TRUE(SStaticObjects::Instance().ItemInfo == first);
}

TEST_F(ItemInfoOpen, ClearsTheNewMark) {
  const Ref<Character> other = MDomainCache::myCharacters->get(1);
  other->setIsNew(true);
  New<EVENT_MIDDLESCREEN_CHOOSE>(other, nullptr)->Execute();
  EXPECT_FALSE(other->getIsNew());
  EXPECT_EQ(SStaticObjects::Instance().ItemInfo->Root()->GetNode().WorldPosition().x, -1120);
}

}  // namespace
