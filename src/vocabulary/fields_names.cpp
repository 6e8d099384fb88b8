// Attribute tables of namelists and processes.
// Columns: level, verbs, object classes, type, name, values, named object, flags.
#include "mqi/values.h"
#include "vocabulary/fields_levels.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

using namespace fieldlevel;

// Only the NLTYPE row uses this table. That row carries the ZOS level and takes a value on
// DISPLAY, DEFINE and ALTER ("d*D*A*"), so ALL can be given there beside the single types.
const MqscValue ValsNlType[] = {
    mqscValue(MQNT_NONE, "None", "NONE"),
    mqscValue(MQNT_Q, "Queue", "QUEUE"),
    mqscValue(MQNT_CLUSTER, "Cluster", "CLUSTER"),
    mqscValue(MQNT_AUTH_INFO, "Authentication information", "AUTHINFO"),
    mqscValue(MQNT_ALL, "All", "ALL"),
    MQSC_VALUES_END,
};

// Application types a process definition may start.
const MqscValue ValsProcessApplType[] = {
    mqscValue(MQAT_CICS, "CICS", "CICS"),
    mqscValue(MQAT_DEFAULT, "Default", "DEF"),
    mqscValue(MQAT_DOS, "DOS", "DOS"),
    mqscValue(MQAT_IMS, "IMS", "IMS"),
    mqscValue(MQAT_MVS, "z/OS", "MVS"),
    mqscValue(MQAT_NSK, "NonStop", "NSK"),
    mqscValue(MQAT_OS2, "OS/2", "OS2"),
    mqscValue(MQAT_OS400, "IBM i", "OS400"),
    mqscValue(MQAT_UNIX, "Unix", "UNIX"),
    mqscValue(MQAT_VMS, "OpenVMS", "VMS"),
    mqscValue(MQAT_WINDOWS, "Windows 3.1", "WINDOWS"),
    mqscValue(MQAT_WINDOWS_NT, "Windows", "WINDOWSNT"),
    mqscValue(MQAT_WLM, "Workload manager", "WLM"),
    MQSC_VALUES_END,
};

}  // namespace

// Verbs: D DEFINE, A ALTER, X DELETE, d DISPLAY.
MqscField NamelistFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(QSG, "d*D*A*X*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(ANY, "D*", "", "q", "LIKE", nullptr, NAMELIST),
    mqscField(ANY, "d", "", "i", "NAMCOUNT"),
    mqscField(ANY, "d", "", "R", "NAMELIST"),
    mqscField(ANY, "d D*A*", "", "l", "NAMES"),
    mqscField(ZOS, "d*D*A*", "", "i", "NLTYPE", ValsNlType),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(QSG, "d*D*A*X*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};

// Matches NamelistFields for every keyword the two share (ALL, ALTDATE, ALTTIME, CMDSCOPE, DESCR,
// IGNSTATE, LIKE, NOREPLACE, QSGDISP, REPLACE, WHERE), with the same levels and verb usage, so a
// change to one of them may need the same change in the other. Both keep their rows in
// alphabetical order of keyword. Here the "R" row is PROCESS, and LIKE points at PROCESS so its
// value names a process. APPLTYPE takes ValsProcessApplType rather than the status application
// types.
MqscField ProcessFields[] = {
    mqscField(ANY, "d", "", "a", "ALL"),
    mqscField(ANY, "d", "", "s", "ALTDATE", nullptr, nullptr, TIME),
    mqscField(ANY, "d", "", "s", "ALTTIME", nullptr, nullptr, TIME),
    mqscField(ANY, "d D*A*", "", "s", "APPLICID"),
    mqscField(ANY, "d D*A*", "", "i", "APPLTYPE", ValsProcessApplType),
    mqscField(QSG, "d*D*A*X*", "", "q", "CMDSCOPE"),
    mqscField(ANY, "d D*A*", "", "s", "DESCR"),
    mqscField(ANY, "d D*A*", "", "s", "ENVRDATA"),
    mqscField(V911, "X*", "", "q", "IGNSTATE", ValsYesNo),
    mqscField(ANY, "D*", "", "q", "LIKE", nullptr, PROCESS),
    mqscField(ANY, "D", "", "q", "NOREPLACE"),
    mqscField(ANY, "d", "", "R", "PROCESS"),
    mqscField(QSG, "d*D*A*X*", "", "i", "QSGDISP", ValsQsgDisp),
    mqscField(ANY, "D", "", "q", "REPLACE"),
    mqscField(ANY, "d D*A*", "", "s", "USERDATA"),
    mqscField(ANY, "d*", "", "w", "WHERE"),
    MQSC_FIELDS_END,
};
