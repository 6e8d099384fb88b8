// Keywords of the local "=" commands, one keyword per line, in alphabetical order
// within each command, with the value names the command understands.  The
// verb usage says whether a keyword takes a bracketed value ("=*"), stands alone
// ("= ") or may do either ("=+").
#include "mqi/values.h"
#include "vocabulary/mqsc_local.h"
#include "vocabulary/mqsc_tables.h"
#include "vocabulary/values_mqsc_common.h"

namespace {

constexpr const char* kValue = "=*";
constexpr const char* kAlone = "= ";
constexpr const char* kEither = "=+";

// One keyword row: verb usage, type letter, keyword, value table, named object.
constexpr MqscField key(const char* verbs, const char* type, const char* name,
                        const MqscValue* values = nullptr,
                        const MqscObjectDesc* object = nullptr) {
  return mqscField(mqscLevel(), verbs, "", type, name, values, object);
}

// A value name with the number the command stores for it.
constexpr MqscValue val(int64_t value, const char* keyword) {
  return mqscValue(value, keyword, keyword);
}

const MqscValue kYesNo[] = {val(1, "yes"), val(0, "no"), MQSC_VALUES_END};
const MqscValue kOnOff[] = {val(1, "on"), val(0, "off"), MQSC_VALUES_END};

}  // namespace

// =cache: ages of the object-name caches, and purging them.
MqscField LocalCacheFields[] = {
    key(kValue, "i", "maxagel"),
    key(kValue, "i", "maxager"),
    key(kAlone, "q", "purge"),
    MQSC_FIELDS_END,
};

// =ccdt and =ccdtj: the client channel table file and its MQ release.
MqscField LocalCcdtFields[] = {
    key(kValue, "s", "file"),
    key(kValue, "s", "version"),
    MQSC_FIELDS_END,
};

// =clear: the queue to clear, whether to ask first, and from which depth.
MqscField LocalClearFields[] = {
    key(kValue, "s", "confirm", kYesNo),
    key(kValue, "i", "depth"),
    key(kValue, "s", "qlocal", nullptr, &ObjDescQueue),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kColours[] = {
    val(-1, "default"), val(0, "black"), val(4, "blue"), val(1, "red"), val(2, "green"),
    val(6, "cyan"), val(5, "magenta"), val(3, "yellow"), val(7, "white"), MQSC_VALUES_END,
};
}  // namespace

// =colour: the colour settings, one foreground and one background per element.
MqscField LocalColourFields[] = {
    key(kValue, "s", "bgcommand", kColours),
    key(kValue, "s", "bgdefault", kColours),
    key(kValue, "s", "bgerror", kColours),
    key(kValue, "s", "bginput", kColours),
    key(kValue, "s", "bgmsgs", kColours),
    key(kValue, "s", "bgoutput", kColours),
    key(kValue, "s", "bgprompt", kColours),
    key(kValue, "s", "bgscroll", kColours),
    key(kValue, "s", "bgsep", kColours),
    key(kValue, "s", "bgtitle", kColours),
    key(kValue, "s", "bgtotal", kColours),
    key(kValue, "s", "bright", kOnOff),
    key(kValue, "s", "colours", kOnOff),
    key(kValue, "s", "fgcommand", kColours),
    key(kValue, "s", "fgdefault", kColours),
    key(kValue, "s", "fgerror", kColours),
    key(kValue, "s", "fginput", kColours),
    key(kValue, "s", "fgmsgs", kColours),
    key(kValue, "s", "fgoutput", kColours),
    key(kValue, "s", "fgprompt", kColours),
    key(kValue, "s", "fgscroll", kColours),
    key(kValue, "s", "fgsep", kColours),
    key(kValue, "s", "fgtitle", kColours),
    key(kValue, "s", "fgtotal", kColours),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kCompHdr[] = {val(MQCOMPRESS_SYSTEM, "system"), MQSC_VALUES_END};
const MqscValue kCompMsg[] = {
    val(MQCOMPRESS_RLE, "rle"), val(MQCOMPRESS_ZLIBFAST, "zlibfast"),
    val(MQCOMPRESS_ZLIBHIGH, "zlibhigh"), MQSC_VALUES_END,
};
}  // namespace

// =conn: the queue manager, its queues, credentials and client channel fields.
MqscField LocalConnFields[] = {
    key(kValue, "s", "ccdturl"),
    key(kValue, "s", "certlabl"),
    key(kValue, "s", "channel", nullptr, &ObjDescChannel),
    key(kAlone, "q", "client"),
    key(kValue, "s", "cmdq", nullptr, &ObjDescQueue),
    key(kValue, "s", "comphdr", kCompHdr),
    key(kValue, "s", "compmsg", kCompMsg),
    key(kValue, "s", "conname"),
    key(kValue, "s", "pwd"),
    key(kValue, "s", "qm"),
    key(kValue, "s", "rcvdata"),
    key(kValue, "s", "rcvexit"),
    key(kValue, "s", "replypfx"),
    key(kValue, "s", "replyq", nullptr, &ObjDescQueue),
    key(kValue, "s", "scydata"),
    key(kValue, "s", "scyexit"),
    key(kValue, "s", "senddata"),
    key(kValue, "s", "sendexit"),
    key(kValue, "i", "sharecnv"),
    key(kValue, "s", "sslciph"),
    key(kValue, "s", "user"),
    key(kValue, "s", "via"),
    key(kValue, "i", "wait"),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kEmptyDisplay[] = {val(1, "fail"), val(0, "ok"), MQSC_VALUES_END};
const MqscValue kSummary[] = {
    val(1, "default"), val(4, "fail"), val(8, "failnz"), val(2, "none"),
    val(16, "ok"), val(32, "oknz"), val(64, "total"), MQSC_VALUES_END,
};
}  // namespace

// =count: what is counted, and the summary written at the end.
MqscField LocalCountFields[] = {
    key(kValue, "s", "cmds", kYesNo),
    key(kValue, "s", "dspcmds", kYesNo),
    key(kValue, "s", "emptydsp", kEmptyDisplay),
    key(kValue, "l", "summary", kSummary),
    MQSC_FIELDS_END,
};

// =echo: the echo settings of the current read context.
MqscField LocalEchoFields[] = {
    key(kValue, "s", "blank", kYesNo),
    key(kValue, "s", "cmds", kYesNo),
    key(kValue, "s", "func", kYesNo),
    key(kValue, "s", "input", kYesNo),
    key(kValue, "s", "lang", kYesNo),
    key(kValue, "s", "langcon", kYesNo),
    key(kValue, "s", "resp", kYesNo),
    MQSC_FIELDS_END,
};

// =import: the command file, its parameters and how it runs.
MqscField LocalImportFields[] = {
    key(kAlone, "q", "cmdhist"),
    key(kValue, "s", "file"),
    key(kValue, "s", "parms"),
    key(kAlone, "q", "quiet"),
    key(kAlone, "q", "sof"),
    MQSC_FIELDS_END,
};

// =key(keyname): what the key does.
MqscField LocalKeyFields[] = {
    key(kValue, "s", "action"),
    key(kAlone, "q", "clear"),
    key(kValue, "s", "cmd"),
    key(kValue, "s", "name"),
    key(kAlone, "q", "noenter"),
    key(kAlone, "q", "nolog"),
    MQSC_FIELDS_END,
};

// =keyname(name): the key sequence the name stands for.
MqscField LocalKeynameFields[] = {
    key(kValue, "s", "seq"),
    MQSC_FIELDS_END,
};

// =merge: the table to copy channels from, which channels, and replacing.
MqscField LocalMergeFields[] = {
    key(kValue, "s", "ccdt"),
    key(kValue, "s", "channel"),
    key(kValue, "s", "replace", kYesNo),
    MQSC_FIELDS_END,
};

// =pylo: the event processor's command queue.
MqscField LocalPyloFields[] = {
    key(kValue, "s", "cmdq"),
    MQSC_FIELDS_END,
};

// =output: the file every output line is copied to.
MqscField LocalOutputFields[] = {
    key(kValue, "s", "append", kYesNo),
    key(kValue, "s", "file"),
    MQSC_FIELDS_END,
};

// =repeat: the command, the delay in seconds, and what is kept.
MqscField LocalRepeatFields[] = {
    key(kAlone, "q", "clear"),
    key(kValue, "s", "cmd"),
    key(kValue, "i", "delay"),
    key(kAlone, "q", "history"),
    key(kAlone, "q", "keep"),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kColStyle[] = {val(0, "auto"), val(2, "content"), val(1, "fixed"),
                               MQSC_VALUES_END};
const MqscValue kColTitles[] = {val(1, "yes"), val(2, "no"), val(0, "multi"), MQSC_VALUES_END};
const MqscValue kAuto[] = {val(0, "auto"), MQSC_VALUES_END};
const MqscValue kDecSep[] = {val(44, "comma"), val(46, "dot"), MQSC_VALUES_END};
const MqscValue kUnlimited[] = {val(999999999, "unlimited"), MQSC_VALUES_END};
const MqscValue kJsonFields[] = {val(1, "all"), val(2, "min"), val(3, "date"), MQSC_VALUES_END};
const MqscValue kListVal[] = {val(0, "peritem"), val(1, "one"), MQSC_VALUES_END};
const MqscValue kSeparator[] = {
    val(0, "msg"), val(1, "none"), val(2, "blank"), val(3, "dotted"), val(4, "solid"),
    MQSC_VALUES_END,
};
const MqscValue kThouSep[] = {
    val(0, "none"), val(44, "comma"), val(46, "dot"), val(32, "space"), val(39, "apost"),
    MQSC_VALUES_END,
};
const MqscValue kUnits[] = {
    val(0, "none"), val(1, "auto"), val(5, "base"), val(3, "decimal"), val(6, "lowest"),
    val(2, "onedec"), val(4, "parts"), MQSC_VALUES_END,
};
const MqscValue kVerCheck[] = {val(0, "no"), val(1, "version"), val(2, "build"),
                               MQSC_VALUES_END};
}  // namespace

// =set: the settings of the "set" group.
MqscField LocalSetFields[] = {
    key(kValue, "s", "authmsgs", kOnOff),
    key(kValue, "s", "autosep", kOnOff),
    key(kValue, "i", "cmdhist"),
    key(kValue, "s", "colstyle", kColStyle),
    key(kValue, "s", "coltitles", kColTitles),
    key(kValue, "i", "columns", kAuto),
    key(kValue, "i", "colwidth"),
    key(kValue, "s", "cssort", kOnOff),
    key(kValue, "s", "cswhere", kOnOff),
    key(kValue, "s", "decsep", kDecSep),
    key(kValue, "i", "defmaxresp", kUnlimited),
    key(kValue, "s", "distotals", kOnOff),
    key(kValue, "s", "filepath"),
    key(kValue, "s", "formatting", kOnOff),
    key(kValue, "i", "history"),
    key(kValue, "s", "jsonfields", kJsonFields),
    key(kValue, "s", "listval", kListVal),
    key(kValue, "s", "mcursor", kOnOff),
    key(kValue, "s", "prompt"),
    key(kValue, "i", "respwait"),
    key(kValue, "i", "respwaiti"),
    key(kValue, "s", "separator", kSeparator),
    key(kValue, "s", "sound", kOnOff),
    key(kValue, "s", "thousep", kThouSep),
    key(kValue, "s", "timestamp", kOnOff),
    key(kValue, "s", "units", kUnits),
    key(kValue, "s", "vercheck", kVerCheck),
    key(kValue, "s", "weakciph", kOnOff),
    key(kValue, "s", "wrap", kOnOff),
    MQSC_FIELDS_END,
};

namespace {
const MqscValue kScreens[] = {
    val(0, "help"), val(1, "keys"), val(2, "mqsc"), val(3, "next"), val(4, "sets"),
    MQSC_VALUES_END,
};
}  // namespace

// =show: information to list, and what the screen shows.
MqscField LocalShowFields[] = {
    key(kAlone, "q", "cmdhist"),
    key(kAlone, "q", "conns"),
    key(kValue, "s", "func"),
    key(kEither, "s", "key", kOnOff),
    key(kAlone, "q", "list"),
    key(kAlone, "q", "machine"),
    key(kAlone, "q", "memory"),
    key(kValue, "s", "noecho", kYesNo),
    key(kEither, "s", "parse", kOnOff),
    key(kValue, "s", "scrn", kScreens),
    key(kValue, "s", "scroll", kOnOff),
    key(kAlone, "q", "summary"),
    MQSC_FIELDS_END,
};

// =syn(name): the command the synonym stands for.
MqscField LocalSynFields[] = {
    key(kValue, "s", "cmd"),
    MQSC_FIELDS_END,
};
