// The fixture of tests that build one view and look at its nodes.
#pragma once

#include <string>
#include <vector>

#include "framework/view_kit.h"
#include "host/scene/node.h"
#include "host/scene/scene.h"
#include "support/framework_test.h"
#include "support/test_commands.h"

class WidgetTest : public FrameworkTest {
 protected:
  /// Renders a view on a touchable canvas of its own.
  template <class View>
  Ref<View> Build(const std::string& name = "view") {
    return New<View>(MFactory::NULL_WORLD(page)->AddRaycaster().SetName(name))->Render();
  }

  /// The same for a view that is bound first. It keeps the name even if it names its root itself.
  template <class View>
  Ref<View> BuildFor(auto&& model, const std::string& name = "view") {
    return New<View>(MFactory::NULL_WORLD(page)->AddRaycaster())->SetSharedData(model).Render().SetName(name);
  }

  /// The node at a path below the page. Throws when there is none.
  host::Node& At(const std::string& path) const { return *host::Handle<host::Node>(page->GetNode().Find(path)); }
  bool Has(const std::string& path) const { return page->GetNode().Find(path) != nullptr; }
  std::string TextAt(const std::string& path) const { return At(path).Require<host::Label>().Text(); }
  Ref<MImage> ImageAt(const std::string& path) const { return New<MImage>(At(path)); }

  std::string SpriteAt(const std::string& path) const { return ImageAt(path)->GetSpriteName(); }
  float FillAt(const std::string& path) const { return ImageAt(path)->GetImage().FillAmount(); }
  bool IsShown(const std::string& path) const { return At(path).IsActiveInHierarchy(); }

  /// A command that adds a word to `happened`.
  Ref<AMScriptableEvent> Note(std::string word) {
    return New<ActionEvent>([this, word] { happened.push_back(word); });
  }

  static int Routines() { return host::Scene::Current().RoutineCount(); }

  Ref<MCanvas> page = MFactory::NULL_WORLD(nullptr)->AddRaycaster();
  std::vector<std::string> happened;
};
