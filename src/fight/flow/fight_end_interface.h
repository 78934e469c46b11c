// What the end command of every kind of tournament can do once the bout is judged.
#pragma once

class IMFightEnd {
 public:
  virtual ~IMFightEnd() = default;

  virtual IMFightEnd& PostWinActions() = 0;
  virtual IMFightEnd& PostLoseActions() = 0;
};
