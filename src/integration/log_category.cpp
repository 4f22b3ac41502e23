/*
 * Defines the integrations' logging category, with debug messages off by default.
 */
#include "integration/log_category.h"

Q_LOGGING_CATEGORY(lcIntegration, "zelta.integration", QtInfoMsg)
