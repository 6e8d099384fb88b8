// The two special records of binary channel tables that hold authentication
// information: the CRL record (up to 10 LDAP servers) and the OCSP record (one
// responder URL).  Definitions are addressed by a 1-based position.
#pragma once
#include <string>
#include <vector>

#include "channeltables/recordfile.h"

constexpr int CHL_MAX_CRL = 10;
constexpr int CHL_MAX_OCSP = 1;
constexpr size_t CHL_CRL_CONNAME = 264;
constexpr size_t CHL_CRL_USER = 1024;
constexpr size_t CHL_CRL_PASSWORD = 32;
constexpr size_t CHL_OCSP_URL = 256;
constexpr int CHL_AUTH_CRLLDAP = 1;

struct CrlDefinition {
  std::string conname;
  int32_t type = CHL_AUTH_CRLLDAP;
  std::string ldapUser;
  std::string ldapPassword;
};

// What one special record holds.
struct CrlRecord {
  std::string description;
  std::vector<CrlDefinition> definitions;
};
struct OcspRecord {
  std::string description;
  std::vector<std::string> urls;
};

// Read a special record; a missing record reads as empty (0).  Other results
// are those of the record file, 1001 for a damaged record (reason in error).
int rflReadCRLL(RecordFile* file, CrlRecord* record, std::string* error);
int rflReadOCSP(RecordFile* file, OcspRecord* record, std::string* error);
// Write a special record in place of the old one; one without definitions is
// deleted.
int rflWriteCRLL(RecordFile* file, const CrlRecord& record, std::string* error);
int rflWriteOCSP(RecordFile* file, const OcspRecord& record, std::string* error);

// Position rules: a position below 1 counts as 1, one beyond the last appends.
// Writing replaces the definition at the position (replace) or inserts it there;
// more than the maximum gives the AMQ8326 message and 10001.  Deleting a
// position outside 1 to the count gives 10008.
int chlWriteCRL(RecordFile* file, int position, const CrlDefinition& def, bool replace,
                const std::string& description, std::string* error);
int chlDeleteCRL(RecordFile* file, int position, std::string* error);
int chlWriteOCSP(RecordFile* file, int position, const std::string& url, bool replace,
                 const std::string& description, std::string* error);
int chlDeleteOCSP(RecordFile* file, int position, std::string* error);
