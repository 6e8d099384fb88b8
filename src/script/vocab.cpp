// Where expressions meet the MQSC vocabulary: CONST. names, the attributes that
// filter variables name, and numbers typed in an attribute's units.
#include <atomic>

#include "script/expinternal.h"
#include "script/numbers.h"
#include "vocabulary/mqconst.h"
#include "vocabulary/mqsc.h"
#include "vocabulary/units.h"

static_assert(PRS_MESSAGE_SIZE >= UNIT_ERROR_SIZE, "the tokenizer's message buffer holds a unit error");

namespace {

// Installed by filter parses on the request threads.
std::atomic<ExpFieldFinder> gFieldFinder{nullptr};

}  // namespace

void expSetFieldFinder(ExpFieldFinder finder) { gFieldFinder = finder; }

int expConstantValue(const char* name, int64_t* value) {
  return TAMLOIntValue(name, value) || MQIntValue(name, value);
}

const MqscField* expFindField(ExpContext* ctx, const char* name, int length) {
  ExpFieldFinder finder = gFieldFinder.load();
  return finder ? finder(ctx, name, length) : nullptr;
}

int expUnitValue(ExpContext* ctx, const char* text, int length, int64_t* value, char* message) {
  const UnitFamily* family = ctx->field ? GetFieldUnits(ctx->field->flags) : nullptr;
  if (!family) return -1;
  return UnitGetFieldValue(static_cast<CslConsole*>(ctx->user.console), message, text, length, family,
                           value);
}
