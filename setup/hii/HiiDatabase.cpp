#include "setup/hii/HiiDatabase.h"

#include <algorithm>

#include "uefi/HiiDatabase.h"

namespace {

// A handle is a position in here, plus one. Like a pool address, it is used again once it is free.
constinit std::vector<std::optional<HII_PACKAGE_LIST>> mLists;

EFI_HII_HANDLE HandleAt(UINTN Position) { return reinterpret_cast<EFI_HII_HANDLE>(Position + 1); }

UINTN PositionOf(EFI_HII_HANDLE Handle) { return reinterpret_cast<UINTN>(Handle) - 1; }

std::optional<std::vector<HII_PACKAGE>> UnpackList(const EFI_HII_PACKAGE_LIST_HEADER *List) {
  const auto Split = List != nullptr ? SplitPackageList({List, List->PackageLength}) : std::nullopt;
  if (!Split) {
    return std::nullopt;
  }
  std::vector<HII_PACKAGE> Packages;
  for (const BYTES Bytes : *Split) {
    const UINT8 Type = Bytes.Read<EFI_HII_PACKAGE_HEADER>()->Type;
    if (Type != EFI_HII_PACKAGE_STRINGS) {
      Packages.push_back({Type, Copy(Bytes), {}});
    } else if (auto Strings = UnpackStrings(Bytes)) {
      Packages.push_back({Type, {}, std::move(*Strings)});
    } else {
      return std::nullopt;
    }
  }
  return Packages;
}

void PackList(const HII_PACKAGE_LIST &List, BLOB &Output) {
  const UINTN Start = Output.size();
  Output.resize(Start + sizeof(EFI_HII_PACKAGE_LIST_HEADER));
  for (const HII_PACKAGE &Package : List.Packages) {
    Append(Output, View(Package.Type == EFI_HII_PACKAGE_STRINGS ? PackStrings(Package.Strings) : Package.Bytes));
  }
  Append(Output, BytesOf(END_PACKAGE));
  BytesOf(EFI_HII_PACKAGE_LIST_HEADER{List.Guid, static_cast<UINT32>(Output.size() - Start)}).CopyTo(&Output[Start]);
}

EFI_STATUS NewPackageList(const EFI_HII_DATABASE_PROTOCOL *, const EFI_HII_PACKAGE_LIST_HEADER *List,
                          EFI_HANDLE DriverHandle, EFI_HII_HANDLE *Handle) {
  auto Packages = UnpackList(List);
  if (!Packages || Handle == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  const UINTN Position = std::find(mLists.begin(), mLists.end(), std::nullopt) - mLists.begin();
  mLists.resize(std::max(mLists.size(), Position + 1));
  mLists[Position] = {List->PackageListGuid, DriverHandle, std::move(*Packages)};
  *Handle = HandleAt(Position);
  return EFI_SUCCESS;
}

EFI_STATUS RemovePackageList(const EFI_HII_DATABASE_PROTOCOL *, EFI_HII_HANDLE Handle) {
  if (FindPackageList(Handle) == nullptr) {
    return EFI_NOT_FOUND;
  }
  mLists[PositionOf(Handle)].reset();
  return EFI_SUCCESS;
}

// The new packages replace all old ones of their types; other types stay.
EFI_STATUS UpdatePackageList(const EFI_HII_DATABASE_PROTOCOL *, EFI_HII_HANDLE Handle,
                             const EFI_HII_PACKAGE_LIST_HEADER *Update) {
  auto Packages = UnpackList(Update);
  HII_PACKAGE_LIST *List = FindPackageList(Handle);
  if (!Packages || List == nullptr) {
    return Packages ? EFI_NOT_FOUND : EFI_INVALID_PARAMETER;
  }
  for (const HII_PACKAGE &New : *Packages) {
    std::erase_if(List->Packages, [&New](const HII_PACKAGE &Old) { return Old.Type == New.Type; });
  }
  std::move(Packages->begin(), Packages->end(), std::back_inserter(List->Packages));
  return EFI_SUCCESS;
}

EFI_STATUS ListPackageLists(const EFI_HII_DATABASE_PROTOCOL *, UINT8 Type, const EFI_GUID *Guid, UINTN *Size,
                            EFI_HII_HANDLE *Handles) {
  if ((Type == EFI_HII_PACKAGE_TYPE_GUID) != (Guid != nullptr)) {
    return EFI_INVALID_PARAMETER;
  }
  const auto Matches = [=](const HII_PACKAGE &Package) {
    return Package.Type == Type &&
           (Guid == nullptr || View(Package.Bytes).Read<EFI_GUID>(sizeof(EFI_HII_PACKAGE_HEADER)) == *Guid);
  };
  BLOB Found;
  for (UINTN Position = 0; Position < mLists.size(); ++Position) {
    const auto &List = mLists[Position];
    if (List &&
        (Type == EFI_HII_PACKAGE_TYPE_ALL || std::any_of(List->Packages.begin(), List->Packages.end(), Matches))) {
      Append(Found, BytesOf(HandleAt(Position)));
    }
  }
  return Found.empty() ? EFI_NOT_FOUND : Deliver(View(Found), Handles, Size);
}

// A null handle exports every list.
EFI_STATUS ExportPackageLists(const EFI_HII_DATABASE_PROTOCOL *, EFI_HII_HANDLE Handle, UINTN *Size,
                              EFI_HII_PACKAGE_LIST_HEADER *Buffer) {
  BLOB Exported;
  for (UINTN Position = 0; Position < mLists.size(); ++Position) {
    if (mLists[Position] && (Handle == nullptr || Handle == HandleAt(Position))) {
      PackList(*mLists[Position], Exported);
    }
  }
  return Exported.empty() ? EFI_NOT_FOUND : Deliver(View(Exported), Buffer, Size);
}

EFI_STATUS GetPackageListHandle(const EFI_HII_DATABASE_PROTOCOL *, EFI_HII_HANDLE Handle, EFI_HANDLE *DriverHandle) {
  const HII_PACKAGE_LIST *List = FindPackageList(Handle);
  if (List == nullptr || DriverHandle == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  *DriverHandle = List->Driver;
  return EFI_SUCCESS;
}

constinit EFI_HII_DATABASE_PROTOCOL mProtocol{
    NewPackageList, RemovePackageList, UpdatePackageList, ListPackageLists, ExportPackageLists,  Unsupported,
    Unsupported,    Unsupported,       Unsupported,       Unsupported,      GetPackageListHandle};

}  // namespace

EFI_STATUS InstallHiiDatabase() {
  mLists.clear();
  return ProvideProtocol(&mProtocol);
}

HII_PACKAGE_LIST *FindPackageList(EFI_HII_HANDLE Handle) {
  const UINTN Position = PositionOf(Handle);
  return Position < mLists.size() && mLists[Position] ? &*mLists[Position] : nullptr;
}

std::optional<std::vector<BYTES>> SplitPackageList(BYTES List) {
  std::vector<BYTES> Packages;
  BYTES Rest = List.From(sizeof(EFI_HII_PACKAGE_LIST_HEADER));
  while (const auto Header = Rest.Read<EFI_HII_PACKAGE_HEADER>()) {
    const auto Package = Rest.Slice(0, Header->Length);
    if (!Package || Package->Size < sizeof(*Header)) {
      break;
    }
    Rest = Rest.From(Package->Size);
    if (Header->Type == EFI_HII_PACKAGE_END) {
      return Rest.Size == 0 ? std::optional{Packages} : std::nullopt;
    }
    Packages.push_back(*Package);
  }
  return std::nullopt;
}
