// What all of setup shares. Unlike the driver, setup uses the standard containers and gives up when
// memory runs out.
#pragma once

#include <string>
#include <vector>

#include "framework/Services.h"
#include "framework/Text.h"

using BLOB = std::vector<UINT8>;
using STRING = std::u16string;

inline BYTES View(const BLOB &Blob) { return {Blob.data(), Blob.size()}; }

inline BLOB Copy(BYTES Bytes) { return {Bytes.begin(), Bytes.end()}; }

inline void Append(BLOB &Blob, BYTES Bytes) { Blob.insert(Blob.end(), Bytes.begin(), Bytes.end()); }

// From bytes that may be unaligned.
inline STRING CopyText(BYTES Bytes) {
  STRING Text(Bytes.Size / sizeof(CHAR16), u'\0');
  Bytes.Slice(0, Text.size() * sizeof(CHAR16))->CopyTo(Text.data());
  return Text;
}

// A text with its terminator.
template <class CHAR>
BYTES TerminatedBytes(const std::basic_string<CHAR> &Text) {
  return {Text.c_str(), (Text.size() + 1) * sizeof(CHAR)};
}

// The standard's way to fill a caller's buffer: *Size always becomes the size that is needed.
inline EFI_STATUS Deliver(BYTES Data, void *Buffer, UINTN *Size) {
  if (Size == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  if (std::exchange(*Size, Data.Size) < Data.Size) {
    return EFI_BUFFER_TOO_SMALL;
  }
  if (Buffer == nullptr && Data.Size != 0) {
    return EFI_INVALID_PARAMETER;
  }
  Data.CopyTo(Buffer);
  return EFI_SUCCESS;
}

// The standard's way to hand over a text that the caller frees.
inline EFI_STATUS DeliverInPool(TEXT Text, CHAR16 **Result) {
  *Result = DuplicateText(Text).Release();
  return *Result != nullptr ? EFI_SUCCESS : EFI_OUT_OF_RESOURCES;
}

inline EFI_STATUS Unsupported() { return EFI_UNSUPPORTED; }

// Makes Interface the only instance of its protocol, on a handle of its own.
template <class PROTOCOL>
EFI_STATUS ProvideProtocol(const PROTOCOL *Interface) {
  for (const EFI_HANDLE Other : FindHandles(PROTOCOL::GUID)) {
    RETURN_IF_ERROR(UninstallProtocol(Other, FindProtocol<PROTOCOL>(Other)));
  }
  EFI_HANDLE Handle = nullptr;
  return InstallProtocol(&Handle, Interface);
}
