// The keys of the configuration file that hold single console values, in the
// order a save writes them; loading and saving both walk this table.
#pragma once
#include <cstddef>

struct CslSettings;
struct Setting;

constexpr int CFG_HEX_MASK = 1;     // optmask
constexpr int CFG_HEX_OPTIONS = 2;  // options
constexpr int CFG_DECIMAL = 3;      // the setting named in `setting`
constexpr int CFG_NAME = 4;         // value name of the setting named in `setting`
constexpr int CFG_TIME = 5;         // 64-bit seconds at `offset`
constexpr int CFG_TEXT = 6;         // text of `size` bytes at `offset`

struct ConfigKey {
  const char* key;
  int kind;
  const char* setting;  // CFG_DECIMAL, CFG_NAME
  size_t offset;        // CFG_TIME, CFG_TEXT: field in CslSettings
  int size;             // CFG_TEXT
  const char* after;    // written only when this key was written (or null)
  const char* omitWhen = nullptr;  // CFG_TEXT: not written while it holds this default
};

// Ends with a null key.
extern const ConfigKey ConfigKeys[];

// The settings entry of a CFG_DECIMAL or CFG_NAME key, whatever its group.
const Setting* cfgSetting(const ConfigKey& key);
