// The bootstrap command file, run once at start-up like an imported file.
#pragma once

struct CslConsole;

// Runs TAMLO_BOOTSTRAP, else "bootstrap.tlx" in the configuration directory.
void cslLoadBootstrap(CslConsole* ctx);
