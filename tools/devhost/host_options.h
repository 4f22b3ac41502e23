#pragma once
// What the host stand-in is told: from the command line, falling back to the PG* environment.
// The password is never taken from the command line (other users could read it from the process
// list): it comes from PGPASSWORD or is asked for on the terminal.
#include <QString>
#include <QStringList>

struct HostOptions {
  QString host, port, database, user, password;
  QString company = QStringLiteral("1");
  QString language = QStringLiteral("1");
  QString library;
  bool modal = true;
  QString screenshot;  // save a picture of the screen after `screenshotAfter` seconds, then close
  int screenshotAfter = 3;
};

// Parses the arguments; on a bad one returns false with the reason in `error`.
bool parseHostOptions(const QStringList& args, HostOptions& options, QString& error);
QString hostUsage();
// Reads a password from the terminal without echoing it.
QString readPasswordFromTerminal(const QString& prompt);
