#include "debug-output/SerialPorts.h"

#include "debug-output/Board.h"
#include "tests/support/Test.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

struct SerialPorts : FIRMWARE_TEST {
  // The accesses whose address starts with the prefix.
  std::string Traffic(const std::string &Prefix = "") const {
    std::string Line;
    for (const std::string &Access : Ports.Traffic) {
      Line += Access.starts_with(Prefix) ? Access + " " : "";
    }
    return Line;
  }

  static UINTN Write(const std::string &Text) {
    return WriteDebugSerialPorts(reinterpret_cast<const UINT8 *>(Text.data()), Text.size());
  }

  PORTS &Ports = Firmware.Ports;
};

}  // namespace

TEST_F(SerialPorts, TheCmosChoosesTheBaudRate) {
  for (const auto &[Byte, Divisor] : {std::pair{0x02, 2}, {0x04, 6}, {0x06, 12}, {0x01, 1}, {0xF9, 1}}) {
    Ports.Cmos[0x6F] = Byte;
    EXPECT_EQ(InitDebugSerialPorts(), EFI_SUCCESS);
    EXPECT_EQ(Ports.Uarts[0].Divisor, Divisor);
    EXPECT_EQ(Ports.Uarts[1].Divisor, Divisor);
  }
}

TEST_F(SerialPorts, OnlyAPortThatDiffersIsSetUp) {
  Ports.Uarts[0].LineControl = 0x43;
  Ports.Uarts[1] = {.LineControl = 0x1B, .BusyPolls = 2};
  InitDebugSerialPorts();
  EXPECT_EQ(Traffic("3F"), "3FB? 3FB? 3FB=C3 3F9? 3F8? 3FB? 3FB=43 ");
  EXPECT_EQ(Traffic("2F"),
            "2FB? 2FB? 2FB=9B 2F9? 2F8? 2FB? 2FB=1B "
            "2FD? 2FD? 2FD? 2FB=80 2F9=00 2F8=01 2FB=03 2FA=00 2FA=01 2FC=00 ");
}

TEST_F(SerialPorts, BothPortsGetEveryByteInBursts) {
  Ports.PciAddress = 0x80001234;
  const std::string Text = "twenty bytes of text";
  EXPECT_EQ(Write(Text), 20U);
  EXPECT_EQ(Ports.Uarts[0].Sent, Text);
  EXPECT_EQ(Ports.Uarts[1].Sent, Text);
  EXPECT_THAT(Traffic(), StartsWith("cli CF8? CF8=800000FC CFC? CF8=80001234 sti 3FA? 3FD? 2FD? 3F8=74 2F8=74 "));
  EXPECT_THAT(Traffic(), HasSubstr("2F8=20 3FA? 3FD? 3FD? 3FD? 2FD? 2FD? 2FD? 3F8=74 "));

  Ports.Traffic.clear();
  EXPECT_EQ(WriteDebugSerialPorts(nullptr, 1), 0U);
  EXPECT_EQ(Write(""), 0U);
  EXPECT_EQ(Traffic("3F") + Traffic("2F"), "3FD? 3FD? 3FD? 2FD? 2FD? 2FD? ");
}

TEST_F(SerialPorts, AWriteGivesUpWithoutItsFifos) {
  struct CASE {
    UINT32 ModeRegister;
    UINT8 FifoState;
    UINTN Written;
  };
  for (const CASE Case : {CASE{0, 0x00, 0}, {0, 0x80, 1}, {4, 0x80, 0}, {4, 0xC0, 1}}) {
    Ports = {.Uarts = {UART{.FifoState = Case.FifoState}}, .Pci = {{0x800000FC, Case.ModeRegister}}};
    EXPECT_EQ(Write("x"), Case.Written);
    EXPECT_EQ(Ports.Uarts[1].Sent.size(), Case.Written);
    EXPECT_EQ(Traffic("3FA="), Case.ModeRegister == 4 ? "3FA=07 " : "");
  }
}

TEST_F(SerialPorts, TheChipsetsMirrorsAreWrittenOnlyAtARealAddress) {
  const std::pair<UINT32, std::string> Cases[] = {
      {0xFD000004, "FDEF2770? FDEF2770=1010 FDEF2774? FDEF2774=0B "},
      {0xFF10D800, "FFFFFF70? FFFFFF70=1010 FFFFFF74? FFFFFF74=0B "},
      {0xFF10D900, ""},
      {0xFFF00004, ""},
      {0x000001F1, ""},
      {0xFFFFFFFF, ""},
      {0x00000004, ""},
  };
  for (const auto &[Base, Mirrors] : Cases) {
    Ports = {.Pci = {{0x8000F910, Base}}};
    EXPECT_EQ(BoardSerialPortHook(), EFI_SUCCESS);
    EXPECT_THAT(Traffic(), StartsWith("CF8=8000F910 CFC? " + Mirrors + "CF8=8000F880 CFC=340B1010 4E=07 "));
  }
}

TEST_F(SerialPorts, TheSuperIoIsProgrammedUnlessAUartIsActive) {
  const std::string Probe = "4E=07 4F=03 4E=30 4F? 4E=07 4F=02 4E=30 4F? ";
  ProgramSuperIoUarts();
  EXPECT_EQ(Traffic(), Probe +
                           "4E=07 4F=03 4E=60 4F=03 4E=61 4F=F8 4E=70 4F=04 4E=30 4F=01 "
                           "4E=07 4F=02 4E=60 4F=02 4E=61 4F=F8 4E=70 4F=03 4E=30 4F=01 ");
  for (const UINT8 Active : {2, 3}) {
    Ports = {};
    Ports.SuperIo[Active][0x30] = 1;
    ProgramSuperIoUarts();
    EXPECT_EQ(Traffic(), Probe);
  }
}

TEST_F(SerialPorts, APciRegisterThatHasAValueKeepsIt) {
  Ports.Pci[0x80000810] = 0x0001;
  EXPECT_EQ(UpdatePciRegister(0x80000810, 0x12345, 0xFFF0), 0x2340U);
  EXPECT_EQ(UpdatePciRegister(0x80000810, 0x7770, 0xFFF0), 0x2340U);
}
