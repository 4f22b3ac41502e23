#pragma once
// The host's side of the parameter hand-over: one row of ZELTA.ZELTA_SESSION per connection
// parameter, named "*BDE*" plus the parameter's name, written in the host's own session.
#include <QString>
#include <utility>
#include <vector>

#include <libpq-fe.h>

struct HostOptions;

std::vector<std::pair<QString, QString>> sessionParameters(const HostOptions& options);
// Prepares the host's session like the suite's host (module role, national settings, company)
// and writes the rows. Returns an empty string, or the server's error (the rows written before it
// are removed again).
QString writeSessionRows(PGconn* conn, const HostOptions& options);
// Removes the rows this connection wrote and the module did not take (the host gives up after
// writing them): the password must not wait in the table for anyone.
void removeSessionRows(PGconn* conn);
