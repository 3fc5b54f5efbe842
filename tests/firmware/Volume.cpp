#include "tests/firmware/Volume.h"

#include <algorithm>
#include <cwctype>

namespace {

FILE_NODE *Child(FILE_NODE *Directory, TEXT Name) {
  const auto SameLetter = [](CHAR16 First, CHAR16 Second) { return std::towupper(First) == std::towupper(Second); };
  for (const auto &Node : Directory->Children) {
    if (std::equal(Name.begin(), Name.end(), Node->Name.begin(), Node->Name.end(), SameLetter)) {
      return Node.get();
    }
  }
  return nullptr;
}

FILE_NODE *AddChild(FILE_NODE *Directory, TEXT Name, bool IsDirectory) {
  return Directory->Children.emplace_back(new FILE_NODE{STRING{Name}, IsDirectory, Directory}).get();
}

FILE_HANDLE &HandleOf(EFI_FILE_PROTOCOL *This) {
  auto &Handle = *static_cast<FILE_HANDLE *>(This);
  if (Handle.Closed) {
    ReportProblem("A file was used after it was closed");
  }
  return Handle;
}

EFI_STATUS Access(const VOLUME &Volume) {
  return FIRMWARE::Current().FileCalls.Strikes() ? EFI_DEVICE_ERROR : Volume.Vanished ? EFI_NO_MEDIA : EFI_SUCCESS;
}

EFI_STATUS DeliverInfo(const FILE_NODE &Node, const STRING &Name, UINTN *Size, void *Buffer) {
  const BYTES NameBytes = TerminatedBytes(Name);
  BLOB Info = Copy(BytesOf(EFI_FILE_INFO{.Size = sizeof(EFI_FILE_INFO) + NameBytes.Size,
                                         .FileSize = Node.Data.size(),
                                         .Attribute = Node.IsDirectory ? EFI_FILE_DIRECTORY : 0}));
  Append(Info, NameBytes);
  return Deliver(View(Info), Buffer, Size);
}

EFI_FILE_PROTOCOL *NewHandle(VOLUME &Volume, FILE_NODE *Node, UINT64 Mode);

EFI_STATUS Open(EFI_FILE_PROTOCOL *This, EFI_FILE_PROTOCOL **New, const CHAR16 *Path, UINT64 Mode, UINT64) {
  const FILE_HANDLE &From = HandleOf(This);
  *New = This;  // Rubbish, unless it succeeds.
  RETURN_IF_ERROR(Access(*From.Volume));
  FILE_NODE *Node = From.Volume->Find(From.Node, Path);
  if (Node == nullptr && (Mode & EFI_FILE_MODE_CREATE) != 0 && TEXT{Path}.find(u'\\') == TEXT::npos) {
    Node = AddChild(From.Node, Path, false);
  }
  if (Node == nullptr) {
    return EFI_NOT_FOUND;
  }
  *New = NewHandle(*From.Volume, Node, Mode);
  return EFI_SUCCESS;
}

EFI_STATUS Close(EFI_FILE_PROTOCOL *This) {
  HandleOf(This).Closed = true;
  --FIRMWARE::Current().OpenFiles;
  return EFI_SUCCESS;
}

EFI_STATUS Delete(EFI_FILE_PROTOCOL *This) {
  const FILE_HANDLE &File = HandleOf(This);
  Close(This);
  if (EFI_ERROR(Access(*File.Volume)) || File.Volume->DeleteFails || !File.Node->Children.empty()) {
    return EFI_WARN_DELETE_FAILURE;
  }
  auto &Siblings = File.Node->Parent->Children;
  const auto Own = std::find_if(Siblings.begin(), Siblings.end(), [&](auto &One) { return One.get() == File.Node; });
  File.Volume->Deleted.push_back(*Own);
  Siblings.erase(Own);
  return EFI_SUCCESS;
}

// Every directory but the root starts with "." and "..".
EFI_STATUS ReadDirectory(FILE_HANDLE &File, UINTN *Size, void *Buffer) {
  const FILE_NODE &Directory = *File.Node;
  const UINTN Dots = Directory.Parent != nullptr ? 2 : 0;
  if (File.Position >= Dots + Directory.Children.size()) {
    *Size = 0;
    return EFI_SUCCESS;
  }
  const FILE_NODE &Node = File.Position < Dots ? Directory : *Directory.Children[File.Position - Dots];
  RETURN_IF_ERROR(DeliverInfo(Node, File.Position < Dots ? STRING(File.Position + 1, u'.') : Node.Name, Size, Buffer));
  ++File.Position;
  return EFI_SUCCESS;
}

EFI_STATUS Read(EFI_FILE_PROTOCOL *This, UINTN *Size, void *Buffer) {
  FILE_HANDLE &File = HandleOf(This);
  RETURN_IF_ERROR(Access(*File.Volume));
  if (File.Node->IsDirectory) {
    return ReadDirectory(File, Size, Buffer);
  }
  const BYTES Rest = View(File.Node->Data).From(File.Position);
  *Size = std::min({*Size, Rest.Size, File.Volume->TransferLimit});
  Rest.Slice(0, *Size)->CopyTo(Buffer);
  File.Position += *Size;
  return EFI_SUCCESS;
}

EFI_STATUS Write(EFI_FILE_PROTOCOL *This, UINTN *Size, const void *Buffer) {
  FILE_HANDLE &File = HandleOf(This);
  RETURN_IF_ERROR(Access(*File.Volume));
  if (File.Node->IsDirectory || (File.Mode & EFI_FILE_MODE_WRITE) == 0) {
    return EFI_ACCESS_DENIED;
  }
  BLOB &Data = File.Node->Data;
  *Size = std::min(*Size, File.Volume->TransferLimit);
  Data.resize(std::max(Data.size(), File.Position + *Size));
  BYTES{Buffer, *Size}.CopyTo(Data.data() + File.Position);
  File.Position += *Size;
  return EFI_SUCCESS;
}

EFI_STATUS GetPosition(EFI_FILE_PROTOCOL *This, UINT64 *Position) {
  *Position = HandleOf(This).Position;
  return Access(*HandleOf(This).Volume);
}

EFI_STATUS SetPosition(EFI_FILE_PROTOCOL *This, UINT64 Position) {
  FILE_HANDLE &File = HandleOf(This);
  RETURN_IF_ERROR(Access(*File.Volume));
  File.Position = Position == EFI_FILE_POSITION_END ? File.Node->Data.size() : Position;
  return EFI_SUCCESS;
}

EFI_STATUS GetInfo(EFI_FILE_PROTOCOL *This, const EFI_GUID *Type, UINTN *Size, void *Buffer) {
  const FILE_HANDLE &File = HandleOf(This);
  RETURN_IF_ERROR(Access(*File.Volume));
  if (*Type == EFI_FILE_INFO_ID) {
    return DeliverInfo(*File.Node, File.Node->Name, Size, Buffer);
  }
  const auto &Label = File.Volume->Label;
  return *Type == EFI_FILE_SYSTEM_VOLUME_LABEL_ID && Label ? Deliver(TerminatedBytes(*Label), Buffer, Size)
                                                           : EFI_UNSUPPORTED;
}

EFI_STATUS Flush(EFI_FILE_PROTOCOL *This) {
  const VOLUME &Volume = *HandleOf(This).Volume;
  return Volume.FlushFails ? EFI_DEVICE_ERROR : Access(Volume);
}

EFI_FILE_PROTOCOL *NewHandle(VOLUME &Volume, FILE_NODE *Node, UINT64 Mode) {
  ++FIRMWARE::Current().OpenFiles;
  return &Volume.Handles.emplace_back(
      FILE_HANDLE{{0x10000, Open, Close, Delete, Read, Write, GetPosition, SetPosition, GetInfo, nullptr, Flush},
                  &Volume,
                  Node,
                  Mode});
}

EFI_STATUS OpenRoot(EFI_SIMPLE_FILE_SYSTEM_PROTOCOL *This, EFI_FILE_PROTOCOL **Root) {
  auto &Volume = *static_cast<VOLUME *>(This);
  RETURN_IF_ERROR(Access(Volume));
  *Root = NewHandle(Volume, &Volume.Root, EFI_FILE_MODE_READ);
  return EFI_SUCCESS;
}

}  // namespace

VOLUME::VOLUME(EFI_HANDLE Device, std::optional<STRING> Name)
    : EFI_SIMPLE_FILE_SYSTEM_PROTOCOL{0x10000, OpenRoot}, Label(std::move(Name)) {
  FIRMWARE::Install<EFI_SIMPLE_FILE_SYSTEM_PROTOCOL>(this, Device);
}

void VOLUME::Add(TEXT Path, BLOB Data) {
  const bool EndsInDirectory = Path.ends_with(u'\\');
  FILE_NODE *Node = &Root;
  while (!Path.empty()) {
    const TEXT Name = TakeUntil(Path, u'\\');
    FILE_NODE *Known = Child(Node, Name);
    Node = Known != nullptr ? Known : AddChild(Node, Name, !Path.empty() || EndsInDirectory);
  }
  Node->Data = std::move(Data);
}

std::optional<BLOB> VOLUME::Contents(TEXT Path) {
  const FILE_NODE *Node = Find(&Root, Path);
  return Node != nullptr && !Node->IsDirectory ? std::optional{Node->Data} : std::nullopt;
}

FILE_NODE *VOLUME::Find(FILE_NODE *From, TEXT Path) {
  FILE_NODE *Node = Path.starts_with(u'\\') ? &Root : From;
  while (Node != nullptr && !Path.empty()) {
    const TEXT Name = TakeUntil(Path, u'\\');
    Node = Name.empty() || Name == u"." ? Node : Name == u".." ? Node->Parent : Child(Node, Name);
  }
  return Node;
}
