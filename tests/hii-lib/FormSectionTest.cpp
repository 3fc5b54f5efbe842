#include "hii-lib/FormSection.h"

#include "hii-lib/Emitters.h"
#include "hii-lib/HiiServices.h"
#include "tests/support/Hii.h"
#include "tests/support/Test.h"

namespace {

OPCODE_BUFFER BufferOf(const BLOB &Bytes) {
  OPCODE_BUFFER Buffer{CreateOpCodeBuffer()};
  if (!Bytes.empty()) {
    AppendRawBytes(Buffer.Get(), Bytes.data(), Bytes.size());
  }
  return Buffer;
}

BLOB Section(const BLOB &Contents = {}) { return LabelOf(0x5A74) + Contents + LabelOf(0x8FFF); }

struct FormSection : MACHINE_TEST {
  static EFI_STATUS Update(EFI_HII_HANDLE Handle, EFI_FORM_ID Form, const BLOB &Contents,
                           const EFI_GUID *FormSet = &SOME_FORM_SET) {
    return UpdateFormSection(Handle, FormSet, Form, BufferOf(LabelOf(0x5A74) + Contents).Get(),
                             BufferOf(LabelOf(0x8FFF)).Get());
  }

  const BLOB First = Op(0x03, Hex("010002000300"));
  const BLOB Second = Op(0x46) + Op(0x47);
};

using OpCodes = FIRMWARE_TEST;

}  // namespace

TEST_F(OpCodes, EachEmitterWritesItsBytes) {
  const OPCODE_BUFFER Options = BufferOf(Hex("AA BB"));
  const OPCODE_BUFFER Defaults = BufferOf(Hex("CC"));
  using EMIT = std::function<UINT8 *(IFR_OPCODE_BUFFER *)>;
  const std::pair<EMIT, BLOB> Cases[] = {
      {EmitEndOpCode, Hex("29 02")},
      {[](auto *To) { return EmitTextStatement(To, 0x8C, 0x90, 0x91); }, Hex("03 08 8C00 9000 9100")},
      {[](auto *To) { return EmitSubtitle(To, 1, 2, 1, 1); }, Hex("02 87 0100 0200 01")},
      {[](auto *To) { return EmitOneOfOption(To, 0x1234, 0x31, 1, 0x70005); }, Hex("09 08 3412 30 01 0500")},
      {[](auto *To) { return EmitOneOfOption(To, 1, 0, 5, 0x04030201); }, Hex("09 09 0100 00 05 010203")},
      {[](auto *To) { return EmitActionQuestion(To, 0x8001, 2, 3, 4, 5); },
       Hex("0C 0F 0200 0300 0180 0000 0000 04 0500")},
      {[](auto *To) { return EmitGotoQuestion(To, 0x68, 2, 3, 4, 0x8001); },
       Hex("0F 0F 0200 0300 0180 0000 0000 04 6800")},
      {[](auto *To) { return EmitLabel(To, 0x5A21); }, LabelOf(0x5A21)},
      {[&](auto *To) { return EmitOneOfQuestion(To, 0x5A22, 0xF015, 1, 2, 3, 4, 1, Options.Get(), nullptr); },
       Hex("05 94 0200 0300 225A 15F0 0100 04 01") + BLOB(6) + Hex("AA BB 29 02")},
      {[&](auto *To) { return EmitOneOfQuestion(To, 1, 2, 3, 4, 5, 0x80, 3, Options.Get(), Defaults.Get()); },
       Hex("05 A6 0400 0500 0100 0200 0300 80 03") + BLOB(24) + Hex("AA BB CC 29 02")},
  };
  // So full that the one-ofs make it move.
  const BLOB Filler = Counting(490);
  for (const auto &[Emit, Bytes] : Cases) {
    const OPCODE_BUFFER Buffer = BufferOf(Filler);
    const UINT8 *Emitted = Emit(Buffer.Get());
    EXPECT_EQ(Emitted, Buffer->Bytes + Filler.size());
    EXPECT_EQ(Copy(Buffer->View()), Filler + Bytes);
  }
}

TEST_F(OpCodes, TheBufferGrowsByTheRequestAndABlock) {
  const OPCODE_BUFFER Buffer = BufferOf(Counting(512));
  EXPECT_EQ(Buffer->Capacity, 512U);
  ReserveOpCodeSpace(Buffer.Get(), 1);
  EXPECT_EQ(Buffer->Capacity, 1025U);
  EXPECT_EQ(ReserveOpCodeSpace(Buffer.Get(), SIZE_MAX), nullptr);
  EXPECT_EQ(Copy(Buffer->View()), Counting(512) + BLOB(1));
}

TEST_F(OpCodes, BadArgumentsAreAsserted) {
  const OPCODE_BUFFER Buffer = BufferOf({});
  EmitOneOfOption(Buffer.Get(), 1, 0, 8, 0);
  EmitGotoQuestion(Buffer.Get(), 1, 1, 1, 0x80, 1);
  EmitSubtitle(Buffer.Get(), 1, 1, 2, 2);
  EmitGuidOpCode(Buffer.Get(), &SOME_OWNER, nullptr, 17);
  EmitGuidOpCode(Buffer.Get(), &SOME_OWNER, nullptr, 128);
  EXPECT_THAT(
      Firmware.TakeAssertions(),
      ElementsAre("Type < 0x08", "(QuestionFlags & (~(0x01 | 0x04 | 0x10))) == 0", "Scope <= 1",
                  "(Flags & (~(0x01))) == 0", "OpCodeSize >= sizeof (OpCode)", "(OpCodeSize + ExtensionSize) <= 0x7F"));
}

TEST_F(FormSection, ReplacesOnlyTheSectionOfTheNamedForm) {
  const BLOB Strings = StringPackageOf("en-US", TextBlocks({u"title"}));
  const auto Packages = [&](const BLOB &Contents) {
    return Strings + FormsPackageOf(FormOf(1, Section(First)) + FormOf(2, Section(Contents) + First));
  };
  const EFI_HII_HANDLE Handle = Register(Packages({}));
  for (const BLOB &Contents : {First + First, Second, BLOB{}}) {
    EXPECT_EQ(Update(Handle, 2, Contents), EFI_SUCCESS);
    EXPECT_EQ(Exported(Handle), PackageList(Packages(Contents)));
  }
  // Without an end buffer nothing is removed.
  for (const BLOB &Contents : {First, Second}) {
    EXPECT_EQ(UpdateFormSection(Handle, nullptr, 2, BufferOf(LabelOf(0x5A74) + Contents).Get(), nullptr), EFI_SUCCESS);
  }
  EXPECT_EQ(Exported(Handle), PackageList(Packages(Second + First)));
}

TEST_F(FormSection, HasRoomForTheSectionInEveryPackage) {
  const BLOB Long = Op(0x03, BLOB(120));
  const BLOB Foreign = FormsPackageOf(FormOf(1, Section()), SOME_OWNER);
  const BLOB Empty = FormsPackageOf(FormOf(1, Section()));
  const BLOB Filled = FormsPackageOf(FormOf(1, Section(Long)));
  const EFI_HII_HANDLE Handle = Register(Empty + Foreign + Empty + Empty);
  EXPECT_EQ(Update(Handle, 1, Long), EFI_SUCCESS);
  EXPECT_EQ(Exported(Handle), PackageList(Filled + Foreign + Filled + Filled));
}

TEST_F(FormSection, AFailureLeavesTheListAlone) {
  const std::pair<BLOB, EFI_STATUS> Cases[] = {
      {FormsPackageOf(FormOf(2, Section())), EFI_NOT_FOUND},
      {FormsPackageOf(FormOf(1, LabelOf(0x5A70) + LabelOf(0x8FFF))), EFI_NOT_FOUND},
      {FormsPackageOf(FormOf(1, LabelOf(0x5A74))), EFI_NOT_FOUND},
      {FormsPackageOf(FormOf(1, Hex("03 00") + Section())), EFI_INVALID_PARAMETER},
      {FormsPackageOf(FormOf(1, Section(Hex("03 7F")))), EFI_INVALID_PARAMETER},
      {FormsPackageOf(FormOf(1, Section())), EFI_DEVICE_ERROR},  // The only one that gets as far as the database.
  };
  for (const auto &[Forms, Status] : Cases) {
    Machine.HiiWrites.FailIn(2);
    const EFI_HII_HANDLE Handle = Register(Forms);
    EXPECT_EQ(Update(Handle, 1, First), Status);
    EXPECT_EQ(Exported(Handle), PackageList(Forms));
  }
}

TEST_F(FormSection, RefusesHalfAPage) {
  const BLOB Forms = FormsPackageOf(FormOf(1, Section()));
  const EFI_HII_HANDLE Handle = Register(Forms);
  const OPCODE_BUFFER Start = BufferOf(LabelOf(0x5A74));
  const OPCODE_BUFFER Options = BufferOf({});
  Machine.Allocations.FailIn(1);
  for (UINT16 Value = 0; Value < 100; ++Value) {
    EmitOneOfOption(Options.Get(), 1, 0, 1, Value);
  }
  EmitOneOfQuestion(Start.Get(), 1, 1, 0, 1, 1, 0, 1, Options.Get(), nullptr);
  EXPECT_EQ(UpdateFormSection(Handle, nullptr, 1, Start.Get(), nullptr), EFI_OUT_OF_RESOURCES);
  EXPECT_EQ(Exported(Handle), PackageList(Forms));
}

TEST_F(FormSection, CopesWithADatabaseThatGrowsOrLies) {
  static BLOB List;
  static UINTN Understatements;
  EFI_HII_DATABASE_PROTOCOL Database{
      .UpdatePackageList = [](auto *, EFI_HII_HANDLE, auto *) { return EFI_SUCCESS; },
      .ExportPackageLists =
          [](auto *, EFI_HII_HANDLE, UINTN *Size, EFI_HII_PACKAGE_LIST_HEADER *Buffer) {
            return Deliver(View(List).Slice(0, List.size() - (Understatements != 0 ? Understatements-- : 0)).value(),
                           Buffer, Size);
          }};
  gHii.Database = &Database;

  const BLOB Good = PackageList(FormsPackageOf(FormOf(1, Section())));
  const std::tuple<BLOB, UINTN, EFI_STATUS> Cases[] = {
      {Good, 1, EFI_SUCCESS},
      {Good, 2, EFI_BUFFER_TOO_SMALL},
      {Patched(Good, 16, U32(Good.size() + 1)), 0, EFI_INVALID_PARAMETER},
      {Patched(Good, 20, Hex("000000")), 0, EFI_INVALID_PARAMETER},
      {Patched(Good, 20, Hex("FFFF00")), 0, EFI_INVALID_PARAMETER},
  };
  for (const auto &[Bytes, Growths, Status] : Cases) {
    List = Bytes;
    Understatements = Growths;
    EXPECT_EQ(Update(&Database, 1, First), Status);
  }
}
