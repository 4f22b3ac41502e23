#pragma once
// How the simulated load moves: from the weight on the platform to a new one, swinging around it
// and settling within the settle time, as a truck rolling onto a scale does. Once settled the
// reading is stable and stays exactly on the target. In cycle mode loads come and go by
// themselves: a load near the chosen weight, a hold, back to zero, a hold, and again.
#include <QRandomGenerator>

#include "scale_frames.h"

namespace zelta::scalesim {

class WeightMotion {
public:
  explicit WeightMotion(quint32 seed = 1);

  // Smallest step of the indicator (kg); readings are rounded to it.
  void setResolution(double kg) { resolution_ = kg > 0 ? kg : 1; }
  void setSettleSeconds(double s) { settle_ = s > 0.1 ? s : 0.1; }
  void setHoldSeconds(double s) { hold_ = s > 0 ? s : 0; }
  // Cycle mode: loads near `weight` come and go.
  void setCycle(bool on, double weight);
  // In cycle mode, every other load is the empty truck near `tare` (0: every load is a loaded one),
  // so that a gross weight and then a tare can be taken as at the plant.
  void setCycleTare(double tare) { cycleTare_ = tare > 0 ? tare : 0; }

  // Starts moving to a new weight (the sequence number grows when it settles).
  void moveTo(double target);
  // Puts the weight there at once, settled.
  void jumpTo(double target);

  // Advances the clock and gives the reading at the new time.
  Reading advance(double seconds);
  double target() const { return target_; }

private:
  double settledValue() const;

  QRandomGenerator random_;
  double resolution_ = 1;
  double settle_ = 4;
  double hold_ = 8;
  bool cycle_ = false;
  double cycleWeight_ = 0;
  double cycleTare_ = 0;
  bool nextEmpty_ = false;  // the next load is the empty truck
  double from_ = 0, target_ = 0, current_ = 0;
  double elapsed_ = 0;  // since the current move began
  bool settled_ = true;
  int sequence_ = 1;
};

}  // namespace zelta::scalesim
