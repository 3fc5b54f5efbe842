#pragma once

#include "policy-driver/forms/StringPackage.h"

// clang-format off
constexpr STRING_TEXT DE_DE[] = {
    {STR_LANGUAGE_NAME, u"Deutsch"},
    {STR_FORM_SET_TITLE, u"Benutzerdefinierte Regeln für das sichere Starten - Einstellungen"},
    {STR_FORM_SET_HELP,
     u"Konfiguriert den Plattformschlüssel, die Schlüsselaustauschschlüssel sowie die Datenbanken zulässiger "
     u"Signaturen, verbotener Signaturen und zulässiger Zeitstempel. Dieses Menü ist nur bei benutzerdefinierten "
     u"Regeln für das sichere Starten verfügbar."},

    {STR_MAIN_TITLE, u"Hauptmenü"},
    {STR_PK_LINK, u"Plattformschlüssel (PK)"},
    {STR_PK_LINK_HELP, u"Den Plattformschlüssel (PK) importieren, exportieren, löschen oder wiederherstellen."},
    {STR_KEK_LINK, u"Datenbank der Schlüsselaustauschschlüssel (KEK)"},
    {STR_KEK_LINK_HELP,
     u"Einträge der Datenbank der Schlüsselaustauschschlüssel (KEK) importieren, exportieren, löschen oder "
     u"wiederherstellen."},
    {STR_DB_LINK, u"Datenbank zulässiger Signaturen (db)"},
    {STR_DB_LINK_HELP,
     u"Einträge der Datenbank zulässiger Signaturen (db) importieren, exportieren, löschen oder wiederherstellen."},
    {STR_DBX_LINK, u"Datenbank verbotener Signaturen (dbx)"},
    {STR_DBX_LINK_HELP,
     u"Einträge der Datenbank verbotener Signaturen (dbx) importieren, exportieren, löschen oder wiederherstellen."},
    {STR_DELETE_ALL, u"Alle Regeleinträge löschen (PK, KEK, db und dbx)"},
    {STR_DELETE_ALL_HELP, u"Alle Einträge der Datenbanken PK, KEK, db und dbx löschen."},
    {STR_DELETE_ALL_QUESTION,
     u"Möchten Sie wirklich alle Regeln löschen? Alle Einträge in PK, KEK, db und dbx werden gelöscht."},
    {STR_DELETE_ALL_DONE, u"Alle Regeleinträge wurden gelöscht."},
    {STR_DELETE_ALL_FAILED, u"FEHLER: Nicht alle Regeleinträge konnten gelöscht werden."},
    {STR_RESTORE_ALL, u"Standard-Regeleinträge wiederherstellen (PK, KEK, db und dbx)"},
    {STR_RESTORE_ALL_HELP,
     u"Die Standardeinträge des Systemherstellers für die Datenbanken PK, KEK, db und dbx wiederherstellen. Alle "
     u"importierten Einträge werden gelöscht."},
    {STR_RESTORE_ALL_QUESTION,
     u"Möchten Sie wirklich alle Standard-Regeleinträge wiederherstellen? Alle importierten Einträge werden "
     u"gelöscht."},
    {STR_RESTORE_ALL_DONE, u"Alle Standard-Regeleinträge wurden wiederhergestellt."},
    {STR_RESTORE_ALL_FAILED, u"FEHLER: Nicht alle Standard-Regeleinträge konnten wiederhergestellt werden."},

    {STR_PK_TITLE, u"Plattformschlüssel (PK)"},
    {STR_PK_ABSENT_NOTE, u"HINWEIS: Es ist kein Plattformschlüssel installiert."},
    {STR_NO_PK_WARNING, u"WARNUNG: Ohne Plattformschlüssel (PK) kann das sichere Starten nicht aktiviert werden."},
    {STR_PK_DELETE, u"Plattformschlüssel löschen"},
    {STR_PK_DELETE_HELP, u"Den vorhandenen Plattformschlüssel für das sichere Starten löschen."},
    {STR_PK_DELETE_QUESTION, u"Möchten Sie den Plattformschlüssel wirklich löschen?"},
    {STR_PK_DELETE_DONE, u"Der Plattformschlüssel wurde gelöscht."},
    {STR_PK_DELETE_FAILED, u"FEHLER: Der Plattformschlüssel konnte nicht gelöscht werden."},
    {STR_PK_EXPORT, u"Plattformschlüssel exportieren"},
    {STR_PK_EXPORT_HELP, u"Den Plattformschlüssel in eine Datei schreiben."},
    {STR_PK_EXPORT_DONE, u"Der Plattformschlüssel wurde exportiert."},
    {STR_PK_IMPORT, u"Plattformschlüssel importieren"},
    {STR_PK_IMPORT_HELP, u"Einen neuen Plattformschlüssel aus einer Datei installieren."},
    {STR_PK_IMPORT_DONE, u"Der Plattformschlüssel wurde importiert."},
    {STR_PK_RESTORE, u"Standard-Plattformschlüssel wiederherstellen"},
    {STR_PK_RESTORE_HELP, u"Den Standard-Plattformschlüssel des Herstellers wiederherstellen."},
    {STR_PK_RESTORE_QUESTION, u"Möchten Sie den Standard-Plattformschlüssel wirklich wiederherstellen?"},
    {STR_PK_RESTORE_DONE, u"Der Standard-Plattformschlüssel wurde wiederhergestellt."},
    {STR_PK_RESTORE_FAILED, u"FEHLER: Der Standard-Plattformschlüssel konnte nicht wiederhergestellt werden."},

    {STR_KEK_TITLE, u"Datenbank der Schlüsselaustauschschlüssel (KEK)"},
    {STR_KEK_LIST, u"KEK-Eintrag auswählen"},
    {STR_KEK_LIST_HELP,
     u"Dies ist die Liste der Einträge in der Datenbank der Schlüsselaustauschschlüssel (KEK). Wählen Sie einen "
     u"Eintrag zum Löschen oder Exportieren aus."},
    {STR_KEK_EMPTY_NOTE, u"HINWEIS: Es sind keine KEK-Einträge vorhanden."},
    {STR_KEK_DELETE, u"KEK-Eintrag löschen"},
    {STR_KEK_DELETE_HELP, u"Den ausgewählten Eintrag aus der Datenbank der Schlüsselaustauschschlüssel (KEK) löschen."},
    {STR_KEK_DELETE_QUESTION, u"Möchten Sie diesen Eintrag wirklich löschen?"},
    {STR_KEK_DELETE_DONE, u"Der KEK-Eintrag wurde gelöscht."},
    {STR_KEK_DELETE_FAILED, u"FEHLER: Der KEK-Eintrag konnte nicht gelöscht werden."},
    {STR_KEK_EXPORT, u"KEK-Eintrag exportieren"},
    {STR_KEK_EXPORT_HELP, u"Den ausgewählten KEK-Eintrag in eine Datei schreiben."},
    {STR_KEK_EXPORT_DONE, u"Der KEK-Eintrag wurde exportiert."},
    {STR_KEK_IMPORT, u"KEK-Eintrag importieren"},
    {STR_KEK_IMPORT_HELP,
     u"Einen neuen Schlüsselaustauschschlüssel aus einer Datei installieren. Vorhandene KEKs bleiben unverändert."},
    {STR_KEK_IMPORT_DONE, u"Der KEK-Eintrag wurde importiert."},
    {STR_KEK_RESTORE, u"Standard-KEK-Datenbank wiederherstellen"},
    {STR_KEK_RESTORE_HELP,
     u"Die vom Hersteller gelieferte Standarddatenbank der Schlüsselaustauschschlüssel wiederherstellen."},
    {STR_KEK_RESTORE_QUESTION,
     u"Möchten Sie die Standarddatenbank der Schlüsselaustauschschlüssel wirklich wiederherstellen?"},
    {STR_KEK_RESTORE_DONE, u"Die Standarddatenbank der Schlüsselaustauschschlüssel wurde wiederhergestellt."},
    {STR_KEK_RESTORE_FAILED,
     u"FEHLER: Die Standarddatenbank der Schlüsselaustauschschlüssel konnte nicht wiederhergestellt werden."},

    {STR_ENTRY_LIST, u"Datenbankeintrag auswählen"},
    {STR_ENTRY_DELETE, u"Ausgewählten Eintrag löschen"},
    {STR_ENTRY_DELETE_QUESTION, u"Möchten Sie diesen Eintrag wirklich löschen?"},
    {STR_ENTRY_DELETE_DONE, u"Der Datenbankeintrag wurde gelöscht."},
    {STR_ENTRY_DELETE_FAILED, u"FEHLER: Der Datenbankeintrag konnte nicht gelöscht werden."},
    {STR_ENTRY_EXPORT, u"Ausgewählten Eintrag exportieren"},
    {STR_ENTRY_EXPORT_HELP, u"Den ausgewählten Datenbankeintrag in eine Datei schreiben."},
    {STR_ENTRY_EXPORT_DONE, u"Der Datenbankeintrag wurde exportiert."},
    {STR_ENTRY_IMPORT, u"Neuen Eintrag importieren"},
    {STR_ENTRY_IMPORT_HELP,
     u"Einen neuen Datenbankeintrag aus einer Datei installieren. Vorhandene Einträge bleiben unverändert. Ist die "
     u"Datei ein EFI-Image, enthält der neue Datenbankeintrag den Hashwert des Images."},
    {STR_ENTRY_IMPORT_DONE, u"Der Datenbankeintrag wurde importiert."},

    {STR_DB_TITLE, u"Datenbank zulässiger Signaturen (db)"},
    {STR_DB_LIST_HELP,
     u"Dies ist die Liste der Einträge in der Datenbank zulässiger Signaturen (db). Wählen Sie einen Eintrag zum "
     u"Löschen oder Exportieren aus."},
    {STR_DB_EMPTY_NOTE, u"HINWEIS: Die Datenbank zulässiger Signaturen (db) enthält keine Einträge."},
    {STR_DB_DELETE_HELP, u"Den ausgewählten Eintrag aus der Datenbank zulässiger Signaturen (db) löschen."},
    {STR_DB_RESTORE, u"Standarddatenbank zulässiger Signaturen wiederherstellen"},
    {STR_DB_RESTORE_HELP, u"Die vom Hersteller gelieferte Standarddatenbank zulässiger Signaturen wiederherstellen."},
    {STR_DB_RESTORE_QUESTION, u"Möchten Sie die Standarddatenbank zulässiger Signaturen wirklich wiederherstellen?"},
    {STR_DB_RESTORE_DONE, u"Die Standarddatenbank zulässiger Signaturen wurde wiederhergestellt."},
    {STR_DB_RESTORE_FAILED,
     u"FEHLER: Die Standarddatenbank zulässiger Signaturen konnte nicht wiederhergestellt werden."},

    {STR_DBX_TITLE, u"Datenbank verbotener Signaturen (dbx)"},
    {STR_DBX_LIST_HELP,
     u"Dies ist die Liste der Einträge in der Datenbank verbotener Signaturen (dbx). Wählen Sie einen Eintrag zum "
     u"Löschen oder Exportieren aus."},
    {STR_DBX_EMPTY_NOTE, u"HINWEIS: Die Datenbank verbotener Signaturen (dbx) enthält keine Einträge."},
    {STR_DBX_DELETE_HELP, u"Den ausgewählten Eintrag aus der Datenbank verbotener Signaturen (dbx) löschen."},
    {STR_DBX_RESTORE, u"Standarddatenbank verbotener Signaturen wiederherstellen"},
    {STR_DBX_RESTORE_HELP, u"Die vom Hersteller gelieferte Standarddatenbank verbotener Signaturen wiederherstellen."},
    {STR_DBX_RESTORE_QUESTION, u"Möchten Sie die Standarddatenbank verbotener Signaturen wirklich wiederherstellen?"},
    {STR_DBX_RESTORE_DONE, u"Die Standarddatenbank verbotener Signaturen wurde wiederhergestellt."},
    {STR_DBX_RESTORE_FAILED,
     u"FEHLER: Die Standarddatenbank verbotener Signaturen konnte nicht wiederhergestellt werden."},

    {STR_BROWSE_TITLE, u""},
    {STR_SELECT_FILE_SYSTEM, u"Wählen Sie ein Dateisystem aus."},
    {STR_NO_FILE_SYSTEM, u"Das System kann kein Dateisystem finden."},
    {STR_SELECT_DIRECTORY, u"Wählen Sie ein Verzeichnis im Dateisystem aus."},
    {STR_SELECT_FILE, u"Wählen Sie eine Datei im Dateisystem aus."},
    {STR_IMPORT_NOTE, u""},
    {STR_KEY_FILES_NOTE,
     u"HINWEIS: Die Datei muss ein X.509-Zertifikat oder ein Speicher für öffentliche Schlüssel sein. Die "
     u"Dateiendung muss .cer, .der, .crt oder .pbk lauten."},
    {STR_HASH_FILES_NOTE,
     u"HINWEIS: Die Datei muss ein X.509-Zertifikat (.cer, .der, .crt), ein EFI-Image (.efi) oder ein reiner "
     u"Hashwert (.hsh) sein."},
    {STR_USE_DIRECTORY, u"Aktuelles Verzeichnis auswählen"},
    {STR_USE_DIRECTORY_HELP, u"Dieser Link setzt den Export im aktuellen Verzeichnis fort."},
    {STR_CURRENT_DIRECTORY, u"Aktuelles Verzeichnis"},
    {STR_FILE_SYSTEM_ERROR, u"FEHLER: Das System kann nicht auf das Dateisystem zugreifen."},

    {STR_ENTER_FILE_NAME,
     u"Geben Sie einen Dateinamen ein und wählen Sie dann „Exportieren“. Verwenden Sie für Hashwerte die "
     u"Dateiendung „.hsh“."},
    {STR_EXPORT, u"Exportieren"},
    {STR_OVERWRITE_WARNING,
     u"WARNUNG: Eine Datei mit diesem Namen ist bereits vorhanden. Mit „Exportieren“ wird sie überschrieben."},
    {STR_EXPORT_DONE, u""},
    {STR_EXPORT_FAILED, u"FEHLER: Der Export ist fehlgeschlagen."},
    {STR_FILE_NAME, u"Dateiname"},
    {STR_FILE_NAME_HELP,
     u"Für Zertifikate werden die Dateiendungen .cer, .der oder .crt empfohlen.\r\n"
     u"Verwenden Sie .hsh für Hashwerte und .pbk für öffentliche Schlüssel."},

    {STR_IMPORT, u"Importieren"},
    {STR_IMPORT_FAILED, u"FEHLER: Der Import ist fehlgeschlagen."},
    {STR_FILE_TO_IMPORT, u"Zu importierende Datei"},
    {STR_OWNER_GUID, u"GUID des Signaturbesitzers (optional)"},
    {STR_OWNER_GUID_HELP,
     u"Die optionale GUID des Signaturbesitzers gibt an, wer die Signatur installiert. Sie hat das Format "
     u"„XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX“, wobei jedes X eine Hexadezimalziffer ist. Ist das Feld leer oder "
     u"falsch formatiert, verwendet das System die Null-GUID (00000000-0000-0000-0000-000000000000)."},
    {STR_OWNER_GUID_WARNING,
     u"WARNUNG: Die GUID des Signaturbesitzers hat ein ungültiges Format. Verwenden Sie das Format "
     u"„XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX“, wobei jedes X eine Hexadezimalziffer ist. Andernfalls verwendet das "
     u"System die Null-GUID (00000000-0000-0000-0000-000000000000)."},
    {STR_HASH_ALGORITHM, u"Hashalgorithmus"},

    {STR_CONFIRM_TITLE, u"Bestätigung"},
    {STR_SELECTED_ENTRY, u"Ausgewählter Eintrag"},
    {STR_YES, u"Ja"},
    {STR_NO, u"Nein"},
    {STR_OK, u"OK"},

    {STR_EMPTY, u""},
    {STR_FILE_NAME_TITLE, u"Dateiname"},
};
// clang-format on
