/*
 * Builds the scene that the game starts from: the routine runner, the camera and a factory with an
 * inactive shelf of templates. `BuildTemplates` registers each template under an `MKey`, and the
 * small helpers above it add the components. Wrappers ask for a template by key and then require
 * its components, as `MText` does with its label, so a template must carry whatever its wrapper
 * requires.
 */
#include "framework/first_scene.h"

#include "framework/entities/asset_caches.h"
#include "framework/entities/camera.h"
#include "framework/entities/entity_cache.h"
#include "framework/events/coroutine.h"
#include "host/audio/audio.h"
#include "host/physics/body.h"
#include "host/render/camera.h"
#include "host/scene/node.h"
#include "host/skeleton/followers.h"
#include "host/skeleton/skeleton_drawables.h"
#include "host/skeleton/skeleton_player.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/image.h"
#include "host/ui/input_field.h"
#include "host/ui/label.h"
#include "host/ui/layout.h"
#include "host/ui/mask.h"
#include "host/ui/scroll_rect.h"

namespace {

using host::Node;

constexpr Vec2 kLabelBox{800, 800};
constexpr int kInputFontSize = 60;
// An alpha of 140 out of 255 is about 55 percent; the channels left out keep the defaults of
// `Color`.
constexpr Color kHintColor{.a = 140};
constexpr Color kInvisible{.a = 0};
constexpr Vec2 kFighterBoxSize{264, 300};
// The upward 150 is half the height of 300, so a box centred on this offset spans 0 to 300 in y
// and -197 to 67 in x.
constexpr Vec2 kFighterBoxOffset{-65, 150};

// A null parent serves the camera and the factory, which stand outside the shelf.
Node& Register(Node* parent, std::string name, int key) {
  Node& node = Node::Create(std::move(name), parent);
  node.Add<ReservedReference>(key);
  return node;
}

// Takes no touches, so that a picture lying over a button does not block it. `AddButton` adds its
// image without this.
void AddPicture(Node& node) { node.Add<host::Image>().SetRaycastTarget(false); }

host::Label& AddLabel(Node& node) {
  auto& label = node.Add<host::Label>();
  label.SetFont(MFontCache::Get(FontID::WHITE));
  label.SetRaycastTarget(false);
  node.Require<host::RectTransform>().SetSize(kLabelBox);
  return label;
}

// Returns the canvas so that the overlay template can change its render mode; the world template
// keeps the default one.
host::Canvas& AddCanvas(Node& node) {
  node.Add<host::RectTransform>();
  return node.Add<host::Canvas>();
}

void AddTouchableCanvas(Node& node) {
  AddCanvas(node);
  node.Add<host::Raycaster>();
}

void AddButton(Node& node) {
  node.Add<host::Image>();
  node.Add<host::Button>();
}

host::Label& AddInputLabel(Node& box, std::string name) {
  Node& node = Node::Create(std::move(name), &box);
  host::Label& label = AddLabel(node);
  label.SetFontSize(kInputFontSize);
  node.Add<host::ParentFitter>(host::ParentFitter::Mode::Cover);
  return label;
}

void AddInputBox(Node& node) {
  AddTouchableCanvas(node);
  node.Add<host::Image>();
  AddInputLabel(node, "hint").SetColor(kHintColor);
  AddInputLabel(node, "text");
  // Added last, when the image and both labels are already in place.
  node.Add<host::InputField>();
}

void AddMask(Node& node) {
  AddPicture(node);
  node.Add<host::Mask>();
  // The node's own image gives the mask its shape, and this child is the picture seen through it.
  AddPicture(Node::Create("picture", &node));
}

void AddScrollView(Node& node) {
  AddTouchableCanvas(node);
  // The base image only gives the view its size and catches its drags; what is seen is the frame.
  node.Add<host::Image>().SetColor(kInvisible);
  AddPicture(Node::Create("frame", &node));
  // Comes after the base image and the frame, so that the node is complete when it is handed over.
  host::ScrollRect::Assemble(node);
}

void AddScrollContent(Node& node) {
  AddTouchableCanvas(node);
  node.Add<host::SizeFitter>();
}

// The player is the same for both kinds of skeleton; only the drawable differs, a mesh for
// `mSpineSkeleton` and a graphic for `mSpineUI`.
template <class Drawable>
void AddSkeleton(Node& node) {
  node.Add<host::SkeletonPlayer>();
  node.Add<Drawable>();
}

void AddBoundingBox(Node& node) {
  node.Add<host::BoneFollower>();
  node.Add<host::BoxFollower>();
}

// Shared by the bare collider template and the character container, so a change of size or offset
// reaches both.
void AddFighterBox(Node& node) {
  auto& box = node.Add<host::BoxCollider>();
  box.size = kFighterBoxSize;
  box.offset = kFighterBoxOffset;
}

void AddCharacterContainer(Node& node) {
  node.Add<host::RigidBody>();
  AddFighterBox(node);
}

void BuildTemplates(Node& factory) {
  // The shelf is inactive from the start, so that no template is seen, touched or pushed while the game loads.
  Node* const shelf = &Node::Create("templates", &factory);
  shelf->SetActive(false);

  AddPicture(Register(shelf, "image", MKey::mImage));
  AddButton(Register(shelf, "button", MKey::mButton));
  AddLabel(Register(shelf, "text", MKey::mText));
  AddInputBox(Register(shelf, "inputBox", MKey::mInputBox));
  AddCanvas(Register(shelf, "canvas", MKey::mCanvasWorld));
  AddCanvas(Register(shelf, "overlay", MKey::mCanvasOverlay)).SetMode(host::RenderMode::ScreenOverlay);
  AddSkeleton<host::SkeletonMesh>(Register(shelf, "skeleton", MKey::mSpineSkeleton));
  AddCharacterContainer(Register(shelf, "characterContainer", MKey::mCharacterCont));
  Register(shelf, "audioSource", MKey::mAudioSource).Add<host::AudioSource>();
  AddBoundingBox(Register(shelf, "boundingBox", MKey::mBoundingBox));
  AddFighterBox(Register(shelf, "boxCollider", MKey::mBoxCollider));
  Register(shelf, "rigidBody", MKey::mRigidBody).Add<host::RigidBody>();
  AddMask(Register(shelf, "mask", MKey::mMaskedShape));
  AddScrollView(Register(shelf, "scrollView", MKey::MScrollView));
  AddScrollContent(Register(shelf, "scrollContent", MKey::MSVContent));
  AddSkeleton<host::SkeletonGraphic>(Register(shelf, "uiSkeleton", MKey::mSpineUI));
  // A bare node with a key and no further component.
  Register(shelf, "audioContainer", MKey::mAudioContainer);
}

}  // namespace

void BuildFirstScene() {
  // The runner comes first, so that `MCoroutine::Instance` can answer for whatever is built after
  // it.
  Node::Create("Runner").Add<MCoroutine>();

  Node& camera = Register(nullptr, "Camera", MKey::mCamera);
  camera.SetPosition(MCamera::ORTHO_DEFAULT_POS);
  camera.Add<host::Camera>();

  // The factory itself stays active; only the shelf below it is switched off.
  BuildTemplates(Register(nullptr, "Factory", MKey::mFactory));
}
