/*
 * Defines the framework's logging category; debug messages are off by default.
 */
#include "framework/log_category.h"

Q_LOGGING_CATEGORY(lcFramework, "zelta.framework", QtInfoMsg)
