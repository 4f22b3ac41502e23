#pragma once
// The live weight of a scale as a clerk reads it at a glance from across the scale house: which
// weight it is (the caption), the weight in large digits, its state in words and in colour, and a
// small trace of the last readings, so that a load can be seen settling before it is taken. It
// knows readings, not scales: whoever reads the scale hands it each reading it shows.
//
// Callers may rely on:
//  - showReading() writes the reading's text in the weight label in the colour of its state, and
//    names the state in words: "ESTÁVEL", "EM MOVIMENTO", "SEM COMUNICAÇÃO" (nothing read: the
//    scale is silent or its link lost) or "SOBRECARGA" (over range); before the first reading, and
//    after clearReadings(), no state is named;
//  - the trace keeps the readings of the last kTraceSeconds (30) seconds, at most kMaxTracePoints
//    of them, and draws them as a line from the oldest on the left to now on the right, scaled to
//    the weights it holds; a stable stretch is drawn thick in the stable colour and marked under
//    the line; nothing read, and over range (marked at the top), break the line;
//  - the trace moves on with time while the display is visible, also when no reading comes;
//  - showing a reading costs an append and a repaint of the labels that changed: nothing is
//    drawn, and nothing waits, before the event loop runs; the trace is redrawn at most ten
//    times a second while shown, whatever the pace of the readings;
//  - the caption, the colour of each state and any readouts beside the weight (a tare, a net) are
//    the caller's.
#include <array>
#include <deque>
#include <functional>
#include <QColor>
#include <QFrame>
#include <QString>
#include <QTimer>

class QGridLayout;
class QLabel;

namespace zelta::ui {

class WeightTrace;

class WeightDisplay : public QFrame {
  Q_OBJECT
public:
  enum class State { None, Stable, Moving, NoCommunication, OverRange };
  static constexpr int kStates = 5;

  // One reading of the scale as the screen shows it.
  struct Reading {
    bool read = true;  // false: nothing comes from the scale (silent, link lost)
    double weight = 0;
    bool stable = false;
    bool overRange = false;  // the scale says the load passes its capacity: its digits are no weight
    QString text;            // what the weight label shows
  };

  explicit WeightDisplay(QWidget* parent = nullptr, const QString& name = {});

  QLabel* captionLabel() const { return caption_; }
  QLabel* weightLabel() const { return weight_; }
  QLabel* stateLabel() const { return state_; }
  WeightTrace* trace() const { return trace_; }

  void setCaption(const QString& caption);
  QString caption() const;

  void showReading(const Reading& reading);
  // Forgets the trace and the state; the weight label keeps its text.
  void clearReadings();
  State state() const { return current_; }

  static State stateOf(const Reading& reading);
  // The state in words, in the workstation's language.
  static QString stateText(State state);
  static QColor defaultColor(State state);
  QColor stateColor(State state) const { return colors_[static_cast<size_t>(state)]; }
  void setStateColor(State state, const QColor& color);

  // A readout shown beside the weight, its caption above it (the tare and net of a group).
  void addReadout(QLabel* caption, QLabel* value);
  // A line under the trace (a notice of why nothing is weighed).
  void addNotice(QWidget* notice);

protected:
  void changeEvent(QEvent* event) override;

private:
  void paintState();

  QGridLayout* grid_;
  QLabel* caption_;
  QLabel* weight_;
  QLabel* state_;
  WeightTrace* trace_;
  State current_ = State::None;
  std::array<QColor, kStates> colors_;
};

// The trace of a weight display: the readings of the last seconds as a line.
class WeightTrace : public QWidget {
  Q_OBJECT
public:
  static constexpr int kTraceSeconds = 30;
  static constexpr int kMaxTracePoints = 3000;

  struct Point {
    qint64 ms;  // on the monotonic clock
    double weight;
    WeightDisplay::State state;
  };

  explicit WeightTrace(QWidget* parent = nullptr);

  void add(WeightDisplay::State state, double weight);
  void clear();
  // The readings kept, oldest first.
  const std::deque<Point>& points() const { return points_; }

  void setColor(WeightDisplay::State state, const QColor& color) { colors_[static_cast<size_t>(state)] = color; }
  // Milliseconds on a monotonic clock (tests drive time themselves).
  void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }
  qint64 now() const { return clock_(); }

  QSize sizeHint() const override { return {300, 56}; }
  QSize minimumSizeHint() const override { return {120, 40}; }

protected:
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

private:
  void forgetOld(qint64 now);

  std::deque<Point> points_;
  std::array<QColor, WeightDisplay::kStates> colors_;
  std::function<qint64()> clock_;
  QTimer tick_;  // moves the trace on while nothing is read
};

}  // namespace zelta::ui
