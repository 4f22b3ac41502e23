// Where a matrix-printer document goes: the set-up window, the preview, a file, a device (a real
// pseudo-terminal and a FIFO read here) and a real print server's queue whose device is a file.
#include <cerrno>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <gtest/gtest.h>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QThread>

#include "platform/core/guard.h"
#include "platform/report/matrix_dialogs.h"
#include "platform/report/matrix_report.h"
#include "support/scripted_dialogs.h"

using namespace zelta::report;
using zelta::test::ScriptedDialogs;

namespace {

// Picks a destination in the set-up window as the user would and presses OK.
std::function<int(QWidget*)> choose(const QString& data, const QString& path = {}, int copies = 1) {
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    auto* destino = w->findChild<QComboBox*>(QStringLiteral("cbDestino"));
    if (!dialog || !destino) {
      ADD_FAILURE() << "not the set-up window";
      return 0;
    }
    const int i = destino->findData(data);
    if (i < 0) {
      ADD_FAILURE() << "the set-up window does not offer " << data.toStdString();
      return 0;
    }
    destino->setCurrentIndex(i);
    w->findChild<QLineEdit*>(QStringLiteral("edCaminho"))->setText(path);
    w->findChild<QSpinBox*>(QStringLiteral("seCopias"))->setValue(copies);
    dialog->accept();
    return dialog->result();
  };
}

void writeTicket(MatrixReport& r) {
  r.setPageLength(8);
  r.open();
  r.print(2, 1, QStringLiteral("Pesagem"), MatrixFont::Bold);
  r.printRight(3, 20, QStringLiteral("29.740,00"));
  r.print(5, 1, QStringLiteral("Observação"), MatrixFont::Compressed);
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads what arrives on fd until `size` bytes came or nothing came for `quietMs`.
QByteArray readUpTo(int fd, qsizetype size, int quietMs = 2000) {
  QByteArray got;
  char buf[4096];
  while (got.size() < size) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, quietMs) <= 0) break;
    const ssize_t n = ::read(fd, buf, sizeof buf);
    if (n <= 0) break;
    got.append(buf, static_cast<qsizetype>(n));
  }
  return got;
}

std::string hex(const QByteArray& b) { return b.toHex(' ').toStdString(); }

TEST(MatrixSetup, CancelOrAnIncompleteChoicePrintsNothing) {
  struct Case {
    const char* name;
    std::function<int(QWidget*)> answer;
    QStringList told;
  };
  const std::vector<Case> cases = {
      {"Cancelar", [](QWidget*) { return int(QDialog::Rejected); }, {}},
      {"a file without its path", choose(QStringLiteral("file")), {QStringLiteral("Informe o arquivo.")}},
      {"a device without its path", choose(QStringLiteral("device")), {QStringLiteral("Informe o dispositivo.")}},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("ticket.prn"));
    ScriptedDialogs dialogs;
    dialogs.onModal = c.answer;
    MatrixReport r;
    r.setDestination(PrintDestination::file(path));
    writeTicket(r);
    EXPECT_FALSE(r.setup()) << c.name;
    r.print(7, 1, QStringLiteral("corpo"));  // a caller may go on writing: still nothing goes out
    EXPECT_FALSE(r.close()) << c.name;
    EXPECT_FALSE(QFile::exists(path)) << c.name;
    EXPECT_EQ(dialogs.texts(), c.told) << c.name;
  }
}

TEST(MatrixSetup, ADiscardedDocumentGoesNowhereEvenAfterASetUpWasConfirmed) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ticket.prn"));
  ScriptedDialogs dialogs;
  dialogs.onModal = choose(QStringLiteral("file"), path);
  MatrixReport r;
  writeTicket(r);
  ASSERT_TRUE(r.setup());
  r.discard();
  EXPECT_FALSE(r.isOpen());
  EXPECT_FALSE(r.close());
  EXPECT_FALSE(QFile::exists(path));
  EXPECT_EQ(r.pageLines(1).at(1), QStringLiteral("Pesagem"));  // still readable
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

TEST(MatrixSetup, TheChosenFileGetsEveryCopyAndTheNextReportOffersIt) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("ticket.prn"));
  ScriptedDialogs dialogs;
  dialogs.onModal = choose(QStringLiteral("file"), path, 2);
  MatrixReport r;
  writeTicket(r);
  ASSERT_TRUE(r.setup());
  EXPECT_TRUE(r.close());
  EXPECT_EQ(hex(fileBytes(path)), hex(r.bytes() + r.bytes()));
  EXPECT_TRUE(dialogs.texts().isEmpty());

  PrintDestination offered;
  dialogs.onModal = [&](QWidget* w) {
    offered = static_cast<MatrixSetupDialog*>(w)->destination();
    return int(QDialog::Rejected);
  };
  MatrixReport next;
  writeTicket(next);
  EXPECT_FALSE(next.setup());
  EXPECT_EQ(offered, PrintDestination::file(path));
}

TEST(MatrixSetup, VisualizarShowsThePagesAsMonospaceText) {
  ScriptedDialogs dialogs;
  QString shown;
  bool monospace = false;
  const auto pickPreview = choose(QStringLiteral("preview"));
  dialogs.onModal = [&](QWidget* w) {
    if (auto* text = w->findChild<QPlainTextEdit*>(QStringLiteral("mmTexto"))) {
      shown = text->toPlainText();
      monospace = QFontInfo(text->font()).fixedPitch();
      return int(QDialog::Accepted);
    }
    return pickPreview(w);
  };
  MatrixReport r;
  writeTicket(r);
  r.newPage();
  r.print(1, 1, QStringLiteral("segunda"));
  ASSERT_TRUE(r.setup());
  EXPECT_TRUE(r.close());
  EXPECT_EQ(shown.toStdString(),
            std::string("---- Página 1 ----\n\nPesagem\n           29.740,00\n\nObservação\n\n\n\n"
                        "---- Página 2 ----\nsegunda\n\n\n\n\n\n\n\n"));
  EXPECT_TRUE(monospace);
}

TEST(MatrixDestinations, DevicesGetTheBytesUnchanged) {
  // A terminal's line discipline would turn LF into CR LF; a FIFO shows the copies end to end.
  struct Device {
    QString path;
    int readFd = -1;
    int keepFd = -1;
  };
  struct Case {
    const char* name;
    std::function<Device(const QTemporaryDir&)> make;
    int copies;
  };
  const std::vector<Case> cases = {
      {"pseudo-terminal",
       [](const QTemporaryDir&) {
         Device d;
         d.readFd = ::posix_openpt(O_RDWR | O_NOCTTY);
         if (d.readFd < 0 || ::grantpt(d.readFd) != 0 || ::unlockpt(d.readFd) != 0) return d;
         d.path = QString::fromLocal8Bit(::ptsname(d.readFd));
         d.keepFd = ::open(::ptsname(d.readFd), O_RDWR | O_NOCTTY);  // the line stays up between writes
         return d;
       },
       1},
      {"FIFO",
       [](const QTemporaryDir& dir) {
         Device d;
         d.path = dir.filePath(QStringLiteral("lp0"));
         if (::mkfifo(d.path.toLocal8Bit().constData(), 0600) == 0)
           d.readFd = ::open(d.path.toLocal8Bit().constData(), O_RDONLY | O_NONBLOCK);
         return d;
       },
       2},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const Device d = c.make(dir);
    ASSERT_GE(d.readFd, 0) << c.name << ": " << std::strerror(errno);
    ScriptedDialogs dialogs;
    MatrixReport r;
    r.setDestination(PrintDestination::device(d.path));
    r.setCopies(c.copies);
    r.setAccentMode(AccentMode::CodePage850);
    writeTicket(r);
    EXPECT_TRUE(r.close()) << c.name << ": " << dialogs.texts().join(QLatin1Char('|')).toStdString();
    QByteArray expected;
    for (int i = 0; i < c.copies; ++i) expected += r.bytes();
    EXPECT_EQ(hex(readUpTo(d.readFd, expected.size())), hex(expected)) << c.name;
    EXPECT_EQ(hex(readUpTo(d.readFd, 1, 100)), "") << c.name << ": more than was sent";
    ::close(d.readFd);
    if (d.keepFd >= 0) ::close(d.keepFd);
  }
}

TEST(MatrixDestinations, AFailedDestinationIsToldInPortugueseAndLeavesNothingBehind) {
  QTemporaryDir dir;
  const QString fifo = dir.filePath(QStringLiteral("ninguem-le"));
  ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
  const QString regular = dir.filePath(QStringLiteral("comum.txt"));
  {
    QFile f(regular);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("conteudo anterior");
  }
  struct Case {
    const char* name;
    PrintDestination destination;
    QString told;
  };
  const std::vector<Case> cases = {
      {"a device that is not there", PrintDestination::device(dir.filePath(QStringLiteral("usb/lp0"))),
       QStringLiteral("Não foi possível imprimir no dispositivo \"%1\".").arg(dir.filePath(QStringLiteral("usb/lp0")))},
      {"a device nobody reads", PrintDestination::device(fifo),
       QStringLiteral("Não foi possível imprimir no dispositivo \"%1\".").arg(fifo)},
      {"an ordinary file taken for a device", PrintDestination::device(regular),
       QStringLiteral("Não foi possível imprimir no dispositivo \"%1\".").arg(regular)},
      {"a file in a folder that is not there", PrintDestination::file(dir.filePath(QStringLiteral("nao/ha.prn"))),
       QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(dir.filePath(QStringLiteral("nao/ha.prn")))},
  };
  // The failure reaches the user through the error handler (the error dialog), like any other.
  QStringList errors;
  const auto previous = zelta::setErrorHandler([&](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
  for (const Case& c : cases) {
    ScriptedDialogs dialogs;
    errors.clear();
    MatrixReport r;
    r.setDestination(c.destination);
    writeTicket(r);
    EXPECT_FALSE(r.close()) << c.name;
    EXPECT_TRUE(dialogs.shown().empty()) << c.name;
    ASSERT_EQ(errors.size(), 1) << c.name;
    const QStringList lines = errors[0].split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 2) << c.name << ": " << errors[0].toStdString();
    EXPECT_EQ(lines[0], c.told) << c.name;
    EXPECT_FALSE(lines[1].trimmed().isEmpty()) << c.name;  // the detail after it
  }
  zelta::setErrorHandler(previous);
  EXPECT_EQ(fileBytes(regular), QByteArray("conteudo anterior"));
  EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("usb"))));

  // A printer that stops taking data part-way says how far it got.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  const QString slave = QString::fromLocal8Bit(::ptsname(master));
  const QByteArray big(4 << 20, 'x');
  try {
    writeToDevice(slave, big, 300);
    ADD_FAILURE() << "four megabytes into a terminal nobody reads were taken";
  } catch (const PrintError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QStringLiteral("A impressão foi interrompida após"))) << e.what();
  }
  ::close(master);
}

// "Arquivo" writes the file named and nothing else: a symbolic link in its place, whatever it
// points to, and a file of another user are refused and left as they were; a new file is for its
// owner only, and a file of one's own is replaced whole.
TEST(MatrixDestinations, AFileIsWrittenOnlyWhenItIsTheUsersOwnPlainFile) {
  QTemporaryDir dir;
  const QString alvo = dir.filePath(QStringLiteral("alvo.txt"));
  const QString link = dir.filePath(QStringLiteral("ticket.prn"));
  const QString alheio = dir.filePath(QStringLiteral("alheio.prn"));
  const QString proprio = dir.filePath(QStringLiteral("proprio.prn"));
  const QString novo = dir.filePath(QStringLiteral("novo.prn"));
  for (const QString& f : {alvo, alheio, proprio}) {
    QFile file(f);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("conteudo anterior");
  }
  ::chmod(QFile::encodeName(proprio).constData(), 0640);
  ASSERT_EQ(::symlink(QFile::encodeName(alvo).constData(), QFile::encodeName(link).constData()), 0);
  // Only the administrator can give a file away; otherwise no file of another user is at hand.
  const bool comAlheio = ::geteuid() == 0 && ::chown(QFile::encodeName(alheio).constData(), 65534, 65534) == 0;
  struct Case {
    const char* name;
    QString path;
    QString refusal;  // empty: written
  };
  std::vector<Case> cases = {
      {"a symbolic link", link,
       QStringLiteral("O caminho é um link simbólico, que a impressão não segue: informe o "
                      "próprio arquivo.")},
      {"a file of one's own", proprio, {}},
      {"a new file", novo, {}},
  };
  if (comAlheio) cases.push_back({"a file of another user", alheio, QStringLiteral("O arquivo pertence a outro usuário.")});
  const QByteArray data("\x1b@ticket\r\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      writeToFile(c.path, data);
      EXPECT_TRUE(c.refusal.isEmpty()) << "written";
      EXPECT_EQ(fileBytes(c.path), data);
    } catch (const PrintError& e) {
      EXPECT_EQ(QString::fromUtf8(e.what()),
                QStringLiteral("Não foi possível gravar o arquivo \"%1\".\n%2").arg(c.path, c.refusal));
    }
  }
  EXPECT_EQ(fileBytes(alvo), QByteArray("conteudo anterior"));
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  if (comAlheio) {
    EXPECT_EQ(fileBytes(alheio), QByteArray("conteudo anterior"));
  }
  auto mode = [](const QString& f) {
    struct stat st {};
    ::stat(QFile::encodeName(f).constData(), &st);
    return st.st_mode & 0777;
  };
  EXPECT_EQ(mode(novo), 0600u);
  EXPECT_EQ(mode(proprio), 0640u);
  // Nothing of the writing is left beside them.
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5);
}

// A print server that does not take the connection (a host gone from the network) is given five
// seconds, and the user is told so, instead of a window frozen for half a minute.
TEST(MatrixPrintQueue, AServerThatDoesNotAnswerIsGivenUpAfterFiveSeconds) {
  // A listener whose queue of connections is full: the kernel lets further callers wait unanswered.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(::listen(listener, 0), 0);
  ASSERT_EQ(::getsockname(listener, reinterpret_cast<sockaddr*>(&a), &size), 0);
  std::vector<int> waiting;
  for (int i = 0; i < 3; ++i) {
    const int c = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    ::connect(c, reinterpret_cast<sockaddr*>(&a), sizeof a);
    waiting.push_back(c);
  }
  QThread::msleep(200);
  const QString server = QStringLiteral("127.0.0.1:%1").arg(ntohs(a.sin_port));
  const QByteArray previous = qgetenv("CUPS_SERVER");
  qputenv("CUPS_SERVER", server.toUtf8());
  QElapsedTimer clock;
  clock.start();
  try {
    sendToQueue(QStringLiteral("zelta-matricial"), "ticket", QStringLiteral("Ticket"));
    ADD_FAILURE() << "a job went to a server that does not answer";
  } catch (const PrintError& e) {
    EXPECT_TRUE(QString::fromUtf8(e.what()).startsWith(
        QStringLiteral("Não foi possível enviar a impressão para a impressora \"zelta-matricial\".\n"
                       "O servidor de impressão \"%1\" não respondeu em 5 segundos")
            .arg(server)))
        << e.what();
  }
  EXPECT_GE(clock.elapsed(), 4500);
  EXPECT_LT(clock.elapsed(), 15000);
  qputenv("CUPS_SERVER", previous);
  for (int c : waiting) ::close(c);
  ::close(listener);
}

TEST(MatrixPrintQueue, PrintsThroughTheRealPrintServerByteForByte) {
  const QString queue = qEnvironmentVariable("ZELTA_CUPS_QUEUE");
  const QString output = qEnvironmentVariable("ZELTA_CUPS_OUTPUT");
  if (queue.isEmpty() || output.isEmpty() || qEnvironmentVariableIsEmpty("CUPS_SERVER"))
    FAIL() << "no print server: run the tests through scripts/test, which starts one";

  ScriptedDialogs dialogs;
  dialogs.onModal = choose(QStringLiteral("queue:") + queue);  // the server's queue is offered
  MatrixReport r;
  r.setTitle(QStringLiteral("Ticket de pesagem"));
  r.setAccentMode(AccentMode::CodePage850);
  writeTicket(r);
  r.newPage();
  r.printRight(1, 40, QStringLiteral("Líquido 12.345,00"), MatrixFont::BoldCompressed);
  ASSERT_TRUE(r.setup());
  EXPECT_EQ(r.destination(), PrintDestination::queue(queue));
  ASSERT_TRUE(r.close()) << dialogs.texts().join(QLatin1Char('|')).toStdString();

  // The server writes its device when it runs the job, a moment after accepting it.
  const QByteArray expected = r.bytes();
  QByteArray printed;
  QElapsedTimer t;
  t.start();
  while ((printed = fileBytes(output)) != expected && t.elapsed() < 20000) QThread::msleep(100);
  EXPECT_EQ(hex(printed), hex(expected));

  // A queue the server does not have: told through the error handler (the error dialog).
  QStringList errors;
  const auto previous = zelta::setErrorHandler([&](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
  MatrixReport missing;
  missing.setDestination(PrintDestination::queue(QStringLiteral("zelta-inexistente")));
  writeTicket(missing);
  EXPECT_FALSE(missing.close());
  zelta::setErrorHandler(previous);
  EXPECT_TRUE(dialogs.shown().empty()) << dialogs.texts().join(QLatin1Char('|')).toStdString();
  ASSERT_EQ(errors.size(), 1);
  EXPECT_TRUE(
      errors[0].startsWith(QStringLiteral("Não foi possível enviar a impressão para a impressora \"zelta-inexistente\".\n")))
      << errors[0].toStdString();
  EXPECT_GT(errors[0].section(QLatin1Char('\n'), 1).trimmed().size(), 0);
}

}  // namespace
