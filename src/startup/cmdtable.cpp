// The local command table: each command with its keyword table and handler.
// The keyword tables of =set, =colour, =cache and =ccdt come from the settings
// and release tables (cmdgenerated.cpp).
#include "startup/cmdtable.h"

#include <cstring>

#include "common/text.h"
#include "startup/localcmd.h"

namespace {

// The end entry: its null name stops every walk over a table here and in the parser and help, so
// each table below must end with it.
constexpr CslCommand kEnd{nullptr, nullptr, nullptr, nullptr, 0, nullptr};

// A keyword or value entry.
constexpr CslCommand entry(const char* name, const char* description,
                           const CslCommand* values = nullptr, uint32_t flags = 0) {
  // Keyword and value entries have no keyword table and no handler; the only flag set on one in
  // this file is CSL_CMDF_LIST, on the "summary" keyword.
  return CslCommand{name, description, nullptr, values, flags, nullptr};
}
// A command with its keywords and handler.
constexpr CslCommand command(const char* name, const char* description, const CslCommand* params,
                             CslCommandHandler handler, const CslCommand* values = nullptr) {
  // Commands carry flags 0; values is given only where the command word itself takes a value, as
  // =key(<keyname>) does.
  return CslCommand{name, description, params, values, 0, handler};
}

// Having no "off" entry, a keyword of these values counts as no only with "no" in cslItemIsYes;
// cmds(off) therefore still means yes.
const CslCommand kYesNo[] = {entry("yes", ""), entry("no", ""), kEnd};
// The empty-named entry makes the value optional (cslValueOptional gives 1), so "key" alone is
// accepted and means yes; valuesText skips it, giving the syntax "[key(on | off)]". Because "off"
// is present, both "off" and "no" mean no.
const CslCommand kOnOffToggle[] = {entry("on", ""), entry("off", ""), entry("", ""), kEnd};
// Syntax help shows a CSL_VALUE_TEXT entry by its name, and CommandFieldHelp prints its
// description as a line of its own; the two leading blanks indent that line.
const CslCommand kName[] = {entry(CSL_VALUE_TEXT, "  A name"), kEnd};
const CslCommand kFileName[] = {entry(CSL_VALUE_TEXT, "  A file name"), kEnd};
const CslCommand kText[] = {entry(CSL_VALUE_TEXT, "  Any text"), kEnd};
const CslCommand kCommandText[] = {entry(CSL_VALUE_TEXT, "  One or more commands separated by ';'"),
                                   kEnd};
const CslCommand kQueueName[] = {entry(CSL_VALUE_TEXT, "  A queue name of up to 48 characters"),
                                 kEnd};
const CslCommand kQmName[] = {
    entry(CSL_VALUE_TEXT, "  A queue manager name of up to 48 characters"), kEnd};

// checkValue only requires that a value is there; it does not compare the value with this entry,
// so the number is not checked against these tables.
const CslCommand kClearDepth[] = {
    entry(CSL_VALUE_NUMBER, "  Confirmation is asked from this depth on (default 1000)"), kEnd};
// Shared by =clear and the hidden ~qdepth and ~qempty commands, so the three take the same
// keywords.
const CslCommand kClearParams[] = {
    entry("qlocal", "The local queue to clear", kQueueName),
    entry("confirm", "Whether to ask before emptying an open queue (default yes)", kYesNo),
    entry("depth", "The depth from which confirmation is asked", kClearDepth),
    kEnd,
};

// The values of "comphdr" have no value tables of their own; in the keyword help each is listed
// with its description.
const CslCommand kCompHdr[] = {entry("system", "System header compression"), kEnd};
const CslCommand kCompMsg[] = {
    entry("rle", "Run-length encoding"),
    entry("zlibfast", "ZLIB compression, favouring speed"),
    entry("zlibhigh", "ZLIB compression, favouring size"),
    entry("lz4fast", "LZ4 compression, favouring speed"),
    entry("lz4high", "LZ4 compression, favouring size"),
    kEnd,
};
// Like every value table without an empty-named entry, this one makes a value compulsory: a bare
// "wait" fails with "Missing value".
const CslCommand kWait[] = {entry(CSL_VALUE_NUMBER, "  Seconds, at least 1"), kEnd};
const CslCommand kShareCnv[] = {entry(CSL_VALUE_NUMBER, "  Valid values between 0 and 999999999"),
                                kEnd};
// Keywords without a value table, such as "client", reject any value with "does not have any
// values".
const CslCommand kConnParams[] = {
    entry("qm", "The queue manager to administer", kQmName),
    entry("via", "The queue manager to connect to when it is not the one administered", kQmName),
    entry("cmdq", "The command queue (default SYSTEM.ADMIN.COMMAND.QUEUE)", kQueueName),
    entry("replyq", "The model queue of the reply queue (default SYSTEM.DEFAULT.MODEL.QUEUE)",
          kQueueName),
    entry("replypfx", "The prefix of the temporary reply queue name", kQueueName),
    entry("client", "Connect as an MQ client"),
    entry("ccdturl", "The URL of a client channel definition table", kText),
    entry("wait", "Seconds to wait for the command server to answer the connect", kWait),
    entry("user", "The user identifier of the connection", kName),
    entry("pwd", "The password; '*' asks for it", kText),
    entry("channel", "The client channel name", kName),
    entry("conname", "The connection name of the client channel", kText),
    entry("certlabl", "The certificate label of the client channel", kText),
    entry("sslciph", "The CipherSpec of the client channel", kText),
    entry("scyexit", "The security exit of the client channel", kName),
    entry("scydata", "The security exit data of the client channel", kText),
    entry("sendexit", "The send exit of the client channel", kName),
    entry("senddata", "The send exit data of the client channel", kText),
    entry("rcvexit", "The receive exit of the client channel", kName),
    entry("rcvdata", "The receive exit data of the client channel", kText),
    entry("sharecnv", "The sharing conversations of the client channel", kShareCnv),
    entry("comphdr", "The header compression of the client channel", kCompHdr),
    entry("compmsg", "The message compression of the client channel", kCompMsg),
    kEnd,
};

// Listed entries show their descriptions in the keyword help, padded to a common column of at most
// 26 characters.
const CslCommand kEmptyDisplay[] = {entry("fail", "A DISPLAY without responses is a failure"),
                                    entry("ok", "A DISPLAY without responses is a success"),
                                    kEnd};
// The CSL_CMDF_LIST flag on "summary" only makes valuesText join these words with ", " rather than
// " | "; the parser keeps the whole bracketed text as one value.
const CslCommand kSummary[] = {
    entry("default", "Issued, success and failure counts"),
    entry("fail", "The failure count"),
    entry("failnz", "The failure count when it is not 0"),
    entry("none", "No summary at the end of the run"),
    entry("ok", "The success count"),
    entry("oknz", "The success count when it is not 0"),
    entry("total", "The count of commands issued"),
    kEnd,
};
// The parser checks a value's presence, not its word, so "emptydsp(maybe)" passes checkValue.
const CslCommand kCountParams[] = {
    entry("cmds", "Whether command success and failure are counted", kYesNo),
    entry("dspcmds", "Whether DISPLAY commands are counted", kYesNo),
    entry("emptydsp", "Whether a DISPLAY that returns nothing is a failure", kEmptyDisplay),
    entry("summary", "What the command summary shows", kSummary, CSL_CMDF_LIST),
    kEnd,
};

const CslCommand kEchoParams[] = {
    entry("input", "Echo of input", kYesNo),
    entry("cmds", "Echo of commands", kYesNo),
    entry("func", "Echo of functions", kYesNo),
    entry("lang", "Echo of language statements", kYesNo),
    entry("langcon", "Echo of language statements typed at the console", kYesNo),
    entry("resp", "Echo of command responses", kYesNo),
    entry("blank", "Echo of blank lines", kYesNo),
    kEnd,
};

// "quiet", "sof" and "cmdhist" take no value; "file" and "parms" require one.
const CslCommand kImportParams[] = {
    entry("file", "The command file to run", kFileName),
    entry("parms", "Parameters of the file, separated by ','", kText),
    entry("quiet", "Do not echo the commands of the file"),
    entry("sof", "Stop at the first failure"),
    entry("cmdhist", "Add the commands of the file to the command history"),
    kEnd,
};

// The title entry makes valuesText return "<keyname>" instead of listing values, so the syntax
// reads "=key(<keyname>)"; CommandFieldHelp still prints the text note. As the command word's
// values, the first item must have a value.
const CslCommand kKeyName[] = {entry(CSL_VALUE_TITLE, "<keyname>"),
                               entry(CSL_VALUE_TEXT, "  The name of a key"), kEnd};
const CslCommand kKeyParams[] = {
    entry("cmd", "The command the key issues", kCommandText),
    entry("action", "The action the key performs", kName),
    entry("clear", "Clear the command line first"),
    entry("noenter", "Put the command on the command line without issuing it"),
    entry("nolog", "Do not add the command to the command history"),
    entry("name", "A name for the key shown by the help", kText),
    kEnd,
};
// Same pattern as kKeyName: a title placeholder for the syntax and a text note for the keyword
// help.
const CslCommand kSeqName[] = {entry(CSL_VALUE_TITLE, "<name>"),
                               entry(CSL_VALUE_TEXT, "  The name of a key sequence"), kEnd};
const CslCommand kKeys[] = {entry(CSL_VALUE_TEXT, "  The key codes of the sequence"), kEnd};
const CslCommand kKeynameParams[] = {entry("seq", "The key sequence", kKeys), kEnd};

// Help shows "'*' matches any text"; any matching is done outside this table.
const CslCommand kGenericName[] = {entry(CSL_VALUE_TEXT, "  A channel name, '*' matches any text"),
                                   kEnd};
const CslCommand kMergeParams[] = {
    entry("ccdt", "The client channel table to copy from", kFileName),
    entry("channel", "The channels to copy", kGenericName),
    entry("replace", "Whether channels of the same name are replaced", kYesNo),
    kEnd,
};

const CslCommand kPyloParams[] = {entry("cmdq", "The Pylo command queue", kQueueName), kEnd};

const CslCommand kOutputParams[] = {
    entry("file", "The file every output line is copied to", kFileName),
    entry("append", "Whether the file is appended to", kYesNo),
    kEnd,
};

// The range appears only in the help note; nothing in the table enforces it.
const CslCommand kDelay[] = {entry(CSL_VALUE_NUMBER, "  Valid values between 1 and 100000 seconds"),
                             kEnd};
const CslCommand kRepeatParams[] = {
    entry("cmd", "The command to repeat", kCommandText),
    entry("delay", "Seconds between repetitions (default 10)", kDelay),
    entry("clear", "Clear the screen first"),
    entry("keep", "Keep the output of the last repetition"),
    entry("history", "Keep the output of every repetition"),
    kEnd,
};

// Each screen name is a value word with its own description, listed under "where values are:" by
// CommandFieldHelp.
const CslCommand kScreens[] = {
    entry("help", "The help screen"), entry("keys", "The key screen"),
    entry("mqsc", "The output screen"), entry("next", "The next screen"),
    entry("sets", "The settings screen"), kEnd,
};
// Unlike kOnOffToggle, with no empty-named entry the value is required, so "scroll" alone is a
// "Missing value" error.
const CslCommand kOnOff[] = {entry("on", ""), entry("off", ""), kEnd};
const CslCommand kPattern[] = {entry(CSL_VALUE_TEXT, "  A function name, '*' matches any text"),
                               kEnd};
// "key" and "parse" may be given bare (kOnOffToggle); "cmdhist", "memory" and the other keywords
// without values take none.
const CslCommand kShowParams[] = {
    entry("key", "Show key press information", kOnOffToggle),
    entry("parse", "Show command line parse information", kOnOffToggle),
    entry("cmdhist", "Show the command history"),
    entry("memory", "Show the storage in use"),
    entry("conns", "Show the connections"),
    entry("func", "Show the functions whose names match", kPattern),
    entry("list", "Show the statements of the functions too"),
    entry("machine", "Show the machine and the queue manager administered"),
    entry("noecho", "Show the output lines that were not echoed", kYesNo),
    entry("summary", "Show the command summary"),
    entry("scrn", "Switch the screen", kScreens),
    entry("scroll", "Changes whether scroll indicators are shown", kOnOff),
    kEnd,
};

const CslCommand kSynName[] = {entry(CSL_VALUE_TITLE, "<name>"),
                               entry(CSL_VALUE_TEXT, "  A synonym name of up to 10 characters"),
                               kEnd};
// "cmd" is an ordinary required-value keyword; a =syn without it passes the parser, since keywords
// are never compulsory.
const CslCommand kSynParams[] = {
    entry("cmd", "The command the synonym stands for; without it the synonym is deleted",
          kCommandText),
    kEnd,
};

}  // namespace

// CommandsHelp lists commands in this order, and cslFindEntry returns the first case-insensitive
// match. SetParams, ColourParams, CacheParams and CcdtParams are filled by
// cslInitialiseCommandTables, which ParseCommand calls first; =ccdt and =ccdtj share both keywords
// and handler. Names starting with '~' are left out of the help but found without the '~'.
const CslCommand CslCommands[] = {
    command("=cache", "Set the object cache ages, or purge the cache", CacheParams,
            cslDoCacheCommand),
    command("=ccdt", "Edit a binary client channel table", CcdtParams, cslDoCCDTCommand),
    command("=ccdtj", "Edit a JSON client channel table", CcdtParams, cslDoCCDTCommand),
    command("=checkver", "Check for a later version now", nullptr, DoVersionCheck),
    command("=cls", "Clear the screen", nullptr, cslDoClsCommand),
    command("=clear", "Clear a local queue", kClearParams, cslDoClearCommand),
    command("=colour", "Set the colours", ColourParams, cslDoColourCommand),
    command("=conn", "Connect to a queue manager", kConnParams, cslDoConnectCommand),
    command("=count", "Set what is counted and summarised", kCountParams, cslDoCountCommand),
    command("=disc", "Disconnect from the queue manager", nullptr, cslDoDisconnectCommand),
    command("=echo", "Set what is echoed", kEchoParams, cslDoEchoCommand),
    command("=import", "Run a command file", kImportParams, cslDoImportCommand),
    command("=key", "Assign a command or an action to a key", kKeyParams, cslDoKeyCommand,
            kKeyName),
    command("=keyname", "Define or delete a named key sequence", kKeynameParams,
            cslDoKeynameCommand, kSeqName),
    command("=merge", "Copy channels from another client channel table", kMergeParams,
            cslDoMergeCommand),
    command("=pylo", "Direct commands to PYLO", kPyloParams, cslDoPYLOCommand),
    command("=mqsc", "Direct commands to IBM MQ", nullptr, cslDoMQSCCommand),
    command("=output", "Copy the output to a file", kOutputParams, cslDoOutputCommand),
    command("=purge", "Remove all output lines", nullptr, cslDoPurgeCommand),
    command("=repeat", "Repeat a command until ESC is pressed", kRepeatParams, cslDoRepeatCommand),
    command("=set", "Change settings", SetParams, cslDoSetCommand),
    command("=show", "Show information", kShowParams, cslDoShowCommand),
    command("=syn", "Define, replace or delete a synonym", kSynParams, cslDoSynonymCommand,
            kSynName),
    command("end", "End the program", nullptr, nullptr),
    command("quit", "End the program", nullptr, nullptr),
    command("~qdepth", "Query the depth of a queue being cleared", kClearParams, nullptr),
    command("~qempty", "Empty a queue being cleared", kClearParams, nullptr),
    kEnd,
};

// The name used for matching and in help: "~qdepth" gives "qdepth", any other name is returned
// unchanged.
const char* cslEntryName(const CslCommand* e) { return e->name[0] == '~' ? e->name + 1 : e->name; }

// Matches whole names only, without regard to case: "=se" (length 3) never matches "=set" (length
// 4), so no abbreviation is accepted. A null table, as of a command without keywords, finds
// nothing, so any keyword of such a command is unrecognised.
const CslCommand* cslFindEntry(const CslCommand* table, const char* name, int length) {
  if (!table || !name) return nullptr;
  // A negative length means name is NUL-terminated; the parser passes -1 throughout, cslItemIsYes
  // passes 3 for "off".
  if (length < 0) length = static_cast<int>(std::strlen(name));
  for (const CslCommand* e = table; e->name; e++) {
    const char* n = cslEntryName(e);
    if (static_cast<int>(std::strlen(n)) == length && memicmp(n, name, length) == 0) return e;
  }
  return nullptr;
}

// A value is optional only when the value table holds an empty-named entry: kOnOffToggle gives 1,
// kYesNo gives 0, and a null value table gives 0.
int cslValueOptional(const CslCommand* e) {
  for (const CslCommand* v = e->values; v && v->name; v++) {
    if (v->name[0] == '\0') return 1;
  }
  return 0;
}
