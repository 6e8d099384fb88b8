// Object descriptions in z/OS replies: one line per object, "CSQM4nnI +cpf"
// followed by KEYWORD(value) items whose values have fixed widths.
#pragma once
#include <string>
#include <string_view>

#include "mqsc/record.h"

namespace mqsim {

// The z/OS line of a DISPLAY record; `header` is the runmqsc message line that
// would head it, which (with the object's type) chooses the CSQM message.
std::string DetailLine(const Record& r, const Selection& sel, std::string_view header, const std::string& cpf);

}  // namespace mqsim
