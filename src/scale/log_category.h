#pragma once
// The logging category of the scales (a link lost and restored): "zelta.scale".
// Its messages reach the system journal (platform/core/journal.h).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcScale)
