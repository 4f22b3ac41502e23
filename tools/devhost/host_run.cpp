// The host stand-in's run: connects with libpq, writes the session rows, loads the cattle-receiving
// module and calls DBSync, Ex_F_RecebimentoGado (modal unless --non-modal) and LibExit, then
// unloads it.
#include "host_run.h"

#include <dlfcn.h>
#include <exception>
#include <iostream>

#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <libpq-fe.h>

#include "host_options.h"
#include "session_rows.h"

namespace {

using DBSyncFn = void (*)(void*, void*, void*);
using OpenFn = void (*)(void*, bool);
using ExitFn = void (*)();

int fail(const QString& message, int code) {
  std::cerr << "zelta-devhost: " << message.toStdString() << "\n";
  return code;
}

PGconn* connect(const HostOptions& o) {
  const QByteArray host = o.host.toUtf8(), port = o.port.toUtf8(), db = o.database.toUtf8(), user = o.user.toUtf8(),
                   password = o.password.toUtf8();
  // A server that does not answer is given up after ten seconds, as the module's own connections are.
  // A list of servers (the plant's primary and its standby): the one that takes writes.
  const char* keys[] = {
      "host", "port", "dbname", "user", "password", "application_name", "connect_timeout", "target_session_attrs", nullptr};
  const char* values[] = {host.isEmpty() ? nullptr : host.constData(),
                          port.isEmpty() ? nullptr : port.constData(),
                          db.isEmpty() ? nullptr : db.constData(),
                          user.isEmpty() ? nullptr : user.constData(),
                          password.isEmpty() ? nullptr : password.constData(),
                          "zelta-devhost",
                          "10",
                          host.contains(',') ? "read-write" : nullptr,
                          nullptr};
  return PQconnectdbParams(keys, values, 0);
}

// For the demo and its checks: a picture of the whole screen after a while, then every window
// of the module is closed so the host carries on to LibExit.
void scheduleScreenshot(const HostOptions& o) {
  if (o.screenshot.isEmpty()) return;
  QTimer::singleShot(o.screenshotAfter * 1000, qApp, [file = o.screenshot] {
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
      if (!screen->grabWindow(0).save(file)) std::cerr << "zelta-devhost: could not save " << file.toStdString() << "\n";
      else std::cerr << "zelta-devhost: screenshot saved to " << file.toStdString() << "\n";
    }
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) w->close();
  });
}

// The plug-in: the installed one in the library folder beside an installed stand-in
// (/usr/bin → /usr/lib/<multiarch>), otherwise the one built with it.
QString defaultLibrary() {
#ifdef ZELTA_INSTALLED_LIBRARY
  const QString installed = QCoreApplication::applicationDirPath() + QStringLiteral("/" ZELTA_INSTALLED_LIBRARY);
  if (QFileInfo::exists(installed)) return QFileInfo(installed).canonicalFilePath();
#endif
  return QStringLiteral(ZELTA_DEFAULT_LIBRARY);
}

}  // namespace

int runHost(QApplication& app, const QStringList& arguments, const std::function<void()>& whenOpening) {
  HostOptions o;
  QString error;
  if (!parseHostOptions(arguments, o, error)) return fail(error + "\n" + hostUsage(), 2);
  if (o.password.isEmpty()) o.password = readPasswordFromTerminal(QStringLiteral("Senha de %1: ").arg(o.user));
  if (o.library.isEmpty()) o.library = defaultLibrary();

  PGconn* conn = connect(o);
  if (PQstatus(conn) != CONNECTION_OK) {
    const QString msg = QString::fromUtf8(PQerrorMessage(conn)).trimmed();
    PQfinish(conn);
    return fail(QStringLiteral("cannot connect: ") + msg, 3);
  }
  PQsetClientEncoding(conn, "UTF8");
  if (const QString e = writeSessionRows(conn, o); !e.isEmpty()) {
    PQfinish(conn);
    return fail(QStringLiteral("cannot write the session parameters: ") + e, 4);
  }
  o.password.fill(QLatin1Char(' '));  // handed over: the host keeps no copy

  void* library = dlopen(o.library.toUtf8().constData(), RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    removeSessionRows(conn);
    PQfinish(conn);
    return fail(QStringLiteral("cannot load %1: %2").arg(o.library, QString::fromUtf8(dlerror())), 5);
  }
  auto dbSync = reinterpret_cast<DBSyncFn>(dlsym(library, "DBSync"));
  auto open = reinterpret_cast<OpenFn>(dlsym(library, "Ex_F_RecebimentoGado"));
  auto libExit = reinterpret_cast<ExitFn>(dlsym(library, "LibExit"));
  if (!dbSync || !open || !libExit) {
    dlclose(library);
    removeSessionRows(conn);
    PQfinish(conn);
    return fail(QStringLiteral("%1 does not export the module's entry points").arg(o.library), 5);
  }

  int code = 0;
  try {
    dbSync(nullptr, conn, nullptr);
    scheduleScreenshot(o);
    if (whenOpening) whenOpening();
    open(nullptr, o.modal);
    if (!o.modal) app.exec();  // until the last window of the module is closed
  } catch (const std::exception& e) {
    code = fail(QStringLiteral("the module refused to start: ") + QString::fromUtf8(e.what()), 6);
  } catch (...) {
    code = fail(QStringLiteral("the module refused to start"), 6);
  }
  if (code != 0) removeSessionRows(conn);  // DBSync may have failed before taking them
  libExit();
  dlclose(library);
  PQfinish(conn);
  return code;
}
