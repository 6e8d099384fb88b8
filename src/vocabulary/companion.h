// Identifiers of the companion event processor (Pylo) and the monitoring agent
// (Tervin) that the console relies on: their reason codes, feedback codes, command
// and parameters.  They extend IBM's ranges and are not part of IBM MQ.
#pragma once
#include <cstdint>

constexpr int32_t KSTRCCF_COMMAND_OK_WITH_TEXT = 10000;
constexpr int32_t KSTRCCF_DATA_INCOMPLETE = 10001;
constexpr int32_t KSTRCCF_MAX_SOURCE_REACHED = 10002;
constexpr int32_t KSTRCCF_COLLATE_NOT_SUITABLE = 10003;
constexpr int32_t KSTRCCF_PROGRESS_MESSAGE = 10004;
constexpr int32_t KSTRC_CERTIFICATE_NEARING_EXPIRY = 11000;
constexpr int32_t KSTFB_NOT_AN_EVENT_MSG = 200000;
constexpr int32_t KSTFB_NOT_A_STATISTICS_MSG = 200001;

constexpr int32_t KST_CMD_DISPLAY_EV = 9000;

constexpr int32_t KST_ATTR_TERVIN_CMDLEVEL = 20000;
constexpr int32_t KST_ATTR_TERVIN_FEATURES = 20001;
constexpr int32_t KST_ATTR_EV_ATTRS = 39100;
constexpr int32_t KST_ATTR_COMMAND_LEVEL = 39304;
constexpr int32_t KST_ATTR_RESPONSE_DELIMITER = 40000;

// The console's own constants, readable in scripts as CONST.SYNC and so on.
constexpr int32_t TAMLO_SYNC = 1;
constexpr int32_t TAMLO_ASYNC = 2;
constexpr int32_t TAMLO_KEY_ESC = 27;
