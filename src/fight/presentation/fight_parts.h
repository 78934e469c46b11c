// What every scene with a bout in it is made of.
#pragma once

#include "host/core/ref.h"

class Ai;
class FightCamera;
class MEntity;
class MImage;
class PAi;
class PEdge;
class MCanvas;
class PFightMap;
class PFightUI;
class PFightVFX;
class Player;
class PPlayer;
class PPlayerVFX;
class Tournament;
template <class T>
class MMonoBehaviour;

/// A fight scene derives from this, and adds the behaviours that play its bout.
class FightParts {
 public:
  /// The player's fighter and the opponent's.
  Ref<PPlayer> playerL;
  Ref<PPlayer> playerR;
  Ref<PAi> pAI;
  Ref<PEdge> edgeL;
  Ref<PEdge> edgeR;
  Ref<PPlayerVFX> vfxL;
  Ref<PPlayerVFX> vfxR;
  Ref<PFightVFX> fightVFX;
  Ref<PFightUI> fightUI;
  Ref<MImage> warningL;
  Ref<MImage> warningR;
  Ref<PFightMap> fightMap;
  Ref<MMonoBehaviour<FightCamera>> fightCamera;

 protected:
  virtual ~FightParts() = default;
  /// The display, not yet rendered; a scene with a display of its own makes that instead.
  virtual Ref<PFightUI> CreateHud(const Ref<MCanvas>& canvas);
  void Bind(Ref<Player> newPlayer, Ref<Ai> newAi, Ref<Tournament> newTournament);
  void ComposeMap(const Ref<MEntity>& stage);
  /// All of the above but the map.
  void ComposeBout(const Ref<MEntity>& stage);
  /// The same in two halves, for a scene that has more to build between them: the fighters, edges, banners, camera
  /// and display, and then the fighters' own effects.
  void ComposeFightersAndHud(const Ref<MEntity>& stage);
  void ComposeFighterEffects();
  void PlayMusic();
  /// Stops the music a moment later.
  void DisableAudio();

  Ref<Player> player;
  Ref<Ai> ai;
  Ref<Tournament> tournament;

 private:
  void ComposeFighters(const Ref<MEntity>& stage);
  void ComposeHud(const Ref<MEntity>& stage);
};
