#pragma once
// Conversions between the server's text form of values and the dataset layer's QVariants.
#include <QVariant>

#include "platform/db/database.h"
#include "platform/db/field.h"
#include "platform/db/param.h"

namespace zelta::db {

FieldType fieldTypeOf(unsigned int typeOid);
QVariant decodeValue(FieldType type, const char* text, int length);
BoundValue encodeParam(const Param& p);
BoundValue encodeField(FieldType type, const QVariant& value);

}  // namespace zelta::db
