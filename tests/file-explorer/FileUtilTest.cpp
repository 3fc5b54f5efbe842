#include "file-explorer/FileUtil.h"

#include "framework/File.h"
#include "tests/support/Test.h"

namespace {

struct FileUtil : FIRMWARE_TEST {
  EFI_HANDLE Device = Firmware.NewDevice({});
  VOLUME Disk{Device};
  OPEN_FILE Root{OpenVolumeRoot(Device)};
};

}  // namespace

TEST_F(FileUtil, JoinsAndFoldsPaths) {
  const CHAR16 *Cases[][3] = {
      {u"\\", u"keys", u"\\keys"},
      {u"\\", u"", u"\\"},
      {u"\\keys", u"", u"\\keys\\"},
      {u"\\a\\b", u"..", u"\\a\\b\\.."},
      {u"\\a\\b\\..", u"c.cer", u"\\a\\c.cer"},
      {u"\\a\\..", u"", u"\\"},
      {u"\\a\\.\\b", u"", u"\\a\\b\\"},
      {u"\\a\\...x", u"..x", u"\\a\\...x\\..x"},
      {u"\\a\\b\\..\\..", u"", u"\\a\\..\\"},
      {u"\\a\\", u"b", u"\\a\\\\b"},
  };
  for (const auto &[Path, Name, Joined] : Cases) {
    EXPECT_EQ(Take(JoinFilePath(Path, Name)), Joined);
  }
}

TEST_F(FileUtil, KnowsListedExtensions) {
  const CHAR16 *const List[] = {u".cer", u".p7cert", nullptr};
  for (const CHAR16 *Name : {u"DB.CER", u"a.cer", u"a.b.cer", u"a.P7cert"}) {
    EXPECT_TRUE(HasListedExtension(Name, List)) << Narrow(Name);
  }
  for (const CHAR16 *Name : {u".cer", u"cer", u"key.cert", u"archive.cer.bak", u"a.cer.x", u"longcer"}) {
    EXPECT_FALSE(HasListedExtension(Name, List)) << Narrow(Name);
  }
  EXPECT_FALSE(HasListedExtension(u"a.cer", &List[2]));
  EXPECT_FALSE(HasListedExtension(u"a.cer", nullptr));
}

TEST_F(FileUtil, ReadsAWholeFileOrNothing) {
  Disk.Add(u"keys\\a.cer", Counting(100));
  BUFFER File;
  const auto Read = [&](const CHAR16 *Name) { return ReadWholeFile(Root.Get(), Name, File.Data.Out(), &File.Size); };
  EXPECT_EQ(Read(u"\\keys\\a.cer"), EFI_SUCCESS);
  EXPECT_EQ(Copy(File.View()), Counting(100));
  EXPECT_EQ(Read(u"\\keys\\b.cer"), EFI_NOT_FOUND);
  Disk.TransferLimit = 99;
  EXPECT_EQ(Read(u"\\keys\\a.cer"), EFI_BAD_BUFFER_SIZE);
  EXPECT_FALSE(File.Data);
}

TEST_F(FileUtil, GrowsTheInformationBufferWhenAsked) {
  for (const auto &[Length, Calls] : {std::pair{99, 1U}, {100, 2U}}) {
    Disk.Label = STRING(Length, u'L');
    Firmware.FileCalls = {};
    EXPECT_EQ(Take(QueryVolumeLabel(Root.Get())), Disk.Label);
    EXPECT_EQ(Firmware.FileCalls.Calls, Calls);
  }
  Root->GetInfo = [](auto...) { return EFI_BUFFER_TOO_SMALL; };
  EXPECT_EQ(QueryFileInfo(Root.Get()), nullptr);
}
