/*
 * Reads whole vendor description files and checks them against figures held in a table. Each table
 * row names a file, the totals expected from it and a few registers to look up by path; the
 * parameterized test runs once for each row, and the row's file name becomes the test's name. A
 * separate test reads one of the same files again for two details the table has no column for:
 * peripherals that share an address, and fields with separate value lists for reading and writing.
 */
#include <gtest/gtest.h>

#include <QString>
#include <string>
#include <vector>

#include "device/DeviceReader.h"

// The descriptions chip vendors publish, read whole. The counts expand every array and take
// each derived peripheral's registers from its base; addresses and reset values were looked
// up by hand in the files (base address + cluster offsets + register offset).
namespace {

// One register picked out for checking. Name is the path given to Find: peripheral, any clusters,
// then register, with array elements written by index as in PWM0.SEQ[1].PTR.
struct TVendorRegister {
  const char* Name;
  // The absolute address, not the offset within the peripheral.
  std::uint64_t Address;
  std::uint64_t ResetValue;
  // Width in bits.
  int Size;
};

// What one file must give. The totals catch entries lost or counted twice anywhere in the file,
// while the sample checks that single entries carry the right values.
struct TVendorCase {
  const char* File;
  const char* Device;
  std::size_t Peripherals;
  std::size_t Registers;
  TByteOrder Endian;
  std::vector<TVendorRegister> Sample;
};

class VendorDescription : public ::testing::TestWithParam<TVendorCase> {};

TEST_P(VendorDescription, ReadsEveryPeripheralAndRegister) {
  const TVendorCase& vendor = GetParam();
  const TDevice device = TDeviceReader::ReadFile(QStringLiteral(QUORVEL_TEST_DATA "/svd/vendor/") +
                                                 QString::fromLatin1(vendor.File));
  ASSERT_TRUE(device.Ok) << device.Error;
  // The message is evaluated only when the check fails, that is when the list has an entry, so
  // front() is never called on an empty list.
  EXPECT_TRUE(device.Problems.empty())
      << device.Problems.front().Line << ": " << device.Problems.front().Reason;
  EXPECT_EQ(device.Name, vendor.Device);
  EXPECT_EQ(device.Peripherals.size(), vendor.Peripherals);
  EXPECT_EQ(device.RegisterCount(), vendor.Registers);
  EXPECT_EQ(device.Endian, vendor.Endian);
  for (const TVendorRegister& sample : vendor.Sample) {
    const TDeviceRegister* reg = device.Find(sample.Name);
    // Stops the test here, since the lines below read through the pointer.
    ASSERT_NE(reg, nullptr) << sample.Name;
    EXPECT_EQ(reg->Address, sample.Address) << sample.Name;
    EXPECT_EQ(reg->ResetValue, sample.ResetValue) << sample.Name;
    EXPECT_EQ(reg->Size, sample.Size) << sample.Name;
    EXPECT_FALSE(reg->Fields.empty()) << sample.Name;
  }
}

// Array elements check the index arithmetic: PIN_CNF[7] lies at 0x50000700 + 7 * 4 = 0x5000071C,
// and PIN_CNF[31] at 0x50000700 + 0x7C. The two CCMR1 entries share one address and must both be
// found under their own names.
const std::vector<TVendorCase> VendorCases = {
    {"STM32F407.svd",
     "STM32F407",
     76,
     1414,
     TByteOrder::Little,
     {
         {"GPIOA.MODER", 0x40020000, 0xA8000000, 32},
         {"GPIOB.MODER", 0x40020400, 0x00000280, 32},
         {"RCC.CR", 0x40023800, 0x00000083, 32},
         {"RCC.PLLCFGR", 0x40023804, 0x24003010, 32},
         {"TIM1.CCMR1_Output", 0x40010018, 0, 32},
         {"TIM1.CCMR1_Input", 0x40010018, 0, 32},
         // Derived from TIM1 and from USART6: the base's registers at the derived base.
         {"TIM8.BDTR", 0x40010444, 0, 32},
         {"USART2.SR", 0x40004400, 0x00C00000, 32},
     }},
    {"nrf52840.svd",
     "nrf52840",
     73,
     2140,
     TByteOrder::Little,
     {
         {"P0.PIN_CNF[7]", 0x5000071C, 0x00000002, 32},
         {"P0.PIN_CNF[31]", 0x5000077C, 0x00000002, 32},
         // Derived from P0.
         {"P1.PIN_CNF[0]", 0x50000700 + 0x300, 0x00000002, 32},
         {"PWM0.SEQ[1].PTR", 0x4001C540, 0, 32},
     }},
    {"rp2040.svd",
     "RP2040",
     35,
     1114,
     TByteOrder::Little,
     {
         {"RESETS.RESET", 0x4000C000, 0x01FFFFFF, 32},
         {"IO_BANK0.GPIO25_CTRL", 0x400140CC, 0x0000001F, 32},
         {"UART0.UARTFR", 0x40034018, 0x00000090, 32},
         {"UART1.UARTCR", 0x40038030, 0x00000300, 32},
         {"UART1.UARTPERIPHID0", 0x40038FE0, 0x00000011, 32},
     }},
};

INSTANTIATE_TEST_SUITE_P(Files, VendorDescription, ::testing::ValuesIn(VendorCases),
                         [](const auto& info) {
                           std::string name = info.param.File;
                           // Test names may not contain a dot, so the name ends before the
                           // extension: STM32F407.svd gives STM32F407.
                           return name.substr(0, name.find('.'));
                         });

TEST(VendorDescriptionParts, AlternatePeripheralsAndRegistersAreEntriesOfTheirOwn) {
  const TDevice device =
      TDeviceReader::ReadFile(QStringLiteral(QUORVEL_TEST_DATA "/svd/vendor/nrf52840.svd"));
  const TDevicePeripheral* uarte = device.FindPeripheral("UARTE0");
  ASSERT_NE(uarte, nullptr);
  EXPECT_EQ(uarte->AlternatePeripheral, "UART0");
  // Both peripherals sit at one base address, yet each is found by its own name; neither replaces
  // the other.
  EXPECT_EQ(uarte->BaseAddress, device.FindPeripheral("UART0")->BaseAddress);
  // A field with named values for reading and for writing.
  const TDeviceRegister* intenset = device.Find("UARTE0.INTENSET");
  ASSERT_NE(intenset, nullptr);
  // Must hold before the first field is indexed below.
  ASSERT_FALSE(intenset->Fields.empty());
  std::vector<std::string> usages;
  for (const TEnumeration& enumeration : intenset->Fields[0].Enumerations)
    usages.push_back(enumeration.Usage);
  // Compares the order too: the list for reading comes first.
  EXPECT_EQ(usages, (std::vector<std::string>{"read", "write"}));
}

}  // namespace
