#pragma once

#include "uefi/Types.h"

struct EFI_HII_CONFIG_ROUTING_PROTOCOL {
  static constexpr EFI_GUID GUID = "587E72D7-CC50-4F79-8209-CA291FC1A10F"_guid;

  EFI_STATUS (*ExtractConfig)(const EFI_HII_CONFIG_ROUTING_PROTOCOL *This, const CHAR16 *Request,
                              const CHAR16 **Progress, CHAR16 **Results);
  UNUSED_MEMBER ExportConfig;
  EFI_STATUS (*RouteConfig)(const EFI_HII_CONFIG_ROUTING_PROTOCOL *This, const CHAR16 *Configuration,
                            const CHAR16 **Progress);
  EFI_STATUS (*BlockToConfig)(const EFI_HII_CONFIG_ROUTING_PROTOCOL *This, const CHAR16 *Request, const UINT8 *Block,
                              UINTN BlockSize, CHAR16 **Config, const CHAR16 **Progress);
  EFI_STATUS (*ConfigToBlock)(const EFI_HII_CONFIG_ROUTING_PROTOCOL *This, const CHAR16 *Response, UINT8 *Block,
                              UINTN *BlockSize, const CHAR16 **Progress);
  UNUSED_MEMBER GetAltConfig;
};
static_assert(offsetof(EFI_HII_CONFIG_ROUTING_PROTOCOL, ExtractConfig) == 0);
static_assert(offsetof(EFI_HII_CONFIG_ROUTING_PROTOCOL, RouteConfig) == 16);
static_assert(offsetof(EFI_HII_CONFIG_ROUTING_PROTOCOL, BlockToConfig) == 24);
static_assert(offsetof(EFI_HII_CONFIG_ROUTING_PROTOCOL, ConfigToBlock) == 32);
static_assert(sizeof(EFI_HII_CONFIG_ROUTING_PROTOCOL) == 48);
