/*
 * A small HTTP server that plays the peer of the integrations: it prints each complete request and
 * answers according to the mode chosen at start. Every connection has its own socket and buffer,
 * fed by readyRead until the head and the announced body are in. Printing comes before the mode is
 * looked at, so a request left unanswered is still on record.
 */
#include "demo_receiver.h"

#include <memory>
#include <QDateTime>
#include <QTcpSocket>
#include <QTextStream>

namespace {

// Accepted by the webhook ("status" OK with a "message") and by the slaughter-data API ("result" 1).
const QByteArray kResposta = R"({"status":"OK","message":"Recebido pelo receptor de demonstração","result":1})";
// A refusal is told by the body alone; the HTTP status stays 200.
const QByteArray kRecusa = R"({"status":"Erro","message":"Recusado pelo receptor de demonstração","result":0})";
const QByteArray kLixo = "<html><body>Página de manutenção</body></html>";

void imprimir(quint16 port, const QByteArray& head, const QByteArray& body) {
  QTextStream out(stdout);
  out << "\n=== " << QDateTime::currentDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")) << " porta " << port
      << " ===\n";
  for (const QByteArray& line : head.split('\n')) {
    const QByteArray l = line.trimmed();
    if (l.isEmpty()) continue;
    out << (l.toLower().startsWith("authorization:") ? QByteArray("Authorization: *** (oculto)") : l) << '\n';
  }
  out << '\n' << QString::fromUtf8(body) << '\n';
  // Flushed per request, so a reader of the redirected output finds it at once.
  out.flush();
}

}  // namespace

const QStringList& DemoReceiver::modes() {
  static const QStringList all{"ok", "recusa", "silencio", "queda", "lixo"};
  return all;
}

// False means an unknown mode or a port that could not be opened; only this machine can connect.
bool DemoReceiver::start(quint16 port, const QString& mode) {
  if (!modes().contains(mode)) return false;
  mode_ = mode;
  return listen(QHostAddress::LocalHost, port);
}

void DemoReceiver::incomingConnection(qintptr descriptor) {
  auto* socket = new QTcpSocket(this);
  if (!socket->setSocketDescriptor(descriptor)) {
    delete socket;
    return;
  }
  // A request may arrive in several pieces, so the handler shares this buffer across its calls.
  auto buffer = std::make_shared<QByteArray>();
  const quint16 port = serverPort();
  connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
  const QString mode = mode_;
  connect(socket, &QTcpSocket::readyRead, socket, [socket, buffer, port, mode] {
    *buffer += socket->readAll();
    const int end = buffer->indexOf("\r\n\r\n");
    if (end < 0) return;
    int length = 0;
    for (const QByteArray& line : buffer->left(end).split('\n')) {
      // "content-length:" is 15 characters long; without the header the length stays 0.
      if (line.toLower().startsWith("content-length:")) length = line.mid(15).trimmed().toInt();
    }
    // With the head ending at 120 and a length of 50, 174 bytes are needed: 120, the 4 of the
    // blank line and 50.
    if (buffer->size() < end + 4 + length) return;
    imprimir(port, buffer->left(end), buffer->mid(end + 4, length));
    buffer->clear();
    // The connection stays open without a reply, so the caller has to run into its own timeout.
    if (mode == QLatin1String("silencio")) return;
    if (mode != QLatin1String("queda")) {
      const QByteArray body = mode == QLatin1String("recusa") ? kRecusa : mode == QLatin1String("lixo") ? kLixo : kResposta;
      const QByteArray type = mode == QLatin1String("lixo") ? "text/html; charset=utf-8" : "application/json";
      socket->write("HTTP/1.1 200 OK\r\nContent-Type: " + type + "\r\nContent-Length: " + QByteArray::number(body.size()) +
                    "\r\nConnection: close\r\n\r\n" + body);
    }
    // Closes after the pending reply is sent; in "queda" nothing was written, so the caller sees
    // the connection drop.
    socket->disconnectFromHost();
  });
}
