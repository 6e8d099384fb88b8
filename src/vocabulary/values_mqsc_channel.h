// Value tables that the channel attribute tables share: channel definitions,
// channel status, cluster queue managers and listeners use the same channel types,
// transports, compression, conversion, MCA types, put authorities, TLS values and
// channel states.
#pragma once
#include "vocabulary/mqsc.h"

extern const MqscValue ValsChlType[];       // SDR SVR RCVR RQSTR CLNTCONN SVRCONN CLUSSDR CLUSRCVR MQTT AMQP
extern const MqscValue ValsChlTypeAll[];    // the channel types and ALL (DISPLAY filters)
extern const MqscValue ValsTrpType[];       // LU62 TCP NETBIOS SPX DECNET
extern const MqscValue ValsTrpTypeAll[];    // the transports and ALL (DISPLAY LISTENER)
extern const MqscValue ValsCompHdr[];       // NONE SYSTEM
extern const MqscValue ValsCompMsg[];       // NONE RLE ZLIBFAST ZLIBHIGH LZ4FAST LZ4HIGH ANY
extern const MqscValue ValsConvert[];       // YES NO (sender conversion)
extern const MqscValue ValsMcaType[];       // PROCESS THREAD
extern const MqscValue ValsNpmSpeed[];      // FAST NORMAL
extern const MqscValue ValsPutAut[];        // DEF CTX ONLYMCA ALTMCA
extern const MqscValue ValsSslCAuth[];      // REQUIRED OPTIONAL
extern const MqscValue ValsUseDlq[];        // YES NO
extern const MqscValue ValsChlPropCtl[];    // COMPAT NONE ALL
extern const MqscValue ValsKaInt[];         // AUTO
extern const MqscValue ValsChlDisp[];       // PRIVATE SHARED FIXSHARED DEFAULT ALL
extern const MqscValue ValsChlStatus[];     // channel states: RUNNING STOPPED RETRYING ...
extern const MqscValue ValsCommitBackout[]; // COMMIT BACKOUT (RESOLVE CHANNEL, RESET TPIPE)
extern const MqscValue ValsCipherSpec[];    // CipherSpec names; the weak ones need the weakciph setting
