#pragma once
// A receiver for the demo: listens on 127.0.0.1, prints every request it gets (the authorization
// masked) and accepts it with an answer both integrations take as success.
#include <QTcpServer>

class DemoReceiver : public QTcpServer {
public:
  bool start(quint16 port);

protected:
  void incomingConnection(qintptr descriptor) override;
};
