#include "weight_motion.h"

#include <cmath>
#include <numbers>

namespace zelta::scalesim {

WeightMotion::WeightMotion(quint32 seed) : random_(seed) {}

void WeightMotion::setCycle(bool on, double weight) {
  cycle_ = on;
  cycleWeight_ = weight;
  // The first load of a cycle is the chosen one; an empty truck comes after it.
  nextEmpty_ = true;
}

void WeightMotion::moveTo(double target) {
  from_ = current_;
  target_ = target;
  elapsed_ = 0;
  settled_ = false;
}

void WeightMotion::jumpTo(double target) {
  if (target != target_ || !settled_) ++sequence_;
  from_ = target_ = current_ = target;
  elapsed_ = settle_;
  settled_ = true;
}

double WeightMotion::settledValue() const { return std::round(target_ / resolution_) * resolution_; }

Reading WeightMotion::advance(double seconds) {
  elapsed_ += seconds;
  if (!settled_ && elapsed_ >= settle_) {
    settled_ = true;
    ++sequence_;
  }
  if (cycle_ && settled_ && elapsed_ >= settle_ + hold_) {
    // The next load: near the chosen weight (±10 %) or, every other time when a tare is set, the
    // empty truck near it (±3 %); between two loads the platform is emptied.
    double next = 0;
    if (target_ == 0) {
      const bool vazio = cycleTare_ > 0 && nextEmpty_;
      next =
          vazio ? cycleTare_ * (0.97 + 0.06 * random_.generateDouble()) : cycleWeight_ * (0.9 + 0.2 * random_.generateDouble());
      nextEmpty_ = cycleTare_ > 0 && !vazio;
    }
    moveTo(next);
  }
  Reading r;
  r.sequence = sequence_;
  if (settled_) {
    r.weight = current_ = settledValue();
    r.stable = true;
    return r;
  }
  // A damped swing around the target plus a little jitter that dies out with it.
  const double t = elapsed_ / settle_;
  const double gap = from_ - target_;
  const double damping = std::exp(-4.0 * t);
  const double swing = gap * damping * std::cos(2 * std::numbers::pi * elapsed_ / 1.5);
  const double jitter = (random_.generateDouble() - 0.5) * 0.02 * std::fabs(gap) * (1 - t);
  r.weight = std::round((target_ + swing + jitter) / resolution_) * resolution_;
  if (r.weight < 0 && target_ >= 0) r.weight = 0;
  current_ = r.weight;
  r.stable = false;
  return r;
}

}  // namespace zelta::scalesim
