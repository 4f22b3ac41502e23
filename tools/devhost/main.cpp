// zelta-devhost: stands in for the suite's host application. Connects to the database with libpq,
// writes the session rows, creates the application object, loads the cattle-receiving module and
// calls DBSync, Ex_F_RecebimentoGado (modal unless --non-modal) and LibExit, then unloads it.
#include <QApplication>

#include "host_run.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  app.setApplicationName(QStringLiteral("Zelta"));
  return runHost(app, app.arguments());
}
