// The last section of the shop page, where the player types a redeem code.
#pragma once

#include "framework/view_kit.h"

class MInputBox;
class MSVContent;
class PromoCode;

/// The input and its mark, which no flow shows.
class PRedeem final : public AMPrefab<PRedeem> {
 public:
  using AMPrefab::AMPrefab;

  PRedeem& SetSharedData(Ref<PromoCode> promoCode);
  /// Copies what was typed last into the code.
  PRedeem& BindCode();
  PRedeem& GreenCheck();
  /// Empties the input.
  PRedeem& Reset();
  /// For the rest of the run.
  PRedeem& Lock();

  const Ref<MInputBox>& InputBox() const { return inputBox; }

 private:
  void RenderPipeline() override;

  Ref<MInputBox> inputBox;
  Ref<MImage> validCode;
  Ref<PromoCode> code;
};

/// Built straight into the page's list, without a canvas of its own.
class PShopRedeemCode final : public AMPrefab<PShopRedeemCode> {
 public:
  using AMPrefab::AMPrefab;

  const Ref<PRedeem>& Redeem() const { return redeem; }

 private:
  void RenderPipeline() override;

  Ref<MSVContent> msvContent;
  Ref<MImage> backgroundCont;
  Ref<MImage> codeBg;
  Ref<PRedeem> redeem;
};
