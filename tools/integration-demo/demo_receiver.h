#pragma once
// A receiver for the demo: listens on 127.0.0.1, prints every request it gets (the authorization
// masked) and answers it the way its mode says, so that a person can watch the module with a good
// peer and with a bad one:
//   ok        accepts, with an answer both integrations take as success (the default)
//   recusa    refuses, with a message ("status" Erro, "result" 0)
//   silencio  never answers (the caller's read time-out ends the call)
//   queda     hangs up without answering
//   lixo      answers 200 with a page that is not JSON
#include <QStringList>
#include <QTcpServer>

class DemoReceiver : public QTcpServer {
public:
  static const QStringList& modes();
  // False when the port cannot be listened on or the mode is unknown.
  bool start(quint16 port, const QString& mode = QStringLiteral("ok"));

protected:
  void incomingConnection(qintptr descriptor) override;

private:
  QString mode_;
};
