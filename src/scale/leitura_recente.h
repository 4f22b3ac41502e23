#pragma once
// When the scale last gave a weight, on the monotonic clock (a change of the workstation's clock
// does not make an old reading young). A weighing takes a weight only from a reading that is both
// stable and recent: after the connection dropped or the scale went silent, the weight that was
// read before is history, not what stands on the scale now.
#include <QElapsedTimer>

namespace zelta::scale {

// How old a reading may be and still count as what stands on the scale: a few frame times of a
// scale that sends several frames a second.
inline constexpr qint64 kIdadeMaximaLeituraMs = 3000;

class MomentoLeitura {
public:
  // A weight was read now.
  void marcar() { relogio_.start(); }
  // No weight read since (a new weighing, a connection lost).
  void esquecer() { relogio_.invalidate(); }
  bool existe() const { return relogio_.isValid(); }
  // Milliseconds since the weight was read; -1 when there is none.
  qint64 idadeMs() const { return relogio_.isValid() ? relogio_.elapsed() : -1; }
  // Read no more than maxIdadeMs ago.
  bool recente(qint64 maxIdadeMs = kIdadeMaximaLeituraMs) const { return relogio_.isValid() && relogio_.elapsed() <= maxIdadeMs; }

private:
  QElapsedTimer relogio_;
};

}  // namespace zelta::scale
