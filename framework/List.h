// Circular doubly linked lists whose links lie inside their records.
#pragma once

struct LIST_ENTRY {
  LIST_ENTRY *ForwardLink;
  LIST_ENTRY *BackLink;
};

inline void InitializeListHead(LIST_ENTRY *Head) { *Head = {Head, Head}; }

inline bool IsListEmpty(const LIST_ENTRY *Head) { return Head->ForwardLink == Head; }

inline void InsertTailList(LIST_ENTRY *Head, LIST_ENTRY *Entry) {
  *Entry = {Head, Head->BackLink};
  Head->BackLink->ForwardLink = Entry;
  Head->BackLink = Entry;
}

inline void RemoveEntryList(LIST_ENTRY *Entry) {
  Entry->BackLink->ForwardLink = Entry->ForwardLink;
  Entry->ForwardLink->BackLink = Entry->BackLink;
}
