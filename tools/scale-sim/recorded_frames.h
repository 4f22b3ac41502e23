#pragma once
// Frames recorded from a scale (or written down from its manual), kept as a text file that the
// simulator replays and the tests read:
//
//   # comment lines start with "#"
//   # name      raw hex                              meaning
//   pesagem     82 ac f0 60 30 30 30 35 ... 8d af    5.10 kg gross, stable
//
// Columns are separated by two or more blanks; the bytes are two hex digits each, separated by
// single blanks, exactly as they came off the line (a parity bit included).
#include <optional>
#include <QByteArray>
#include <QList>
#include <QString>

namespace zelta::scalesim {

struct RecordedFrame {
  QString name;
  QByteArray bytes;
  QString meaning;
};

// The frames of the file in order; nullopt with the reason (file and line) when it cannot be read
// or a line is not a frame.
std::optional<QList<RecordedFrame>> readRecordedFrames(const QString& path, QString* error);

}  // namespace zelta::scalesim
