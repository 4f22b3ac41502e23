/*
 * Fills the host's options in two layers: the PG* environment first, then the command line, which
 * overwrites it. Parsing stops at the first bad argument, so after a false return the options may
 * be half filled. The password stays out of the argument loop, and the terminal reader is a
 * separate step for a caller that finds it still empty.
 */
#include "host_options.h"

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

QString hostUsage() {
  return QStringLiteral(
      "usage: zelta-devhost [--host H] [--port P] [--dbname D] [--user U] [--company N]\n"
      "                     [--language 1|2|3] [--non-modal] [--library PATH]\n"
      "                     [--screenshot FILE.png [--after SECONDS]]\n"
      "The password comes from PGPASSWORD or is asked for; connection settings default to the\n"
      "PG* environment variables.\n");
}

bool parseHostOptions(const QStringList& args, HostOptions& o, QString& error) {
  o.host = qEnvironmentVariable("PGHOST");
  o.port = qEnvironmentVariable("PGPORT");
  o.database = qEnvironmentVariable("PGDATABASE");
  o.user = qEnvironmentVariable("PGUSER");
  o.password = qEnvironmentVariable("PGPASSWORD");
  for (int i = 1; i < args.size(); ++i) {
    const QString& a = args[i];
    // Takes the argument after the option and moves `i` onto it, so the loop's own ++i then steps
    // past it. With "--port 5433" at 1 and 2, `i` becomes 2 here and the loop goes on at 3.
    auto value = [&](QString& target) {
      if (i + 1 >= args.size()) {
        error = a + QStringLiteral(" needs a value");
        return false;
      }
      target = args[++i];
      return true;
    };
    QString after;
    if (a == QLatin1String("--host")) {
      if (!value(o.host)) return false;
    } else if (a == QLatin1String("--port")) {
      if (!value(o.port)) return false;
    } else if (a == QLatin1String("--dbname")) {
      if (!value(o.database)) return false;
    } else if (a == QLatin1String("--user")) {
      if (!value(o.user)) return false;
    } else if (a == QLatin1String("--company")) {
      if (!value(o.company)) return false;
    } else if (a == QLatin1String("--language")) {
      if (!value(o.language)) return false;
    } else if (a == QLatin1String("--library")) {
      if (!value(o.library)) return false;
    } else if (a == QLatin1String("--screenshot")) {
      if (!value(o.screenshot)) return false;
    } else if (a == QLatin1String("--after")) {
      if (!value(after)) return false;
      bool ok = false;
      o.screenshotAfter = after.toInt(&ok);
      // Text such as "3s" clears `ok`; 0 is accepted and means no wait.
      if (!ok || o.screenshotAfter < 0) {
        error = QStringLiteral("--after takes a number of seconds");
        return false;
      }
    } else if (a == QLatin1String("--non-modal")) o.modal = false;
    else if (a == QLatin1String("--password")) {
      error = QStringLiteral("the password is read from PGPASSWORD or the terminal, never from the command line");
      return false;
    } else {
      error = QStringLiteral("unknown argument ") + a;
      return false;
    }
  }
  return true;
}

QString readPasswordFromTerminal(const QString& prompt) {
  // Without a terminal there is nobody to ask, so an unattended run gets an empty password instead
  // of hanging on input.
  if (!isatty(STDIN_FILENO)) return {};
  std::cerr << prompt.toStdString() << std::flush;
  termios old{};
  tcgetattr(STDIN_FILENO, &old);
  termios silent = old;
  silent.c_lflag &= static_cast<tcflag_t>(~ECHO);
  tcsetattr(STDIN_FILENO, TCSANOW, &silent);
  std::string line;
  std::getline(std::cin, line);
  tcsetattr(STDIN_FILENO, TCSANOW, &old);
  // The Enter key was not echoed either, so the line is ended here.
  std::cerr << "\n";
  return QString::fromStdString(line);
}
