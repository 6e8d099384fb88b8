// Tables of IBM MQ's enumerated attribute values, one per constant family; the
// rows live in enum_rows.cpp.
#pragma once
#include "vocabulary/mqconst.h"

extern const MQValueTable ValMQAT;  // Application types
extern const MQValueTable ValMQQT;  // Queue types
extern const MQValueTable ValMQQDT;  // Queue definition types
extern const MQValueTable ValMQQA_GET;  // Get inhibition
extern const MQValueTable ValMQQA_PUT;  // Put inhibition
extern const MQValueTable ValMQQA_SHARE;  // Shareability
extern const MQValueTable ValMQQA_BACKOUT;  // Backout hardening
extern const MQValueTable ValMQMDS;  // Message delivery sequence
extern const MQValueTable ValMQTC;  // Trigger control
extern const MQValueTable ValMQTT;  // Trigger types
extern const MQValueTable ValMQUS;  // Queue usage
extern const MQValueTable ValMQPL;  // Platforms
extern const MQValueTable ValMQCMDL;  // Command levels
extern const MQValueTable ValMQCHS;  // Channel status
extern const MQValueTable ValMQCHSSTATE;  // Channel substates
extern const MQValueTable ValMQCHSR;  // Channel stop requested
extern const MQValueTable ValMQCHIDS;  // Channel in-doubt status
extern const MQValueTable ValMQCHLD;  // Channel dispositions
extern const MQValueTable ValMQMCAS;  // Message channel agent status
extern const MQValueTable ValMQCHTAB;  // Channel tables
extern const MQValueTable ValMQINBD;  // Inbound dispositions
extern const MQValueTable ValMQSVC_CONTROL;  // Service and listener control
extern const MQValueTable ValMQSVC_STATUS;  // Service and listener status
extern const MQValueTable ValMQSVC_TYPE;  // Service types
extern const MQValueTable ValMQQSIE;  // Queue service interval events
extern const MQValueTable ValMQQSO;  // Queue status: open state
extern const MQValueTable ValMQQSOT;  // Queue status: open input type
extern const MQValueTable ValMQQSUM;  // Queue status: uncommitted messages
extern const MQValueTable ValMQQSGD;  // Queue-sharing group dispositions
extern const MQValueTable ValMQMON;  // Monitoring and statistics levels
extern const MQValueTable ValMQEVR;  // Event reporting
extern const MQValueTable ValMQCHAD;  // Channel auto-definition
extern const MQValueTable ValMQSCO;  // Queue definition scope
extern const MQValueTable ValMQBND;  // Default binding
extern const MQValueTable ValMQIT;  // Index types
extern const MQValueTable ValMQCQT;  // Cluster queue types
extern const MQValueTable ValMQQMT;  // Cluster queue manager types
extern const MQValueTable ValMQQMDT;  // Cluster queue manager definition types
extern const MQValueTable ValMQQMFAC;  // Cluster queue manager facilities
extern const MQValueTable ValMQQMSTA;  // Queue manager status
extern const MQValueTable ValMQCLXQ;  // Cluster transmission queue types
extern const MQValueTable ValMQCLWL_USEQ;  // Cluster workload: use of remote queues
extern const MQValueTable ValMQCLST;  // Cluster object state
extern const MQValueTable ValMQCLROUTE;  // Cluster publication route
extern const MQValueTable ValMQPSM;  // Publish/subscribe mode
extern const MQValueTable ValMQPS_STATUS;  // Publish/subscribe engine status
extern const MQValueTable ValMQSUB_DURABLE;  // Durable subscriptions allowed on a topic
extern const MQValueTable ValMQSUB_DURABLE_YN;  // Durability of a subscription
extern const MQValueTable ValMQTA;  // Wildcard operation
extern const MQValueTable ValMQTA_SUB;  // Topic subscription inhibition
extern const MQValueTable ValMQTA_PROXY_SUB;  // Proxy subscriptions
extern const MQValueTable ValMQTA_PUB;  // Topic publication inhibition
extern const MQValueTable ValMQTOPT;  // Topic types
extern const MQValueTable ValMQDLV;  // Persistent and non-persistent message delivery
extern const MQValueTable ValMQSCOPE;  // Publication and subscription scope
extern const MQValueTable ValMQSUBTYPE;  // Subscription types
extern const MQValueTable ValMQDC;  // Destination class
extern const MQValueTable ValMQRU;  // Request only
extern const MQValueTable ValMQWS;  // Wildcard schema
extern const MQValueTable ValMQVU;  // Variable user
extern const MQValueTable ValMQPRT;  // Put response type
extern const MQValueTable ValMQREADA;  // Read ahead
extern const MQValueTable ValMQUNDELIVERED;  // Undelivered publications
extern const MQValueTable ValMQSYNCPOINT;  // Publish/subscribe syncpoint
extern const MQValueTable ValMQNPM_CLASS;  // Non-persistent message class
extern const MQValueTable ValMQNT;  // Namelist types
extern const MQValueTable ValMQAIT;  // Authentication information types
extern const MQValueTable ValMQCAUT;  // Channel authentication record types
extern const MQValueTable ValMQUSRC;  // Channel authentication user source
extern const MQValueTable ValMQCHK;  // Connection authentication checks
extern const MQValueTable ValMQADPCTX;  // Adopt context
extern const MQValueTable ValMQRCVTIME;  // Receive timeout type
extern const MQValueTable ValMQSQQM;  // Shared queue queue manager name
extern const MQValueTable ValMQIGQ;  // Intra-group queuing
extern const MQValueTable ValMQIGQPA;  // Intra-group queuing put authority
extern const MQValueTable ValMQCFR;  // Coupling facility structure recovery
extern const MQValueTable ValMQCFOFFLD;  // Coupling facility offload
extern const MQValueTable ValMQCFSTATUS;  // Coupling facility structure status
extern const MQValueTable ValMQCFTYPE;  // Coupling facility structure types
extern const MQValueTable ValMQCFACCESS;  // Coupling facility structure access
extern const MQValueTable ValMQCFCONLOS;  // Coupling facility connection loss
extern const MQValueTable ValMQRECAUTO;  // Automatic recovery
extern const MQValueTable ValMQUOWST;  // Unit of work states
extern const MQValueTable ValMQUOWT;  // Unit of work types
extern const MQValueTable ValMQHSTATE;  // Handle states
extern const MQValueTable ValMQIPADDR;  // IP address versions
extern const MQValueTable ValMQTCPKEEP;  // TCP keepalive
extern const MQValueTable ValMQTCPSTACK;  // TCP stack type
extern const MQValueTable ValMQADOPT_CHECK;  // Adopt new MCA checks
extern const MQValueTable ValMQADOPT_TYPE;  // Adopt new MCA types
extern const MQValueTable ValMQDNSWLM;  // DNS workload management
extern const MQValueTable ValMQTRAXSTR;  // Channel initiator trace autostart
extern const MQValueTable ValMQSCYC;  // Security case
extern const MQValueTable ValMQSSL_FIPS;  // FIPS
extern const MQValueTable ValMQ_SUITE_B;  // Suite B strength
extern const MQValueTable ValMQ_CERT_VAL_POLICY;  // Certificate validation policy
extern const MQValueTable ValMQRECORDING;  // Activity and trace-route recording
extern const MQValueTable ValMQCAP;  // Capabilities
extern const MQValueTable ValMQAUTHENTICATE;  // Authentication methods
extern const MQValueTable ValMQLDAP_AUTHORMD;  // LDAP authorization methods
extern const MQValueTable ValMQLDAP_NESTGRP;  // LDAP nested groups
extern const MQValueTable ValMQSECCOMM;  // LDAP secure communication
extern const MQValueTable ValMQLDAPC;  // LDAP connection status
extern const MQValueTable ValMQMEDIMGSCHED;  // Media image scheduling
extern const MQValueTable ValMQIMGRCOV;  // Media image recovery
extern const MQValueTable ValMQDL;  // Distribution lists
extern const MQValueTable ValMQSP;  // Syncpoint availability
extern const MQValueTable ValMQCSRV_CONVERT;  // Command server message conversion
extern const MQValueTable ValMQCSRV_DLQ;  // Command server dead-letter handling
extern const MQValueTable ValMQQMOPT;  // Queue manager options (z/VSE style)
extern const MQValueTable ValMQAUTO_START;  // Automatic start
extern const MQValueTable ValMQTRIGGER_RESTART;  // Trigger restart
extern const MQValueTable ValMQREORG;  // Automatic reorganization
extern const MQValueTable ValMQMASTER;  // Master administration
extern const MQValueTable ValMQUIDSUPP;  // User identifier support
extern const MQValueTable ValMQSELTYPE;  // Selector types
extern const MQValueTable ValMQSTDBY;  // Multi-instance and standby
extern const MQValueTable ValMQMULC;  // Message unit of work capture
extern const MQValueTable ValMQOPMODE;  // Operation mode
extern const MQValueTable ValMQSECTYPE;  // Security types
extern const MQValueTable ValMQPROTO;  // Channel protocols
extern const MQValueTable ValMQSECPROT;  // Security protocols
extern const MQValueTable ValMQKEY_REUSE;  // Key reuse count
extern const MQValueTable ValMQAS;  // Asynchronous consumer states
extern const MQValueTable ValMQRT;  // Refresh types
extern const MQValueTable ValMQDISCONNECT;  // Disconnect types
extern const MQValueTable ValMQOPER;  // Activity operation types
extern const MQValueTable ValMQPSST;  // Publish/subscribe status types
extern const MQValueTable ValMQPSCLUS;  // Publish/subscribe clustering
extern const MQValueTable ValMQFC;  // Force
extern const MQValueTable ValMQPO;  // Purge
extern const MQValueTable ValMQRP;  // Replace
extern const MQValueTable ValMQQO;  // Quiesce
extern const MQValueTable ValMQMODE;  // Mode
extern const MQValueTable ValMQIDO;  // In-doubt resolution
extern const MQValueTable ValMQSUS;  // Suspend
extern const MQValueTable ValMQRQ;  // Event reason qualifiers
extern const MQValueTable ValMQEVO;  // Event origins
extern const MQValueTable ValMQCHT;  // Channel types
extern const MQValueTable ValMQXPT;  // Transport types
extern const MQValueTable ValMQOT;  // Object types
extern const MQValueTable ValMQPER;  // Persistence
extern const MQValueTable ValMQMT;  // Message types
extern const MQValueTable ValMQCC;  // Completion codes
