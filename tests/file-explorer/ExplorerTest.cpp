// The explorer inside a form of its own, without the policy driver.
#include "file-explorer/VrimInlineFileExplorerLib.h"
#include "setup/platform/Devices.h"
#include "tests/firmware/Devices.h"
#include "tests/support/Hii.h"
#include "tests/support/Test.h"
#include "uefi/Platform.h"

namespace {

constexpr const CHAR16 *EXTENSIONS[] = {u".cer", nullptr};

EFI_HII_HANDLE RegisterForm() {
  return Register(FormsPackageOf(FormOf(1, LabelOf(0x10) + LabelOf(0x11))) +
                  StringPackageOf("en-US", TextBlocks({u"Title"})));
}

struct Explorer : MACHINE_TEST {
  Explorer() {
    for (const TEXT Path : {u"b.CER", u"a.txt", u"keys.cer\\", u"keys\\deep\\x.cer", u"keys\\y.cer"}) {
      Machine.Disk.Add(Path);
    }
  }
  ~Explorer() override { ReleaseExplorer(&Context); }

  EFI_STATUS Start(UINT16 Filter = 0x0C) {
    Context.State = EXPLORER_STATE_START;
    Context.FilterFlags = Filter;
    return ExplorerStep(&Context, 0, nullptr);
  }

  EFI_STATUS Step(UINT16 Position) { return ExplorerStep(&Context, 0x8000 + Position, &FileChosen); }

  // The texts of the section's questions. A reference, as opposed to an action, gets a "*".
  std::vector<STRING> Page() const {
    const BLOB List = Exported(Context.HiiHandle);
    std::vector<STRING> Lines;
    for (UINTN At = 20 + 4 + 23 + 6 + 21; List[At] != 0x5F; At += 15) {
      const UINT16 Text = *View(List).Read<UINT16>(At + 2);
      const bool IsLink = List[At] == 0x0F;
      EXPECT_EQ(Part(List, At, 15), Op(IsLink ? 0x0F : 0x0C, U16(Text) + U16(Text) + U16(0x8000 + Lines.size()) +
                                                                 U32(0) + BLOB{4} + U16(IsLink ? 2 : 0)));
      Lines.push_back(StringIn(Context.HiiHandle, "en-US", Text).value() + (IsLink ? u"*" : u""));
    }
    return Lines;
  }

  TEXT Directory() const { return Context.CurrentDirectory->Context->FileName; }

  EXPLORER_CONTEXT Context{.HiiHandle = RegisterForm(),
                           .FormSetGuid = &SOME_FORM_SET,
                           .BrowseFormId = 1,
                           .GotoFormId = 2,
                           .StartLabel = 0x10,
                           .EndLabel = 0x11,
                           .ExtensionList = EXTENSIONS};
  BOOLEAN FileChosen = FALSE;
};

}  // namespace

TEST_F(Explorer, DescribesEachVolumeAndLeavesSomeOut) {
  const BLOB Partition = Node(4, 2, U32(1));
  const BLOB Sata = PciNode(2) + Node(3, 0x12, BLOB(6));
  const PCI_CONTROLLER Controller{Machine.NewDevice(PciNode(2)), PCI_CONTROLLER::COMPONENT_NAME, {{"eng", u"SSD"}}};
  const BLOCK_DEVICE Fixed{Machine.NewDevice(Sata), false};
  const VOLUME Unlabelled{Machine.NewDevice(Sata + Partition)};

  const BLOB Unnamed = Node(3, 0x0A, BLOB(16)), Named = Node(3, 0x0A, BLOB(17));
  NameDevice(View(Named), u"Virtual media");
  NameDevice(View(PciNode(3)), u"");
  NameDevice(View(PciNode(4)), STRING(300, u'd'));
  const VOLUME VendorOnly{Machine.NewDevice(Unnamed)}, VendorNamed{Machine.NewDevice(Named), std::nullopt};
  const VOLUME Bare{Machine.NewDevice(PciNode(3)), u"BOOT"}, Wordy{Machine.NewDevice(PciNode(4)), u"W"};
  VOLUME Broken{Machine.NewDevice(PciNode(5))};
  Broken.Vanished = true;

  const CHAR16 *const Listed[] = {u"Pci(6,0)", nullptr};
  const PLATFORM_DEVICE_PATH_LIST_PROTOCOL List{{}, Listed};
  FIRMWARE::Install(&List);
  const EFI_HANDLE Stick = Machine.NewDevice(PciNode(6) + Node(3, 5, {1, 0}));
  USB_DEVICE Usb{Stick};
  BLOCK_DEVICE Removable{Stick, true};
  const VOLUME Remote{Stick, u"R"};
  Usb.Product = u"KYR Drive";

  std::vector<STRING> Lines{u"[DISK] Pci(1F|2)", u"[NO VOLUME LABEL] Pci(2|0)/Sata(0,0,0)/CDROM(Entry1): SSD",
                            u"[NO FILE SYSTEM INFO] Virtual media", u"[BOOT]", u"[W] " + STRING(235, u'd')};
  EXPECT_EQ(Start(), EFI_SUCCESS);
  EXPECT_EQ(Page(), Lines);
  EXPECT_TRUE(Context.FileSystemFound);
  EXPECT_EQ(Removable.FirstBlockReads, 1U);
  EXPECT_EQ(Fixed.FirstBlockReads, 0U);

  // Only a removable medium can be the management controller's. A volume without a path hides no other.
  Removable.Medium.RemovableMedia = FALSE;
  const VOLUME Pathless{nullptr}, Late{Machine.NewDevice(PciNode(7))};
  Lines.emplace_back(u"[R] Pci(6|0)/Usb(1,0): KYR Drive");
  Lines.emplace_back(u"[NO VOLUME LABEL] Pci(7|0)");
  EXPECT_EQ(Start(), EFI_SUCCESS);
  EXPECT_EQ(Page(), Lines);
  ReleaseExplorer(&Context);
}

TEST_F(Explorer, TellsNoVolumeToShowFromNoVolumeAtAll) {
  const BLOCK_DEVICE Removable{Machine.NewDevice(PciNode(2)), true};
  for (UINTN Failing = 1; !Machine.Allocations.Pending(); ++Failing) {
    Context.FileSystemFound = FALSE;
    Machine.Allocations.FailIn(Failing);
    Start();
    EXPECT_TRUE(Context.FileSystemFound) << Failing;
  }
  Machine.Allocations = {};
  Machine.TakeAssertions();  // Those that report the lack of memory.

  Machine.Disk.Vanished = true;
  EXPECT_EQ(Start(), EFI_SUCCESS);
  EXPECT_TRUE(Context.FileSystemFound);
  UninstallProtocol<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(FindHandles(Machine.Disk.GUID).Handles[0], &Machine.Disk);
  EXPECT_EQ(Start(), EFI_SUCCESS);
  EXPECT_FALSE(Context.FileSystemFound);
  EXPECT_THAT(Page(), IsEmpty());
}

TEST_F(Explorer, ListsDirectoriesFirstUnderEachFilter) {
  const STRING Up = u"<..> (Parent Directory)";
  const std::tuple<UINT16, std::vector<STRING>, std::vector<STRING>> Cases[] = {
      {0x0, {u"<keys.cer>", u"<keys>", u"b.CER*", u"a.txt*"}, {u"<.>", Up, u"<deep>", u"y.cer*"}},
      {0xA, {u"<keys.cer>", u"<keys>"}, {Up, u"<deep>"}},
      {0xC, {u"<keys.cer>", u"<keys>", u"b.CER*"}, {Up, u"<deep>", u"y.cer*"}},
  };
  for (const auto &[Filter, Root, Keys] : Cases) {
    Start(Filter);
    Step(0);
    EXPECT_EQ(Page(), Root);
    Step(1);
    EXPECT_EQ(Page(), Keys);
  }
  Start(0x1);
  Step(0);
  EXPECT_THAT(Page(), ElementsAre(u"b.CER*", u"a.txt*"));
}

TEST_F(Explorer, WalksDownAndUpAndChoosesFiles) {
  Start();
  for (const auto &[Position, Path] :
       {std::pair{0, u"\\"}, {1, u"\\keys\\"}, {1, u"\\keys\\deep\\"}, {0, u"\\keys\\"}}) {
    EXPECT_EQ(Step(Position), EFI_SUCCESS);
    EXPECT_EQ(Directory(), Path);
  }
  EXPECT_EQ(Machine.OpenFiles, 1U);
  for (int Twice = 0; Twice < 2; ++Twice) {
    EXPECT_EQ(Step(2), EFI_SUCCESS);
    EXPECT_TRUE(FileChosen);
    EXPECT_EQ(TEXT{Context.SelectedFile->Context->FileName}, u"\\keys\\y.cer");
  }
  EXPECT_EQ(Step(3), EFI_INVALID_PARAMETER);
  EXPECT_FALSE(FileChosen);
  EXPECT_EQ(Context.State, EXPLORER_STATE_FILE_CHOSEN);

  // The listing outlives a current directory that its owner has released.
  FreeExplorerEntry(std::exchange(Context.CurrentDirectory, nullptr));
  EXPECT_EQ(Step(0), EFI_SUCCESS);
  EXPECT_EQ(Directory(), u"\\");
  EXPECT_EQ(Context.SelectedFile, nullptr);

  Context.State = 7;
  EXPECT_EQ(Step(0), EFI_SUCCESS);
  EXPECT_EQ(Step(0), EFI_SUCCESS);
  EXPECT_THAT(Page(), ElementsAre(u"[DISK] Pci(1F|2)"));
  EXPECT_EQ(Context.CurrentDirectory, nullptr);
  EXPECT_EQ(Machine.OpenFiles, 1U);
}

TEST_F(Explorer, AFailedStepLeavesThePageAsItWas) {
  Start();
  Step(0);
  const std::vector<STRING> Root = Page();
  Machine.Disk.Vanished = true;
  EXPECT_EQ(Step(1), EFI_NO_MEDIA);
  EXPECT_EQ(Page(), Root);
  EXPECT_EQ(Step(1), EFI_INVALID_PARAMETER);

  Machine.Disk.Vanished = false;
  Start();
  Step(0);
  Machine.Disk.Find(nullptr, u"\\keys")->IsDirectory = false;
  EXPECT_EQ(Step(1), EFI_INVALID_PARAMETER);
}

TEST_F(Explorer, AListingStopsAtAnUnreadableNameOrAtTheLastQuestionId) {
  Machine.Disk.Add(STRING(511, u'n') + u".cer");
  Machine.Disk.Add(STRING(512, u'n') + u".cer");
  Machine.Disk.Add(u"later.cer");
  Start();
  EXPECT_EQ(Step(0), EFI_SUCCESS);
  EXPECT_EQ(Page().back(), STRING(511, u'n') + u".cer*");

  auto &Children = Machine.Disk.Root.Children;
  Children.assign(0x8001, Children.front());
  Start();
  EXPECT_EQ(Step(0), EFI_SUCCESS);
  EXPECT_EQ(Page().size(), 0x8000U);
}

TEST_F(Explorer, ReusesStringIdsWithinOnePackageListOnly) {
  for (int Visit = 0; Visit < 5; ++Visit) {
    Start();
    Step(0);
  }
  EXPECT_EQ(StringIn(Context.HiiHandle, "en-US", 6), std::nullopt);
  Context.HiiHandle = RegisterForm();
  Start();
  EXPECT_EQ(StringIn(Context.HiiHandle, "en-US", 2), u"[DISK] Pci(1F|2)");
}
