// File names, file operations and shared libraries loaded by name.
#pragma once
#include <cstddef>
#include <string>

// Splits a name into directory and file: names with a "." (or any, with
// forceSplit) split at the last "/" or "\"; others are all directory.
void CSParseFileName(const char* name, bool forceSplit, std::string& directory,
                     std::string& file, bool& relative);
// Full path of the running program; false with "readlink failed RC(%d)" in out.
bool CSGetProgramName(std::string& out);
bool CSDeleteFile(const char* path);
bool CSRenameFile(const char* oldPath, const char* newPath);
// Loads directory/name (or name when it holds a "/" or no directory is given);
// 0 on success, else the loader's error number with its text in errorText.
int CSAccessLibrary(const char* name, const char* directory, char* errorText,
                    size_t errorLength, void** handle);
void* CSAccessProc(void* handle, const char* name);
