#pragma once
// The type of every key and id the system handles (orders, receipts, weighings, invoices,
// entities, farms, lots, company codes). The database keeps them as integral numerics; a double
// would silently round those beyond 2^53, so they travel as 64-bit integers and are converted
// only where they meet the database (Field::asId, Param::setAsId, zelta::db::toId).
#include <QtGlobal>

namespace zelta {

using Id = qint64;

}  // namespace zelta
