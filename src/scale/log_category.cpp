/*
 * Defines the scales' log category, with debug messages off by default.
 */
#include "scale/log_category.h"

Q_LOGGING_CATEGORY(lcScale, "zelta.scale", QtInfoMsg)
