#include "setup/platform/PolicyStore.h"

#include <algorithm>

#include "uefi/SignatureList.h"
#include "uefi/Variable.h"

namespace {

POLICY_STORAGE mStorage;
EFI_RUNTIME_SERVICES mOriginal;

bool IsPolicyVariable(const CHAR16 *Name, const EFI_GUID *Vendor) {
  if (Name == nullptr || Vendor == nullptr) {
    return false;
  }
  const TEXT Text = Name;
  return *Vendor == EFI_GLOBAL_VARIABLE
             ? Text == u"PK" || Text == u"KEK"
             : *Vendor == EFI_IMAGE_SECURITY_DATABASE_GUID && (Text == u"db" || Text == u"dbx" || Text == u"dbt");
}

struct PARSED_LIST {
  EFI_SIGNATURE_LIST Header;
  BYTES SignatureHeader;
  std::vector<BYTES> Signatures;
};

// Leaves in Rest whatever stands behind the last good list. Written apart from the driver's reader, to check it.
std::vector<PARSED_LIST> TakeLists(BYTES &Rest) {
  std::vector<PARSED_LIST> Lists;
  while (const auto Header = Rest.Read<EFI_SIGNATURE_LIST>()) {
    PARSED_LIST List{*Header, {Rest.Data + sizeof(*Header), Header->SignatureHeaderSize}, {}};
    if (Header->SignatureListSize > Rest.Size || Header->SignatureSize < sizeof(EFI_SIGNATURE_DATA)) {
      break;
    }
    UINTN Offset = sizeof(*Header) + Header->SignatureHeaderSize;
    for (; Offset + Header->SignatureSize <= Header->SignatureListSize; Offset += Header->SignatureSize) {
      List.Signatures.push_back(*Rest.Slice(Offset, Header->SignatureSize));
    }
    if (Offset != Header->SignatureListSize) {
      break;
    }
    Lists.push_back(std::move(List));
    Rest = Rest.From(Offset);
  }
  return Lists;
}

BLOB WithNewSignatures(const BLOB &Old, std::vector<PARSED_LIST> Added) {
  BYTES Rest = View(Old);
  const std::vector<PARSED_LIST> Present = TakeLists(Rest);
  BLOB Result = Old;
  for (PARSED_LIST &List : Added) {
    for (const PARSED_LIST &Other : Present) {
      std::erase_if(List.Signatures, [&](BYTES Signature) {
        return Other.Header.SignatureType == List.Header.SignatureType &&
               std::find(Other.Signatures.begin(), Other.Signatures.end(), Signature) != Other.Signatures.end();
      });
    }
    if (List.Signatures.empty()) {
      continue;
    }
    List.Header.SignatureListSize =
        sizeof(List.Header) + List.SignatureHeader.Size + List.Signatures.size() * List.Header.SignatureSize;
    Append(Result, BytesOf(List.Header));
    Append(Result, List.SignatureHeader);
    for (const BYTES Signature : List.Signatures) {
      Append(Result, Signature);
    }
  }
  return Result;
}

// What follows the authentication header; nothing when that is not as the standard wants it.
std::optional<BYTES> PayloadOf(BYTES Data) {
  const auto Header = Data.Read<EFI_VARIABLE_AUTHENTICATION_2>();
  if (!Header) {
    return std::nullopt;
  }
  const auto &[Time, Info] = *Header;
  const bool Good = Time.Pad1 == 0 && Time.Nanosecond == 0 && Time.TimeZone == 0 && Time.Daylight == 0 &&
                    Time.Pad2 == 0 && Info.Hdr.wRevision == WIN_CERT_REVISION_2_0 &&
                    Info.Hdr.wCertificateType == WIN_CERT_TYPE_EFI_GUID && Info.CertType == EFI_CERT_TYPE_PKCS7_GUID &&
                    Info.Hdr.dwLength >= sizeof(Info) && Data.Slice(sizeof(Time), Info.Hdr.dwLength);
  return Good ? std::optional{Data.From(sizeof(Time) + Info.Hdr.dwLength)} : std::nullopt;
}

EFI_STATUS GetVariable(const CHAR16 *Name, const EFI_GUID *Vendor, UINT32 *Attributes, UINTN *Size, void *Data) {
  if (!IsPolicyVariable(Name, Vendor)) {
    return mOriginal.GetVariable(Name, Vendor, Attributes, Size, Data);
  }
  const BLOB Lists = mStorage.Load(Name);
  if (Lists.empty()) {
    return EFI_NOT_FOUND;
  }
  if (Attributes != nullptr) {
    *Attributes = POLICY_VARIABLE_ATTRIBUTES;
  }
  return Deliver(View(Lists), Data, Size);
}

EFI_STATUS SetVariable(const CHAR16 *Name, const EFI_GUID *Vendor, UINT32 Attributes, UINTN Size, const void *Data) {
  if (!IsPolicyVariable(Name, Vendor)) {
    return mOriginal.SetVariable(Name, Vendor, Attributes, Size, Data);
  }
  if ((Attributes & ~EFI_VARIABLE_APPEND_WRITE) != POLICY_VARIABLE_ATTRIBUTES || Data == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  const auto Payload = PayloadOf({Data, Size});
  if (!Payload) {
    return EFI_SECURITY_VIOLATION;
  }
  BYTES Rest = *Payload;
  std::vector<PARSED_LIST> Lists = TakeLists(Rest);
  if (Rest.Size != 0) {
    return EFI_INVALID_PARAMETER;
  }
  const BLOB Old = mStorage.Load(Name);
  if ((Attributes & EFI_VARIABLE_APPEND_WRITE) != 0) {
    return mStorage.Save(Name, View(WithNewSignatures(Old, std::move(Lists))));
  }
  return Old.empty() && Payload->Size == 0 ? EFI_NOT_FOUND : mStorage.Save(Name, *Payload);
}

}  // namespace

void InstallPolicyStore(POLICY_STORAGE Storage) {
  mStorage = Storage;
  mOriginal = *gRT;
  gRT->GetVariable = GetVariable;
  gRT->SetVariable = SetVariable;
}
