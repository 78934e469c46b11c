/*
 * Places a trigger box and a warning sign at either end of the stage, with the side turned into a
 * sign of -1 or 1 that mirrors their positions.
 */
#include "fight/presentation/stage/edge.h"

#include "fight/engine/fighter/hit_colliders.h"
#include "framework/entities/mono_behaviour.h"
#include "framework/entities/physics_bodies.h"
#include "framework/view_kit.h"

namespace {

float DirectionOf(StageSide side) { return side == StageSide::Left ? -1 : 1; }

}  // namespace

Ref<PEdge> PEdge::Create(const Ref<MEntity>& stage, StageSide side, const Ref<PPlayer>& player,
                         const Ref<PPlayer>& opponent) {
  const float x = 1220 * DirectionOf(side);
  // Rendering comes first: it creates the collider that the controller is attached to, and makes
  // it the root that `SetPosition` moves.
  return New<PEdge>(stage)->Render().SetPosition(x, -235).AddCollisionController(player, opponent);
}

Ref<MImage> PEdge::CreateWarning(const Ref<MEntity>& stage, StageSide side) {
  const char* const name = side == StageSide::Left ? "warningL" : "warningR";
  const float direction = DirectionOf(side);
  const Ref<MCanvas> canvas = MFactory::NULL_WORLD(stage)->OverrideSorting(3).SetName(name);
  // The scale is 3 on the left and -3 on the right, so the two signs mirror each other.
  return MFactory::CreateMImage(canvas, MSpriteCache::Get("Warning_1"), name, 1140 * direction, 60, -3 * direction);
}

void PEdge::RenderPipeline() {
  mBoxCollider = MFactory::CreateMBoxCollider(root, true, "edge", 0, 0, 1);
  mBoxCollider->SetColliderOffset(0, -119).SetColliderSize(300, 261);
  // From here on, whatever moves this prefab moves the box itself.
  root = mBoxCollider;
}

PEdge& PEdge::AddCollisionController(const Ref<PPlayer>& player, const Ref<PPlayer>& opponent) {
  mBoxCollider->GetNode().Add<EdgeCollider>().Initialize(player, opponent);
  return *this;
}
