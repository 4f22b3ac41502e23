#pragma once
// The logging category of the base windows (errors shown to the user): "zelta.framework".
// Its messages reach the system journal (platform/core/journal.h).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcFramework)
