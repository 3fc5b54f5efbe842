// The registered packages against the numbers on which platforms and other tools rely.
#include <cstdio>

#include "setup/Setup.h"
#include "setup/browser/OpCodes.h"
#include "setup/browser/Screen.h"
#include "setup/browser/TextLayout.h"
#include "setup/hii/HiiDatabase.h"
#include "tests/support/Hii.h"
#include "tests/support/Test.h"

namespace {

// A scope is put in braces, and each opcode's fields are read as the formats say: one letter for each,
// b for a hexadecimal byte, w for a hexadecimal word and s for a decimal string id.
std::string Disassemble(BYTES OpCodes) {
  const std::map<UINT8, std::pair<std::string, std::string>> Formats = {{0x01, {"form", "ws"}},
                                                                        {0x02, {"subtitle", "ssb"}},
                                                                        {0x03, {"text", "sss"}},
                                                                        {0x05, {"oneof", "sswwwbbwww"}},
                                                                        {0x07, {"numeric", "sswwwbbbbb"}},
                                                                        {0x09, {"option", "sbbw"}},
                                                                        {0x0A, {"suppress", ""}},
                                                                        {0x0F, {"ref", "sswwwbw"}},
                                                                        {0x12, {"answer", "ww"}},
                                                                        {0x16, {"or", ""}},
                                                                        {0x19, {"gray", ""}},
                                                                        {0x1C, {"string", "sswwwbbbb"}},
                                                                        {0x1E, {"disable", ""}},
                                                                        {0x2B, {"get", "wwb"}},
                                                                        {0x2F, {"==", ""}},
                                                                        {0x30, {"!=", ""}},
                                                                        {0x45, {"number", "wwww"}},
                                                                        {0x46, {"true", ""}},
                                                                        {0x47, {"false", ""}}};
  std::string Text;
  while (const auto OpCode = TakeOpCode(OpCodes)) {
    const bool IsLabel = OpCode->Bytes.StartsWith(View(Part(LabelOf(0), 0, 19)));
    const auto &[Name, Fields] = IsLabel ? std::pair<std::string, std::string>{"label", "w"} : Formats.at(OpCode->Code);
    BYTES Rest = OpCode->Bytes.From(IsLabel ? 19 : 2);
    Text += Name;
    for (const char Kind : Fields) {
      char Field[8];
      std::snprintf(Field, sizeof(Field), Kind == 's' ? " %d" : " %X",
                    Kind == 'b' ? *Rest.Read<UINT8>() : *Rest.Read<UINT16>());
      Text += Field;
      Rest = Rest.From(Kind == 'b' ? 1 : 2);
    }
    Text += Rest.Size != 0 ? " and more" : "";
    Text += (OpCode->Bytes.Data[1] & 0x80) != 0 ? " {" + Disassemble(OpCode->Contents) + "} " : "; ";
  }
  return Text;
}

std::string Ref(const std::string &Form, const std::string &Question, int Prompt, int Help, const char *Flags = "4") {
  return "ref " + std::to_string(Prompt) + " " + std::to_string(Help) + " " + Question + " 0 FFFF " + Flags + " " +
         Form + "; ";
}
std::string Text(int Prompt) { return "text " + std::to_string(Prompt) + " 144 0; "; }
std::string Labels(const std::string &Start) { return "label " + Start + "; label 8FFF; "; }
std::string Directory(const std::string &Question) { return "string 119 144 " + Question + " F015 9F 1 0 46 0 {} "; }

// The first test opens the expression's scope; each further one is joined with "or".
std::string If(const std::string &Kind, const std::vector<std::pair<std::string, bool>> &Tests,
               const std::string &Then) {
  std::string Expression;
  for (const auto &[Offset, Value] : Tests) {
    const bool First = Expression.empty();
    Expression += "get F015 " + Offset + (First ? " 4 {" : " 4; ") + (Value ? "true" : "false") +
                  (First ? "; ==; " : "; ==; or; ");
  }
  return Kind + " {" + Expression + "} " + Then + "} ";
}

struct Packages : MACHINE_TEST {
  Packages() { Machine.Boot(); }
};

}  // namespace

TEST_F(Packages, TheFormsCarryTheirIdsOffsetsAndConditions) {
  const std::string Blank = "subtitle 144 0 0 {} ";
  const auto ListForm = [&](const std::string &Base, const std::string &Flag, std::array<int, 9> Ids) {
    return If("suppress", {{Flag, true}}, Text(Ids[0])) + If("suppress", {{Flag, false}}, Labels(Base + "1")) +
           If("gray", {{Flag, false}}, Ref("64", Base + "3", Ids[1], Ids[2]) + Ref("65", Base + "9", Ids[3], Ids[4])) +
           Blank + Ref("67", Base + "B", Ids[5], Ids[6]) + Ref("64", Base + "6", Ids[7], Ids[8]);
  };
  const std::string Failure = If("suppress", {{"20A", false}}, Text(120));
  const auto BrowseForm = [&](const std::string &Heading) {
    return If("suppress", {{"208", false}, {"209", false}, {"20A", true}}, Text(109)) +
           If("suppress", {{"208", true}, {"209", false}, {"20A", true}}, Heading) +
           If("suppress", {{"20A", true}}, Labels("5A74")) + If("suppress", {{"209", true}}, Text(110)) + Failure;
  };
  const std::string Images = " {get F015 D 1 {number 0 0 0 0; ";
  const std::pair<std::string, std::string> Forms[] = {
      {"1 4", Ref("2", "5A00", 5, 6) + Ref("3", "5A20", 7, 8) + Ref("4", "5A30", 9, 10) + Ref("5", "5A40", 11, 12) +
                  Blank + If("gray", {{"20E", true}}, Ref("64", "5A80", 17, 18)) + Ref("64", "5A82", 22, 23) +
                  Ref("7", "5A60", 13, 14)},
      {"2 27", If("suppress", {{"0", true}}, Text(28)) +
                   If("gray", {{"0", false}}, Ref("64", "5A01", 30, 31) + Ref("65", "5A07", 35, 36)) + Blank +
                   If("gray", {{"0", true}}, Ref("67", "5A09", 38, 39)) + Ref("64", "5A04", 41, 42)},
      {"3 46", ListForm("5A2", "3", {49, 50, 51, 55, 56, 58, 59, 61, 62})},
      {"4 77", ListForm("5A3", "6", {79, 67, 80, 71, 72, 74, 75, 81, 82})},
      {"5 86", ListForm("5A4", "9", {88, 67, 89, 71, 72, 74, 75, 90, 91})},
      {"7 95", "suppress" + Images + "!=; } " + Text(96) + "} suppress" + Images + "==; } " + Labels("5A61") +
                   "} gray" + Images + "==; } " + Ref("65", "5A69", 71, 72) + "} "},
      {"67 108", BrowseForm(Text(112) + Text(113) + Blank + Directory("1"))},
      {"65 108", BrowseForm(Text(111) + Directory("2") + Ref("66", "5A75", 117, 118) + Blank)},
      {"68 145",
       If("suppress", {{"20A", true}},
          "string 130 144 3 F015 17A 1 0 46 0 {} string 131 132 5A73 F015 12D 4 0 24 0 {} ") +
           If("suppress", {{"20A", true}, {"179", false}},
              "oneof 134 135 5A90 F015 177 4 11 1 3 0 {option 136 1 1 1; option 137 1 1 2; option 138 1 1 3; } ") +
           If("suppress", {{"20D", false}, {"20A", true}}, Blank + Text(133)) +
           If("suppress", {{"20A", true}}, Ref("64", "5A78", 128, 144)) + Failure},
      {"66 145", Text(121) + "string 126 127 5A72 F015 11 4 0 46 0 {} " + Directory("4") +
                     If("suppress", {{"20B", false}}, Blank + Text(123)) +
                     If("gray", {{"20C", true}}, Ref("64", "5A76", 122, 144))},
      {"64 139", Labels("5A70") + "suppress {true; suppress {answer 6 1; " + Ref("64", "5", 144, 144, "0") +
                     "} } disable {true; numeric 0 0 6 BAC1 0 0 10 0 FF 0 {} } "},
  };

  const BLOB List = Exported(FindFormsToShow());
  const BLOB Guid = Raw("387B9F2B-726F-4380-811F-E22152571B86"_guid);
  const BLOB Head = Hex("17 08 00 02  0E A7") + Guid + Hex("0200 0300 01") + Guid +
                    Hex("5C06 0000 0000  5C06 0000 0100") +
                    Op(0x24, Raw("99DE07C5-8818-4A80-A48F-BC8D257F7BAA"_guid) + Hex("C1BA 0100") +
                                 Terminated(std::string{"VrimModalFormData"})) +
                    Op(0x24, Raw("83058311-A423-4997-8203-DBCFFB75DDCC"_guid) + Hex("15F0 0F02") +
                                 Terminated(std::string{"NoCommitValues"}));
  const BYTES Package = SplitPackageList(View(List))->back();
  EXPECT_EQ(Part(List, 0, 16), Guid);
  EXPECT_EQ(Part(Copy(Package), 0, Head.size()), Head);

  BYTES Rest = Package.From(Head.size());
  for (const auto &[Header, Contents] : Forms) {
    const BYTES Start = Rest;
    TakeOpCode(Rest);
    EXPECT_EQ(Disassemble({Start.Data, Start.Size - Rest.Size}), "form " + Header + " {" + Contents + "} ");
  }
  EXPECT_EQ(Copy(Rest), Op(0x29));
}

TEST_F(Packages, EachTranslationHasItsIdsAndItsFixedRows) {
  const std::pair<const char *, std::array<TEXT, 6>> Rows[] = {
      {"fr-FR",
       {u"Français", u"Paramètres de règle personnalisée d'amorçage sécurisé", u"Confirmation", u"Oui", u"Non", u"OK"}},
      {"de-DE",
       {u"Deutsch", u"Benutzerdefinierte Regeln für das sichere Starten - Einstellungen", u"Bestätigung", u"Ja",
        u"Nein", u"OK"}},
      {"es-ES",
       {u"Español", u"Configuración de la política personalizada de inicio seguro", u"Confirmación", u"Sí", u"No",
        u"Buen estado"}},
      {"ja-JP", {u"日本語", u"セキュア起動カスタムポリシー設定", u"確認", u"はい", u"いいえ", u"OK"}},
      {"zh-Hans", {u"简体中文", u"安全引导自定义策略设置", u"确认", u"是", u"否", u"确定"}},
  };
  const EFI_HII_HANDLE Handle = FindFormsToShow();
  for (const auto &[Language, Texts] : Rows) {
    for (UINTN Row = 0; const EFI_STRING_ID Id : {1, 2, 139, 141, 142, 143}) {
      EXPECT_EQ(StringIn(Handle, Language, Id), Texts.at(Row++));
    }
    for (EFI_STRING_ID Id = 1; Id <= 145; ++Id) {
      SCOPED_TRACE(Language + std::string{" "} + std::to_string(Id));
      const bool Skipped = (Id >= 13 && Id <= 16) || (Id >= 95 && Id <= 107) || Id == 114 || (Id >= 135 && Id <= 138);
      const STRING English = StringIn(Handle, "en-US", Id).value();
      const auto Translated = StringIn(Handle, Language, Id);
      ASSERT_EQ(Translated.has_value(), !Skipped);
      // A translation on the wrong row, or one that names the wrong database, loses one of these.
      for (const TEXT Term : {u"PK", u"KEK", u"(db)", u"dbx", u".cer", u".pbk", u".efi", u".hsh", u"GUID", u"\r\n"}) {
        EXPECT_TRUE(Skipped || (English.find(Term) == TEXT::npos) == (Translated->find(Term) == TEXT::npos))
            << Narrow(Term);
      }
      EXPECT_TRUE(Skipped || English.empty() == Translated->empty());
    }
  }
}

TEST_F(Packages, EveryTextFitsTheHelpRowsOfSetup) {
  for (const char *Language : {"en-US", "fr-FR", "de-DE", "es-ES", "ja-JP", "zh-Hans"}) {
    for (EFI_STRING_ID Id = 1; Id <= 145; ++Id) {
      EXPECT_LE(Wrap(StringIn(FindFormsToShow(), Language, Id).value_or(u""), MENU_COLUMNS).size(), HELP_ROWS)
          << Language << " " << Id;
    }
  }
}
