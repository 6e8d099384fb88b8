// The check for a later version of the program: on demand ("=checkver") and once
// a day at most from a background thread of an interactive run.
#pragma once

struct CslConsole;

// The product word the page address and the page's marker are built from.
inline constexpr const char* VersionProduct = "TAMLO";
// The vendor's download page, the default of the `verurl` setting.
inline constexpr const char* DefaultVersionPage = "http://www.tamlo.example/download/TAMLO.html";

// Runs one check against the `verurl` page.  With explicitCheck set the result
// (or the failure) is always shown; without it only news is shown and failures
// are silent.  After a successful fetch the latest version, its build date and
// the time are remembered in the settings (and saved at once in an interactive
// run).  1 when the page was read.
int CheckForLaterVersion(CslConsole* ctx, int explicitCheck);

// Starts the background check: after two minutes, when `vercheck` is not "no"
// and the last successful check is a day old or more; what it learns is saved
// with the configuration at the end of the run.  1 when started.
int StartVersionCheckThread(CslConsole* ctx);
// Ends the background check (waking it from its wait, cancelling a fetch under
// way) and waits for its thread; nothing when none was started.
void StopVersionCheckThread();
