// Secrets in command texts: the values of the keywords that carry passwords are
// masked wherever a command is shown or kept (echoes, copies, history).
#pragma once
#include <string>

// The text with the value of every secret keyword (pwd, LDAPPWD, PASSWORD,
// KEYRPWD) replaced by "*", as in "pwd(*)"; false (out untouched) when the text
// holds none.
bool CSMaskSecrets(const char* text, int length, std::string& out);
