/*
 * Shows a scale's reading as a large weight, a state wording and a scrolling trace, coloured by
 * state. A reading enters through showReading, which derives the state, sets the labels and hands
 * state and weight to the trace. The trace stamps the point with its clock, drops what is too old
 * and draws from its stored points, so it can repaint without a new reading.
 */
#include "platform/ui/weight_display.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <QElapsedTimer>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineF>
#include <QPainter>
#include <QVBoxLayout>
#include <QVector>

namespace zelta::ui {
namespace {

using State = WeightDisplay::State;

size_t indice(State s) { return static_cast<size_t>(s); }

// Milliseconds since the first call, on the monotonic clock: a change of the workstation's clock
// does not fold the trace.
qint64 relogioMonotonico() {
  // Started once, on the first call, so all callers count from the same origin.
  static const QElapsedTimer inicio = [] {
    QElapsedTimer t;
    t.start();
    return t;
  }();
  return inicio.elapsed();
}

void pinta(QLabel* label, const QColor& cor) {
  // An unchanged colour stops here, which spares a palette change and a repaint for each reading.
  if (label->palette().color(QPalette::WindowText) == cor) return;
  QPalette p = label->palette();
  p.setColor(QPalette::WindowText, cor);
  label->setPalette(p);
}

// Only these two states carry a weight that may be plotted or may set the trace's scale.
bool pesa(State s) { return s == State::Stable || s == State::Moving; }

}  // namespace

// --- the display -----------------------------------------------------------------------------------

WeightDisplay::WeightDisplay(QWidget* parent, const QString& name) : QFrame(parent) {
  if (!name.isEmpty()) setObjectName(name);
  for (int s = 0; s < kStates; ++s) colors_[static_cast<size_t>(s)] = defaultColor(static_cast<State>(s));
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  // Without this a child widget does not paint its palette's Window colour, and the black would
  // not show.
  setAutoFillBackground(true);
  QPalette fundo = palette();
  fundo.setColor(QPalette::Window, QColor(0, 0, 0));
  setPalette(fundo);

  caption_ = new QLabel(this);
  caption_->setObjectName(QStringLiteral("caption"));
  pinta(caption_, QColor(255, 255, 0));
  state_ = new QLabel(this);
  state_->setObjectName(QStringLiteral("state"));
  state_->setAlignment(Qt::AlignRight | Qt::AlignTop);
  QFont negrito = state_->font();
  negrito.setBold(true);
  negrito.setPointSize(12);
  state_->setFont(negrito);
  weight_ = new QLabel(this);
  weight_->setObjectName(QStringLiteral("weight"));
  weight_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QFont grande = weight_->font();
  grande.setPointSize(28);
  grande.setBold(true);
  weight_->setFont(grande);
  pinta(weight_, stateColor(State::None));
  trace_ = new WeightTrace(this);
  trace_->setObjectName(QStringLiteral("trace"));
  for (int s = 0; s < kStates; ++s) trace_->setColor(static_cast<State>(s), colors_[static_cast<size_t>(s)]);

  auto* principal = new QGridLayout;
  principal->addWidget(caption_, 0, 0, Qt::AlignLeft | Qt::AlignTop);
  principal->addWidget(state_, 0, 1, Qt::AlignRight | Qt::AlignTop);
  principal->addWidget(weight_, 1, 0, 1, 2);
  principal->setColumnStretch(0, 1);
  auto* topo = new QHBoxLayout;
  topo->addLayout(principal, 1);
  // Row 0 holds the readouts side by side, row 1 the trace; notices go below. addReadout relies on
  // the cell at 0, 0 being the horizontal layout.
  grid_ = new QGridLayout(this);
  grid_->addLayout(topo, 0, 0);
  grid_->addWidget(trace_, 1, 0);
}

void WeightDisplay::setCaption(const QString& caption) { caption_->setText(caption); }

QString WeightDisplay::caption() const { return caption_->text(); }

// The order decides: a failed read outranks the other flags, and an over-range reading is never
// called stable even if its stable flag is set.
WeightDisplay::State WeightDisplay::stateOf(const Reading& reading) {
  if (!reading.read) return State::NoCommunication;
  if (reading.overRange) return State::OverRange;
  return reading.stable ? State::Stable : State::Moving;
}

QString WeightDisplay::stateText(State state) {
  switch (state) {
    case State::Stable: return tr("ESTÁVEL");
    case State::Moving: return tr("EM MOVIMENTO");
    case State::NoCommunication: return tr("SEM COMUNICAÇÃO");
    case State::OverRange: return tr("SOBRECARGA");
    case State::None: break;
  }
  return {};
}

QColor WeightDisplay::defaultColor(State state) {
  switch (state) {
    case State::Stable: return {0, 128, 0};
    case State::NoCommunication: return {128, 128, 128};
    case State::OverRange: return {255, 0, 0};
    case State::Moving:
    case State::None: break;
  }
  return {255, 255, 0};
}

// Stored points keep their state, not a colour, so the trace's past is drawn in the new colour
// too.
void WeightDisplay::setStateColor(State state, const QColor& color) {
  colors_[indice(state)] = color;
  trace_->setColor(state, color);
  paintState();
  pinta(weight_, stateColor(current_));
}

void WeightDisplay::showReading(const Reading& reading) {
  current_ = stateOf(reading);
  weight_->setText(reading.text);
  pinta(weight_, stateColor(current_));
  paintState();
  trace_->add(current_, reading.weight);
}

// The weight label keeps its last text; only its colour, the state wording and the trace go back
// to the start.
void WeightDisplay::clearReadings() {
  current_ = State::None;
  pinta(weight_, stateColor(current_));
  paintState();
  trace_->clear();
}

void WeightDisplay::paintState() {
  state_->setText(stateText(current_));
  pinta(state_, stateColor(current_));
}

void WeightDisplay::addReadout(QLabel* caption, QLabel* value) {
  auto* coluna = new QVBoxLayout;
  coluna->addWidget(caption, 0, Qt::AlignLeft | Qt::AlignTop);
  coluna->addWidget(value, 1);
  // The cast holds because the constructor put a QHBoxLayout in this cell.
  auto* topo = static_cast<QHBoxLayout*>(grid_->itemAtPosition(0, 0)->layout());
  topo->addLayout(coluna, 1);
}

// rowCount() is the first row past the last one, so each notice lands under the one before.
void WeightDisplay::addNotice(QWidget* notice) { grid_->addWidget(notice, grid_->rowCount(), 0); }

void WeightDisplay::changeEvent(QEvent* event) {
  // Palette changes made in the constructor also arrive here, before the labels exist, so only a
  // language change may touch them.
  if (event->type() == QEvent::LanguageChange) paintState();
  QFrame::changeEvent(event);
}

// --- the trace -------------------------------------------------------------------------------------

WeightTrace::WeightTrace(QWidget* parent) : QWidget(parent), clock_(relogioMonotonico) {
  for (int s = 0; s < WeightDisplay::kStates; ++s)
    colors_[static_cast<size_t>(s)] = WeightDisplay::defaultColor(static_cast<State>(s));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // The trace is redrawn at this pace while it is shown, not once per reading: a scale sends
  // frames faster than a line thirty seconds wide can move, and the weight's own label must not
  // wait for it. Often enough for the line to glide.
  tick_.setInterval(100);
  connect(&tick_, &QTimer::timeout, this, [this] {
    if (!points_.empty()) update();
  });
}

void WeightTrace::add(State state, double weight) {
  const qint64 agora = now();
  points_.push_back({agora, weight, state});
  forgetOld(agora);
  // A running tick repaints within its interval anyway.
  if (!tick_.isActive()) update();
}

void WeightTrace::clear() {
  points_.clear();
  update();
}

// With a thirty-second trace at 36 s, the window starts at 6 s: of readings at 0 s and 5 s the
// first goes and the second stays as the line's entry point. The newest reading survives however
// old it is, and the count is capped as well.
void WeightTrace::forgetOld(qint64 agora) {
  const qint64 inicio = agora - kTraceSeconds * 1000;
  // One reading older than the window stays: the line enters from the left edge.
  while (points_.size() >= 2 && points_[1].ms <= inicio) points_.pop_front();
  while (points_.size() > static_cast<size_t>(kMaxTracePoints)) points_.pop_front();
}

void WeightTrace::showEvent(QShowEvent* event) {
  tick_.start();
  QWidget::showEvent(event);
}

// A hidden trace still collects readings but costs no repaints.
void WeightTrace::hideEvent(QHideEvent* event) {
  tick_.stop();
  QWidget::hideEvent(event);
}

void WeightTrace::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), palette().window());
  p.setPen(QColor(70, 70, 70));
  p.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
  if (points_.empty()) return;

  const qint64 agora = now();
  const double janela = kTraceSeconds * 1000.0;
  const double inicio = static_cast<double>(agora) - janela;
  // The line between a top band (over range) and a bottom band (stable, nothing read).
  const QRectF area = QRectF(rect()).adjusted(3, 6, -3, -8);
  // The window's start falls on the left edge and now on the right: in a thirty-second trace a
  // reading 15 s old sits halfway. Older points get an x left of the area, and the clip cuts them
  // off.
  auto x = [&](qint64 ms) { return area.left() + area.width() * (static_cast<double>(ms) - inicio) / janela; };

  double menor = std::numeric_limits<double>::max(), maior = std::numeric_limits<double>::lowest();
  for (const Point& pt : points_)
    if (pesa(pt.state)) {
      menor = std::min(menor, pt.weight);
      maior = std::max(maior, pt.weight);
    }
  // No weighed reading left the limits crossed; zero gives the scale a defined middle.
  if (menor > maior) menor = maior = 0;
  // A settled load is a flat line, not its last kilogram magnified: the scale spans at least 2%
  // of the weight.
  const double minimo = std::max(0.02 * std::max(std::fabs(menor), std::fabs(maior)), 1e-6);
  // A steady 10000 spans 9900 to 10100 and runs at mid-height. The tiny floor in the minimum keeps
  // the division in y from being by zero when the weights are all 0.
  if (maior - menor < minimo) {
    const double meio = (maior + menor) / 2;
    menor = meio - minimo / 2;
    maior = meio + minimo / 2;
  }
  auto y = [&](double w) { return area.bottom() - area.height() * (w - menor) / (maior - menor); };

  p.setClipRect(rect().adjusted(1, 1, -1, -1));
  // Each reading's stretch lasts until the next one (the newest until now).
  for (size_t i = 0; i < points_.size(); ++i) {
    const State s = points_[i].state;
    if (s != State::Stable && s != State::NoCommunication && s != State::OverRange) continue;
    const qint64 fim = i + 1 < points_.size() ? points_[i + 1].ms : agora;
    // At least one pixel wide, so a very short state still leaves a mark.
    const double x0 = x(points_[i].ms), x1 = std::max(x(fim), x0 + 1);
    // Both bands are 4 pixels high and lie in the margins left around the area, clear of the
    // weight line.
    const double topo = s == State::OverRange ? 1.0 : height() - 6.0;
    p.fillRect(QRectF(x0, topo, x1 - x0, 4), colors_[indice(s)]);
  }

  QVector<QLineF> estaveis, movendo;
  QVector<std::pair<QPointF, State>> soltos;
  for (size_t i = 0; i < points_.size(); ++i) {
    const Point& b = points_[i];
    if (!pesa(b.state)) continue;
    // A reading that was not weighed breaks the line: no segment is drawn to or from it.
    const bool antes = i > 0 && pesa(points_[i - 1].state);
    const bool depois = i + 1 < points_.size() && pesa(points_[i + 1].state);
    if (!antes && !depois) soltos.append({QPointF(x(b.ms), y(b.weight)), b.state});
    if (!antes) continue;
    const Point& a = points_[i - 1];
    // A segment counts as stable only when both its ends are; one from Moving to Stable is drawn
    // as moving.
    const QLineF linha(x(a.ms), y(a.weight), x(b.ms), y(b.weight));
    (a.state == State::Stable && b.state == State::Stable ? estaveis : movendo).append(linha);
  }
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(colors_[indice(State::Moving)], 1.5));
  p.drawLines(movendo);
  // Drawn after the moving segments and thicker, so stable stretches lie on top where they meet.
  p.setPen(QPen(colors_[indice(State::Stable)], 3));
  p.drawLines(estaveis);
  // A reading between two gaps is a dot.
  for (const auto& [ponto, estado] : soltos) {
    p.setPen(QPen(colors_[indice(estado)], 3, Qt::SolidLine, Qt::RoundCap));
    p.drawPoint(ponto);
  }
}

}  // namespace zelta::ui
