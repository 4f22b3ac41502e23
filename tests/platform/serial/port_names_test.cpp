// Windows port names of the workstation parameters and the Linux devices they open.
#include <gtest/gtest.h>
#include <cstdlib>

#include "platform/serial/port_names.h"

using namespace zelta::serial;

namespace {

class PortNames : public ::testing::Test {
protected:
  // The variable may be set in the shell that runs the tests, and it would change the results of
  // the plain table.
  void SetUp() override { unsetenv("ZELTA_SERIAL_PORTS"); }
  void TearDown() override {
    unsetenv("ZELTA_SERIAL_PORTS");
    // Overrides outlive the test that sets them, so they are emptied here.
    setPortOverrides({});
  }
};

TEST_F(PortNames, TheTableMapsEveryProbedName) {
  // The COM rows fit three ranges: number - 1 for ttyS, number - 5 for ttyUSB and number - 13 for
  // ttyACM, so "com12" gives ttyUSB7. Past 20 a name is taken as a device under /dev. Case and
  // surrounding blanks do not matter, and an empty name stays empty.
  const struct {
    const char* name;
    const char* device;
  } table[] = {{"COM1", "/dev/ttyS0"},
               {"COM4", "/dev/ttyS3"},
               {"COM5", "/dev/ttyUSB0"},
               {"com12", "/dev/ttyUSB7"},
               {"COM13", "/dev/ttyACM0"},
               {"COM20", "/dev/ttyACM7"},
               {"/dev/serial/by-id/x", "/dev/serial/by-id/x"},
               {"ttyUSB3", "/dev/ttyUSB3"},
               {"COM21", "/dev/COM21"},
               {" COM2 ", "/dev/ttyS1"},
               {"", ""}};
  for (const auto& row : table)
    EXPECT_EQ(devicePathForPort(QString::fromLatin1(row.name)), QString::fromLatin1(row.device)) << row.name;
  // Fatal on purpose, because first() and last() must not be called on an empty list.
  ASSERT_EQ(probedPortNames().size(), 20);
  EXPECT_EQ(probedPortNames().first(), QStringLiteral("COM1"));
  EXPECT_EQ(probedPortNames().last(), QStringLiteral("COM20"));
}

TEST_F(PortNames, TheEnvironmentAndTheProgramOverrideSingleNames) {
  // Both separators appear, along with two entries that lack an equals sign or a name. Those must
  // not disturb the valid ones, and COM2, which is not listed, keeps its table device.
  setenv("ZELTA_SERIAL_PORTS", "com1=/dev/ttyUSB3; COM7=/dev/pts/9,garbage,=x", 1);
  EXPECT_EQ(devicePathForPort(QStringLiteral("COM1")), QStringLiteral("/dev/ttyUSB3"));
  EXPECT_EQ(devicePathForPort(QStringLiteral("COM7")), QStringLiteral("/dev/pts/9"));
  EXPECT_EQ(devicePathForPort(QStringLiteral("COM2")), QStringLiteral("/dev/ttyS1"));
  // COM7 is now set in both places, and the program's choice wins over the environment.
  setPortOverrides({{QStringLiteral("com7"), QStringLiteral("/tmp/balanca")}});
  EXPECT_EQ(devicePathForPort(QStringLiteral("COM7")), QStringLiteral("/tmp/balanca"));
}

}  // namespace
