#include "setup/browser/FormSet.h"

#include "framework/Language.h"
#include "framework/Print.h"
#include "framework/Variable.h"
#include "setup/hii/ConfigRouting.h"
#include "setup/hii/HiiDatabase.h"
#include "uefi/HiiConfigRouting.h"
#include "uefi/HiiDatabase.h"
#include "uefi/HiiString.h"

namespace {

// Calls a service twice: for the size, and with a buffer of it. Empty when the service fails.
BLOB Fetch(auto Service) {
  UINTN Size = 0;
  BLOB Data(Service(nullptr, &Size) == EFI_BUFFER_TOO_SMALL ? Size : 0);
  if (Data.empty() || EFI_ERROR(Service(Data.data(), &Size))) {
    return {};
  }
  return Data;
}

EFI_STATUS LoadOpCodes(FORM_SET &Set, const EFI_GUID *Guid) {
  const auto *Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  const BLOB List = Fetch([&](void *Buffer, UINTN *Size) {
    return Database->ExportPackageLists(Database, Set.Handle, Size, static_cast<EFI_HII_PACKAGE_LIST_HEADER *>(Buffer));
  });
  for (const BYTES Package : SplitPackageList(View(List)).value_or(std::vector<BYTES>{})) {
    if (Package.Read<EFI_HII_PACKAGE_HEADER>()->Type != EFI_HII_PACKAGE_FORMS) {
      continue;
    }
    BYTES Rest = Package.From(sizeof(EFI_HII_PACKAGE_HEADER));
    while (const auto OpCode = TakeOpCode(Rest)) {
      const auto Found = OpCode->As<EFI_IFR_FORM_SET>();
      if (OpCode->Code == EFI_IFR_FORM_SET_OP && (Guid == nullptr || Found.Guid == *Guid)) {
        Set.Guid = Found.Guid;
        Set.Title = Found.FormSetTitle;
        Set.OpCodes = Copy(OpCode->Contents);
        return EFI_SUCCESS;
      }
    }
  }
  return EFI_NOT_FOUND;
}

void ChooseLanguages(FORM_SET &Set) {
  const auto *Strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  const BLOB List = Fetch([&](void *Buffer, UINTN *Size) {
    return Strings->GetLanguages(Strings, Set.Handle, static_cast<CHAR8 *>(Buffer), Size);
  });
  const ASCII Supported = TerminatedAscii(View(List)).value_or("");
  const POOL<CHAR8> Platform = ReadPlatformLanguage();
  Set.Language = BestLanguage(Supported, {OrEmpty(Platform.Get()), Supported});
  Set.FallbackLanguage = BestLanguage(Supported, {Supported});
}

STRING RequestForAll(const VARSTORE &Store) {
  CHAR16 Range[32];
  return STRING{Store.ConfigHeader}.append(Print(Range, u"&OFFSET=0&WIDTH=%x", Store.Values.size()));
}

EFI_STATUS ApplyResponse(VARSTORE &Store, const CHAR16 *Response) {
  const auto *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
  const CHAR16 *Progress = nullptr;
  UINTN Size = Store.Values.size();
  return Routing->ConfigToBlock(Routing, Response, Store.Values.data(), &Size, &Progress);
}

}  // namespace

EFI_STATUS OpenFormSet(EFI_HII_HANDLE Handle, const EFI_GUID *Guid, FORM_SET *Set) {
  *Set = {.Handle = Handle};
  const auto *Database = FindProtocol<EFI_HII_DATABASE_PROTOCOL>();
  EFI_HANDLE Driver = nullptr;
  RETURN_IF_ERROR(Database->GetPackageListHandle(Database, Handle, &Driver));
  RETURN_IF_ERROR(LoadOpCodes(*Set, Guid));
  Set->Driver = FindProtocol<EFI_HII_CONFIG_ACCESS_PROTOCOL>(Driver);
  ChooseLanguages(*Set);

  ForEveryOpCode(View(Set->OpCodes), [&](const OPCODE &OpCode) {
    if (OpCode.Code == EFI_IFR_FORM_OP && Set->FirstForm == 0) {
      Set->FirstForm = OpCode.As<EFI_IFR_FORM>().FormId;
    } else if (OpCode.Code == EFI_IFR_VARSTORE_OP) {
      const auto Store = OpCode.As<EFI_IFR_VARSTORE>();
      const ASCII AsciiName = TerminatedAscii(OpCode.Bytes.From(sizeof(Store))).value_or("");
      const STRING Name{AsciiName.begin(), AsciiName.end()};
      Set->Stores.push_back(
          {Store.VarStoreId, Store.Guid, Name, MakeConfigHeader(Store.Guid, Name, Driver), BLOB(Store.Size)});
    }
  });

  const auto *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
  for (VARSTORE &Store : Set->Stores) {
    const CHAR16 *Progress = nullptr;
    POOL<CHAR16> Response;
    RETURN_IF_ERROR(Routing->ExtractConfig(Routing, RequestForAll(Store).c_str(), &Progress, Response.Out()));
    RETURN_IF_ERROR(ApplyResponse(Store, Response.Get()));
  }
  return EFI_SUCCESS;
}

EFI_STATUS ReloadFormSet(FORM_SET &Set) { return LoadOpCodes(Set, &Set.Guid); }

EFI_STATUS SubmitFormSet(const FORM_SET &Set) {
  const auto *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
  for (const VARSTORE &Store : Set.Stores) {
    STRING Body;
    const CHAR16 *Progress = nullptr;
    RETURN_IF_ERROR(ExportValues(Store, &Body));
    RETURN_IF_ERROR(Routing->RouteConfig(Routing, (Store.ConfigHeader + u"&" + Body).c_str(), &Progress));
  }
  return EFI_SUCCESS;
}

EFI_STATUS ExportValues(const VARSTORE &Store, STRING *Body) {
  const auto *Routing = FindProtocol<EFI_HII_CONFIG_ROUTING_PROTOCOL>();
  const CHAR16 *Progress = nullptr;
  POOL<CHAR16> Response;
  RETURN_IF_ERROR(Routing->BlockToConfig(Routing, RequestForAll(Store).c_str(), Store.Values.data(),
                                         Store.Values.size(), Response.Out(), &Progress));
  *Body = &Response[Store.ConfigHeader.size() + 1];
  return EFI_SUCCESS;
}

EFI_STATUS ImportValues(VARSTORE &Store, TEXT Body) {
  return ApplyResponse(Store, (Store.ConfigHeader + u"&").append(Body).c_str());
}

std::span<UINT8> ValueAt(FORM_SET &Set, const STORAGE &Storage) {
  for (VARSTORE &Store : Set.Stores) {
    if (Store.Id == Storage.Store && View(Store.Values).Slice(Storage.Offset, Storage.Width)) {
      return std::span{Store.Values}.subspan(Storage.Offset, Storage.Width);
    }
  }
  return {};
}

STORAGE StorageOf(const OPCODE &Question) {
  if (Question.Code == EFI_IFR_STRING_OP) {
    const auto String = Question.As<EFI_IFR_STRING>();
    return {String.Question.VarStoreId, String.Question.VarOffset, String.MaxSize * sizeof(CHAR16)};
  }
  if (Question.Code == EFI_IFR_ONE_OF_OP || Question.Code == EFI_IFR_NUMERIC_OP) {
    const auto Number = Question.As<EFI_IFR_ONE_OF>();
    return {Number.Question.VarStoreId, Number.Question.VarOffset, UINTN{1} << (Number.Flags & EFI_IFR_NUMERIC_SIZE)};
  }
  return {};
}

STRING TextOf(const FORM_SET &Set, EFI_STRING_ID Id) {
  const auto *Strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  for (const std::string *Language : {&Set.Language, &Set.FallbackLanguage}) {
    const BLOB Bytes = Fetch([&](void *Buffer, UINTN *Size) {
      return Strings->GetString(Strings, Language->c_str(), Set.Handle, Id, static_cast<CHAR16 *>(Buffer), Size,
                                nullptr);
    });
    if (const auto Text = TerminatedText(View(Bytes))) {
      return CopyText(*Text);
    }
  }
  return {};
}

EFI_STATUS StoreText(const FORM_SET &Set, const STRING &Text, EFI_STRING_ID *Id) {
  const auto *Strings = FindProtocol<EFI_HII_STRING_PROTOCOL>();
  const CHAR8 *Language = Set.Language.c_str();
  return *Id == 0 ? Strings->NewString(Strings, Set.Handle, Id, Language, nullptr, Text.c_str(), nullptr)
                  : Strings->SetString(Strings, Set.Handle, *Id, Language, Text.c_str(), nullptr);
}
