#include "setup/browser/Browser.h"

#include <algorithm>

#include "setup/browser/Form.h"
#include "setup/browser/Screen.h"
#include "uefi/FormBrowser.h"

namespace {

struct VISIT {
  EFI_FORM_ID Form;
  EFI_QUESTION_ID LastChosen = 0;
};

struct BROWSER {
  FORM_SET Set;
  std::vector<VISIT> WayBack;  // The open form is the last.
  FORM Form;
  MENU Menu;
  std::optional<MENU> List;     // While a one-of is open.
  std::optional<STRING> Typed;  // While a string is being edited.
  EFI_STRING_ID TypedId = 0;
  SCREEN Shown;
};

constinit std::optional<BROWSER> mBrowser;

BYTES ValueOf(BROWSER &Browser, const STATEMENT &Question) {
  const std::span Value = ValueAt(Browser.Set, Question.Storage);
  return {Value.data(), Value.size()};
}

STRING TextValueOf(BROWSER &Browser, const STATEMENT &Question) {
  const BYTES Field = ValueOf(Browser, Question);
  return CopyText(TerminatedText(Field).value_or(Field));
}

// Beyond the choices when the value is none of them.
UINTN ChoiceOf(BROWSER &Browser, const STATEMENT &OneOf) {
  const UINT64 Value = NumberFrom(ValueOf(Browser, OneOf));
  return std::find_if(OneOf.Choices.begin(), OneOf.Choices.end(),
                      [=](const CHOICE &One) { return One.Value == Value; }) -
         OneOf.Choices.begin();
}

MENU_ITEM ItemOf(BROWSER &Browser, const STATEMENT &Statement) {
  const bool ReadOnly = (Statement.Flags & EFI_IFR_FLAG_READ_ONLY) != 0;
  MENU_ITEM Item{Statement.Prompt, Statement.SecondText, Statement.Help,
                 Statement.IsQuestion() && !Statement.Grayed && !ReadOnly, Statement.Grayed};
  if (Statement.Kind == EFI_IFR_STRING_OP) {
    const STRING Text = TextValueOf(Browser, Statement);
    Item.Value = ReadOnly ? Text : u"[" + Text + u"]";
  } else if (Statement.Kind == EFI_IFR_ONE_OF_OP) {
    const UINTN Choice = ChoiceOf(Browser, Statement);
    Item.Value = u"<" + (Choice < Statement.Choices.size() ? Statement.Choices[Choice].Text : u"") + u">";
  }
  return Item;
}

// Reads the open form again and selects the question that was chosen on it last.
void Refresh(BROWSER &Browser) {
  const VISIT &Visit = Browser.WayBack.back();
  Browser.Form = ReadForm(Browser.Set, Visit.Form).value_or(FORM{});
  std::vector<MENU_ITEM> Items;
  UINTN Preferred = 0;
  for (const STATEMENT &Statement : Browser.Form.Statements) {
    if (Statement.IsQuestion() && Statement.QuestionId == Visit.LastChosen) {
      Preferred = Items.size();
    }
    Items.push_back(ItemOf(Browser, Statement));
  }
  Browser.Menu = MakeMenu(std::move(Items), Preferred);
}

EFI_STATUS CallDriver(const BROWSER &Browser, const STATEMENT &Question, EFI_BROWSER_ACTION Action, UINT8 Type,
                      UINT64 Number) {
  const EFI_HII_CONFIG_ACCESS_PROTOCOL *Driver = Browser.Set.Driver;
  if (Driver == nullptr || (Question.Flags & EFI_IFR_FLAG_CALLBACK) == 0) {
    return EFI_UNSUPPORTED;
  }
  EFI_IFR_TYPE_VALUE Value{};
  Value.u64 = Number;
  EFI_BROWSER_ACTION_REQUEST Request = EFI_BROWSER_ACTION_REQUEST_NONE;
  return Driver->Callback(Driver, Action, Question.QuestionId, Type, &Value, &Request);
}

// Tells the driver of every question on the open form.
void Announce(BROWSER &Browser, EFI_BROWSER_ACTION Action) {
  bool Handled = false;
  for (const STATEMENT &Statement : Browser.Form.Statements) {
    Handled |= CallDriver(Browser, Statement, Action, EFI_IFR_TYPE_OTHER, 0) != EFI_UNSUPPORTED;
  }
  if (Handled) {
    ReloadFormSet(Browser.Set);
    Refresh(Browser);
  }
}

void EnterForm(BROWSER &Browser) {
  Refresh(Browser);
  Announce(Browser, EFI_BROWSER_ACTION_FORM_OPEN);
  Announce(Browser, EFI_BROWSER_ACTION_RETRIEVE);
}

void GoTo(BROWSER &Browser, EFI_FORM_ID Target) {
  Announce(Browser, EFI_BROWSER_ACTION_FORM_CLOSE);
  std::vector<VISIT> &Way = Browser.WayBack;
  const auto Known = std::find_if(Way.begin(), Way.end(), [=](const VISIT &Visit) { return Visit.Form == Target; });
  if (Known == Way.end()) {
    Way.push_back({Target});
  } else {
    Way.erase(Known + 1, Way.end());
  }
  EnterForm(Browser);
}

const STATEMENT &SelectedQuestion(const BROWSER &Browser) { return Browser.Form.Statements[*Browser.Menu.Selected]; }

// The new bytes are stored first, so that what the driver hands over during its callback prevails.
// Returns false, with the old bytes back in place, when the driver refuses.
bool Answer(BROWSER &Browser, UINT8 Type, UINT64 Number, BYTES NewBytes = {}) {
  const STATEMENT &Question = SelectedQuestion(Browser);
  const std::span Field = ValueAt(Browser.Set, Question.Storage);
  const BLOB OldBytes{Field.begin(), Field.end()};
  std::fill(Field.begin(), Field.end(), 0);
  NewBytes.Slice(0, Field.size()).value_or(NewBytes).CopyTo(Field.data());

  const EFI_STATUS Status = CallDriver(Browser, Question, EFI_BROWSER_ACTION_CHANGING, Type, Number);
  const bool Accepted = !EFI_ERROR(Status) || Status == EFI_UNSUPPORTED;
  if (Accepted) {
    CallDriver(Browser, Question, EFI_BROWSER_ACTION_CHANGED, Type, Number);
  } else {
    View(OldBytes).CopyTo(Field.data());
  }
  ReloadFormSet(Browser.Set);
  return Accepted;
}

void RunAction(BROWSER &Browser) {
  Answer(Browser, EFI_IFR_TYPE_ACTION, 0);
  const FORM Before = std::move(Browser.Form);
  Refresh(Browser);
  const auto &After = Browser.Form.Statements;
  if (!std::equal(After.begin(), After.end(), Before.Statements.begin(), Before.Statements.end(),
                  [](const STATEMENT &First, const STATEMENT &Second) { return First.Prompt == Second.Prompt; })) {
    Browser.Menu = MakeMenu(std::move(Browser.Menu.Items), 0);  // A new page is read from its top.
  }
}

void ShowTyped(BROWSER &Browser) {
  const UINTN Selected = *Browser.Menu.Selected;
  Browser.Menu.Items[Selected].Value = u"[" + *Browser.Typed + u"_]";
  Browser.Menu = MakeMenu(std::move(Browser.Menu.Items), Selected);
}

void Choose(BROWSER &Browser) {
  const STATEMENT &Question = SelectedQuestion(Browser);
  Browser.WayBack.back().LastChosen = Question.QuestionId;
  if (Question.Kind == EFI_IFR_ACTION_OP) {
    RunAction(Browser);
  } else if (Question.Kind == EFI_IFR_STRING_OP) {
    Browser.Typed = TextValueOf(Browser, Question);
    ShowTyped(Browser);
  } else if (Question.Kind == EFI_IFR_ONE_OF_OP) {
    std::vector<MENU_ITEM> Items;
    for (const CHOICE &Choice : Question.Choices) {
      Items.push_back({.Prompt = Choice.Text, .Help = Question.Help, .Selectable = true});
    }
    Browser.List = MakeMenu(std::move(Items), ChoiceOf(Browser, Question));
  } else if (Answer(Browser, EFI_IFR_TYPE_REF, 0) && ReadForm(Browser.Set, Question.Target)) {
    GoTo(Browser, Question.Target);
  } else {
    Refresh(Browser);
  }
}

void KeyInList(BROWSER &Browser, EFI_INPUT_KEY Key) {
  if (Key.UnicodeChar == CHAR_CARRIAGE_RETURN && Browser.List->Selected) {
    const CHOICE &Choice = SelectedQuestion(Browser).Choices[*Browser.List->Selected];
    Answer(Browser, Choice.Type, Choice.Value, BytesOf(Choice.Value));
  } else if (Key.ScanCode != SCAN_ESC) {
    return MoveInMenu(*Browser.List, Key.ScanCode);
  }
  Browser.List.reset();
  Refresh(Browser);
}

void KeyInString(BROWSER &Browser, EFI_INPUT_KEY Key) {
  const STATEMENT &Question = SelectedQuestion(Browser);
  STRING &Typed = *Browser.Typed;
  if (Key.UnicodeChar == CHAR_CARRIAGE_RETURN && Typed.size() >= Question.MinimumLength) {
    if (!EFI_ERROR(StoreText(Browser.Set, Typed, &Browser.TypedId))) {
      Answer(Browser, EFI_IFR_TYPE_STRING, Browser.TypedId, TextBytes(TEXT{Typed}));
    }
  } else if (Key.ScanCode != SCAN_ESC) {
    if (Key.UnicodeChar == CHAR_BACKSPACE && !Typed.empty()) {
      Typed.pop_back();
    } else if (Key.UnicodeChar >= u' ' && Typed.size() < Question.Storage.Width / sizeof(CHAR16)) {
      Typed += Key.UnicodeChar;
    }
    return ShowTyped(Browser);
  }
  Browser.Typed.reset();
  Refresh(Browser);
}

void KeyInForm(BROWSER &Browser, EFI_INPUT_KEY Key) {
  if (Key.UnicodeChar == CHAR_CARRIAGE_RETURN && Browser.Menu.Selected) {
    Choose(Browser);
  } else if (Key.ScanCode != SCAN_ESC) {
    MoveInMenu(Browser.Menu, Key.ScanCode);
  } else if (Browser.WayBack.size() > 1) {
    GoTo(Browser, Browser.WayBack.end()[-2].Form);
  } else {
    Announce(Browser, EFI_BROWSER_ACTION_FORM_CLOSE);
    Browser.WayBack.clear();
  }
}

void Draw(BROWSER &Browser) {
  const TEXT Hints = Browser.Typed                ? u"Backspace Delete   Enter Accept   Esc Cancel"
                     : Browser.List               ? u"↑↓ PgUp PgDn Home End Move   Enter Accept   Esc Cancel"
                     : Browser.WayBack.size() > 1 ? u"↑↓ PgUp PgDn Home End Move   Enter Select   Esc Back"
                                                  : u"↑↓ PgUp PgDn Home End Move   Enter Select   Esc Exit";
  DrawScreen(ComposeScreen(TextOf(Browser.Set, Browser.Set.Title),
                           Browser.List ? SelectedQuestion(Browser).Prompt : Browser.Form.Title,
                           Browser.List ? *Browser.List : Browser.Menu, Hints),
             Browser.Shown);
}

EFI_STATUS WaitForKey(EFI_INPUT_KEY *Key) {
  for (UINTN Index = 0;;) {
    if (const EFI_STATUS Status = gST->ConIn->ReadKeyStroke(gST->ConIn, Key); Status != EFI_NOT_READY) {
      return Status;
    }
    RETURN_IF_ERROR(gBS->WaitForEvent(1, &gST->ConIn->WaitForKey, &Index));
  }
}

EFI_STATUS SendForm(const EFI_FORM_BROWSER2_PROTOCOL *, const EFI_HII_HANDLE *Handles, UINTN HandleCount,
                    const EFI_GUID *FormSetGuid, EFI_FORM_ID FormId, const void *,
                    EFI_BROWSER_ACTION_REQUEST *Request) {
  if (Request != nullptr) {
    *Request = EFI_BROWSER_ACTION_REQUEST_NONE;
  }
  for (const EFI_HII_HANDLE Handle : std::span{Handles, HandleCount}) {
    RETURN_IF_ERROR(OpenBrowser(Handle, FormSetGuid, FormId));
    EFI_INPUT_KEY Key{};
    do {
      RETURN_IF_ERROR(WaitForKey(&Key));
    } while (PressKey(Key));
  }
  return EFI_SUCCESS;
}

EFI_STATUS BrowserCallback(const EFI_FORM_BROWSER2_PROTOCOL *, UINTN *Size, CHAR16 *Results, BOOLEAN RetrieveData,
                           const EFI_GUID *Guid, const CHAR16 *Name) {
  if (Size == nullptr || Results == nullptr) {
    return EFI_INVALID_PARAMETER;
  }
  if (!mBrowser) {
    return EFI_NOT_READY;
  }
  for (VARSTORE &Store : mBrowser->Set.Stores) {
    if ((Guid == nullptr || Store.Guid == *Guid) && (Name == nullptr || Store.Name == Name)) {
      if (!RetrieveData) {
        return ImportValues(Store, Results);
      }
      STRING Body;
      RETURN_IF_ERROR(ExportValues(Store, &Body));
      return Deliver(TerminatedBytes(Body), Results, Size);
    }
  }
  return EFI_NOT_FOUND;
}

constinit EFI_FORM_BROWSER2_PROTOCOL mProtocol{SendForm, BrowserCallback};

}  // namespace

EFI_STATUS InstallFormBrowser() {
  mBrowser.reset();
  return ProvideProtocol(&mProtocol);
}

EFI_STATUS OpenBrowser(EFI_HII_HANDLE Handle, const EFI_GUID *FormSetGuid, UINT16 FormId) {
  FORM_SET Set;
  RETURN_IF_ERROR(OpenFormSet(Handle, FormSetGuid, &Set));
  const VISIT First{FormId != 0 ? FormId : Set.FirstForm};
  if (!ReadForm(Set, First.Form)) {
    return EFI_NOT_FOUND;
  }
  mBrowser = BROWSER{.Set = std::move(Set), .WayBack = {First}};
  EnterForm(*mBrowser);
  Draw(*mBrowser);
  return EFI_SUCCESS;
}

bool PressKey(EFI_INPUT_KEY Key) {
  if (!mBrowser) {
    return false;
  }
  BROWSER &Browser = *mBrowser;
  (Browser.Typed ? KeyInString : Browser.List ? KeyInList : KeyInForm)(Browser, Key);
  if (!Browser.WayBack.empty()) {
    Draw(Browser);
    return true;
  }
  SubmitFormSet(Browser.Set);
  mBrowser.reset();
  RestoreConsole();
  return false;
}
