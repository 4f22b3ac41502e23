// The packet splitter cuts received text into scale frames; these cases feed it text in pieces as
// a serial line delivers it.
#include <gtest/gtest.h>
#include <stdexcept>
#include <QStringList>

#include "platform/core/guard.h"
#include "platform/serial/packet_splitter.h"

using zelta::serial::PacketSplitter;

namespace {

// One run of the splitter: the pieces are fed in order, then the delivered packets and the
// unconsumed remainder are both compared. Splitting a frame differently over the pieces must not
// change its packet, except where neither start nor stop text is set and each piece is itself a
// packet.
struct SplitCase {
  // Becomes part of the GoogleTest name, so it has to be unique and made of letters, digits and
  // underscores only.
  const char* name;
  QString start, stop;
  QList<QByteArray> pieces;
  QStringList packets;
  QByteArray pending;  // what waits for more text afterwards
  int length = 0;      // bytes after the start text that make a packet (0: cut by the stop text)
};

// It adds nothing to the base class, but TEST_P and the instantiation need a common fixture type
// to be tied together.
class PacketSplitterCases : public ::testing::TestWithParam<SplitCase> {};

TEST_P(PacketSplitterCases, DeliversTheCompletePacketsInOrder) {
  const SplitCase& c = GetParam();
  PacketSplitter splitter;
  splitter.setStartString(c.start);
  splitter.setStopString(c.stop);
  splitter.setPacketLength(c.length);
  QStringList got;
  // Packets are delivered from inside feed(), so the handler must be set before the first piece,
  // and the results can be compared right after the last one without an event loop.
  splitter.onPacket = [&](const QString& p) { got << p; };
  for (const QByteArray& piece : c.pieces) splitter.feed(piece);
  EXPECT_EQ(got, c.packets);
  EXPECT_EQ(splitter.pending(), c.pending);
}

// The frame literals below break after "\x02" wherever a hex digit follows, since a hex escape
// takes in every digit after it: "\x02E0" would not be STX followed by "E0".
const QString STX = QStringLiteral("\x02"), ETX = QStringLiteral("\x03");

// Start and stop texts stay in the packet, and either may be divided between two pieces. With only
// a start text, a packet ends where the next start begins, so the last one stays pending. In the
// case by length, ",p`" is 3 bytes, the digits 12 and the two CRs 2, which makes the 17 after STX;
// the CR in front of the first STX is dropped. Bytes above 0x7F become the character of the same
// code, so 0xE9 arrives as U+00E9.
INSTANTIATE_TEST_SUITE_P(
    Frames, PacketSplitterCases,
    ::testing::Values(
        SplitCase{"StartAndStopKeptInThePacket",
                  STX,
                  ETX,
                  {"\x02"
                   "E001234\x03"},
                  {"\x02"
                   "E001234\x03"},
                  ""},
        SplitCase{"SplitOverThreePieces",
                  STX,
                  ETX,
                  {"\x02"
                   "E0",
                   "012", "34\x03"},
                  {"\x02"
                   "E001234\x03"},
                  ""},
        SplitCase{"TextBeforeTheStartIsDropped",
                  STX,
                  ETX,
                  {"34\x03\x02"
                   "E001234\x03\x02"
                   "O0"},
                  {"\x02"
                   "E001234\x03"},
                  "\x02"
                  "O0"},
        SplitCase{"TwoPacketsInOnePiece",
                  STX,
                  ETX,
                  {"\x02"
                   "A\x03\x02"
                   "B\x03"},
                  {"\x02"
                   "A\x03",
                   "\x02"
                   "B\x03"},
                  ""},
        SplitCase{"OnlyAStopText", "", QStringLiteral("\r\n"), {"[12.5]\r", "\n[U13]\r\n"}, {"[12.5]\r\n", "[U13]\r\n"}, ""},
        SplitCase{"OnlyAStartTextRunsToTheNextStart",
                  STX,
                  "",
                  {"\x02"
                   "A",
                   "\x02"
                   "B\x02"},
                  {"\x02"
                   "A",
                   "\x02"
                   "B"},
                  "\x02"},
        SplitCase{"NeitherDeliversEachPiece", "", "", {"ab", "c"}, {"ab", "c"}, ""},
        SplitCase{
            "MultiCharacterStartSplitAcrossPieces", QStringLiteral("ST"), QStringLiteral("EN"), {"xxS", "T12EN"}, {"ST12EN"}, ""},
        SplitCase{"EightBitTextIsKept", STX, ETX, {"\x02\xE9\xFF\x03"}, {QStringLiteral("\x02\u00E9\u00FF\x03")}, ""},
        // A Toledo frame whose checksum is itself a CR: cut at the first CR it would lose its
        // checksum and leave a stray CR in front of the next frame.
        SplitCase{"ByLengthAChecksumThatIsTheStopTextStaysInItsPacket",
                  STX,
                  QStringLiteral("\r"),
                  {"\r\x02,p`049999000000\r\r\x02,p`0", "49999000000\r\r\x02,p"},
                  {"\x02,p`049999000000\r\r", "\x02,p`049999000000\r\r"},
                  "\x02,p",
                  17}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PacketSplitter, AStartWithoutStopWithinTheBufferLimitIsDroppedAndReadingResumes) {
  PacketSplitter splitter;
  splitter.setStartString(STX);
  splitter.setStopString(ETX);
  QStringList got;
  splitter.onPacket = [&](const QString& p) { got << p; };
  // One start character and 1200 digits, all in a single call. What is kept afterwards must
  // respect the limit even though no stop text ever ended the frame.
  splitter.feed("\x02" + QByteArray(1200, '9'));  // a start whose stop never came
  EXPECT_LE(splitter.pending().size(), splitter.maxBufferSize());
  // The next complete frame must arrive alone, with none of the earlier digits in front of it.
  splitter.feed(
      "\x02"
      "E001234\x03");
  EXPECT_EQ(got,
            QStringList{QStringLiteral("\x02"
                                       "E001234\x03")});

  got.clear();
  // This frame does have its stop text, but 1 + 999 + 1 characters exceed the limit, so it is
  // dropped whole and not delivered shortened. The short frame after it shows that reading goes
  // on.
  splitter.feed("\x02" + QByteArray(999, '1') + "\x03");  // 1001 characters: longer than the buffer
  splitter.feed(
      "\x02"
      "ok\x03");
  EXPECT_EQ(got,
            QStringList{QStringLiteral("\x02"
                                       "ok\x03")});
}

TEST(PacketSplitter, AHandlerThatThrowsDoesNotStopTheOtherPackets) {
  // The replaced handler is kept and put back at the end, so later tests do not inherit one that
  // swallows errors. The check before that is an EXPECT, which lets the restoring line run even
  // when it fails.
  zelta::ErrorHandler previous = zelta::setErrorHandler([](const std::exception_ptr&) {});
  PacketSplitter splitter;
  splitter.setStartString(STX);
  splitter.setStopString(ETX);
  QStringList got;
  splitter.onPacket = [&](const QString& p) {
    got << p;
    // Thrown after the packet was recorded, while the second one of the same feed() call is still
    // waiting. The exception must not leave feed(), or that second packet would be lost.
    if (got.size() == 1) throw std::runtime_error("window failed");
  };
  splitter.feed(
      "\x02"
      "A\x03\x02"
      "B\x03");
  EXPECT_EQ(got.size(), 2);
  zelta::setErrorHandler(previous);
}

TEST(PacketSplitter, TextArrivingWhileAPacketIsHandledIsDeliveredAfterItInOrder) {
  PacketSplitter splitter;
  splitter.setStartString(STX);
  splitter.setStopString(ETX);
  QStringList got;
  int depth = 0, deepest = 0;
  splitter.onPacket = [&](const QString& p) {
    // Counts how many handler calls are active at once. A feed() that delivered from within the
    // handler would raise this to 2.
    deepest = std::max(deepest, ++depth);
    got << p;
    // Only the first packet feeds more text; without this condition every delivered "C" would
    // bring another one and the test would not end.
    if (got.size() == 1)
      splitter.feed(
          "\x02"
          "C\x03");  // as a message box's event loop would
    --depth;
  };
  splitter.feed(
      "\x02"
      "A\x03\x02"
      "B\x03");
  // "B" was already waiting when "C" was fed, so it goes first, although "C" came in while "A" was
  // still being handled.
  EXPECT_EQ(got,
            (QStringList{"\x02"
                         "A\x03",
                         "\x02"
                         "B\x03",
                         "\x02"
                         "C\x03"}));
  EXPECT_EQ(deepest, 1);
}

}  // namespace
