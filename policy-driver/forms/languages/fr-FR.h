#pragma once

#include "policy-driver/forms/StringPackage.h"

// clang-format off
constexpr STRING_TEXT FR_FR[] = {
    {STR_LANGUAGE_NAME, u"Français"},
    {STR_FORM_SET_TITLE, u"Paramètres de règle personnalisée d'amorçage sécurisé"},
    {STR_FORM_SET_HELP,
     u"Configurer la clé de plate-forme, les clés d'échange de clés, la base des signatures autorisées, la base "
     u"des signatures interdites et la base des horodatages autorisés. Ce menu n'est disponible que pour la règle "
     u"personnalisée d'amorçage sécurisé."},

    {STR_MAIN_TITLE, u"Menu principal"},
    {STR_PK_LINK, u"Clé de plate-forme (PK)"},
    {STR_PK_LINK_HELP, u"Importer, exporter, supprimer ou restaurer la clé de plate-forme (PK)."},
    {STR_KEK_LINK, u"Base des clés d'échange de clés (KEK)"},
    {STR_KEK_LINK_HELP,
     u"Importer, exporter, supprimer ou restaurer des entrées de la base des clés d'échange de clés (KEK)."},
    {STR_DB_LINK, u"Base des signatures autorisées (db)"},
    {STR_DB_LINK_HELP,
     u"Importer, exporter, supprimer ou restaurer des entrées de la base des signatures autorisées (db)."},
    {STR_DBX_LINK, u"Base des signatures interdites (dbx)"},
    {STR_DBX_LINK_HELP,
     u"Importer, exporter, supprimer ou restaurer des entrées de la base des signatures interdites (dbx)."},
    {STR_DELETE_ALL, u"Supprimer toutes les entrées de la règle (PK, KEK, db et dbx)"},
    {STR_DELETE_ALL_HELP, u"Supprimer toutes les entrées des bases PK, KEK, db et dbx."},
    {STR_DELETE_ALL_QUESTION,
     u"Voulez-vous vraiment supprimer toute la règle ? Toutes les entrées de PK, KEK, db et dbx seront supprimées."},
    {STR_DELETE_ALL_DONE, u"Toutes les entrées de la règle ont été supprimées."},
    {STR_DELETE_ALL_FAILED, u"ERREUR : les entrées de la règle n'ont pas toutes pu être supprimées."},
    {STR_RESTORE_ALL, u"Restaurer les entrées par défaut de la règle (PK, KEK, db et dbx)"},
    {STR_RESTORE_ALL_HELP,
     u"Restaurer les entrées par défaut du fabricant du système pour les bases PK, KEK, db et dbx. Toutes les "
     u"entrées importées seront supprimées."},
    {STR_RESTORE_ALL_QUESTION,
     u"Voulez-vous vraiment restaurer toutes les entrées par défaut de la règle ? Toutes les entrées importées "
     u"seront supprimées."},
    {STR_RESTORE_ALL_DONE, u"Toutes les entrées par défaut de la règle ont été restaurées."},
    {STR_RESTORE_ALL_FAILED, u"ERREUR : les entrées par défaut de la règle n'ont pas toutes pu être restaurées."},

    {STR_PK_TITLE, u"Clé de plate-forme (PK)"},
    {STR_PK_ABSENT_NOTE, u"REMARQUE : aucune clé de plate-forme n'est installée."},
    {STR_NO_PK_WARNING,
     u"AVERTISSEMENT : l'amorçage sécurisé ne peut pas être activé en l'absence de clé de plate-forme (PK)."},
    {STR_PK_DELETE, u"Supprimer la clé de plate-forme"},
    {STR_PK_DELETE_HELP, u"Supprimer la clé de plate-forme actuelle de l'amorçage sécurisé."},
    {STR_PK_DELETE_QUESTION, u"Voulez-vous vraiment supprimer la clé de plate-forme ?"},
    {STR_PK_DELETE_DONE, u"La clé de plate-forme a été supprimée."},
    {STR_PK_DELETE_FAILED, u"ERREUR : la clé de plate-forme n'a pas pu être supprimée."},
    {STR_PK_EXPORT, u"Exporter la clé de plate-forme"},
    {STR_PK_EXPORT_HELP, u"Écrire la clé de plate-forme dans un fichier."},
    {STR_PK_EXPORT_DONE, u"La clé de plate-forme a été exportée."},
    {STR_PK_IMPORT, u"Importer une clé de plate-forme"},
    {STR_PK_IMPORT_HELP, u"Installer une nouvelle clé de plate-forme à partir d'un fichier."},
    {STR_PK_IMPORT_DONE, u"La clé de plate-forme a été importée."},
    {STR_PK_RESTORE, u"Restaurer la clé de plate-forme par défaut"},
    {STR_PK_RESTORE_HELP, u"Restaurer la clé de plate-forme par défaut fournie par le fabricant."},
    {STR_PK_RESTORE_QUESTION, u"Voulez-vous vraiment restaurer la clé de plate-forme par défaut ?"},
    {STR_PK_RESTORE_DONE, u"La clé de plate-forme par défaut a été restaurée."},
    {STR_PK_RESTORE_FAILED, u"ERREUR : la clé de plate-forme par défaut n'a pas pu être restaurée."},

    {STR_KEK_TITLE, u"Base des clés d'échange de clés (KEK)"},
    {STR_KEK_LIST, u"Sélectionner une entrée KEK"},
    {STR_KEK_LIST_HELP,
     u"Liste des entrées de la base des clés d'échange de clés (KEK). Sélectionnez une entrée à supprimer ou à "
     u"exporter."},
    {STR_KEK_EMPTY_NOTE, u"REMARQUE : il n'y a aucune entrée KEK."},
    {STR_KEK_DELETE, u"Supprimer l'entrée KEK"},
    {STR_KEK_DELETE_HELP, u"Supprimer l'entrée sélectionnée de la base des clés d'échange de clés (KEK)."},
    {STR_KEK_DELETE_QUESTION, u"Voulez-vous vraiment supprimer cette entrée ?"},
    {STR_KEK_DELETE_DONE, u"L'entrée KEK a été supprimée."},
    {STR_KEK_DELETE_FAILED, u"ERREUR : l'entrée KEK n'a pas pu être supprimée."},
    {STR_KEK_EXPORT, u"Exporter l'entrée KEK"},
    {STR_KEK_EXPORT_HELP, u"Écrire l'entrée KEK sélectionnée dans un fichier."},
    {STR_KEK_EXPORT_DONE, u"L'entrée KEK a été exportée."},
    {STR_KEK_IMPORT, u"Importer une entrée KEK"},
    {STR_KEK_IMPORT_HELP,
     u"Installer une nouvelle clé d'échange de clés à partir d'un fichier. Les KEK existantes ne sont pas "
     u"modifiées."},
    {STR_KEK_IMPORT_DONE, u"L'entrée KEK a été importée."},
    {STR_KEK_RESTORE, u"Restaurer la base KEK par défaut"},
    {STR_KEK_RESTORE_HELP, u"Restaurer la base des clés d'échange de clés par défaut fournie par le fabricant."},
    {STR_KEK_RESTORE_QUESTION, u"Voulez-vous vraiment restaurer la base des clés d'échange de clés par défaut ?"},
    {STR_KEK_RESTORE_DONE, u"La base des clés d'échange de clés par défaut a été restaurée."},
    {STR_KEK_RESTORE_FAILED, u"ERREUR : la base des clés d'échange de clés par défaut n'a pas pu être restaurée."},

    {STR_ENTRY_LIST, u"Sélectionner une entrée de la base"},
    {STR_ENTRY_DELETE, u"Supprimer l'entrée sélectionnée"},
    {STR_ENTRY_DELETE_QUESTION, u"Voulez-vous vraiment supprimer cette entrée ?"},
    {STR_ENTRY_DELETE_DONE, u"L'entrée de la base a été supprimée."},
    {STR_ENTRY_DELETE_FAILED, u"ERREUR : l'entrée de la base n'a pas pu être supprimée."},
    {STR_ENTRY_EXPORT, u"Exporter l'entrée sélectionnée"},
    {STR_ENTRY_EXPORT_HELP, u"Écrire l'entrée sélectionnée de la base dans un fichier."},
    {STR_ENTRY_EXPORT_DONE, u"L'entrée de la base a été exportée."},
    {STR_ENTRY_IMPORT, u"Importer une nouvelle entrée"},
    {STR_ENTRY_IMPORT_HELP,
     u"Installer une nouvelle entrée dans la base à partir d'un fichier. Les entrées existantes ne sont pas "
     u"modifiées. Si le fichier est une image EFI, la nouvelle entrée contiendra la valeur de hachage de l'image."},
    {STR_ENTRY_IMPORT_DONE, u"L'entrée de la base a été importée."},

    {STR_DB_TITLE, u"Base des signatures autorisées (db)"},
    {STR_DB_LIST_HELP,
     u"Liste des entrées de la base des signatures autorisées (db). Sélectionnez une entrée à supprimer ou à "
     u"exporter."},
    {STR_DB_EMPTY_NOTE, u"REMARQUE : la base des signatures autorisées (db) ne contient aucune entrée."},
    {STR_DB_DELETE_HELP, u"Supprimer l'entrée sélectionnée de la base des signatures autorisées (db)."},
    {STR_DB_RESTORE, u"Restaurer la base des signatures autorisées par défaut"},
    {STR_DB_RESTORE_HELP, u"Restaurer la base des signatures autorisées par défaut fournie par le fabricant."},
    {STR_DB_RESTORE_QUESTION, u"Voulez-vous vraiment restaurer la base des signatures autorisées par défaut ?"},
    {STR_DB_RESTORE_DONE, u"La base des signatures autorisées par défaut a été restaurée."},
    {STR_DB_RESTORE_FAILED, u"ERREUR : la base des signatures autorisées par défaut n'a pas pu être restaurée."},

    {STR_DBX_TITLE, u"Base des signatures interdites (dbx)"},
    {STR_DBX_LIST_HELP,
     u"Liste des entrées de la base des signatures interdites (dbx). Sélectionnez une entrée à supprimer ou à "
     u"exporter."},
    {STR_DBX_EMPTY_NOTE, u"REMARQUE : la base des signatures interdites (dbx) ne contient aucune entrée."},
    {STR_DBX_DELETE_HELP, u"Supprimer l'entrée sélectionnée de la base des signatures interdites (dbx)."},
    {STR_DBX_RESTORE, u"Restaurer la base des signatures interdites par défaut"},
    {STR_DBX_RESTORE_HELP, u"Restaurer la base des signatures interdites par défaut fournie par le fabricant."},
    {STR_DBX_RESTORE_QUESTION, u"Voulez-vous vraiment restaurer la base des signatures interdites par défaut ?"},
    {STR_DBX_RESTORE_DONE, u"La base des signatures interdites par défaut a été restaurée."},
    {STR_DBX_RESTORE_FAILED, u"ERREUR : la base des signatures interdites par défaut n'a pas pu être restaurée."},

    {STR_BROWSE_TITLE, u""},
    {STR_SELECT_FILE_SYSTEM, u"Sélectionnez un système de fichiers."},
    {STR_NO_FILE_SYSTEM, u"Le système ne détecte aucun système de fichiers."},
    {STR_SELECT_DIRECTORY, u"Sélectionnez un répertoire dans le système de fichiers."},
    {STR_SELECT_FILE, u"Sélectionnez un fichier dans le système de fichiers."},
    {STR_IMPORT_NOTE, u""},
    {STR_KEY_FILES_NOTE,
     u"REMARQUE : le fichier doit être un certificat X.509 ou un magasin de clés publiques. Son extension doit "
     u"être .cer, .der, .crt ou .pbk."},
    {STR_HASH_FILES_NOTE,
     u"REMARQUE : le fichier doit être un certificat X.509 (.cer, .der, .crt), une image EFI (.efi) ou une valeur "
     u"de hachage brute (.hsh)."},
    {STR_USE_DIRECTORY, u"Sélectionner le répertoire actuel"},
    {STR_USE_DIRECTORY_HELP, u"Ce lien poursuit l'exportation dans le répertoire actuel."},
    {STR_CURRENT_DIRECTORY, u"Répertoire actuel"},
    {STR_FILE_SYSTEM_ERROR, u"ERREUR : le système ne peut pas accéder au système de fichiers."},

    {STR_ENTER_FILE_NAME,
     u"Saisissez un nom de fichier, puis sélectionnez « Exporter ». Utilisez l'extension « .hsh » pour les valeurs "
     u"de hachage."},
    {STR_EXPORT, u"Exporter"},
    {STR_OVERWRITE_WARNING,
     u"AVERTISSEMENT : un fichier de ce nom existe déjà. Si vous sélectionnez « Exporter », il sera écrasé."},
    {STR_EXPORT_DONE, u""},
    {STR_EXPORT_FAILED, u"ERREUR : l'exportation a échoué."},
    {STR_FILE_NAME, u"Nom du fichier"},
    {STR_FILE_NAME_HELP,
     u"Les extensions recommandées pour les certificats sont .cer, .der ou .crt.\r\n"
     u"Utilisez .hsh pour les valeurs de hachage et .pbk pour les clés publiques."},

    {STR_IMPORT, u"Importer"},
    {STR_IMPORT_FAILED, u"ERREUR : l'importation a échoué."},
    {STR_FILE_TO_IMPORT, u"Fichier à importer"},
    {STR_OWNER_GUID, u"GUID du propriétaire de la signature (facultatif)"},
    {STR_OWNER_GUID_HELP,
     u"Le GUID facultatif du propriétaire de la signature identifie l'entité qui installe la signature. Son format "
     u"est « XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX », où chaque X est un chiffre hexadécimal. Si ce champ est vide "
     u"ou mal formé, le système utilise un GUID nul (00000000-0000-0000-0000-000000000000)."},
    {STR_OWNER_GUID_WARNING,
     u"AVERTISSEMENT : le format du GUID du propriétaire de la signature n'est pas valide. Utilisez le format « "
     u"XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX », où chaque X est un chiffre hexadécimal. Sinon, le système utilisera "
     u"un GUID nul (00000000-0000-0000-0000-000000000000)."},
    {STR_HASH_ALGORITHM, u"Algorithme de hachage"},

    {STR_CONFIRM_TITLE, u"Confirmation"},
    {STR_SELECTED_ENTRY, u"Entrée sélectionnée"},
    {STR_YES, u"Oui"},
    {STR_NO, u"Non"},
    {STR_OK, u"OK"},

    {STR_EMPTY, u""},
    {STR_FILE_NAME_TITLE, u"Nom du fichier"},
};
// clang-format on
