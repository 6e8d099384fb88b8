// Run-time access to the MQI: finds and loads IBM MQ's server or client library
// and fills a table of its entry points, replacing the optional calls an older
// installation lacks by fallbacks that report MQRC_FUNCTION_NOT_SUPPORTED.
#pragma once
#include <cstddef>

#include "mqi/mqi.h"

// Entry points of one MQI library, in slot order.  The table is loaded when its
// MQCONN slot is set; every connection of a binding kind calls through it.
struct MQApi {
  PFN_MQBACK MQBACK;
  PFN_MQCLOSE MQCLOSE;
  PFN_MQCMIT MQCMIT;
  PFN_MQCONN MQCONN;
  PFN_MQCONNX MQCONNX;
  PFN_MQDISC MQDISC;
  PFN_MQGET MQGET;
  PFN_MQINQ MQINQ;
  PFN_MQOPEN MQOPEN;
  PFN_MQPUT MQPUT;
  PFN_MQPUT1 MQPUT1;
  PFN_MQSET MQSET;
  PFN_MQSUB MQSUB;
  PFN_MQSUBRQ MQSUBRQ;
  PFN_MQCB MQCB;
  PFN_MQCTL MQCTL;
  PFN_MQCRTMH MQCRTMH;
  PFN_MQDLTMH MQDLTMH;
  PFN_MQINQMP MQINQMP;
  PFN_MQSETMP MQSETMP;
  PFN_MQDLTMP MQDLTMP;
  PFN_MQBUFMH MQBUFMH;
  PFN_MQMHBUF MQMHBUF;
  PFN_MQSTAT MQSTAT;
  PFN_MQXCNVC MQXCNVC;
};
static_assert(sizeof(MQApi) == 25 * sizeof(void*));

extern MQApi ApiC;  // client library (libmqic_r.so)
extern MQApi ApiM;  // server library (libmqm_r.so)

// Result of MQAccess when a required entry point is missing.
constexpr int MQACCESS_MISSING_ENTRY = 11;

// Loads the MQI library named by `library` into `table`: empty or null tries the
// server library and then the client library; a name containing "mqic" is
// looked for in the client directory ("mqic" and "mqic32" mean libmqic_r.so);
// any other name in the server directory ("mqm" means libmqm_r.so).
// Returns 0, the loader's error number (its text in errorText when given), or
// MQACCESS_MISSING_ENTRY.  A table that is already loaded is left as it is.
// Safe to call from several threads.
int MQAccess(const char* library, MQApi* table, char* errorText = nullptr,
             size_t errorLength = 0);
// True once `table` holds a library's entry points (read under MQAccess's lock).
bool MQAccessLoaded(const MQApi* table);

// Directory of the server library: MQM_DLL_PATH, else the installation's lib64,
// else /opt/mqm/lib64.
const char* GetServerPath();
// Directory of the client library: MQIC_DLL_PATH, else as for the server.
const char* GetClientPath();
// MQ_INSTALLATION_PATH followed by "/lib64", kept in a buffer per kind so the
// client and server results never overwrite each other; null when not set.
const char* GetInstallPath(bool client);

// Fallbacks for the optional entry points: each sets MQCC_FAILED and
// MQRC_FUNCTION_NOT_SUPPORTED and does nothing else.
void NotSupportedMQCONNX(PMQCHAR pQMgrName, PMQCNO pConnectOpts, PMQHCONN pHconn,
                         PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQSUB(MQHCONN Hconn, PMQVOID pSubDesc, PMQHOBJ pHobj, PMQHOBJ pHsub,
                       PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQSUBRQ(MQHCONN Hconn, MQHOBJ Hsub, MQLONG Action, PMQVOID pSubRqOpts,
                         PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQCB(MQHCONN Hconn, MQLONG Operation, PMQVOID pCallbackDesc, MQHOBJ Hobj,
                      PMQVOID pMsgDesc, PMQVOID pGetMsgOpts, PMQLONG pCompCode,
                      PMQLONG pReason);
void NotSupportedMQCTL(MQHCONN Hconn, MQLONG Operation, PMQVOID pControlOpts,
                       PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQCRTMH(MQHCONN Hconn, PMQVOID pCrtMsgHOpts, PMQHMSG pHmsg,
                         PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQDLTMH(MQHCONN Hconn, PMQHMSG pHmsg, PMQVOID pDltMsgHOpts,
                         PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQINQMP(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pInqPropOpts, PMQVOID pName,
                         PMQVOID pPropDesc, PMQLONG pType, MQLONG ValueLength,
                         PMQVOID pValue, PMQLONG pDataLength, PMQLONG pCompCode,
                         PMQLONG pReason);
void NotSupportedMQSETMP(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pSetPropOpts, PMQVOID pName,
                         PMQVOID pPropDesc, MQLONG Type, MQLONG ValueLength,
                         PMQVOID pValue, PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQDLTMP(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pDltPropOpts, PMQVOID pName,
                         PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQBUFMH(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pBufMsgHOpts, PMQVOID pMsgDesc,
                         MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pDataLength,
                         PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQMHBUF(MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pMsgHBufOpts, PMQVOID pName,
                         PMQVOID pMsgDesc, MQLONG BufferLength, PMQVOID pBuffer,
                         PMQLONG pDataLength, PMQLONG pCompCode, PMQLONG pReason);
void NotSupportedMQSTAT(MQHCONN Hconn, MQLONG Type, PMQVOID pStatus, PMQLONG pCompCode,
                        PMQLONG pReason);
void NotSupportedMQXCNVC(MQHCONN Hconn, MQLONG Options, MQLONG SourceCCSID,
                         MQLONG SourceLength, PMQCHAR pSourceBuffer, MQLONG TargetCCSID,
                         MQLONG TargetLength, PMQCHAR pTargetBuffer, PMQLONG pDataLength,
                         PMQLONG pCompCode, PMQLONG pReason);
