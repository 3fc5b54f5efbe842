// A machine with keys, and the words of the main menu.
#pragma once

#include "tests/support/Machine.h"
#include "tests/support/Tools.h"

constexpr TEXT PK_LINK = u"Platform Key (PK)";
constexpr TEXT KEK_LINK = u"Key Exchange Key Database (KEK)";
constexpr TEXT DB_LINK = u"Authorized Signature Database (db)";
constexpr TEXT DBX_LINK = u"Forbidden Signature Database (dbx)";
constexpr TEXT DELETE_ALL_LINK = u"Delete All Policy Entries (PK, KEK, db, and dbx)";
constexpr TEXT RESTORE_ALL_LINK = u"Restore Default Policy Entries (PK, KEK, db, and dbx)";
constexpr TEXT FIRMWARE_LINK = u"Export Firmware Hash Values";

constexpr CHAR8 KEK_DEFAULT_FILE[] = "59995375-C63B-4C92-B57C-815F36C2D1F1";
constexpr CHAR8 THIRD_DB_DEFAULT_FILE[] = "0558610E-A522-4FB4-A594-7A47E9359C7D";
constexpr CHAR8 DBX_DEFAULT_FILE[] = "83072A6C-4399-49FF-ACFA-34F06C618BC0";

// PK is "Owner". Each of the other four holds "First CA", "Second CA" and a hash of its own.
POLICY SamplePolicy();

// The hash in that variable.
BLOB SampleHashList(TEXT Name);

// Gives the machine that policy and all default files.
void Provision(MACHINE &Machine);

// What restoring those files must give.
POLICY DefaultPolicy();
