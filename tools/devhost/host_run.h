#pragma once
// The host stand-in's whole run, for zelta-devhost and for the tools that drive the module as a
// person would (tools/demo-day): `whenOpening` is called just before the receiving list is opened,
// with the module bound to the host's connection.
#include <functional>
#include <QStringList>

class QApplication;

// Returns the process exit code (0, or 2..6 as zelta-devhost documents its failures).
int runHost(QApplication& app, const QStringList& arguments, const std::function<void()>& whenOpening = {});
