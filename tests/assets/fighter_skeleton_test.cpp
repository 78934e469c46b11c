// Holds the built fighter to what the rules of a bout need of its skins, boxes and timing.

#include <gmock/gmock.h>

#include <fstream>
#include <glm/glm.hpp>
#include <set>
#include <sstream>

#include "domain/constants/animation_names.h"
#include "domain/constants/constants.h"
#include "fight/engine/fighter/ability_coefs.h"
#include "host/assets/assets.h"
#include "host/skeleton/skeleton.h"
#include "items/model/move_tables.h"

namespace {

using host::SkeletonAnimation;
using testing::AllOf;
using testing::Ge;
using testing::Le;

// Multiplies skeleton units into the units in which the bout measures distance: a closest distance
// of 180 is 180 / 12 = 15 skeleton units.
constexpr float kStageUnits = 12;
// Front edge of the head and torso boxes outside a guard. Distance() adds it for the opponent, so
// it must agree with what the hurt box test measures on the skeleton.
constexpr float kHurtBoxFront = 4.5f;
constexpr float kClosestDistance = 180;
constexpr float kPhysicsStep = 0.02f;
// EachMoment looks at 401 poses, both ends included. A box that vanishes for less than one
// four-hundredth of an animation can go unseen.
constexpr int kSamples = 400;

// The spelling matters beyond the lookup: a hit's "limb" plus "_Box" must equal one of these, and
// the "L_" prefix decides which target a limb may score on.
const std::vector<std::string> kLimbBoxes{"L_Fist_Box", "R_Fist_Box", "L_Foot_Box", "R_Foot_Box"};
const std::set<std::string> kGuards{AnimationNames::BLOCK_HEAD_L, AnimationNames::BLOCK_HEAD_R,
                                    AnimationNames::BLOCK_TORSO_L, AnimationNames::BLOCK_TORSO_R,
                                    AnimationNames::BACKWARD_DODGE};

/// The attachments that the game takes from an item of each kind, by slot.
using Rows = std::map<std::string, std::vector<std::string>>;
// A name can stand under several slots, as L_Foot does under R_Foot. The skin must have it in each
// of them, because the lookup goes by slot and name together.
const std::map<std::string, Rows> kRows{
    {"character",
     {{"Head", {"Head", "Head_Back"}},
      {"Neck", {"Neck"}},
      {"R_Fist", {"R_Fist_Rotated"}},
      {"L_Fist", {"Skin_Color", "Skin_Color_Rotated"}}}},
    {"kimono",
     {{"Torso", {"Torso", "Torso_Back"}},
      {"R_Up_Arm", {"R_Up_Arm"}},
      {"R_Low_Arm", {"R_Low_Arm"}},
      {"L_Up_Arm", {"L_Up_Arm"}},
      {"L_Low_Arm", {"L_Low_Arm"}},
      {"R_Up_Leg", {"R_Up_Leg"}},
      {"R_Low_Leg", {"R_Low_Leg", "Leg_Back", "L_Low_Leg"}},
      {"L_Up_Leg", {"L_Up_Leg"}},
      {"L_Low_Leg", {"L_Low_Leg", "Leg_Back"}}}},
    {"gloves", {{"R_Glove", {"R_Glove", "R_Glove_Rotated"}}, {"L_Glove", {"L_Glove", "L_Glove_Rotated"}}}},
    {"feet",
     {{"R_Foot", {"R_Foot", "Foot_Down", "L_Foot"}}, {"L_Foot", {"L_Foot", "Foot_Back", "Foot_Front", "R_Foot"}}}},
    {"belt", {{"Belt", {"Belt"}}, {"Belt_Front", {"Belt_Front", "Belt_Back"}}}}};

// Starts inside out, so the first point included sets both corners. This holds only for
// coordinates between -1000 and 1000. While nothing is included, it shares height with nothing.
struct Bounds {
  Vec2 low{1000};
  Vec2 high{-1000};

  void Include(Vec2 point) {
    low = glm::min(low, point);
    high = glm::max(high, point);
  }

  // Edges that merely touch count as shared, so a strike must stay clear of the wrong target by
  // more than zero.
  bool SharesHeightWith(const Bounds& other) const { return low.y <= other.high.y && other.low.y <= high.y; }
};

/// An unbroken stretch in which a limb's box is there, in fractions of the animation, and all that it covers.
struct Contact {
  std::string box;
  float from = 0;
  float to = 0;
  Bounds swept = {};

  // The greatest gap between two fighters at which the limb still touches. A tip at 20 gives (20 +
  // 4.5) * 12 = 294.
  float Distance() const { return (swept.high.x + kHurtBoxFront) * kStageUnits; }
};

// Reads the authored file under ASSET_SOURCES, not a built asset. A file that cannot be opened
// adds nothing to the stream, so Parse is then given an empty text.
Json ReadSource(const std::string& path) {
  std::stringstream text;
  text << std::ifstream(ASSET_SOURCES "/" + path).rdbuf();
  return Json::Parse(text.str());
}

/// How far a fighter gets from rest by a moment of its animation, as the bout eases its velocity and its speed.
float Travel(float velocity, float speed, float animationTime) {
  float distance = 0;
  float currentVelocity = 0;
  float currentSpeed = 1;
  // Animation time advances by the eased speed while distance grows by the plain step. A faster
  // animation therefore takes fewer steps to reach the same moment and covers less ground.
  for (float time = 0; time + currentSpeed * kPhysicsStep < animationTime; time += currentSpeed * kPhysicsStep) {
    // The pull to zero comes before the pull to the target, so the velocity settles below it: 0.16
    // of the target after one step, and about 0.7 of it in the long run.
    currentVelocity = std::lerp(std::lerp(currentVelocity, 0.f, kPhysicsStep * 4), velocity, kPhysicsStep * 8);
    // The inner blend is 0.02 + 1.48 * 0.1 = 0.168, so a target speed of 1.5 gives 1.084 after the
    // first step.
    currentSpeed = std::lerp(currentSpeed, speed, std::lerp(0.02f, 1.5f, kPhysicsStep * 5));
    distance += currentVelocity * kPhysicsStep;
  }
  return distance;
}

class FighterSkeleton : public testing::Test {
 protected:
  // Measures the slot's box in the skeleton's present pose, after moving every corner by the
  // bone's matrix. An empty result means that nothing is attached to the slot at that moment,
  // which is how a limb that cannot hit is recognised.
  std::optional<Bounds> Box(const std::string& slotName) const {
    const int slot = data->SlotIndex(slotName);
    const host::Attachment* box = skeleton.AttachmentOf(slot);
    if (!box) return {};
    Bounds bounds;
    for (const Vec2 point : box->points) bounds.Include(skeleton.BoneMatrix(data->Slots()[slot].bone) * Vec3(point, 1));
    return bounds;
  }

  // The third column of a bone's matrix is its translation, hence the place of the joint.
  Vec2 Joint(const std::string& bone) const { return skeleton.BoneMatrix(data->BoneIndex(bone))[2]; }

  // Poses the shared skeleton and leaves it in the last pose looked at, so anything wanted from
  // the rest pose has to be read before. One failure anywhere in the test ends the sampling, and
  // later calls then look at nothing.
  void EachMoment(const SkeletonAnimation& animation, const std::function<void(float fraction)>& look) {
    for (int sample = 0; sample <= kSamples && !HasFailure(); ++sample) {
      const float fraction = float(sample) / kSamples;
      SCOPED_TRACE(animation.name + " at " + std::to_string(fraction));
      skeleton.Pose(&animation, fraction * animation.duration);
      look(fraction);
    }
  }

  std::vector<Contact> Contacts(const SkeletonAnimation& animation) {
    std::vector<Contact> contacts;
    for (const std::string& name : kLimbBoxes) {
      // Reset for each limb, so that a box still there at the end of one limb's pass does not
      // swallow the start of the next.
      bool wasThere = false;
      EachMoment(animation, [&](float fraction) {
        const std::optional<Bounds> box = Box(name);
        // A box that was absent in the previous sample opens a new contact. One limb that strikes
        // twice thus gives two contacts, each with its own swept area.
        if (box && !wasThere) contacts.push_back({name, fraction});
        wasThere = box.has_value();
        if (!box) return;
        contacts.back().to = fraction;
        contacts.back().swept.Include(box->low);
        contacts.back().swept.Include(box->high);
      });
    }
    // The limbs were sampled one after another. Sorting by start puts the contacts in the order of
    // the hits in moves.json, which the tests pair by index.
    std::ranges::sort(contacts, {}, &Contact::from);
    return contacts;
  }

  void ExpectComplete(const std::string& kind, const std::string& equipName) const {
    for (const auto& [slot, names] : kRows.at(kind)) {
      for (const std::string& name : names) {
        const host::Attachment* picture = data->Skin(equipName)->Find(data->SlotIndex(slot), name);
        EXPECT_TRUE(picture && HasSprite(picture->image)) << equipName << "/" << slot << "/" << name;
      }
    }
  }

  void ExpectWearable(const std::string& kind, const Json& item) const {
    ExpectComplete(kind, item["equipName"].AsString());
    EXPECT_TRUE(HasSprite(item["icon"].AsString())) << item.Dump();
  }

  static bool HasSprite(const std::string& name) { return host::assets::Exists("textures/" + name + ".png"); }

  const Ref<host::SkeletonData> data = host::SkeletonData::Load("spine/character/newHeavy");
  // Built from data, so it must stay declared after it: members are initialised in order of
  // declaration.
  host::Skeleton skeleton{data};
  const Json moves = ReadSource("moves.json");
};

TEST_F(FighterSkeleton, EverythingThatCanBeWornIsCompleteAndHasItsIcon) {
  EXPECT_GE(data->Skin("Karateka_Heavy_Master")->AttachmentCount(), 34);
  // These names come from the game's constants rather than from the wardrobe file, so they are
  // checked separately.
  for (const char* character : CONSTANTS::CHAR_EQUIP) ExpectComplete("character", character);
  ExpectComplete("gloves", "equip_gear_red");
  ExpectComplete("feet", "equip_gear_red");

  const Json wardrobe = ReadSource("fighter/wardrobe.json");
  for (const Json& character : wardrobe["characters"].AsArray()) ExpectWearable("character", character);
  for (const Json& belt : wardrobe["belts"].AsArray()) ExpectWearable("belt", belt);
  for (const Json& set : wardrobe["sets"].AsArray()) {
    for (const char* kind : {"kimono", "gloves", "feet"}) ExpectWearable(kind, set[kind]);
  }
}

TEST_F(FighterSkeleton, BoxesRideTheUnscaledBonesThatTheGameFollows) {
  const std::map<std::string, std::string> bones{{"Head_Box", "Head"},     {"Torso_Box", "Spine_1"},
                                                 {"L_Fist_Box", "L_Fist"}, {"R_Fist_Box", "R_Fist"},
                                                 {"L_Foot_Box", "bone"},   {"R_Foot_Box", "R_Foot"}};
  for (const auto& [box, bone] : bones) EXPECT_EQ(data->Slots()[data->SlotIndex(box)].bone, data->BoneIndex(bone));
  for (const SkeletonAnimation& animation : data->Animations()) {
    EachMoment(animation, [&](float) {
      for (const auto& [box, bone] : bones) {
        // A determinant of 1 leaves a bone free to turn, while a mirrored one gives -1 and fails.
        EXPECT_NEAR(glm::determinant(glm::mat2(skeleton.BoneMatrix(data->BoneIndex(bone)))), 1, 0.001) << bone;
      }
    });
  }
}

TEST_F(FighterSkeleton, HurtBoxesAreAlwaysThereAndReachOutInAGuard) {
  skeleton.SetSkin(New<host::SkeletonSkin>("CustomSkin"));
  for (const SkeletonAnimation& animation : data->Animations()) {
    // A guard brings the front 4 units forward, which is 48 in the bout's distance.
    const float front = kGuards.contains(animation.name) ? 8.5f : kHurtBoxFront;
    EachMoment(animation, [&](float) {
      // value() throws when the box is missing, so these lines also prove that it is there at each
      // sampled moment.
      EXPECT_NEAR(Box("Head_Box").value().high.x, front, 0.01);
      EXPECT_NEAR(Box("Torso_Box").value().high.x, front, 0.01);
    });
  }
}

TEST_F(FighterSkeleton, OnlyStrikesHaveLimbBoxes) {
  for (const std::string& box : kLimbBoxes) EXPECT_FALSE(Box(box)) << box;
  std::set<std::string> strikes;
  for (const Json& move : moves.AsArray()) strikes.insert(move["animation"].AsString());
  // Moves may share an animation, and the set counts it once.
  EXPECT_EQ(strikes.size(), 16u);
  for (const SkeletonAnimation& animation : data->Animations()) {
    // Works both ways: a strike without a contact fails, and so does any other animation that has
    // one.
    EXPECT_EQ(Contacts(animation).empty(), !strikes.contains(animation.name)) << animation.name;
  }
}

TEST_F(FighterSkeleton, EachHitReachesOnlyItsTargetWithALimbThatScoresThere) {
  // Both targets are measured before Contacts moves the skeleton, so they describe the opponent at
  // rest.
  const Bounds head = Box("Head_Box").value();
  const Bounds torso = Box("Torso_Box").value();
  for (const Json& move : moves.AsArray()) {
    SCOPED_TRACE(move["id"].AsString());
    const std::vector<Contact> contacts = Contacts(data->Animation(move["animation"].AsString()));
    ASSERT_EQ(contacts.size(), move["hits"].AsArray().size());
    for (std::size_t index = 0; index < contacts.size(); ++index) {
      const Contact& contact = contacts[index];
      const Json& hit = move["hits"].At(index);
      const bool atHead = hit["target"].AsString() == "head";
      EXPECT_EQ(contact.box, hit["limb"].AsString() + "_Box");
      // A left limb must aim at the head and a right fist at the torso. The right foot may aim at
      // either.
      EXPECT_TRUE(contact.box == "R_Foot_Box" || atHead == contact.box.starts_with("L_"));
      EXPECT_EQ(contact.swept.SharesHeightWith(head), atHead);
      EXPECT_EQ(contact.swept.SharesHeightWith(torso), !atHead);
      EXPECT_NEAR(contact.swept.high.x, hit["tip"].AsFloat(), 0.1);

      const float bossesBlockAt = move["id"].AsString() == "ab_61" ? 250 : 310;
      EXPECT_GT(contact.Distance(), kClosestDistance);
      // Together the limits keep the tip between 180 / 12 - 4.5 = 10.5 and 310 / 12 - 4.5, about
      // 21.3. For ab_61 the upper end is about 16.3.
      EXPECT_LT(contact.Distance(), bossesBlockAt);
      // The opponent faces the other way, so the far side of its head lies at 15 - head.low.x.
      // With a head reaching back to -4 that is 19, and the swept area has to begin before it.
      EXPECT_LT(contact.swept.low.x, kClosestDistance / kStageUnits - head.low.x) << "passes through at close range";
    }
  }
}

TEST_F(FighterSkeleton, StrikesLandFromTheirFullRangeAndAsCountersBeforeTheyCanBeInterrupted) {
  for (const Json& move : moves.AsArray()) {
    const std::string& id = move["id"].AsString();
    SCOPED_TRACE(id);
    const float interrupt = GainsOf(id).interrupt;
    const SkeletonAnimation& animation = data->Animation(move["animation"].AsString());
    const std::vector<Contact> contacts = Contacts(animation);
    ASSERT_FALSE(contacts.empty());
    const auto range = [&](const Contact& contact, float velocity, float speed) {
      // Reach and travel add up. Travel is taken up to the last moment of the contact, with its
      // fraction turned into seconds.
      return contact.Distance() + Travel(velocity, speed, contact.to * animation.duration);
    };
    EXPECT_GE(range(contacts.front(), move["velocity"].AsFloat(), 1), 340 + move["dynamicDistance"].AsFloat());
    // A counter plays at 1.5 times the speed and is judged by its last contact, whereas the
    // ordinary strike above is judged by its first.
    EXPECT_GE(range(contacts.back(), AbilityCoefs::ReturnAbVelBoost(animation.name), 1.5f), 495);
    EXPECT_LE(contacts.back().to, interrupt - 0.1f);
  }
}

TEST_F(FighterSkeleton, ACombinationScoresOnceWithThePointsOfTheHitThatLanded) {
  for (const Json& move : moves.AsArray()) {
    const std::string& id = move["id"].AsString();
    SCOPED_TRACE(id);
    const SkeletonAnimation& animation = data->Animation(move["animation"].AsString());
    const std::vector<Contact> contacts = Contacts(animation);
    ASSERT_EQ(std::ssize(contacts), TraitsOf(id).combo);
    if (contacts.size() == 1) continue;

    EXPECT_LT(contacts[0].to, contacts[1].from);
    // The window is in seconds of animation: an interrupt at 0.8, a second contact from 0.5 and a
    // length of 1.2 s give 0.36 s, which passes.
    EXPECT_LT((GainsOf(id).interrupt - contacts[1].from) * animation.duration, 0.5f) << "would score twice";
    const int firstPoints = move["hits"].At(0)["points"].AsInt();
    // No answer from ComboPoints means that the first hit's points stand. They must still hold
    // when the first contact ends, and have changed by the start of the second if the two hits
    // differ.
    EXPECT_EQ(ComboPoints(id, contacts[0].to).value_or(firstPoints), firstPoints);
    EXPECT_EQ(ComboPoints(id, contacts[1].from).value_or(firstPoints), move["hits"].At(1)["points"].AsInt());
  }
}

TEST_F(FighterSkeleton, TheLengthsThatTimeStepsBlocksAndRecoveriesAreInRange) {
  const auto length = [&](const std::string& name) { return data->Animation(name).duration; };
  EXPECT_THAT(length(AnimationNames::FORWARD), AllOf(Ge(0.65f), Le(0.75f)));
  EXPECT_THAT(length(AnimationNames::BACK), AllOf(Ge(0.6f), Le(0.8f)));
  for (const char* name : {AnimationNames::GOT_HIT_HEAD, AnimationNames::GOT_HIT_TORSO, AnimationNames::IDLE}) {
    EXPECT_EQ(length(name), length(AnimationNames::BACK)) << name;
  }
  // Solved for the length, a guard must be shorter than 0.5 * 1.4 / 0.75, about 0.93 s.
  for (const std::string& guard : kGuards) EXPECT_LT(0.75f * length(guard) / 1.4f, 0.5f) << guard;
  for (const char* name : {AnimationNames::CLEANUP, AnimationNames::CLEANUP_FALL}) EXPECT_LT(length(name), 2.3f);
}

TEST_F(FighterSkeleton, AnimationsKeepToTheFloorAndEndWhereTheyBegan) {
  const float standingAnkle = Joint("L_Ankle").y;
  // A second skeleton that is never posed, kept as the rest pose to compare with.
  const host::Skeleton stance{data};
  for (const SkeletonAnimation& animation : data->Animations()) {
    const bool leavesTheFloor = animation.name.starts_with("flying") || animation.name == AnimationNames::CLEANUP_FALL;
    EachMoment(animation, [&](float) {
      EXPECT_EQ(Joint("root"), Vec2(0)) << "the bout moves the fighter, not the animation";
      const float lowestAnkle = std::min(Joint("L_Ankle").y, Joint("R_Ankle").y);
      EXPECT_GT(lowestAnkle, standingAnkle - 0.4f);
      EXPECT_TRUE(leavesTheFloor || lowestAnkle < standingAnkle + 2.5f) << lowestAnkle;
    });
    for (int bone = 0; bone < std::ssize(data->Bones()); ++bone) {
      // EachMoment has just left the skeleton at the animation's end. That end is compared with
      // the rest pose, by the places of the joints and not by their rotations.
      EXPECT_LT(glm::distance(skeleton.BoneMatrix(bone)[2], stance.BoneMatrix(bone)[2]), 0.01f) << animation.name;
    }
  }
}

}  // namespace
