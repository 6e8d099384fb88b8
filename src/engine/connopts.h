// The connect options of one MQCONNX attempt, built afresh for each attempt
// from the connection's parameters and the attempt's retry flags.
#pragma once
#include "mqi/mqi.h"

struct ConnectionParms;

// Retry flags: what earlier attempts learnt the queue manager refuses.
constexpr int MQT_RETRY_NO_ACCOUNTING = 1;  // MQRC_OPTIONS_ERROR to the accounting options
constexpr int MQT_RETRY_NO_BINDING = 2;     // MQRC_OPTIONS_ERROR to the binding option
constexpr int MQT_RETRY_NO_APPLNAME = 4;    // MQRC_CNO_ERROR to the application name

constexpr MQLONG MQT_ACCOUNTING_OFF = MQCNO_ACCOUNTING_MQI_DISABLED | MQCNO_ACCOUNTING_Q_DISABLED;
constexpr char MQT_APPL_NAME[] = "Kesta Software TAMLO";

// The MQCNO and the structures it points to; the pointers also reach into the
// parameters, so both must stay in place while the options are used.
struct MqtConnectOptions {
  MQCNO cno;
  MQSCO sco;
  MQAIR air;
  MQCSP csp;
};

// Builds the options of one attempt.  May raise the MQCD version of p to 8 when
// compression is asked for.
void mqtBuildConnectOptions(ConnectionParms* p, int retry, MqtConnectOptions* out);
