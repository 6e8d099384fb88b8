// The JSON kind of channel table: the whole file read into a list of
// definitions, kept between commands while the file is unchanged, several
// definitions of a name told apart by their index, and the whole list written
// back after a change, keeping the file as first read under "_bak".
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <map>
#include <sstream>

#include "channeltables/channeltable.h"
#include "channeltables/jsontext.h"
#include "common/text.h"

namespace {

// A file as it was read: its definitions and what identifies its contents.
struct LoadedTable {
  bool exists = false;
  int64_t modified = 0;  // nanoseconds
  int64_t size = 0;
  std::vector<JsonDefinition> channels;
  bool backupPending = false;  // the first save keeps the file as read as "_bak"
};

struct JsonState {
  std::map<std::string, LoadedTable> tables;
};

JsonState& state() {
  static JsonState s;
  return s;
}

std::string message(const char* format, const std::string& a, const std::string& b = "") {
  char text[1200];
  std::snprintf(text, sizeof text, format, a.c_str(), b.c_str());
  return text;
}

bool identify(const std::string& path, LoadedTable* t) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  t->modified = static_cast<int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  t->size = static_cast<int64_t>(st.st_size);
  return true;
}

// The whole file; false with errno when it cannot be read.
bool slurp(const std::string& path, std::string* text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream buffer;
  buffer << in.rdbuf();
  *text = buffer.str();
  return !in.bad();
}

// Writes text to a new file and makes sure it is on disk; the errno, or 0.
int writeFile(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0660);
  if (fd < 0) return errno;
  size_t done = 0;
  while (done < text.size()) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      int rc = n < 0 ? errno : EIO;
      ::close(fd);
      return rc;
    }
    done += static_cast<size_t>(n);
  }
  int rc = ::fsync(fd) != 0 ? errno : 0;
  if (::close(fd) != 0 && !rc) rc = errno;
  return rc;
}

class JsonChannelTable : public ChannelTable {
 public:
  JsonChannelTable(std::string path, LoadedTable* table, std::vector<std::string> messages)
      : path_(std::move(path)), table_(table), messages_(std::move(messages)) {}
  ~JsonChannelTable() override {
    // Changes that were not written are dropped: the next use reads the file.
    if (dirty_) state().tables.erase(path_);
  }
  ChannelTableKind kind() const override { return ChannelTableKind::Json; }
  const std::string& path() const override { return path_; }
  int first(ChannelEntry* entry, int* index, std::string* error) override {
    cursor_ = 0;
    return next(entry, index, error);
  }
  int next(ChannelEntry* entry, int* index, std::string*) override {
    if (cursor_ >= list().size()) return CHL_END;
    const JsonDefinition& d = list()[cursor_++];
    *entry = d.entry;
    *index = d.index;
    return 0;
  }
  int read(const std::string& name, int index, ChannelEntry* entry, std::string* error) override {
    int at = find(name, index);
    if (at < 0) {
      *error = "AMQ8147: IBM MQ channel '" + name + "' not found";
      return CHL_NOT_FOUND;
    }
    *entry = list()[static_cast<size_t>(at)].entry;
    return 0;
  }
  int count(const std::string& name, int* definitions, std::string*) override {
    *definitions = 0;
    for (const JsonDefinition& d : list()) *definitions += chlEntryName(d.entry) == name ? 1 : 0;
    return 0;
  }
  int write(ChannelEntry* entry, int index, std::string*) override {
    entry->def.alterTime = static_cast<int64_t>(std::time(nullptr));
    std::string name = chlEntryName(*entry);
    int at = find(name, index);
    if (at >= 0) {
      list()[static_cast<size_t>(at)].entry = *entry;
    } else {
      int definitions = 0;
      count(name, &definitions, nullptr);
      list().push_back({*entry, definitions + 1});
    }
    dirty_ = true;
    return 0;
  }
  int remove(const std::string& name, int index, int* deleted, std::string* error) override;
  int move(const std::string& name, int from, int to, std::string* error) override;
  int commit(int jsonFields, std::string* error) override;
  std::vector<std::string> takeMessages() override { return std::move(messages_); }
  bool severalPerName() const override { return true; }

 private:
  std::vector<JsonDefinition>& list() { return table_->channels; }
  // The place of definition `index` of a name, or -1.
  int find(const std::string& name, int index) {
    for (size_t i = 0; i < list().size(); i++) {
      if (list()[i].index == index && chlEntryName(list()[i].entry) == name) return static_cast<int>(i);
    }
    return -1;
  }
  int save(std::string* error);

  std::string path_;
  LoadedTable* table_;
  std::vector<std::string> messages_;
  size_t cursor_ = 0;
  bool dirty_ = false;
  int fields_ = JSON_FIELDS_MIN;
};

int JsonChannelTable::remove(const std::string& name, int index, int* deleted, std::string* error) {
  *deleted = 0;
  std::vector<JsonDefinition>& l = list();
  for (size_t i = 0; i < l.size();) {
    if (chlEntryName(l[i].entry) == name && (!index || l[i].index == index)) {
      l.erase(l.begin() + static_cast<std::ptrdiff_t>(i));
      (*deleted)++;
    } else {
      i++;
    }
  }
  if (!*deleted) {
    *error = "AMQ8147: IBM MQ channel '" + name + "' not found";
    return CHL_NOT_FOUND;
  }
  jsnNumberDefinitions(&l);
  dirty_ = true;
  return 0;
}

// `from` is the list position of the definition (from 1); the name must be
// the one there.
int JsonChannelTable::move(const std::string& name, int from, int to, std::string* error) {
  std::vector<JsonDefinition>& l = list();
  int total = static_cast<int>(l.size());
  char text[300];
  if (from > total) {
    std::snprintf(text, sizeof text, "AMQ8427: POSITION too large, there are only %d channels defined.", total);
  } else if (to > total) {
    std::snprintf(text, sizeof text, "AMQ8427: NEWPOS too large, there are only %d channels defined.", total);
  } else if (chlEntryName(l[static_cast<size_t>(from - 1)].entry) != name) {
    std::snprintf(text, sizeof text, "AMQ8427: The channel at position %d is not '%s'", from, name.c_str());
  } else if (from == to) {
    *error = "AMQ8016: Move not required POSITION and NEWPOS are the same";
    return 0;
  } else {
    JsonDefinition moved = l[static_cast<size_t>(from - 1)];
    l.erase(l.begin() + from - 1);
    l.insert(l.begin() + to - 1, moved);
    jsnNumberDefinitions(&l);
    dirty_ = true;
    return 0;
  }
  *error = text;
  return CHL_BAD_REQUEST;
}

int JsonChannelTable::commit(int jsonFields, std::string* error) {
  if (!dirty_) return 0;
  fields_ = jsonFields;
  int rc = save(error);
  if (rc) return rc;
  dirty_ = false;
  table_->exists = identify(path_, table_);
  return 0;
}

// The list to "<file>_tmp", the file as first read to "<file>_bak" on the
// first save, then "_tmp" renamed over the file: at every moment the file,
// or its backup, is whole.
int JsonChannelTable::save(std::string* error) {
  std::string temporary = path_ + "_tmp";
  int rc = writeFile(temporary, jsnWriteText(list(), fields_));
  if (rc) {
    char text[1200];
    std::snprintf(text, sizeof text, "AMQ8427: Error writing to file '%s' RC(%d)", temporary.c_str(), rc);
    *error = text;
    return CHL_FILE_ERROR;
  }
  if (table_->backupPending && table_->exists) {
    std::string backup = path_ + "_bak";
    ::unlink(backup.c_str());
    if (::link(path_.c_str(), backup.c_str()) != 0 && ::rename(path_.c_str(), backup.c_str()) != 0) {
      *error = message("Can not rename file '%s' to '%s'", path_, backup);
      return CHL_FILE_ERROR;
    }
  }
  table_->backupPending = false;  // a table that did not exist has nothing to keep
  if (::rename(temporary.c_str(), path_.c_str()) != 0) {
    *error = message("Can not rename file '%s' to '%s'", temporary, path_);
    return CHL_FILE_ERROR;
  }
  return 0;
}

// Reads the file into its list when it is not held or changed on disk;
// false with the message when it cannot be read.
bool load(const std::string& path, LoadedTable** out, std::vector<std::string>* messages, std::string* error) {
  JsonState& s = state();
  LoadedTable now;
  bool exists = identify(path, &now);
  auto it = s.tables.find(path);
  if (it != s.tables.end() && it->second.exists == exists &&
      (!exists || (it->second.modified == now.modified && it->second.size == now.size))) {
    *out = &it->second;
    return true;
  }
  std::string text;
  if (exists && !slurp(path, &text)) {
    *error = message("Can not open file '%s'", path) + " RC(" + std::to_string(errno) + ")";
    return false;
  }
  now.exists = exists;
  if (exists) jsnReadText(text, path, &now.channels, messages);
  now.backupPending = true;
  LoadedTable& held = s.tables[path];
  held = std::move(now);
  *out = &held;
  return true;
}

}  // namespace

bool jsnTablePath(const std::string& name, std::string* path) {
  const char* lib = std::getenv("MQCHLLIB");
  const char* tab = std::getenv("MQCHLTAB");
  std::string file = name.empty() || name == "*" || name == "!" ? (tab && *tab ? tab : "amqclchl") : name;
  std::string directory = lib && *lib ? lib : "/var/mqm";
  if (!file.empty() && file.back() == '/') {
    directory = file;
    file = tab && *tab ? tab : "amqclchl";
  }
  if (file.find('/') == std::string::npos) file = directory + (directory.back() == '/' ? "" : "/") + file;
  if (!stristr(file.c_str(), ".json")) file += ".json";
  if (file.size() >= CHL_MAX_PATH) return false;
  *path = file;
  return true;
}

std::unique_ptr<ChannelTable> chlOpenJsonTable(const std::string& name, bool, int* rc, std::string* error) {
  std::string path;
  if (!jsnTablePath(name, &path)) {
    *rc = CHL_BAD_REQUEST;
    *error = "Channel File name too large";
    return nullptr;
  }
  LoadedTable* table = nullptr;
  std::vector<std::string> messages;
  if (!load(path, &table, &messages, error)) {
    *rc = CHL_FILE_ERROR;
    return nullptr;
  }
  *rc = 0;
  return std::make_unique<JsonChannelTable>(path, table, std::move(messages));
}

int jsnChannelsRead(const std::string& path) {
  auto it = state().tables.find(path);
  return it == state().tables.end() ? 0 : static_cast<int>(it->second.channels.size());
}
