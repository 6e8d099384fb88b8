// A stand-in MQI library for the loader's tests.  Each build chooses which
// entry points it exports (FAKEMQ_NO_<CALL> leaves one out, FAKEMQ_OPTIONAL
// adds the optional calls) and the connection handle MQCONN and MQCONNX return
// (FAKEMQ_MARKER), so a test can tell which library answered.
#include "mqi/functions.h"

#define FAKEMQ_OK    \
  *pCompCode = MQCC_OK; \
  *pReason = 0;

#ifndef FAKEMQ_NO_MQCONN
void MQCONN(PMQCHAR, PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason) {
  *pHconn = FAKEMQ_MARKER;
  FAKEMQ_OK
}
#endif
#ifndef FAKEMQ_NO_MQDISC
void MQDISC(PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason) {
  *pHconn = MQHC_UNUSABLE_HCONN;
  FAKEMQ_OK
}
#endif
void MQBACK(MQHCONN, PMQLONG pCompCode, PMQLONG pReason) { FAKEMQ_OK }
void MQCMIT(MQHCONN, PMQLONG pCompCode, PMQLONG pReason) { FAKEMQ_OK }
void MQGET(MQHCONN, MQHOBJ, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG pDataLength,
           PMQLONG pCompCode, PMQLONG pReason) {
  *pDataLength = 0;
  FAKEMQ_OK
}
void MQINQ(MQHCONN, MQHOBJ, MQLONG, PMQLONG, MQLONG, PMQLONG, MQLONG, PMQCHAR, PMQLONG pCompCode,
           PMQLONG pReason) {
  FAKEMQ_OK
}
void MQOPEN(MQHCONN, PMQVOID, MQLONG, PMQHOBJ pHobj, PMQLONG pCompCode, PMQLONG pReason) {
  *pHobj = 1;
  FAKEMQ_OK
}
void MQPUT(MQHCONN, MQHOBJ, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG pCompCode,
           PMQLONG pReason) {
  FAKEMQ_OK
}
void MQPUT1(MQHCONN, PMQVOID, PMQVOID, PMQVOID, MQLONG, PMQVOID, PMQLONG pCompCode,
            PMQLONG pReason) {
  FAKEMQ_OK
}
void MQSET(MQHCONN, MQHOBJ, MQLONG, PMQLONG, MQLONG, PMQLONG, MQLONG, PMQCHAR, PMQLONG pCompCode,
           PMQLONG pReason) {
  FAKEMQ_OK
}
#ifndef FAKEMQ_NO_MQCLOSE
void MQCLOSE(MQHCONN, PMQHOBJ pHobj, MQLONG, PMQLONG pCompCode, PMQLONG pReason) {
  *pHobj = MQHO_UNUSABLE_HOBJ;
  FAKEMQ_OK
}
#endif

#ifdef FAKEMQ_OPTIONAL
void MQCONNX(PMQCHAR, PMQCNO, PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason) {
  *pHconn = FAKEMQ_MARKER;
  FAKEMQ_OK
}
void MQSUB(MQHCONN, PMQVOID, PMQHOBJ, PMQHOBJ, PMQLONG pCompCode, PMQLONG pReason) { FAKEMQ_OK }
void MQSTAT(MQHCONN, MQLONG, PMQVOID, PMQLONG pCompCode, PMQLONG pReason) { FAKEMQ_OK }
#endif
