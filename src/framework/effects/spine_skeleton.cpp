/*
 * Takes a skeleton player and its mesh from the entity's node and offers them as one object with
 * chainable setters. Data, skin, loop and first animation are written into the player's `setup`,
 * from which `Init` has the player make the skeleton. Speed and sorting order go straight to the
 * components and need no `Init`.
 */
#include "framework/effects/spine_skeleton.h"

#include "framework/effects/spine_customization.h"
#include "framework/entities/entity_cache.h"
#include "host/scene/node.h"
#include "host/skeleton/custom_skin.h"
#include "host/skeleton/skeleton_drawables.h"

MSpineSkeleton::MSpineSkeleton(const Ref<MEntity>& parent)
    : MEntityOf(MKey::mSpineSkeleton, parent),
      skAnimation(GetNode().Require<host::SkeletonPlayer>()),
      meshRenderer(GetNode().Require<host::SkeletonMesh>()) {}

MSpineSkeleton& MSpineSkeleton::SetDataAsset(Ref<host::SkeletonData> data) {
  // Kept here too because `FindAnimation` searches this reference, so it sees the new data even
  // before `Init`.
  dataAsset = std::move(data);
  skAnimation->setup.data = dataAsset;
  return *this;
}

MSpineSkeleton& MSpineSkeleton::SetInitSkin(std::string initialSkin) {
  skAnimation->setup.skin = std::move(initialSkin);
  return *this;
}

MSpineSkeleton& MSpineSkeleton::SetLoop(bool loop) {
  skAnimation->setup.loop = loop;
  return *this;
}

MSpineSkeleton& MSpineSkeleton::SetInitAnimation(std::string initialAnimation) {
  host::SkeletonPlayer::Setup& setup = skAnimation->setup;
  setup.animation = std::move(initialAnimation);
  // After a change of data, the name is meant for the skeleton that `Init` is yet to make.
  const bool isCurrent = skAnimation->IsInitialized() && &skAnimation->GetSkeleton().Data() == &*setup.data;
  // The loop flag is read as it stands now, so `SetLoop` has to come earlier in the chain to count
  // here.
  if (isCurrent) skAnimation->Set(setup.animation, setup.loop);
  return *this;
}

MSpineSkeleton& MSpineSkeleton::Init() {
  skAnimation->Init();
  return *this;
}

MSpineSkeleton& MSpineSkeleton::SetTimeScale(float timeScale) {
  skAnimation->SetSpeed(timeScale);
  return *this;
}

MSpineSkeleton& MSpineSkeleton::SetMeshLayer(int layerOrder) {
  meshRenderer->SetSortingOrder(layerOrder);
  return *this;
}

Ref<MSpineCustomization> MSpineSkeleton::AddCustomSkin() { return MSpineCustomization::AddTo(*skAnimation); }

// Needs `SetDataAsset` first, as the data is dereferenced unchecked.
const host::SkeletonAnimation* MSpineSkeleton::FindAnimation(const std::string& animationName) const {
  return dataAsset->FindAnimation(animationName);
}

host::CustomSkin& MSpineSkeleton::GetCustomSkin() const { return GetNode().Require<host::CustomSkin>(); }
