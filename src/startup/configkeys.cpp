// The single-value keys of the configuration file, in save order.
#include "startup/configkeys.h"

#include <cstring>

#include "auxiliary/versioncheck.h"
#include "startup/settings.h"

// Yields a byte offset into CslSettings; loadKey and writeKey add it to the settings base address
// for CFG_TIME and CFG_TEXT keys.
#define FIELD(f) offsetof(CslSettings, f)

// Entry order is the order a save writes them; "latver" and "latbld" name "vercheckti" in after,
// so wanted() skips them while vercheckTime is zero, and "verurl" is omitted while it equals
// DefaultVersionPage.
const ConfigKey ConfigKeys[] = {
    {"optmask", CFG_HEX_MASK, nullptr, 0, 0, nullptr},
    {"options", CFG_HEX_OPTIONS, nullptr, 0, 0, nullptr},
    {"cmdhist", CFG_DECIMAL, "cmdhist", 0, 0, nullptr},
    {"defmaxresp", CFG_DECIMAL, "defmaxresp", 0, 0, nullptr},
    {"history", CFG_DECIMAL, "history", 0, 0, nullptr},
    {"jsonfields", CFG_DECIMAL, "jsonfields", 0, 0, nullptr},
    {"maxager", CFG_DECIMAL, "maxager", 0, 0, nullptr},
    {"maxagel", CFG_DECIMAL, "maxagel", 0, 0, nullptr},
    {"colstyle", CFG_DECIMAL, "colstyle", 0, 0, nullptr},
    {"coltitles", CFG_DECIMAL, "coltitles", 0, 0, nullptr},
    {"columns", CFG_DECIMAL, "columns", 0, 0, nullptr},
    {"colwidth", CFG_DECIMAL, "colwidth", 0, 0, nullptr},
    {"listval", CFG_DECIMAL, "listval", 0, 0, nullptr},
    {"detsep", CFG_DECIMAL, "separator", 0, 0, nullptr},
    {"units", CFG_DECIMAL, "units", 0, 0, nullptr},
    {"vercheck", CFG_DECIMAL, "vercheck", 0, 0, nullptr},
    {"respwait", CFG_DECIMAL, "respwait", 0, 0, nullptr},
    {"respwaiti", CFG_DECIMAL, "respwaiti", 0, 0, nullptr},
    {"thousep", CFG_NAME, "thousep", 0, 0, nullptr},
    {"decsep", CFG_NAME, "decsep", 0, 0, nullptr},
    {"vercheckti", CFG_TIME, nullptr, FIELD(vercheckTime), 0, nullptr},
    {"latver", CFG_TEXT, nullptr, FIELD(latestVersion), CSL_VERSION_TEXT_SIZE, "vercheckti"},
    {"latbld", CFG_TEXT, nullptr, FIELD(latestBuild), CSL_VERSION_TEXT_SIZE, "vercheckti"},
    {"verurl", CFG_TEXT, nullptr, FIELD(verurl), CSL_URL_SIZE, nullptr, DefaultVersionPage},
    {"prompt", CFG_TEXT, nullptr, FIELD(prompt), CSL_PROMPT_SIZE, nullptr},
    {nullptr, 0, nullptr, 0, 0, nullptr},
};

// Linear search over Settings, which ends at an entry with a null group.
const Setting* cfgSetting(const ConfigKey& key) {
  // Hex, time and text keys carry no setting name, so they get null here.
  if (!key.setting) return nullptr;
  for (const Setting* s = Settings; s->group; s++) {
    // Title entries are skipped, and names match case-sensitively, unlike the case-blind key match
    // when loading.
    if (s->type != SET_TITLE && std::strcmp(s->name, key.setting) == 0) return s;
  }
  return nullptr;
}
