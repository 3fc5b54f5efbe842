#include "file-explorer/DirectoryListing.h"

#include "file-explorer/FileUtil.h"
#include "framework/DevicePath.h"
#include "framework/File.h"
#include "hii-lib/StringHelpers.h"

constinit EXPLORER_MENU gDirectoryMenu;

namespace {

// The one owner of the listed directory's handle.
constinit OPEN_FILE mListing;

struct DIRECTORY_ITEM {
  EFI_FILE_INFO Info;
  CHAR16 Name[516];

  bool IsDirectory() const { return (Info.Attribute & EFI_FILE_DIRECTORY) != 0; }
};
static_assert(sizeof(DIRECTORY_ITEM) == 1112);

bool PassesFilter(const EXPLORER_CONTEXT &Context, const DIRECTORY_ITEM &Item) {
  const auto Flag = [&Context](UINT16 Bit) { return (Context.FilterFlags & Bit) != 0; };
  if (Item.IsDirectory()) {
    return !Flag(EXPLORER_HIDE_DIRECTORIES) && !(Flag(EXPLORER_HIDE_DOT) && TEXT{Item.Name} == u".");
  }
  return !Flag(EXPLORER_HIDE_FILES) &&
         (!Flag(EXPLORER_FILTER_EXTENSIONS) || HasListedExtension(Item.Name, Context.ExtensionList));
}

POOL<CHAR16> MakeItemLine(const DIRECTORY_ITEM &Item) {
  const TEXT Name = Item.Name;
  if (!Item.IsDirectory()) {
    return DuplicateText(Name);
  }
  if (Name == u"..") {
    return DuplicateText(u"<..> (Parent Directory)");
  }
  return Concatenate<CHAR16>({BytesOf(u'<'), TextBytes(Name), BytesOf(u">")});
}

EFI_STATUS AddItem(const EXPLORER_FILE_CONTEXT &Directory, const DIRECTORY_ITEM &Item) {
  OWNED_ENTRY Entry{CreateExplorerEntry(EXPLORER_CONTEXT_KIND_FILE)};
  if (!Entry) {
    return EFI_OUT_OF_RESOURCES;
  }
  EXPLORER_FILE_CONTEXT &File = *Entry->Context;
  File.VolumeHandle = Directory.VolumeHandle;
  File.FileHandle = mListing.Get();
  File.IsDirectory = Item.IsDirectory();
  File.FileName = JoinFilePath(Directory.FileName, Item.Name);
  if (File.FileName == nullptr) {
    return EFI_OUT_OF_RESOURCES;
  }
  File.DevicePath = FileDevicePath(File.VolumeHandle, File.FileName).Release();
  Entry->DisplayString = MakeItemLine(Item).Release();
  if (File.DevicePath == nullptr || Entry->DisplayString == nullptr) {
    return EFI_OUT_OF_RESOURCES;
  }
  AppendExplorerEntry(&gDirectoryMenu, std::move(Entry));
  return EFI_SUCCESS;
}

// False at the end of the directory, and quietly after a failed read.
bool ReadItem(DIRECTORY_ITEM *Item) {
  UINTN Size = sizeof(*Item);
  return !EFI_ERROR(mListing->Read(mListing.Get(), &Size, Item)) && Size != 0 && TerminatedText(BytesOf(Item->Name));
}

}  // namespace

EFI_STATUS CollectDirectoryEntries(EXPLORER_CONTEXT *Context, EXPLORER_ENTRY *Directory) {
  EXPLORER_FILE_CONTEXT &Entered = *Directory->Context;
  // Only once the directory is open does this close the listing that it came from.
  RETURN_IF_ERROR(OpenFile(Entered.FileHandle, Entered.FileName, EFI_FILE_MODE_READ, &mListing));
  if (!Entered.IsVolumeRoot) {
    Entered.FileHandle = mListing.Get();
  }

  const POOL<EFI_FILE_INFO> Info{QueryFileInfo(mListing.Get())};
  if (!Info) {
    return EFI_NOT_FOUND;
  }
  if ((Info->Attribute & EFI_FILE_DIRECTORY) == 0) {
    return EFI_INVALID_PARAMETER;
  }
  POOL<EFI_DEVICE_PATH_PROTOCOL> Path = FileDevicePath(Entered.VolumeHandle, Entered.FileName);
  const POOL<DIRECTORY_ITEM> Item = AllocateZeroed<DIRECTORY_ITEM>();
  if (!Path || !Item) {
    return EFI_OUT_OF_RESOURCES;
  }
  ReleaseIfNotNull(std::exchange(Entered.DevicePath, Path.Release()));

  for (const bool Directories : {true, false}) {
    mListing->SetPosition(mListing.Get(), 0);
    while (gDirectoryMenu.MenuNumber < EXPLORER_MENU_LIMIT && ReadItem(Item.Get())) {
      if (Item->IsDirectory() == Directories && PassesFilter(*Context, Item[0])) {
        RETURN_IF_ERROR(AddItem(Entered, Item[0]));
      }
    }
  }
  return EFI_SUCCESS;
}

void ReleaseDirectoryListing() {
  FreeExplorerMenu(&gDirectoryMenu);
  mListing.Reset();
}
