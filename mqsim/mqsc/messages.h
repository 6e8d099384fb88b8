// The AMQ message texts of the command server's replies.
#pragma once
#include "model/attrs.h"

namespace mqsim {

// Every member points at a string literal from the table in MessagesOf, so callers may keep the
// pointers.
struct ClassMessages {
  const char* display;   // header of each object in a DISPLAY reply
  // The confirmation after an object is made; SET on channel authentication records, authority
  // records and policies replies with it too.
  const char* created;
  const char* changed;
  const char* deleted;
  const char* placeholder;  // name placeholder in the valid-syntax text
};

const ClassMessages& MessagesOf(ObjClass cls);

// Carries a printf-style %s where the object name goes.
inline constexpr char kMsgNotFound[] = "AMQ8147E: IBM MQ object %s not found.";
inline constexpr char kMsgExists[] = "AMQ8150E: IBM MQ object already exists.";
inline constexpr char kMsgInUse[] = "AMQ8148E: IBM MQ object in use.";
inline constexpr char kMsgNotEmpty[] = "AMQ8143E: IBM MQ queue not empty.";
inline constexpr char kMsgCleared[] = "AMQ8022I: IBM MQ queue cleared.";
inline constexpr char kMsgPing[] = "AMQ8415I: Ping Queue Manager command complete.";
inline constexpr char kMsgQmgrChanged[] = "AMQ8005I: IBM MQ queue manager changed.";
// Shown ahead of the command text up to MqscParsed::errorAt.
inline constexpr char kMsgSyntax[] =
    "AMQ8405I: Syntax error detected at or near end of command segment below:-";
inline constexpr char kMsgValidSyntax[] = "AMQ8427I: Valid syntax for the MQSC command:";
inline constexpr char kMsgValidCommands[] = "AMQ8426I: Valid MQSC commands are:";
// IBM's wording, word for word.
inline constexpr char kMsgFilter[] = "AMQ8569E: Error in filter specification.";
// Message lines used by status and other special displays, and by their not-found replies.
inline constexpr char kMsgChlStatusNotFound[] = "AMQ8420I: Channel Status not found.";
// Header lines passed as the message line of each record in the matching DISPLAY.
inline constexpr char kMsgQStatus[] = "AMQ8450I: Display queue status details.";
inline constexpr char kMsgChStatus[] = "AMQ8417I: Display Channel Status details.";
inline constexpr char kMsgConn[] = "AMQ8276I: Display Connection details.";
inline constexpr char kMsgQmStatus[] = "AMQ8705I: Display Queue Manager Status Details.";
inline constexpr char kMsgLsStatus[] = "AMQ8631I: Display listener status details.";
// The reply of DISPLAY PUBSUB, TPSTATUS TYPE(PUB) and DISPLAY AUTHREC when nothing qualifies,
// paired with MQRCCF_NONE_FOUND.
inline constexpr char kMsgNoHandles[] = "AMQ8459I: Not found.";
// Used when no channel authentication record matches a DISPLAY or a SET ACTION(REMOVE).
inline constexpr char kMsgChlAuthNotFound[] = "AMQ8884E: Channel authentication record not found.";
inline constexpr char kMsgChlAuthExists[] = "AMQ8883E: Channel authentication record already exists.";
inline constexpr char kMsgPubSub[] = "AMQ8723I: Display pub/sub status details.";
inline constexpr char kMsgSbStatus[] = "AMQ8099I: IBM MQ subscription status inquired.";
inline constexpr char kMsgSvStatus[] = "AMQ8632I: Display service status details.";
inline constexpr char kMsgTpStatus[] = "AMQ8754I: Display topic status details.";
inline constexpr char kMsgAuthServ[] = "AMQ8865I: Display authority service details.";
inline constexpr char kMsgClusQmgr[] = "AMQ8441I: Display Cluster Queue Manager details.";

}  // namespace mqsim
