// How code gets per-frame, per-physics-step and contact callbacks.
#pragma once

#include <string>

#include "framework/entities/entity.h"
#include "host/scene/behaviour.h"
#include "host/scene/node.h"

/// An entity with a `host::Behaviour` of type `T` on its node: `New<MMonoBehaviour<MLerper>>(list)->Controller()`.
template <class T>
class MMonoBehaviour final : public Shared {
 public:
  /// On a new empty node.
  explicit MMonoBehaviour(std::string name, const Ref<MEntity>& parent = nullptr)
      : MMonoBehaviour(New<MEntity>(host::Node::Create(std::move(name), MEntity::ParentNode(parent)))) {}
  /// On the node of that entity.
  explicit MMonoBehaviour(const Ref<MEntity>& root) : root(root), controller(root->GetNode().template Add<T>()) {}

  bool IsAbsent() const override { return !controller; }
  /// Throws once it is destroyed.
  T& Controller() const { return *controller; }
  const Ref<MEntity>& Root() const { return root; }

  /// Destroys the node, not just the behaviour.
  void Destroy() { root->Destroy(); }

 private:
  Ref<MEntity> root;
  host::Handle<T> controller;
};
