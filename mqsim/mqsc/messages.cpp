// The AMQ message texts per object class.
#include "mqsc/messages.h"

namespace mqsim {

// Rows are indexed by the integer value of cls, so their order must follow the enumerators of
// ObjClass and cls must be below kClassCount.
const ClassMessages& MessagesOf(ObjClass cls) {
  // Each row holds, in order, the display header, the created, changed and deleted confirmations,
  // and the name placeholder. The table is built once, on the first call. The queue manager row
  // leaves created, deleted and placeholder empty. The channel authentication row uses one "set"
  // text in all three confirmation slots, and the authority record row uses it for both created
  // and changed. SET CHLAUTH and SET AUTHREC reply with created after adding, and with deleted
  // after removing.
  static const ClassMessages table[kClassCount] = {
      {"AMQ8409I: Display Queue details.", "AMQ8006I: IBM MQ queue created.",
       "AMQ8008I: IBM MQ queue changed.", "AMQ8007I: IBM MQ queue deleted.", "q_name"},
      {"AMQ8414I: Display Channel details.", "AMQ8014I: IBM MQ channel created.",
       "AMQ8016I: IBM MQ channel changed.", "AMQ8015I: IBM MQ channel deleted.", "channel_name"},
      {"AMQ8550I: Display namelist details.", "AMQ8552I: IBM MQ namelist created.",
       "AMQ8551I: IBM MQ namelist changed.", "AMQ8553I: IBM MQ namelist deleted.", "namelist_name"},
      {"AMQ8407I: Display Process details.", "AMQ8010I: IBM MQ process created.",
       "AMQ8012I: IBM MQ process changed.", "AMQ8011I: IBM MQ process deleted.", "process_name"},
      {"AMQ8633I: Display topic details.", "AMQ8690I: IBM MQ topic created.",
       "AMQ8691I: IBM MQ topic changed.", "AMQ8692I: IBM MQ topic deleted.", "topic_name"},
      {"AMQ8630I: Display listener information details.", "AMQ8626I: IBM MQ listener created.",
       "AMQ8627I: IBM MQ listener changed.", "AMQ8628I: IBM MQ listener deleted.", "listener_name"},
      {"AMQ8629I: Display service information details.", "AMQ8623I: IBM MQ service created.",
       "AMQ8624I: IBM MQ service changed.", "AMQ8625I: IBM MQ service deleted.", "service_name"},
      {"AMQ8566I: Display authentication information details.",
       "AMQ8563I: IBM MQ authentication information created.",
       "AMQ8567I: IBM MQ authentication information changed.",
       "AMQ8564I: IBM MQ authentication information deleted.", "authinfo_name"},
      {"AMQ8096I: IBM MQ subscription inquired.", "AMQ8094I: IBM MQ subscription created.",
       "AMQ8095I: IBM MQ subscription changed.", "AMQ8097I: IBM MQ subscription deleted.", "sub_name"},
      {"AMQ8408I: Display Queue Manager details.", "", "AMQ8005I: IBM MQ queue manager changed.", "",
       ""},
      {"AMQ8861I: Display communication information details.",
       "AMQ8855I: IBM MQ communication information object created.",
       "AMQ8856I: IBM MQ communication information object changed.",
       "AMQ8857I: IBM MQ communication information object deleted.", "comminfo_name"},
      {"AMQ8878I: Display channel authentication record details.",
       "AMQ8877I: IBM MQ channel authentication record set.", "AMQ8877I: IBM MQ channel authentication record set.",
       "AMQ8877I: IBM MQ channel authentication record set.", "generic_channel_name"},
      {"AMQ8864I: Display authority record details.", "AMQ8862I: IBM MQ authority record set.",
       "AMQ8862I: IBM MQ authority record set.", "AMQ8863I: IBM MQ authority record deleted.", "profile_name"},
      {"AMQ9086I: Display IBM MQ Advanced Message Security policy details.", "AMQ9088I: IBM MQ policy set.",
       "AMQ9088I: IBM MQ policy set.", "AMQ9089I: IBM MQ policy deleted.", "policy_name"},
  };
  // The returned reference points into the static table, so it stays valid for the whole program.
  return table[static_cast<int>(cls)];
}

}  // namespace mqsim
