/*
 * Builds two single-image views: the overlay switches its image on and off, the other view its
 * root canvas.
 */
#include "framework/widgets/texts/pictures.h"

void PImageOverlay::RenderPipeline() {
  overlay = MFactory::CreateMImage(root, nullptr, "overlay", 0, 0, 1);
  overlay->Disable();
}

PImageOverlay& PImageOverlay::BindToEntity(const Ref<MEntity>& element) {
  // Only the x scale is read: an element scaled (2, 3) passes on 2 alone.
  return Hide().SetPosition(element->GetPosition()).SetScale(element->GetScale().x);
}

PImageOverlay& PImageOverlay::Show(const std::string& image) {
  overlay->Enable();
  overlay->SetSprite(MSpriteCache::Get(image));
  return *this;
}

PImageOverlay& PImageOverlay::Hide() {
  overlay->Disable();
  return *this;
}

void PCanvasTest::RenderPipeline() {
  testImg = MFactory::CreateMImage(root, MSpriteCache::Get("bg_mainMenu_Shop"), "test", 0, 0, 1);
}

PCanvasTest& PCanvasTest::Show() { return After(RootCanvas()->Show()); }

PCanvasTest& PCanvasTest::Hide() { return After(RootCanvas()->Hide()); }
