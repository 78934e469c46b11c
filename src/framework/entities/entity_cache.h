// The templates that every interface and fight object is copied from, and the table that they register in.
#pragma once

#include <vector>

#include "host/scene/component.h"

class MEntity;

/// The numbers of the templates.
struct MKey {
  static constexpr int mFactory = 0;
  static constexpr int mImage = 1;
  static constexpr int mButton = 2;
  static constexpr int mText = 3;
  static constexpr int mInputBox = 4;
  static constexpr int mCanvasWorld = 5;
  static constexpr int mCanvasOverlay = 6;
  static constexpr int mSpineSkeleton = 7;
  static constexpr int mCharacterCont = 8;
  static constexpr int mAudioSource = 9;
  static constexpr int mBoundingBox = 10;
  static constexpr int mBoxCollider = 11;
  static constexpr int mRigidBody = 12;
  static constexpr int mMaskedShape = 13;
  static constexpr int MScrollView = 14;
  static constexpr int MSVContent = 15;
  static constexpr int mCamera = 16;
  static constexpr int mSpineUI = 17;
  static constexpr int mAudioContainer = 18;

  static constexpr int GET_SUM = mFactory + mImage + mButton + mText + mInputBox + mCanvasWorld + mCanvasOverlay +
                                 mSpineSkeleton + mCharacterCont + mAudioSource + mBoundingBox + mBoxCollider +
                                 mRigidBody + mMaskedShape + MScrollView + MSVContent + mCamera + mSpineUI +
                                 mAudioContainer;
};

/// Entities by key. The templates take the first slots. A key outside the table throws.
class MEntityCache {
 public:
  /// Starts again with an empty table.
  static void Init(int cacheSize, int lastTaken);
  /// For templates: refuses a key beyond the reserved ones.
  static void AddPredefined(int mKey, Ref<MEntity> mEntity);
  /// The key 0 asks for the next free slot, whose number is written back.
  static void Add(int& mKey, Ref<MEntity> mEntity);
  /// Empty for an empty slot.
  static Ref<MEntity> Get(int mKey);

 private:
  static Ref<MEntity>& Slot(int mKey);

  static std::vector<Ref<MEntity>> _cache;
  static int _lastTaken;
};

/// Registers the template it is put on, then removes itself. The last one sets `MFactory::MFACTORY_LOADED`.
class ReservedReference final : public host::Component {
 public:
  explicit ReservedReference(int objectID) : objectID(objectID) {}

 private:
  static constexpr int DESIRED_SUM = MKey::GET_SUM;

  void OnCreate() override;

  static inline int sum = 0;
  int objectID;
};
