// Command dispatch: every complete command from the script reader arrives at
// cslIssueCommand, which expands synonyms, runs command substitution and routes
// the text to the local commands, the script statements or the current
// connection.
#pragma once
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <ctime>

struct CslConsole;
struct CslLine;
struct MqscScope;

// Command kinds.
constexpr int CSL_KIND_MQSC = 1;
constexpr int CSL_KIND_LOCAL = 2;
constexpr int CSL_KIND_INTERNAL = 3;  // not echoed; the command line is kept
constexpr int CSL_KIND_SCRIPT_MQSC = 4;
constexpr int CSL_KIND_CLEAR = 5;

constexpr int CSL_MAX_NEST = 19;  // "wait" statements nested deeper are refused
constexpr int CSL_MESSAGE_SIZE = 200;

// Request numbers and the hand-over state of the console record.  The request
// and reply threads raise started, lastPut, firstReply, released and completed;
// the hand-over comparisons run under the console lock.
struct CslDispatch {
  std::atomic<uint32_t> issued;     // every command of any kind; lines carry it
  std::atomic<uint32_t> submitted;  // handed to a request thread
  std::atomic<uint32_t> started;    // taken up by the request thread
  std::atomic<uint32_t> lastPut;
  std::atomic<uint32_t> firstReply;
  std::atomic<uint32_t> released;
  std::atomic<uint32_t> completed;
  std::atomic<uint32_t> replyActivity;  // raised for every reply message
  std::atomic<int32_t> lastReason;
  // The newest request whose filters read script variables or call script
  // functions: they run on the reply thread while the main thread waits for the
  // whole reply.  detached: the newest such request the main thread stopped
  // waiting for (set under the script lock); its filters no longer run script code.
  std::atomic<uint32_t> scriptFilters;
  std::atomic<uint32_t> scriptDetached;
  std::atomic<uint32_t> abandoned;  // the newest request waited for in vain
  int32_t waiting;            // the main thread waits for a reply
  int32_t alreadyConnected;   // the last connect found its connection made
  CslLine* commandLine;       // echo line of the current MQ command
  int32_t replyLines;
  int32_t nestDepth;          // of "wait" statements
  int32_t nestReported;
  int32_t unhandled;          // attributes the self-check did not know
  char failedResponse[CSL_MESSAGE_SIZE];  // why the last wait failed
};

// Runs one command.
void cslIssueCommand(CslConsole* ctx, const char* text);
// The classification of one command (synonym, self-check, substitution, find,
// local, statement, MQSC).
void cslIssueOneCommand(CslConsole* ctx, const char* text);
// Advances the issued request number; new lines belong to it.
uint32_t cslNewRequest(CslConsole* ctx);

// Expands and runs a command whose first word is a synonym; 1 when it did so or
// reported an error, 0 when the first word is not a synonym.
int cslCheckSynonym(CslConsole* ctx, const char* text);

// Sends one MQSC or connection command to the current connection and waits for
// it; 0 when it was not sent or the wait failed.  echo (or null) receives the
// echo line.
int cslIssueMQCommand(CslConsole* ctx, const char* text, int refresh, int kind, int connectOnly,
                      int disconnect, int waitSeconds, void* user, CslLine** echo);
// Sends a listing command (DISPLAY, RESET QSTATS) whose replies a script then
// walks: to the client table in client-table mode, else to the current
// connection.  0 when it was not sent; echo receives the echo line.
int cslIssueListingCommand(CslConsole* ctx, const char* text, CslLine** echo);
// Rewrites unit and separator values of the request text in place (at most
// size bytes with the terminator); 0 to send, non-zero to drop (the error line
// has been written).
int cslCheckCommand(CslConsole* ctx, CslLine* echo, char* text, size_t size);
// Waits until the current request has its first reply; 1 then, 0 on time-out or
// error with the message in message (CSL_MESSAGE_SIZE bytes).
int cslWaitMQResponse(CslConsole* ctx, time_t deadline, int extend, char* message);
// What the MQSC look-ups may offer now: the client-table and Pylo modes and the
// command-level flags of the current connection (none while they are unknown).
void cslCommandScope(CslConsole* ctx, MqscScope* scope);
// respwait in file mode, respwaiti in interactive mode (seconds).
int cslActiveResponseWaitTime(CslConsole* ctx);
// Waits until every request handed over has all its replies: for whatever reads
// a command's outcome (its object counts and reply lines, settings that lay its
// replies out) rather than letting the reply thread race it.  At most the
// response wait time, extended while replies come; a request once waited for in
// vain is not waited for again.  Only the main thread waits.  0 when it gave up.
int cslWaitForReplies(CslConsole* ctx);

// Parses and runs one local "=" command of the given kind, issued by the script
// frame (or none).
void cslIssueLocalCommand(CslConsole* ctx, void* frame, const char* text, int kind);
