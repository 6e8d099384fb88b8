// Connect options: the MQCNO version grows with the fields used, and each retry
// flag leaves out what the queue manager or an older client refused.
#include "engine/connopts.h"

#include <algorithm>
#include <cstring>

#include "startup/conndef.h"
#include "startup/mqfield.h"

namespace {

// True when the field is all blanks up to its size or its first NUL. Both "  \0X" and an empty
// field count as blank.
bool blankField(const char* field, size_t size) {
  for (size_t i = 0; i < size && field[i]; i++) {
    if (field[i] != ' ') return false;
  }
  return true;
}

// Null and "" both count as not given.
bool given(const char* text) { return text && *text; }

bool ldapGiven(const ConnectionParms& p) {
  return given(p.authInfoConname) || given(p.ldapUser) || given(p.ldapPassword);
}

bool certificateLabelGiven(const ConnectionParms& p) {
  return !blankField(p.cd.CertificateLabel, sizeof p.cd.CertificateLabel);
}

// The version only rises. A CCDT URL (6) followed by TLS (4) leaves 6, and the application name
// later lifts it to 7.
void raiseVersion(MQCNO& cno, MQLONG version) { cno.Version = std::max(cno.Version, version); }

MQLONG bindingOption(const ConnectionParms& p, int retry) {
  // After an options error on the binding, neither client nor local binding is asked for.
  if (retry & MQT_RETRY_NO_BINDING) return 0;
  return p.client ? MQCNO_CLIENT_BINDING : MQCNO_LOCAL_BINDING;
}

// The LDAP server of certificate revocation lists: one record.
void setAuthInfo(const ConnectionParms& p, MqtConnectOptions* o) {
  o->air = MQAIR_DEFAULT;
  if (p.authInfoConname) cslSetMQField(o->air.AuthInfoConnName, sizeof o->air.AuthInfoConnName, p.authInfoConname);
  if (p.ldapUser) {
    o->air.LDAPUserNamePtr = p.ldapUser;
    o->air.LDAPUserNameLength = static_cast<MQLONG>(std::strlen(p.ldapUser));
  }
  if (p.ldapPassword) cslSetMQField(o->air.LDAPPassword, sizeof o->air.LDAPPassword, p.ldapPassword);
  // One authentication-information record, reached through the SSL options, so setTls must also
  // point cno at sco.
  o->sco.AuthInfoRecCount = 1;
  o->sco.AuthInfoRecPtr = &o->air;
}

void setTls(const ConnectionParms& p, MqtConnectOptions* o) {
  bool label = certificateLabelGiven(p);
  // Without a key repository, certificate label or LDAP value, sco stays zeroed and cno gets no
  // SSL pointer.
  if (!given(p.keyRepository) && !label && !ldapGiven(p)) return;
  o->sco = MQSCO_DEFAULT;
  if (p.keyRepository) cslSetMQField(o->sco.KeyRepository, sizeof o->sco.KeyRepository, p.keyRepository);
  if (label) {
    std::memcpy(o->sco.CertificateLabel, p.cd.CertificateLabel, sizeof o->sco.CertificateLabel);
    // Setting the certificate label raises sco to version 5.
    o->sco.Version = MQSCO_VERSION_5;
  }
  if (ldapGiven(p)) setAuthInfo(p, o);
  o->cno.SSLConfigPtr = &o->sco;
  raiseVersion(o->cno, MQCNO_VERSION_4);
}

void setCredentials(const ConnectionParms& p, MqtConnectOptions* o) {
  if (!given(p.user) && !given(p.password)) return;
  o->csp = MQCSP_DEFAULT;
  o->csp.AuthenticationType = MQCSP_AUTH_USER_ID_AND_PWD;
  if (p.user) {
    o->csp.CSPUserIdPtr = p.user;
    o->csp.CSPUserIdLength = static_cast<MQLONG>(std::strlen(p.user));
  }
  if (p.password) {
    o->csp.CSPPasswordPtr = p.password;
    o->csp.CSPPasswordLength = static_cast<MQLONG>(std::strlen(p.password));
  }
  o->cno.SecurityParmsPtr = &o->csp;
  raiseVersion(o->cno, MQCNO_VERSION_5);
}

}  // namespace

void mqtBuildConnectOptions(ConnectionParms* p, int retry, MqtConnectOptions* out) {
  *out = MqtConnectOptions{};
  MQCNO& cno = out->cno;
  cno = MQCNO_DEFAULT;
  cno.Options = MQCNO_HANDLE_SHARE_BLOCK | bindingOption(*p, retry);
  if (p->channelDefined) {
    raiseVersion(cno, MQCNO_VERSION_2);
    cno.ClientConnPtr = &p->cd;
  }
  if (!blankField(p->ccdtUrl, sizeof p->ccdtUrl)) {
    raiseVersion(cno, MQCNO_VERSION_6);
    cno.CCDTUrlPtr = p->ccdtUrl;
    cno.CCDTUrlLength = static_cast<MQLONG>(std::strlen(p->ccdtUrl));
  }
  bool compression = p->cd.HdrCompList[0] != 0 || p->cd.MsgCompList[0] != 0;
  // This changes the caller's channel definition, so the raised version stays for later attempts
  // and connects.
  if (compression && p->cd.Version < MQCD_VERSION_8) p->cd.Version = MQCD_VERSION_8;
  setTls(*p, out);
  setCredentials(*p, out);
  // Accounting is switched off until an options error sets MQT_RETRY_NO_ACCOUNTING.
  if (!(retry & MQT_RETRY_NO_ACCOUNTING)) cno.Options |= MQT_ACCOUNTING_OFF;
  if (!(retry & MQT_RETRY_NO_APPLNAME)) {
    raiseVersion(cno, MQCNO_VERSION_7);
    cslSetMQField(cno.ApplName, sizeof cno.ApplName, MQT_APPL_NAME);
  }
}
