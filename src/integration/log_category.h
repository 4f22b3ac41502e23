#pragma once
// The logging category of the external integrations (every call: peer, resource, outcome, time): "zelta.integration".
// Its messages reach the system journal (platform/core/journal.h).
#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcIntegration)
