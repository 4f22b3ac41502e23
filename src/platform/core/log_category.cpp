/*
 * Defines the platform layer's logging category, with debug messages off by default.
 */
#include "platform/core/log_category.h"

Q_LOGGING_CATEGORY(lcPlatform, "zelta.platform", QtInfoMsg)
