// The MQI calls: their C signatures (as exported by IBM's libraries and by the
// simulated queue manager) and a function-pointer type for each, used by the
// tables of entry points that are loaded at run time.
#pragma once
#include "mqi/types.h"
#include "mqi/cno.h"

// Declares the call NAME with parameters ARGS and its pointer type PFN_NAME.
#define MQI_ENTRY(NAME, ARGS)          \
  extern "C" void NAME ARGS;           \
  typedef void(*PFN_##NAME) ARGS;

// Each line expands to an extern "C" declaration plus a pointer typedef. For example, this one
// yields void MQBACK(MQHCONN, PMQLONG, PMQLONG) and PFN_MQBACK. C linkage keeps the exported names
// unmangled. The parameter list must stay wrapped in parentheses so its commas form one macro
// argument and can be pasted both after NAME and into the typedef. Every call returns void and
// reports through pCompCode and pReason. Only MQCONNX takes a typed structure pointer (PMQCNO);
// the others pass structures as PMQVOID.
MQI_ENTRY(MQBACK, (MQHCONN Hconn, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQBEGIN, (MQHCONN Hconn, PMQVOID pBeginOptions, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQBUFMH, (MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pBufMsgHOpts, PMQVOID pMsgDesc,
                    MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pDataLength,
                    PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQCB, (MQHCONN Hconn, MQLONG Operation, PMQVOID pCallbackDesc, MQHOBJ Hobj,
                 PMQVOID pMsgDesc, PMQVOID pGetMsgOpts, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQCLOSE, (MQHCONN Hconn, PMQHOBJ pHobj, MQLONG Options, PMQLONG pCompCode,
                    PMQLONG pReason))
MQI_ENTRY(MQCMIT, (MQHCONN Hconn, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQCONN, (PMQCHAR pQMgrName, PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQCONNX, (PMQCHAR pQMgrName, PMQCNO pConnectOpts, PMQHCONN pHconn,
                    PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQCRTMH, (MQHCONN Hconn, PMQVOID pCrtMsgHOpts, PMQHMSG pHmsg, PMQLONG pCompCode,
                    PMQLONG pReason))
MQI_ENTRY(MQCTL, (MQHCONN Hconn, MQLONG Operation, PMQVOID pControlOpts, PMQLONG pCompCode,
                  PMQLONG pReason))
MQI_ENTRY(MQDISC, (PMQHCONN pHconn, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQDLTMH, (MQHCONN Hconn, PMQHMSG pHmsg, PMQVOID pDltMsgHOpts, PMQLONG pCompCode,
                    PMQLONG pReason))
MQI_ENTRY(MQDLTMP, (MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pDltPropOpts, PMQVOID pName,
                    PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQGET, (MQHCONN Hconn, MQHOBJ Hobj, PMQVOID pMsgDesc, PMQVOID pGetMsgOpts,
                  MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pDataLength,
                  PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQINQ, (MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG pSelectors,
                  MQLONG IntAttrCount, PMQLONG pIntAttrs, MQLONG CharAttrLength,
                  PMQCHAR pCharAttrs, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQINQMP, (MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pInqPropOpts, PMQVOID pName,
                    PMQVOID pPropDesc, PMQLONG pType, MQLONG ValueLength, PMQVOID pValue,
                    PMQLONG pDataLength, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQMHBUF, (MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pMsgHBufOpts, PMQVOID pName,
                    PMQVOID pMsgDesc, MQLONG BufferLength, PMQVOID pBuffer,
                    PMQLONG pDataLength, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQOPEN, (MQHCONN Hconn, PMQVOID pObjDesc, MQLONG Options, PMQHOBJ pHobj,
                   PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQPUT, (MQHCONN Hconn, MQHOBJ Hobj, PMQVOID pMsgDesc, PMQVOID pPutMsgOpts,
                  MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQPUT1, (MQHCONN Hconn, PMQVOID pObjDesc, PMQVOID pMsgDesc, PMQVOID pPutMsgOpts,
                   MQLONG BufferLength, PMQVOID pBuffer, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQSET, (MQHCONN Hconn, MQHOBJ Hobj, MQLONG SelectorCount, PMQLONG pSelectors,
                  MQLONG IntAttrCount, PMQLONG pIntAttrs, MQLONG CharAttrLength,
                  PMQCHAR pCharAttrs, PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQSETMP, (MQHCONN Hconn, MQHMSG Hmsg, PMQVOID pSetPropOpts, PMQVOID pName,
                    PMQVOID pPropDesc, MQLONG Type, MQLONG ValueLength, PMQVOID pValue,
                    PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQSTAT, (MQHCONN Hconn, MQLONG Type, PMQVOID pStatus, PMQLONG pCompCode,
                   PMQLONG pReason))
MQI_ENTRY(MQSUB, (MQHCONN Hconn, PMQVOID pSubDesc, PMQHOBJ pHobj, PMQHOBJ pHsub,
                  PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQSUBRQ, (MQHCONN Hconn, MQHOBJ Hsub, MQLONG Action, PMQVOID pSubRqOpts,
                    PMQLONG pCompCode, PMQLONG pReason))
MQI_ENTRY(MQXCNVC, (MQHCONN Hconn, MQLONG Options, MQLONG SourceCCSID, MQLONG SourceLength,
                    PMQCHAR pSourceBuffer, MQLONG TargetCCSID, MQLONG TargetLength,
                    PMQCHAR pTargetBuffer, PMQLONG pDataLength, PMQLONG pCompCode,
                    PMQLONG pReason))

#undef MQI_ENTRY
