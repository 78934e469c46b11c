// The calls that confirm a purchase of missing particles.
#pragma once

#include <string>

#include "net/calls/call_bases.h"

/// Names the diamond price only, also when an advert paid; the server credits eight particles a diamond.
class SERVER_EVENT_BUY_PARTICLES final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_BUY_PARTICLES(std::string type, int cost, bool isAd, bool outcome)
      : AMServerCallBoolEvent(outcome), type(std::move(type)), cost(cost), isAd(isAd) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;
  /// Gives the screens their taps back once the answer is checked.
  void onSuccess(MRequest<bool>& request) override;

  std::string type;
  int cost;
  bool isAd;
};

/// Names the amounts of spark, drop and leaf, which the server prices itself.
class SERVER_EVENT_BUY_VALUTES final : public AMServerCallBoolEvent {
 public:
  SERVER_EVENT_BUY_VALUTES(int sparkAmount, int dropAmount, int leafAmount, bool isAd, bool outcome)
      : AMServerCallBoolEvent(outcome),
        sparkAmount(sparkAmount),
        dropAmount(dropAmount),
        leafAmount(leafAmount),
        isAd(isAd) {}

 private:
  void CallRest() override;
  void CallServerOld() override;
  void CallServer() override;

  int sparkAmount;
  int dropAmount;
  int leafAmount;
  bool isAd;
};
