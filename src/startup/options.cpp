// Reading the command-line options.  Options take effect in the order given;
// the first error ends the run with its message.
#include "startup/options.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "channeltables/releases.h"
#include "common/buildinfo.h"
#include "common/text.h"
#include "common/trace.h"
#include "startup/capture.h"

// This holds standard error until cslParseOptions points it at its err stream.
FILE* cslMessageStream = stderr;

namespace {

constexpr int kMaxColumns = 50;

const OptionDef* findOption(char letter) {
  // The table ends at letter 0. The first entry with a matching letter is returned, or null for a
  // letter that is not in the table.
  for (const OptionDef* o = Options; o->letter; o++) {
    if (o->letter == letter) return o;
  }
  return nullptr;
}

// A whole decimal number, possibly negative; false for anything else.
bool readInt(const char* text, long* out) {
  if (!text || !*text) return false;
  errno = 0;
  char* end = nullptr;
  long n = std::strtol(text, &end, 10);
  // Text such as "12x", a value that overflows long and any magnitude above 99999999 are rejected,
  // so the later static_cast<int> stays in range.
  if (errno || *end || n > 99999999 || n < -99999999) return false;
  *out = n;
  return true;
}

int unrecognised(const char* argument, FILE* err) {
  std::fprintf(err, "Unrecognised parameter '%s'\n\n", argument);
  Usage(err);
  return CSL_OPTION_ERROR;
}

int traceOption(const char* value, FILE* err) {
  // The value has the form components!file: each letter before the '!' adds one trace component.
  // Without a '!' the whole value is the file name, so "et!run.trc" adds CS_TRC_E and CS_TRC_T and
  // traces to run.trc.
  const char* bang = std::strchr(value, '!');
  if (bang) {
    for (const char* p = value; p < bang; p++) {
      switch (*p) {
        case 'e': CSTraceAddComponents(CS_TRC_E); break;
        case 'm': CSTraceAddComponents(CS_TRC_MEMORY); break;
        case 't': CSTraceAddComponents(CS_TRC_T); break;
        case 'M': CSTraceAddComponents(CS_TRC_M); break;
        default:
          std::fprintf(err, "Unknown trace component '%c'\n", *p);
          return CSL_OPTION_ERROR;
      }
    }
  }
  const char* name = bang ? bang + 1 : value;
  // An empty value, or nothing after the '!', selects the default trace file.
  if (!*name) name = "tamlo.trc";
  // This is a substring test, so a name passes if ".trc", "stdout" or "stderr" appears anywhere in
  // it.
  if (!std::strstr(name, ".trc") && !std::strstr(name, "stdout") && !std::strstr(name, "stderr")) {
    std::fprintf(err, "Trace file should be of type .trc\n");
    return CSL_OPTION_ERROR;
  }
  if (CSTraceStart(name) != 0) {
    std::fprintf(err, "Can not open trace file '%s'\n", name);
    return CSL_OPTION_ERROR;
  }
  CSPrintf(0, "Trace Started\n");
  return 0;
}

int debugOption(const char* value, CslOptions* o) {
  // The "capture:" prefix is matched without regard to case, and the text after it goes to
  // CapInit. The debug letters are then not read.
  if (strncasecmp(value, "capture:", 8) == 0) {
    if (!CapInit(value + 8)) return CSL_OPTION_ERROR;
    o->capture = true;
    return 0;
  }
  static const struct {
    char letter;
    unsigned bit;
  } kLetters[] = {{'b', DBG_B}, {'c', DBG_C}, {'d', DBG_D}, {'e', DBG_E}, {'g', DBG_G},
                  {'k', DBG_K}, {'l', DBG_L}, {'m', DBG_M}, {'P', DBG_P}, {'s', DBG_S}};
  // Each letter found anywhere in the value sets its bit, and repeats and unknown letters make no
  // difference: "bkx" gives DBG_B | DBG_K = 34. A 't' sets debugTrace and no bit.
  for (const auto& l : kLetters) {
    if (std::strchr(value, l.letter)) o->debugOpt |= l.bit;
  }
  if (std::strchr(value, 't')) o->debugTrace = true;
  return 0;
}

// The field is zeroed first and at most CSL_NAME_SIZE - 1 bytes are copied, so the name is always
// terminated and longer values are cut.
void copyName(char* to, const char* value) {
  std::memset(to, 0, CSL_NAME_SIZE);
  std::strncpy(to, value, CSL_NAME_SIZE - 1);
}

// Applies one option; 0 to go on, else the exit status.
int applyOption(char letter, const char* value, CslOptions* o, FILE* err) {
  long n = 0;
  switch (letter) {
    case 'c':
      if (!readInt(value, &n) || n < 1 || n > kMaxColumns) {
        std::fprintf(err, "Please use a COLUMN value between %d and %d\n", 1, kMaxColumns);
        return CSL_OPTION_ERROR;
      }
      o->columns = static_cast<int>(n);
      return 0;
    case 'w':
      if (!readInt(value, &n) || n < 0) {
        std::fprintf(err, "Please use non negative width value.\n");
        return CSL_OPTION_ERROR;
      }
      o->width = static_cast<int>(n);
      return 0;
    // These fields keep the pointer they were given, which points into argv or into one of its
    // strings.
    case 'C': o->initialCommands = value; return 0;
    case 'd': o->channelDef = value; return 0;
    case 'D': return debugOption(value, o);
    case 'e': o->noEcho = true; return 0;
    case 'f': o->fileMode = true; return 0;
    case 'F': o->filePath = value; return 0;
    case 'g': o->vaskFile = value; return 0;
    case 'i': o->inputFile = value; return 0;
    case 'j': o->ccdtJson = true; return 0;
    case 'l': o->client = true; return 0;
    case 'm': copyName(o->qmgr, value); return 0;
    case 'n': o->ccdtBinary = true; return 0;
    case 'p': copyName(o->replyPrefix, value); return 0;
    case 'q': copyName(o->cmdq, value); return 0;
    case 'r': copyName(o->replyq, value); return 0;
    case 's': o->stopOnError = true; return 0;
    case 'S': o->forceSave = true; return 0;
    case 't': o->ccdtFile = value; return 0;
    case 'T': return traceOption(value, err);
    case 'v': copyName(o->via, value); return 0;
    case 'V': return SetMQCDVersion(nullptr, value) ? 0 : CSL_OPTION_ERROR;
    case 'x': o->noImplicitConnect = true; return 0;
    case '!': o->debugMode = true; return 0;
    // A letter that is in the table but has no case here ends the run with the usage text.
    default:
      Usage(err);
      return CSL_OPTION_ERROR;
  }
}

}  // namespace

void Usage(FILE* f) {
  std::fprintf(f, "TAMLO - MQSC administration console\n");
  std::fprintf(f, "  [ V%s Build:%s Rev:%s ]\n", TAMLO_VERSION, TAMLO_BUILD_DATE, TAMLO_REVISION);
  std::fprintf(f, "\nUsage: TAMLO <Optional flags as below>\n");
  for (const OptionDef* o = Options; o->letter; o++) {
    if (o->usage) std::fprintf(f, "        [-%c  %s]\n", o->letter, o->usage);
  }
}

int cslParseOptions(int argc, char** argv, CslOptions* o, FILE* err) {
  *o = CslOptions{};
  cslMessageStream = err;
  o->columns = -1;
  o->width = -1;
  int index = 1;
  for (; index < argc; index++) {
    const char* arg = argv[index];
    // Reading stops at the first argument that does not start with '-', or at a lone "-". Any
    // arguments that are left are rejected at the end.
    if (arg[0] != '-' || arg[1] == '\0') break;
    // "--" ends the options and the index moves past it, but an argument after it still reaches
    // the final check and is rejected.
    if (std::strcmp(arg, "--") == 0) {
      index++;
      break;
    }
    // Letters can be grouped: "-ef" applies e and then f. A value is either the rest of the same
    // argument ("-mQM1") or the next argument ("-m QM1"), so "-emQM1" applies e and then m with
    // "QM1".
    for (const char* p = arg + 1; *p; p++) {
      const OptionDef* def = findOption(*p);
      if (!def) return unrecognised(arg, err);
      const char* value = nullptr;
      if (def->takesValue) {
        if (p[1]) {
          value = p + 1;
        } else if (index + 1 < argc) {
          value = argv[++index];
        } else {
          // The last letter needs a value but no argument is left.
          return unrecognised(arg, err);
        }
      }
      int status = applyOption(def->letter, value, o, err);
      if (status) return status;
      // The rest of this argument was the option's value, so no more letters are read from it.
      if (value) break;
    }
  }
  // When any debug bit is set, the arguments are listed on standard output.
  if (o->debugOpt) {
    for (int i = 0; i < argc; i++) std::printf("argv[%d] = '%s'\n", i, argv[i]);
  }
  if (index < argc) return unrecognised(argv[index], err);
  return 0;
}
