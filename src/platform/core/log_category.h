#pragma once
// The logging category of the platform layer (database connection, ports, HTTP): "zelta.platform".
// Its messages reach the system journal (platform/core/journal.h).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcPlatform)
