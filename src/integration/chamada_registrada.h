#pragma once
// An integration call as the administrator reads it in the journal: which API and resource, the
// peer (host and port only: an address's user part and the request's headers, where credentials
// travel, are never written), the method, the key of the record sent, the outcome and the time
// taken.
#include <QString>

#include "platform/net/http_client.h"

namespace zelta::integration {

// Sends the request through `http` and logs the call in the category "zelta.integration": an
// answered call as information, an error status, no answer or a call the user cancelled as a
// warning. The wait window names the peer as the API and its host:port unless the request names it.
// What send() returns or raises goes on to the caller unchanged.
net::HttpResponse enviarRegistrado(net::HttpClient& http, const net::HttpRequest& pedido, const QString& api,
                                   const QString& recurso, const QString& chave);

}  // namespace zelta::integration
