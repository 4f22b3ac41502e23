#pragma once
// A throw-away certificate authority and a server certificate for 127.0.0.1 signed by it, made
// with openssl when a test first asks for them (once per test program). Trusting the CA is up to
// each test: only the HTTP client of that test ever gets it.
#include <stdexcept>
#include <QFile>
#include <QProcess>
#include <QSslCertificate>
#include <QSslKey>
#include <QStringList>
#include <QTemporaryDir>

namespace zelta::test {

struct ThrowAwayPki {
  QSslCertificate ca;
  QSslCertificate server;
  QSslKey serverKey;
};

inline const ThrowAwayPki& throwAwayPki() {
  static const ThrowAwayPki pki = [] {
    QTemporaryDir dir;
    if (!dir.isValid()) throw std::runtime_error("throw-away PKI: no temporary directory");
    auto path = [&](const char* name) { return dir.filePath(QString::fromLatin1(name)); };
    auto openssl = [&](const QStringList& args) {
      QProcess p;
      p.setWorkingDirectory(dir.path());
      p.start(QStringLiteral("openssl"), args);
      if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        throw std::runtime_error("throw-away PKI: openssl " + args.join(' ').toStdString() + ": " +
                                 p.readAllStandardError().toStdString());
    };
    {
      QFile ext(path("server.ext"));
      if (!ext.open(QIODevice::WriteOnly)) throw std::runtime_error("throw-away PKI: cannot write");
      ext.write(
          "subjectAltName=IP:127.0.0.1,DNS:localhost\n"
          "basicConstraints=CA:FALSE\n"
          "keyUsage=critical,digitalSignature,keyEncipherment\n"
          "extendedKeyUsage=serverAuth\n");
    }
    openssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.crt", "-days", "2", "-subj",
             "/CN=Zelta throw-away test CA", "-addext", "basicConstraints=critical,CA:TRUE", "-addext",
             "keyUsage=critical,keyCertSign,cRLSign"});
    openssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj", "/CN=127.0.0.1"});
    openssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.crt", "-CAkey", "ca.key", "-CAcreateserial", "-out", "server.crt",
             "-days", "2", "-extfile", "server.ext"});
    auto read = [&](const char* name) {
      QFile f(path(name));
      if (!f.open(QIODevice::ReadOnly)) throw std::runtime_error("throw-away PKI: cannot read");
      return f.readAll();
    };
    ThrowAwayPki out;
    out.ca = QSslCertificate(read("ca.crt"), QSsl::Pem);
    out.server = QSslCertificate(read("server.crt"), QSsl::Pem);
    out.serverKey = QSslKey(read("server.key"), QSsl::Rsa, QSsl::Pem);
    if (out.ca.isNull() || out.server.isNull() || out.serverKey.isNull())
      throw std::runtime_error("throw-away PKI: certificates not readable");
    return out;
  }();
  return pki;
}

}  // namespace zelta::test
