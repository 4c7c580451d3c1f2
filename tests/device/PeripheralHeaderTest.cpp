/*
 * Compares generated C header text with what a device description should give. The first test
 * reads a description file and compares the header for one peripheral in full, so a change in
 * spacing, order or numbering shows up. The second builds a small description in place, with names
 * chosen to collide, and searches the header for text that must be there once, be replaced by a
 * note, or be absent. In both, the peripherals are looked up in the same device that is handed to
 * the generator.
 */
#include <gtest/gtest.h>

#include <string>

#include "device/DeviceReader.h"
#include "device/PeripheralHeader.h"

namespace {

const TDevice& Channels() {
  // A function-local static: the file is read on the first call, and later calls get the same
  // device.
  static const TDevice device =
      TDeviceReader::ReadFile(QStringLiteral(QUORVEL_TEST_DATA "/svd/channels.svd"));
  return device;
}

TEST(PeripheralHeader, LaysOutRegistersClustersAndPaddingAtTheirOffsets) {
  const TDevice& device = Channels();
  ASSERT_TRUE(device.Ok) << device.Error;
  // The gaps follow from offsets and sizes. STATUS ends at 0x4 + 2 = 0x6 and CH starts at 0x10,
  // hence 10 reserved bytes. In a channel, CNT ends at 0xC and 4 bytes fill the stride up to 0x10.
  // The reserved numbers run on through the whole struct, with the cluster's gaps taking 0 and 1
  // before the outer gap takes 2.
  EXPECT_EQ(TPeripheralHeader::Of(device, {device.FindPeripheral("PWM0")}),
            "/* CHANNELS peripherals, from its device description. */\n"
            "#ifndef QUORVEL_CHANNELS_PWM0_H\n"
            "#define QUORVEL_CHANNELS_PWM0_H\n"
            "\n"
            "#include <stdint.h>\n"
            "\n"
            "/* PWM0: Pulse width modulator */\n"
            "typedef struct {\n"
            "  volatile uint32_t CTRL; /* 0x0: Control */\n"
            "  volatile uint16_t STATUS; /* 0x4 */\n"
            "  uint8_t RESERVED2[10];\n"
            "  struct { /* 0x10: Channel 0 */\n"
            "    volatile uint32_t CTRL; /* 0x0 */\n"
            "    uint8_t RESERVED0[4];\n"
            "    volatile uint32_t CNT; /* 0x8 */\n"
            "    uint8_t RESERVED1[4];\n"
            "  } CH[3];\n"
            "} PWM0_Type;\n"
            "#define PWM0_BASE 0x40020000UL\n"
            "#define PWM0 ((PWM0_Type *)PWM0_BASE)\n"
            "#define PWM0_CTRL_EN_Pos 0U\n"
            "#define PWM0_CTRL_EN_Msk (0x1UL << PWM0_CTRL_EN_Pos)\n"
            "#define PWM0_CTRL_EN_Off 0x0UL\n"
            "#define PWM0_CTRL_EN_On 0x1UL\n"
            "#define PWM0_CTRL_MODE_Pos 4U\n"
            "#define PWM0_CTRL_MODE_Msk (0x3UL << PWM0_CTRL_MODE_Pos)\n"
            "#define PWM0_CH_CTRL_DUTY_Pos 0U\n"
            "#define PWM0_CH_CTRL_DUTY_Msk (0xFFUL << PWM0_CH_CTRL_DUTY_Pos)\n"
            "\n"
            "#endif /* QUORVEL_CHANNELS_PWM0_H */\n");
}

// Names that would be defined twice, or a pointer macro that would rename a member of
// another struct, are left out with a note: the header must compile whatever it holds.
TEST(PeripheralHeader, NeverDefinesANameTwiceNorHidesAMember) {
  // FICR holds a cluster named TEMP, and a peripheral is named TEMP as well. A macro TEMP would
  // also replace the member's name wherever FICR's struct is used.
  const TDevice device = TDeviceReader::ReadText(
      "<device><name>D</name><peripherals>"
      "<peripheral><name>FICR</name><baseAddress>0x10000000</baseAddress><registers>"
      "<cluster><name>TEMP</name><addressOffset>0x40</addressOffset><register><name>A0</name>"
      "<addressOffset>0</addressOffset></register></cluster></registers></peripheral>"
      "<peripheral><name>TEMP</name><baseAddress>0x4000C000</baseAddress><registers>"
      "<register><name>R</name><addressOffset>0</addressOffset><fields><field><name>F</name>"
      "<bitOffset>0</bitOffset></field></fields></register></registers></peripheral>"
      "</peripherals></device>");
  const TDevicePeripheral* temp = device.FindPeripheral("TEMP");
  // TEMP is passed twice, so its struct, base and field macros would each come out twice if
  // repeats were not caught.
  const std::string header =
      TPeripheralHeader::Of(device, {device.FindPeripheral("FICR"), temp, temp});
  EXPECT_NE(header.find("/* TEMP names a member too; a pointer of that name would break it. */"),
            std::string::npos)
      << header;
  // The space and parenthesis keep this search from matching TEMP_BASE, which must still be
  // defined.
  EXPECT_EQ(header.find("#define TEMP ("), std::string::npos) << header;
  for (const char* once : {"} TEMP_Type;", "#define TEMP_BASE ", "#define TEMP_R_F_Pos "}) {
    const std::size_t first = header.find(once);
    EXPECT_NE(first, std::string::npos) << once;
    // Searching again from one past the first hit finds a second definition if there is one.
    EXPECT_EQ(header.find(once, first + 1), std::string::npos) << once;
  }
  EXPECT_NE(header.find("/* TEMP_R_F_Pos is defined above. */"), std::string::npos);
}

}  // namespace
