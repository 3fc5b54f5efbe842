#include "framework/Print.h"

namespace {

struct STATUS_NAME {
  EFI_STATUS Status;
  const CHAR8 *Name;
};

constexpr STATUS_NAME STATUS_NAMES[] = {
    {EFI_SUCCESS, "Success"},
    {EFI_WARN_DELETE_FAILURE, "Warning Delete Failure"},
    {EFI_LOAD_ERROR, "Load Error"},
    {EFI_INVALID_PARAMETER, "Invalid Parameter"},
    {EFI_UNSUPPORTED, "Unsupported"},
    {EFI_BAD_BUFFER_SIZE, "Bad Buffer Size"},
    {EFI_BUFFER_TOO_SMALL, "Buffer Too Small"},
    {EFI_NOT_READY, "Not Ready"},
    {EFI_DEVICE_ERROR, "Device Error"},
    {EFI_WRITE_PROTECTED, "Write Protected"},
    {EFI_OUT_OF_RESOURCES, "Out of Resources"},
    {EFI_VOLUME_CORRUPTED, "Volume Corrupted"},
    {EFI_VOLUME_FULL, "Volume Full"},
    {EFI_NO_MEDIA, "No Media"},
    {EFI_NOT_FOUND, "Not Found"},
    {EFI_ACCESS_DENIED, "Access Denied"},
    {EFI_TIMEOUT, "Timeout"},
    {EFI_ALREADY_STARTED, "Already Started"},
    {EFI_ABORTED, "Aborted"},
    {EFI_SECURITY_VIOLATION, "Security Violation"},
    {EFI_INVALID_LANGUAGE, "Invalid Language"},
    {EFI_COMPROMISED_DATA, "Compromised Data"},
};

struct PLACEHOLDER {
  CHAR16 Kind = 0;
  UINTN Width = 0;
  CHAR8 Pad = '0';
  bool Is64Bit = false;
};

template <class CHAR>
struct OUTPUT {
  std::span<CHAR> Buffer;
  UINTN Length = 0;

  void Put(CHAR16 Char) {
    if (Length + 1 < Buffer.size()) {
      Buffer[Length++] = static_cast<CHAR>(Char);
    }
  }

  void PutText(auto Text) {
    for (const auto Char : Text) {
      Put(static_cast<std::make_unsigned_t<decltype(Char)>>(Char));
    }
  }

  void PutDigits(UINT64 Value, UINT8 Base, UINTN Width, CHAR8 Pad = '0') {
    CHAR8 Reversed[20];
    UINTN Count = 0;
    do {
      Reversed[Count++] = "0123456789ABCDEF"[Value % Base];
      Value /= Base;
    } while (Value != 0);
    for (; Width > Count; --Width) {
      Put(Pad);
    }
    while (Count != 0) {
      Put(Reversed[--Count]);
    }
  }

  void PutDecimal(INT64 Value, const PLACEHOLDER &Placeholder) {
    if (Value < 0) {
      Put(u'-');
    }
    PutDigits(Value < 0 ? 0 - static_cast<UINT64>(Value) : Value, 10, Placeholder.Width, Placeholder.Pad);
  }

  void PutGuid(const EFI_GUID &Guid) {
    PutDigits(Guid.Data1, 16, 8);
    for (const UINT16 Group : {Guid.Data2, Guid.Data3}) {
      Put(u'-');
      PutDigits(Group, 16, 4);
    }
    for (UINTN Index = 0; Index < sizeof(Guid.Data4); ++Index) {
      if (Index == 0 || Index == 2) {
        Put(u'-');
      }
      PutDigits(Guid.Data4[Index], 16, 2);
    }
  }

  void PutStatus(EFI_STATUS Status) {
    for (const STATUS_NAME &Row : STATUS_NAMES) {
      if (Row.Status == Status) {
        return PutText(ASCII{Row.Name});
      }
    }
    PutDigits(Status, 16, 16);
  }

  void PutArgument(const PLACEHOLDER &Placeholder, const PRINT_ARGUMENT &Argument) {
    const UINT64 Number = Argument.Number;
    switch (Placeholder.Kind) {
      case u'x':
      case u'X':
        return PutDigits(Placeholder.Is64Bit ? Number : static_cast<UINT32>(Number), 16, Placeholder.Width,
                         Placeholder.Pad);
      case u'd':
        return PutDecimal(Placeholder.Is64Bit ? static_cast<INT64>(Number) : static_cast<INT32>(Number), Placeholder);
      case u'c':
        return Put(static_cast<CHAR16>(Number));
      case u's':
        return PutText(Argument.Text);
      case u'a':
        return PutText(Argument.Ascii);
      case u'g':
        return PutGuid(Argument.Guid);
      case u'r':
        return PutStatus(Number);
      default:
        return Put(u'?');
    }
  }
};

// Takes what follows a "%" off the front of Format.
template <class CHAR>
PLACEHOLDER TakePlaceholder(std::basic_string_view<CHAR> &Format) {
  PLACEHOLDER Placeholder{.Pad = Format.starts_with('0') ? '0' : ' '};
  for (; !Format.empty() && Placeholder.Kind == 0; Format.remove_prefix(1)) {
    const CHAR Char = Format.front();
    if (Char >= '0' && Char <= '9') {
      Placeholder.Width = Placeholder.Width * 10 + (Char - '0');
    } else if (Char == 'l' || Char == 'L') {
      Placeholder.Is64Bit = true;
    } else {
      Placeholder.Kind = Char;
    }
  }
  return Placeholder;
}

template <class CHAR>
std::basic_string_view<CHAR> Expand(std::span<CHAR> Buffer, std::basic_string_view<CHAR> Format,
                                    PRINT_ARGUMENTS Arguments) {
  if (Buffer.empty()) {
    return {};
  }
  OUTPUT<CHAR> Output{Buffer};
  const PRINT_ARGUMENT *Next = Arguments.begin();
  Output.PutText(TakeUntil(Format, CHAR{'%'}));
  while (!Format.empty()) {
    Output.PutArgument(TakePlaceholder(Format), Next != Arguments.end() ? *Next++ : PRINT_ARGUMENT{});
    Output.PutText(TakeUntil(Format, CHAR{'%'}));
  }
  Buffer[Output.Length] = 0;
  return {Buffer.data(), Output.Length};
}

}  // namespace

TEXT PrintArguments(std::span<CHAR16> Buffer, TEXT Format, PRINT_ARGUMENTS Arguments) {
  return Expand(Buffer, Format, Arguments);
}

ASCII PrintArguments(std::span<CHAR8> Buffer, ASCII Format, PRINT_ARGUMENTS Arguments) {
  return Expand(Buffer, Format, Arguments);
}
